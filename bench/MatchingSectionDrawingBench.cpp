// SPDX-License-Identifier: MIT
// Cost of painting the picture in Picture1, which the window does once at
// start-up: at 1x, and at the 1.5x and 2x of a scaled screen.
#include <benchmark/benchmark.h>

#include "ui/drawing/MatchingSectionDrawing.h"

namespace {

void MatchingSectionDrawing(benchmark::State& state) {
    const qreal ratio = qreal(state.range(0)) / 10;
    for (auto _ : state)
        benchmark::DoNotOptimize(qha::ui::MatchingSectionDrawing(ratio));
}

BENCHMARK(MatchingSectionDrawing)->ArgName("ratio_x10")->Arg(10)->Arg(15)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
