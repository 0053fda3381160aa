// SPDX-License-Identifier: MIT
// The time from a press of INCH to the repainted result row, on a real
// display (run it with QT_QPA_PLATFORM=xcb under an Xvfb).
//
//   press-latency [--presses N]
//
// Shows the form as the program does, picks RG 58, then N times: sets the
// frequency (untimed; it alternates between two values so every text of the
// row changes), clicks INCH with QTest and waits until Text5 to Text8 have
// each finished painting, as an event filter of this bench sees it. Prints
// one line: "press_to_paint_us p50=... p99=... max=... presses=N".
// Nothing of this is in the product: the filter lives here.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "calc/Module1.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/MsgBox.h"
#include "runtime/forms/Project.h"
#include "ui/LAMBDORA.h"
#include "ui/Project1.h"

namespace {

using Clock = std::chrono::steady_clock;

// Sees each result box's paint through to its end: it lets the box paint
// inside the filter and notes the time after.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(std::array<QWidget*, 4> boxes) : boxes_(boxes) {
        for (QWidget* box : boxes_) box->installEventFilter(this);
    }
    void Start() {
        painted_.fill(false);
        last_ = {};
    }
    bool AllPainted() const { return std::ranges::all_of(painted_, [](bool done) { return done; }); }
    Clock::time_point LastPaintEnded() const { return last_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            if (watched != boxes_[i]) continue;
            watched->removeEventFilter(this);  // no filter inside its own paint
            static_cast<QObject*>(boxes_[i])->event(event);
            watched->installEventFilter(this);
            painted_[i] = true;
            last_ = Clock::now();
            return true;
        }
        return false;
    }

private:
    std::array<QWidget*, 4> boxes_;
    std::array<bool, 4> painted_{};
    Clock::time_point last_;
};

template <class T>
T& Child(QWidget& form, const char* name) {
    T* widget = form.findChild<T*>(QString::fromLatin1(name));
    if (!widget) {
        std::fprintf(stderr, "press-latency: the form has no %s\n", name);
        std::exit(1);
    }
    return *widget;
}

double Percentile(std::vector<double> values, double fraction) {
    std::ranges::sort(values);
    const std::size_t at = std::min(values.size() - 1, static_cast<std::size_t>(fraction * double(values.size())));
    return values[at];
}

}  // namespace

int main(int argc, char** argv) {
    int presses = 1000;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--presses") == 0) presses = std::max(1, std::atoi(argv[i + 1]));
    constexpr int kWarmUp = 20;

    QApplication application(argc, argv);
    qha::calc::Module1 module1;
    qha::runtime::forms::StartProject(qha::ui::Project1());
    // A message box would stop the run: every press here must calculate.
    qha::runtime::forms::SetMsgBoxPresenter([](const qha::runtime::forms::MsgBoxCall& call) {
        std::fprintf(stderr, "press-latency: unexpected message: %s\n", call.prompt.c_str());
        std::exit(1);
    });

    const auto form = std::make_unique<qha::ui::LAMBDORA>(module1);
    form->Load();
    form->Show();
    QWidget& window = form->Widget();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "press-latency: the window was never shown\n");
        return 1;
    }

    auto& list = Child<QListWidget>(window, "List1");
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(list.item(0)).center());
    auto& frequency = Child<QLineEdit>(window, "Text3");
    QWidget& inch = Child<QWidget>(window, "Command1");
    PaintWatch watch({&Child<QWidget>(window, "Text5"), &Child<QWidget>(window, "Text6"),
                      &Child<QWidget>(window, "Text7"), &Child<QWidget>(window, "Text8")});

    // 137.5 MHz on RG 58 is 1 foot 2.17 inches, 50 MHz 3 feet 2.96 inches.
    const std::array<QString, 2> frequencies{QStringLiteral("137.5"), QStringLiteral("50")};
    std::vector<double> latencies;
    for (int press = 0; press < kWarmUp + presses; ++press) {
        frequency.setText(frequencies[std::size_t(press % 2)]);
        for (int settle = 0; settle < 3; ++settle) {  // nothing of the last press is still to paint
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }

        watch.Start();
        const Clock::time_point pressed = Clock::now();
        QTest::mouseClick(&inch, Qt::LeftButton);
        QElapsedTimer waited;
        waited.start();
        while (!watch.AllPainted()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (waited.elapsed() > 2000) {
                std::fprintf(stderr, "press-latency: the result row was not repainted within 2 s\n");
                return 1;
            }
        }
        if (press >= kWarmUp)
            latencies.push_back(std::chrono::duration<double, std::micro>(watch.LastPaintEnded() - pressed).count());
    }
    std::printf("press_to_paint_us p50=%.1f p99=%.1f max=%.1f presses=%d\n", Percentile(latencies, 0.50),
                Percentile(latencies, 0.99), *std::ranges::max_element(latencies), presses);
    return 0;
}
