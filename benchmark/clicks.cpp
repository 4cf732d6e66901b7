// The cost of the click handlers, driven through each picture button's Click signal with
// the windows loaded. Every case runs twice: the handler alone, and the handler followed by
// the event processing that puts its outcome on screen.

#include "forms.h"
#include "toolkit/picturebox.h"
#include "toolkit/toolkit.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>

namespace quellan {

namespace {

// Runs what the handlers queued: repaints, windows shown, windows freed.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// question loaded afresh by a first question, then the given number of follow-up clicks.
void reopenQuestion(int followUps)
{
    question.unload();
    settle();
    emit main->Image7->Click();
    for (int i = 0; i < followUps; ++i)
        emit question->Image3->Click();
}

struct ClickCase
{
    const char *name;
    std::function<void()> setUp; // untimed, once; may be empty
    std::function<void()> reset; // untimed, before every click; may be empty
    std::function<void()> click;
};

void clickFacingButtonsInTurn()
{
    static int turn = 0;
    PictureBox *const buttons[] = {main->Image3, main->Image2, main->Image4, main->Image5};
    emit buttons[turn++ % 4]->Click();
}

void askFirstQuestion() { emit main->Image7->Click(); }
void askFollowUp() { emit question->Image3->Click(); }

const ClickCase clickCases[] = {
    {"FacingButton", {}, {}, clickFacingButtonsInTurn},
    {"FirstQuestion/LoadsQuestion", {}, [] { question.unload(); }, askFirstQuestion},
    {"FirstQuestion/QuestionOpen", [] { question.show(); }, {}, askFirstQuestion},
    {"FollowUp/First", {}, [] { reopenQuestion(0); }, askFollowUp},
    {"FollowUp/Second", {}, [] { reopenQuestion(1); }, askFollowUp},
    {"FollowUp/Later", [] { reopenQuestion(2); }, {}, askFollowUp},
};

void runClicks(benchmark::State &state, const ClickCase &c)
{
    const bool repaint = state.range(0) != 0;
    state.SetLabel(repaint ? "handler + repaint" : "handler");
    if (c.setUp)
        c.setUp();
    settle();
    for (auto _ : state) {
        if (c.reset) {
            state.PauseTiming();
            c.reset();
            settle();
            state.ResumeTiming();
        }
        c.click();
        if (repaint)
            settle();
    }
}

QtMessageHandler standardMessageHandler = nullptr;

void dropRaiseWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message != QLatin1String("This plugin does not support raise()"))
        standardMessageHandler(type, context, message);
}

} // namespace

// Offscreen cannot raise a window, and the question button raises the open question window
// on every click: that one warning would drown the results.
void ignoreRaiseWarnings()
{
    standardMessageHandler = qInstallMessageHandler(dropRaiseWarning);
}

void registerClickBenchmarks()
{
    for (const ClickCase &c : clickCases) {
        benchmark::RegisterBenchmark(c.name, [&c](benchmark::State &state) { runClicks(state, c); })
            ->ArgName("repaint")
            ->Arg(0)
            ->Arg(1)
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace quellan

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    quellan::ignoreRaiseWarnings();
    quellan::main.show();
    quellan::registerClickBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    toolkit::Toolkit::instance().discardAll();
    return 0;
}
