#pragma once

#include "programmodel.h"
#include "xvfbserver.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/prctl.h>

// Working programs on an X display of the test's own from outside, as a person does: finding
// their windows by title, reading what the window manager sees of them (xdotool, xprop).
namespace xdesktop {

constexpr int patience = 5000; // milliseconds

// The program's windows, found by their titles.
inline const QString mainTitle = QStringLiteral("Quellan 1.0 - By Tobrevik");
inline const QString questionTitle = QStringLiteral("Question");

inline QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(patience))
        qWarning("%s %s did not finish", qPrintable(program), qPrintable(arguments.join(' ')));
    return process.readAllStandardOutput();
}

inline QByteArray xdotool(const QStringList &arguments)
{
    return run(QStringLiteral("xdotool"), arguments);
}

// One property of a window, as xprop prints it.
inline QString windowProperty(const QString &id, const char *name)
{
    return QString::fromLatin1(run(QStringLiteral("xprop"), {"-id", id, QString::fromLatin1(name)}));
}

struct XWindow
{
    QString id;
    QRect geometry; // client area on the screen
};

// The window on screen with exactly this title, or an empty id.
// xdotool matches names as case-blind regular expressions, so the title is checked again.
inline XWindow windowOnScreen(const QString &title)
{
    const QString pattern = '^' + QRegularExpression::escape(title) + '$';
    const QList<QByteArray> ids = xdotool({"search", "--onlyvisible", "--name", pattern}).split('\n');
    for (const QByteArray &id : ids) {
        if (id.isEmpty() || xdotool({"getwindowname", id}).trimmed() != title.toUtf8())
            continue;
        const QByteArray geometry = xdotool({"getwindowgeometry", id});
        const QRegularExpressionMatch where =
            QRegularExpression(R"(Position: (\d+),(\d+).*Geometry: (\d+)x(\d+))",
                               QRegularExpression::DotMatchesEverythingOption)
                .match(QString::fromLatin1(geometry));
        if (where.hasMatch())
            return {QString::fromLatin1(id),
                    {where.captured(1).toInt(), where.captured(2).toInt(), where.captured(3).toInt(),
                     where.captured(4).toInt()}};
    }
    return {};
}

inline XWindow waitForWindow(const QString &title)
{
    XWindow window;
    const auto appeared = [&] { return !(window = windowOnScreen(title)).id.isEmpty(); };
    return QTest::qWaitFor(appeared, patience) ? window : XWindow{};
}

inline bool windowGone(const QString &title)
{
    return QTest::qWaitFor([&] { return windowOnScreen(title).id.isEmpty(); }, patience);
}

// Clicks the middle of a picture button, once or as a run of clicks as fast as X delivers them.
inline void click(const XWindow &window, programmodel::Window which, const char *control, int times = 1)
{
    const programmodel::Rect rect = programmodel::button(which, control).rect;
    const QPoint point = window.geometry.topLeft()
                         + QPoint(rect.left + rect.width / 2, rect.top + rect.height / 2);
    xdotool({"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "--repeat",
             QString::number(times), "--delay", "0", "1"});
}

// Starts a process on the test's display; it dies with the test.
inline void startProcess(QProcess &process, const QString &path,
                         QProcessEnvironment environment = QProcessEnvironment::systemEnvironment())
{
    environment.insert("QT_QPA_PLATFORM", "xcb");
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start(path, {});
}

// Starts the program and waits for its main window; an empty id when it did not appear.
inline XWindow startProgram(QProcess &program, const QString &path,
                            const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    startProcess(program, path, environment);
    return program.waitForStarted() ? waitForWindow(mainTitle) : XWindow{};
}

// Ends the process if it still runs; shows what it wrote when the test failed.
inline void stopProcess(QProcess &process)
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(patience);
    }
    const QByteArray output = process.readAll();
    if (QTest::currentTestFailed() && !output.isEmpty())
        qInfo("%s wrote:\n%s", qPrintable(process.program()), output.constData());
}

// Runs Test on an X display of its own. Usage: TEST ARGUMENT [test options], where ARGUMENT
// goes to the test's constructor. The test itself runs on that display, so that it can take
// screenshots of it.
template <class Test>
int execOnOwnDisplay(int argc, char *argv[])
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s ARGUMENT [test options]\n", argv[0]);
        return 2;
    }
    XvfbServer server("1280x1024x24");
    if (server.display().isEmpty()) {
        fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    qputenv("DISPLAY", server.display());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Qt wants a private (0700) runtime folder; the programs started by the test inherit it.
    QTemporaryDir runtime;
    if (!runtime.isValid()) {
        fprintf(stderr, "no runtime folder\n");
        return 1;
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

    const QString argument = QString::fromLocal8Bit(argv[1]);
    argv[1] = argv[0];
    int testArgc = argc - 1;
    char **testArgv = argv + 1;
    QGuiApplication app(testArgc, testArgv);
    Test test(argument);
    return QTest::qExec(&test, testArgc, testArgv);
}

} // namespace xdesktop
