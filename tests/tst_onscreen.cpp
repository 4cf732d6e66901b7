#include "art.h"
#include "placement.h"
#include "programmodel.h"
#include "xvfbserver.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/prctl.h>

// The built program on an X display of its own, worked through real X input at screen
// points, as a person works it, and looked at through screenshots. No window manager runs,
// so windows have no frame and nothing activates them.
namespace {

using programmodel::Window;

constexpr int patience = 5000; // milliseconds

const QString mainTitle = QStringLiteral("Quellan 1.0 - By Tobrevik");
const QString questionTitle = QStringLiteral("Question");
const QByteArray homePage = "http://www.tobrevik.com";

struct XWindow
{
    QString id;
    QRect geometry; // client area on the screen
};

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(patience))
        qWarning("%s %s did not finish", qPrintable(program), qPrintable(arguments.join(' ')));
    return process.readAllStandardOutput();
}

QByteArray xdotool(const QStringList &arguments)
{
    return run(QStringLiteral("xdotool"), arguments);
}

// The window on screen with exactly this title, or an empty id.
// xdotool matches names as case-blind regular expressions, so the title is checked again.
XWindow windowOnScreen(const QString &title)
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

XWindow waitForWindow(const QString &title)
{
    XWindow window;
    const auto appeared = [&] { return !(window = windowOnScreen(title)).id.isEmpty(); };
    return QTest::qWaitFor(appeared, patience) ? window : XWindow{};
}

bool windowGone(const QString &title)
{
    return QTest::qWaitFor([&] { return windowOnScreen(title).id.isEmpty(); }, patience);
}

// The smallest and the largest size the window asks the window manager to allow.
std::pair<QSize, QSize> sizeLimits(const XWindow &window)
{
    const QString hints = QString::fromLatin1(run("xprop", {"-id", window.id, "WM_NORMAL_HINTS"}));
    const auto limit = [&](const char *which) {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("program specified %1 size: (\\d+) by (\\d+)").arg(which))
                .match(hints);
        return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
    };
    return {limit("minimum"), limit("maximum")};
}

void click(const XWindow &window, Window which, const char *control)
{
    const programmodel::Rect rect = programmodel::button(which, control).rect;
    const QPoint point = window.geometry.topLeft()
                         + QPoint(rect.left + rect.width / 2, rect.top + rect.height / 2);
    xdotool({"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

QImage screenshot(const QRect &area)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

namespace quellan {

class TestOnScreen : public QObject
{
    Q_OBJECT

public:
    explicit TestOnScreen(QString program)
        : m_programPath(std::move(program))
    {
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkpath("bin"));
        QVERIFY(QDir(m_dir.path()).mkpath("runtime"));
        QVERIFY(QFile::setPermissions(m_dir.filePath("runtime"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The desktop's opener, recording its arguments: how many, then one a line.
        QFile opener(m_dir.filePath("bin/xdg-open"));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.part\" && mv \"$0.part\" \""
                     + QFile::encodeName(openedRecord()) + "\"\n");
        opener.close();
        QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void init()
    {
        QFile::remove(openedRecord());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", m_dir.filePath("bin") + ':' + environment.value("PATH"));
        environment.insert("XDG_RUNTIME_DIR", m_dir.filePath("runtime"));
        environment.insert("QT_QPA_PLATFORM", "xcb");
        m_program.setProcessEnvironment(environment);
        m_program.setProcessChannelMode(QProcess::MergedChannels);
        m_program.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_program.start(m_programPath, {});
        QVERIFY2(m_program.waitForStarted(), qPrintable(m_program.errorString()));
        m_main = waitForWindow(mainTitle);
        QVERIFY2(!m_main.id.isEmpty(), "the main window did not appear");
    }

    void cleanup()
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished(patience);
        }
        const QByteArray output = m_program.readAll();
        if (QTest::currentTestFailed() && !output.isEmpty())
            qInfo("the program wrote:\n%s", output.constData());
    }

    void mainWindowOpensCentredFacingNorth()
    {
        QCOMPARE(m_main.geometry.size(), QSize(478, 475));
        QVERIFY(isCentredOn(m_main.geometry, QGuiApplication::primaryScreen()->geometry()));
        QCOMPARE(sizeLimits(m_main), std::make_pair(QSize(478, 475), QSize(478, 475)));
        expectFacingPicture(art::Picture::North, "north");
    }

    void facingButtonsTurnThePicture()
    {
        const struct
        {
            const char *button;
            art::Picture picture;
            const char *facing;
        } turns[] = {
            {"Image2", art::Picture::East, "east"},
            {"Image4", art::Picture::South, "south"},
            {"Image5", art::Picture::West, "west"},
            {"Image3", art::Picture::North, "north"},
        };
        for (const auto &turn : turns) {
            click(m_main, Window::Main, turn.button);
            expectFacingPicture(turn.picture, turn.facing);
        }
    }

    void questionButtonOpensTheQuestionWindowAndItsExitClosesIt()
    {
        click(m_main, Window::Main, "Image7");
        const XWindow question = waitForWindow(questionTitle);
        QVERIFY2(!question.id.isEmpty(), "the question window did not appear");
        QCOMPARE(question.geometry.size(), QSize(474, 202));
        QVERIFY(isCentredOn(question.geometry, QGuiApplication::primaryScreen()->geometry()));
        QCOMPARE(sizeLimits(question), std::make_pair(QSize(474, 202), QSize(474, 202)));

        click(question, Window::Question, "Image2");
        QVERIFY2(windowGone(questionTitle), "the question window stayed");
        QCOMPARE(windowOnScreen(mainTitle).id, m_main.id);
        QCOMPARE(m_program.state(), QProcess::Running);
    }

    void exitClosesBothWindowsOpensTheHomePageAndEnds()
    {
        click(m_main, Window::Main, "Image7");
        QVERIFY(!waitForWindow(questionTitle).id.isEmpty());

        click(m_main, Window::Main, "Image6");
        QVERIFY2(m_program.waitForFinished(patience), "the program did not end");
        QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_program.exitCode(), 0);
        QVERIFY(windowOnScreen(questionTitle).id.isEmpty());
        QVERIFY(windowOnScreen(mainTitle).id.isEmpty());

        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(openedRecord()), patience);
        QFile opened(openedRecord());
        QVERIFY(opened.open(QIODevice::ReadOnly));
        QCOMPARE(opened.readAll(), "1\n" + homePage + '\n');
    }

private:
    QString openedRecord() const { return m_dir.filePath("opened"); }

    // The part of the facing picture that the window shows: all but its rightmost columns.
    void expectFacingPicture(art::Picture picture, const char *facing)
    {
        const QRect shown(m_main.geometry.topLeft(), QSize(478, 368));
        const QImage expected =
            art::pixmap(picture).toImage().copy(0, 0, 478, 368).convertToFormat(QImage::Format_RGB32);
        QImage seen;
        if (QTest::qWaitFor([&] { return (seen = screenshot(shown)) == expected; }, patience))
            return;
        const QString saved = QDir::current().filePath(QStringLiteral("onscreen-%1.png").arg(facing));
        seen.save(saved);
        QFAIL(qPrintable(QStringLiteral("the window does not show the %1 picture; it shows %2")
                             .arg(facing, saved)));
    }

    const QString m_programPath;
    QTemporaryDir m_dir;
    QProcess m_program;
    XWindow m_main;
};

} // namespace quellan

// Usage: tst_onscreen PROGRAM [test options]. Starts an Xvfb of its own first: the test
// itself must be on that display to take screenshots of it.
int main(int argc, char *argv[])
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s PROGRAM [test options]\n", argv[0]);
        return 2;
    }
    XvfbServer server("1280x1024x24");
    if (server.display().isEmpty()) {
        fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    qputenv("DISPLAY", server.display());
    qputenv("QT_QPA_PLATFORM", "xcb");

    const QString program = QString::fromLocal8Bit(argv[1]);
    argv[1] = argv[0];
    int testArgc = argc - 1;
    char **testArgv = argv + 1;
    QGuiApplication app(testArgc, testArgv);
    quellan::TestOnScreen test(program);
    return QTest::qExec(&test, testArgc, testArgv);
}

#include "tst_onscreen.moc"
