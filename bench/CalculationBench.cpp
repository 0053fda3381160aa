// SPDX-License-Identifier: MIT
// Cost of one press of INCH or METRIC in the core: frequency text in, four texts out.
#include <benchmark/benchmark.h>

#include "calc/CoaxList.h"
#include "calc/QuarterWave.h"

namespace {

using qha::calc::Module1;

void benchCalculation(benchmark::State& state,
                      qha::calc::ResultRow (*calculate)(Module1&, std::string_view, qha::runtime::LocaleNumerals)) {
    Module1 calculator;
    qha::calc::SelectCoax(calculator, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculate(calculator, "137.500", qha::runtime::LocaleNumerals()));
    }
}

void CalcInch(benchmark::State& state) { benchCalculation(state, &qha::calc::CalcInch); }
void CalcMetric(benchmark::State& state) { benchCalculation(state, &qha::calc::CalcMetric); }

BENCHMARK(CalcInch);
BENCHMARK(CalcMetric);

}  // namespace

BENCHMARK_MAIN();
