#include "forms.h"
#include "programmodel.h"
#include "shell/shell.h"
#include "toolkit/picturebox.h"
#include "userinput.h"

#include <QClipboard>
#include <QLabel>
#include "toolkit/textfield.h"
#include <QWindow>
#include <QtTest>

#include <functional>
#include <map>
#include <optional>
#include <random>

using programmodel::Event;
using programmodel::Input;
using programmodel::State;
using programmodel::Window;
using toolkit::Toolkit;

namespace quellan {

namespace {

// In place of the desktop's shell: no browser opens, and every call is written down.
class ShellRecorder : public shell::Shell
{
public:
    bool ShellExecuteA(WId, const char *verb, const char *file, const char *, const char *,
                       int showCommand) override
    {
        calls.push_back(std::string(verb) + ' ' + file + ' ' + std::to_string(showCommand));
        return true;
    }

    std::vector<std::string> calls;
};

// The real windows, worked the way a person works them: clicks at points of a window on
// screen, closing a window from its frame, keys into whatever has the keyboard focus.
// Windows are reached through the toolkit's loaded windows, never by name, so that looking
// at the program never loads a window.
class Program
{
public:
    Program()
    {
        QObject::connect(&Toolkit::instance(), &Toolkit::programEnded, &m_receiver,
                         [this] { m_ended = true; });
    }

    void start()
    {
        Toolkit::instance().discardAll();
        m_shell.calls.clear();
        m_ended = false;
        shell::setShell(&m_shell);
        main.show();
        QCoreApplication::processEvents();
    }

    void apply(const Event &event)
    {
        switch (event.input) {
        case Input::Click: {
            // A click also makes its window the active one, so that later keys go there.
            toolkit::Form *window = loaded(event.window);
            window->activateWindow();
            userinput::clickAt(window, {event.x, event.y});
            break;
        }
        case Input::CloseFromFrame:
            loaded(event.window)->windowHandle()->close();
            break;
        case Input::Keys:
            type(event.keys);
            break;
        }
        // What the event loop does between two inputs of a person: repaints, activation,
        // freeing unloaded windows.
        QCoreApplication::processEvents();
    }

    State observe() const
    {
        State state;
        state.ended = m_ended;
        state.shellCalls = m_shell.calls;
        for (const QPointer<toolkit::Form> &form : Toolkit::instance().loadedWindows()) {
            state.loaded.insert(form->name().toStdString());
            if (form->isVisible())
                state.shown.insert(form->name().toStdString());
            if (auto *mainForm = qobject_cast<MainForm *>(form))
                observeFacing(*mainForm, state);
            if (auto *questionForm = qobject_cast<QuestionForm *>(form)) {
                state.questionText = questionForm->Label1->text().toStdString();
                state.counter = questionForm->Label2->text().toStdString();
            }
        }
        return state;
    }

private:
    static toolkit::Form *loaded(Window window)
    {
        for (const QPointer<toolkit::Form> &form : Toolkit::instance().loadedWindows()) {
            if (form->name() == QLatin1String(programmodel::windowName(window)))
                return form;
        }
        qFatal("the sequence acts on %s, which is not loaded", programmodel::windowName(window));
    }

    static void observeFacing(MainForm &form, State &state)
    {
        state.facingWord = form.Text1->text().toStdString();
        for (PictureBox *picture : {form.north, form.east, form.south, form.west}) {
            if (!picture->isHidden())
                state.facingPictures.insert(picture->objectName().toStdString());
        }
    }

    // Keys go to the focus widget, or to the active window when no control has the focus.
    static void type(const std::string &keys)
    {
        QWidget *target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        if (!target)
            return;
        for (char c : keys) {
            switch (c) {
            case programmodel::key::backspace: QTest::keyClick(target, Qt::Key_Backspace); break;
            case programmodel::key::tab: QTest::keyClick(target, Qt::Key_Tab); break;
            case programmodel::key::enter: QTest::keyClick(target, Qt::Key_Return); break;
            case programmodel::key::del: QTest::keyClick(target, Qt::Key_Delete); break;
            case programmodel::key::selectAll: QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier); break;
            case programmodel::key::paste: QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier); break;
            case programmodel::key::undo: QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier); break;
            default: QTest::keyClick(target, c); break;
            }
        }
    }

    ShellRecorder m_shell;
    bool m_ended = false;
    QObject m_receiver;
};

struct Difference
{
    std::string what;
    std::string model;
    std::string program;
};

std::vector<Difference> differences(const State &model, const State &program)
{
    std::map<std::string, std::string> seen;
    for (const auto &[what, value] : programmodel::observables(program))
        seen[what] = value;
    std::vector<Difference> found;
    for (const auto &[what, expected] : programmodel::observables(model)) {
        const std::string actual = seen.count(what) ? seen.at(what) : "(not there)";
        if (actual != expected)
            found.push_back({what, expected, actual});
    }
    return found;
}

// One run of events against both the program and the model, compared after every event.
// Once the program has ended, both start afresh.
class Run
{
public:
    explicit Run(Program &program)
        : m_program(program)
    {
        restart();
    }

    const State &model() const { return m_model; }
    const std::vector<Difference> &found() const { return m_found; }

    // An event on a window that is not on screen is left out. False once the program and the
    // model disagree.
    bool step(const Event &event)
    {
        if (event.input == Input::Keys || programmodel::onScreen(m_model, event.window))
            applyToBoth(event);
        if (m_found.empty() && m_model.ended)
            restart();
        return m_found.empty();
    }

private:
    void restart()
    {
        m_program.start();
        m_model = programmodel::started();
        m_found = differences(m_model, m_program.observe());
    }

    void applyToBoth(const Event &event)
    {
        m_program.apply(event);
        programmodel::apply(m_model, event);
        m_found = differences(m_model, m_program.observe());
    }

    Program &m_program;
    State m_model;
    std::vector<Difference> m_found;
};

class EventSource
{
public:
    explicit EventSource(unsigned seed)
        : m_random(seed)
    {
    }

    // An event a person could give the program in this state.
    Event next(const State &state)
    {
        const bool mainOnScreen = programmodel::onScreen(state, Window::Main);
        const bool questionOnScreen = programmodel::onScreen(state, Window::Question);
        struct Choice
        {
            int weight;
            bool possible;
            std::function<Event()> make;
        };
        const Choice choices[] = {
            {16, mainOnScreen, [&] { return clickButton(Window::Main, {"Image3", "Image2", "Image4", "Image5"}); }},
            {5, mainOnScreen, [&] { return clickButton(Window::Main, {"Image7"}); }},
            {1, mainOnScreen, [&] { return clickButton(Window::Main, {"Image6"}); }},
            {3, mainOnScreen, [&] { return clickAnywhere(Window::Main, 0); }},
            {2, mainOnScreen, [&] { return clickGap(); }},
            {1, mainOnScreen, [&] { return Event{Input::CloseFromFrame, Window::Main, 0, 0, {}}; }},
            {8, questionOnScreen, [&] { return clickButton(Window::Question, {"Image3"}); }},
            {2, questionOnScreen, [&] { return clickButton(Window::Question, {"Image2"}); }},
            {3, questionOnScreen, [&] { return clickAnywhere(Window::Question, 0); }},
            {1, questionOnScreen, [&] { return Event{Input::CloseFromFrame, Window::Question, 0, 0, {}}; }},
            {3, true, [&] { return Event{Input::Keys, Window::Main, 0, 0, someKeys()}; }},
        };
        int total = 0;
        for (const Choice &choice : choices)
            total += choice.possible ? choice.weight : 0;
        int pick = below(total);
        for (const Choice &choice : choices) {
            if (!choice.possible)
                continue;
            if (pick < choice.weight)
                return choice.make();
            pick -= choice.weight;
        }
        Q_UNREACHABLE();
    }

private:
    int below(int bound) { return int(m_random() % unsigned(bound)); }

    Event clickButton(Window window, std::initializer_list<const char *> controls)
    {
        const char *control = controls.begin()[below(int(controls.size()))];
        const programmodel::Rect rect = programmodel::button(window, control).rect;
        // Only the part inside the client area can be clicked.
        const int height = std::min(rect.height, programmodel::clientHeight(window) - rect.top);
        return {Input::Click, window, rect.left + below(rect.width), rect.top + below(height), {}};
    }

    Event clickAnywhere(Window window, int top)
    {
        return {Input::Click, window, below(programmodel::clientWidth(window)),
                top + below(programmodel::clientHeight(window) - top), {}};
    }

    // A point of main's button grid that lies on no button.
    Event clickGap()
    {
        for (;;) {
            const Event event = clickAnywhere(Window::Main, 368);
            if (!programmodel::buttonAt(Window::Main, event.x, event.y))
                return event;
        }
    }

    std::string someKeys()
    {
        static const char *const words[] = {"north", "east", "south", "west", "North", "east "};
        if (below(3) == 0)
            return std::string(programmodel::key::selectAll, 1) + words[below(6)];
        static const std::string strokes = std::string("northeaswx ")
                                           + programmodel::key::backspace + programmodel::key::tab
                                           + programmodel::key::enter + programmodel::key::del
                                           + programmodel::key::selectAll + programmodel::key::paste
                                           + programmodel::key::undo;
        std::string keys;
        for (int count = 1 + below(6); count > 0; --count)
            keys += strokes[below(int(strokes.size()))];
        return keys;
    }

    std::mt19937 m_random;
};

struct Failure
{
    std::vector<Event> events; // the last one shows the difference
    std::vector<Difference> found;
};

std::optional<Failure> replay(Program &program, const std::vector<Event> &events)
{
    Run run(program);
    if (!run.found().empty())
        return Failure{{}, run.found()};
    for (size_t i = 0; i < events.size(); ++i) {
        if (!run.step(events[i]))
            return Failure{{events.begin(), events.begin() + i + 1}, run.found()};
    }
    return std::nullopt;
}

// Drops typed keys one at a time while the first difference stays the same.
Failure withShortestKeys(Program &program, Failure failure, const std::string &what)
{
    for (size_t i = 0; i < failure.events.size(); ++i) {
        for (size_t k = 0; k < failure.events[i].keys.size();) {
            std::vector<Event> fewer = failure.events;
            fewer[i].keys.erase(k, 1);
            const std::optional<Failure> again = replay(program, fewer);
            if (again && again->found.front().what == what && again->events.size() == fewer.size())
                failure = *again;
            else
                ++k;
        }
    }
    return failure;
}

// Drops chunks of events, halving the chunk size, as long as a fresh program still shows
// the same first difference; the result cannot lose any single event and still fail so.
Failure shrink(Program &program, Failure failure)
{
    const std::string what = failure.found.front().what;
    for (size_t chunk = std::max<size_t>(failure.events.size() / 2, 1); chunk >= 1;) {
        bool dropped = false;
        for (size_t start = 0; start < failure.events.size();) {
            std::vector<Event> fewer = failure.events;
            fewer.erase(fewer.begin() + start,
                        fewer.begin() + std::min(start + chunk, fewer.size()));
            const std::optional<Failure> again = replay(program, fewer);
            if (again && again->found.front().what == what) {
                failure = *again;
                dropped = true;
            } else {
                start += chunk;
            }
        }
        if (!dropped)
            chunk /= 2;
    }
    return withShortestKeys(program, failure, what);
}

std::string report(unsigned seed, const Failure &failure)
{
    std::string text = "seed " + std::to_string(seed) + ": the program and the model part after "
                       + std::to_string(failure.events.size()) + " event(s), from a fresh start:\n";
    for (size_t i = 0; i < failure.events.size(); ++i)
        text += "  " + std::to_string(i + 1) + ". " + programmodel::describe(failure.events[i]) + '\n';
    for (const Difference &difference : failure.found)
        text += "  " + difference.what + ": model " + difference.model + ", program " + difference.program + '\n';
    return text;
}

QtMessageHandler testlibMessages = nullptr;

// Showing the open question window again raises it, which the offscreen platform answers
// with a warning each time; thousands of them would bury a failure report.
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message != QLatin1String("This plugin does not support raise()"))
        testlibMessages(type, context, message);
}

} // namespace

class TestSequences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Something a paste into the facing word would turn into a facing.
        QGuiApplication::clipboard()->setText("west");
        testlibMessages = qInstallMessageHandler(dropRaiseWarnings);
    }
    void cleanup()
    {
        Toolkit::instance().discardAll();
        shell::setShell(nullptr);
    }

    void randomSequencesAgreeWithTheModel_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed = 1; seed <= 50; ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }
    void randomSequencesAgreeWithTheModel()
    {
        QFETCH(unsigned, seed);
        Program program;
        EventSource source(seed);
        std::vector<Event> events;
        Run run(program);
        QVERIFY2(run.found().empty(), report(seed, {{}, run.found()}).c_str());
        for (int i = 0; i < 200; ++i) {
            events.push_back(source.next(run.model()));
            if (!run.step(events.back())) {
                const Failure shortest = shrink(program, {events, run.found()});
                QFAIL(report(seed, shortest).c_str());
            }
        }
    }
};

} // namespace quellan

QTEST_MAIN(quellan::TestSequences)
#include "tst_sequences.moc"
