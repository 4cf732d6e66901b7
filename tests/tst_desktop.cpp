/*
 * Installs the built program with cmake into a temporary prefix and starts openbox on the test's
 * display. It waits until the root window names a supporting window manager, then starts the
 * installed program for each test and waits for its main window. One test checks that the
 * installed desktop entry passes desktop-file-validate without a word and that its StartupWMClass
 * equals the class half of the main window's WM_CLASS. The other minimises the question window
 * through xdotool and expects the question button to restore and activate that same window. The
 * window manager lives for the whole run, the program for one test.
 */
#include "xdesktop.h"

#include <QSettings>
#include <QtTest>

// The program installed into a folder of the test's own, run on an X display with a window
// manager (openbox) and worked through real X input.
namespace {

using namespace xdesktop;
using programmodel::Window;

// File name of the desktop entry as installed under share/applications in the prefix.
const QString entryName = QStringLiteral("org.tobrevik.Quellan.desktop");

// Runs a command to its end; its exit code, or -1 when it could not run or did not end.
int exitCode(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    // Merged channels put the command's error output into output too, so cmake's or the
    // validator's complaints become the failure text.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Sixty seconds leave room for a full cmake install; a command still running then counts as
    // -1.
    const bool finished = process.waitForFinished(60000);
    if (output)
        *output = process.readAll();
    // A crash counts as -1 as well, even though exitCode would still report a number.
    return finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// What the window manager records of a window's state. On minimising, openbox writes
// WM_STATE and then _NET_WM_STATE; Qt takes a window for minimised only once both say so.
bool isMinimised(const XWindow &window)
{
    return windowProperty(window.id, "WM_STATE").contains("window state: Iconic")
           && windowProperty(window.id, "_NET_WM_STATE").contains("_NET_WM_STATE_HIDDEN");
}

// Not simply the negation of isMinimised: a window whose WM_STATE says Normal while _NET_WM_STATE
// still carries HIDDEN counts as neither.
bool isRestored(const XWindow &window)
{
    return windowProperty(window.id, "WM_STATE").contains("window state: Normal")
           && !windowProperty(window.id, "_NET_WM_STATE").contains("_NET_WM_STATE_HIDDEN");
}

} // namespace

namespace quellan {

// Takes the build directory to install from; each test slot runs between init and cleanup with a
// program started anew.
class TestDesktop : public QObject
{
    Q_OBJECT

public:
    explicit TestDesktop(QString buildDir)
        : m_buildDir(std::move(buildDir))
    {
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        QByteArray output;
        // Installing into the temporary prefix makes the tests run the program and its desktop
        // entry as installed rather than from the build tree.
        QVERIFY2(exitCode(QUELLAN_CMAKE_COMMAND, {"--install", m_buildDir, "--prefix", m_prefix.path()},
                          &output) == 0,
                 output.constData());

        startProcess(m_windowManager, QStringLiteral("openbox"));
        QVERIFY2(m_windowManager.waitForStarted(), "openbox did not start");
        // openbox sets _NET_SUPPORTING_WM_CHECK on the root window once it manages the screen, and
        // xprop prints a window id only then; without this wait a test could map windows that
        // nobody manages yet.
        const auto managing = [] {
            return run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
        };
        QVERIFY2(QTest::qWaitFor(managing, patience), "openbox does not manage the screen");
    }
    void cleanupTestCase() { stopProcess(m_windowManager); }

    void init()
    {
        m_main = startProgram(m_program, m_prefix.filePath("bin/quellan"));
        // An empty id means startProgram found no main window.
        QVERIFY2(!m_main.id.isEmpty(), "the main window did not appear");
    }
    void cleanup() { stopProcess(m_program); }

    void desktopEntryNamesTheRunningWindows()
    {
        const QString entry = m_prefix.filePath("share/applications/" + entryName);
        QByteArray complaints;
        // Both a zero exit and empty output are required, so warnings that leave the exit code at
        // zero still fail the test.
        QCOMPARE(exitCode("desktop-file-validate", {entry}, &complaints), 0);
        QCOMPARE(complaints, QByteArray());

        // Read as an INI file, the [Desktop Entry] section becomes the group before the slash.
        const QString windowClass = QSettings(entry, QSettings::IniFormat)
                                        .value("Desktop Entry/StartupWMClass")
                                        .toString();
        QVERIFY(!windowClass.isEmpty());
        // WM_CLASS(STRING) = "instance", "class"
        const QRegularExpressionMatch wmClass = QRegularExpression(QStringLiteral("= \"([^\"]*)\", \"([^\"]*)\""))
                                                    .match(windowProperty(m_main.id, "WM_CLASS"));
        QVERIFY(wmClass.hasMatch());
        // The second capture is the class; for = "a", "B" it is B, and that is what StartupWMClass
        // must name.
        QCOMPARE(wmClass.captured(2), windowClass);
    }

    void questionButtonRestoresAMinimisedQuestionWindow()
    {
        click(m_main, Window::Main, "Image7");
        const XWindow question = waitForWindow(questionTitle);
        QVERIFY2(!question.id.isEmpty(), "the question window did not appear");
        // Waits for a normal, unhidden state first, so that the minimise below starts from a known
        // one.
        QVERIFY(QTest::qWaitFor([&] { return isRestored(question); }, patience));

        xdotool({"windowminimize", question.id});
        QVERIFY2(QTest::qWaitFor([&] { return isMinimised(question); }, patience),
                 "the window manager did not minimise the window");

        // The same button again while the question window is still loaded but minimised.
        click(m_main, Window::Main, "Image7");
        QVERIFY2(QTest::qWaitFor([&] { return isRestored(question); }, patience),
                 qPrintable("still " + windowProperty(question.id, "WM_STATE")));
        // The window now on screen with that title must carry the same id, so the click brought
        // back the old window rather than making a new one.
        QCOMPARE(windowOnScreen(questionTitle).id, question.id);
        // trimmed drops the newline xdotool prints; the comparison is retried until patience runs
        // out, because activation can lag behind restoring.
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromLatin1(xdotool({"getactivewindow"}).trimmed()), question.id,
                                  patience);
    }

private:
    const QString m_buildDir;
    // QTemporaryDir removes the prefix and everything installed into it when the test object goes
    // away.
    QTemporaryDir m_prefix;
    QProcess m_windowManager;
    QProcess m_program;
    // Main window of the current test's program, found again in every init.
    XWindow m_main;
};

} // namespace quellan

// Usage: tst_desktop BUILD_DIR [test options]
int main(int argc, char *argv[])
{
    return xdesktop::execOnOwnDisplay<quellan::TestDesktop>(argc, argv);
}

#include "tst_desktop.moc"
