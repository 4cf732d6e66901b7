#include "art.h"
#include "placement.h"
#include "programmodel.h"
#include "xdesktop.h"

#include <QDir>
#include <QScreen>
#include <QtTest>

// The built program on an X display of its own, worked through real X input at screen
// points, as a person works it, and looked at through screenshots. No window manager runs,
// so windows have no frame and nothing activates them.
namespace {

using namespace xdesktop;
using programmodel::Window;

const QByteArray homePage = "http://www.tobrevik.com";

// The smallest and the largest size the window asks the window manager to allow.
std::pair<QSize, QSize> sizeLimits(const XWindow &window)
{
    const QString hints = windowProperty(window.id, "WM_NORMAL_HINTS");
    const auto limit = [&](const char *which) {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("program specified %1 size: (\\d+) by (\\d+)").arg(which))
                .match(hints);
        return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
    };
    return {limit("minimum"), limit("maximum")};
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
        // The desktop's opener, recording each call as one line: how many arguments, then
        // the arguments. A single write, so that openers running side by side keep their lines.
        QFile opener(openerPath());
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nprintf '%s\\n' \"$# $*\" >> \"" + QFile::encodeName(openedRecord())
                     + "\"\n");
        opener.close();
        QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void init()
    {
        QFile::remove(openedRecord());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", m_dir.filePath("bin") + ':' + environment.value("PATH"));
        m_main = startProgram(m_program, m_programPath, environment);
        QVERIFY2(!m_main.id.isEmpty(), "the main window did not appear");
    }

    void cleanup() { stopProcess(m_program); }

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
        expectEndedHavingOpenedTheHomePageOnce();
        QVERIFY(windowOnScreen(questionTitle).id.isEmpty());
        QVERIFY(windowOnScreen(mainTitle).id.isEmpty());
    }

    // The clicks after the first reach a window that the first has already unloaded.
    void quickClicksOnExitOpenTheHomePageOnce_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::newRow("double click") << 2;
        QTest::newRow("triple click") << 3;
    }
    void quickClicksOnExitOpenTheHomePageOnce()
    {
        QFETCH(int, clicks);
        click(m_main, Window::Main, "Image6", clicks);
        expectEndedHavingOpenedTheHomePageOnce();
    }

private:
    QString openerPath() const { return m_dir.filePath("bin/xdg-open"); }
    QString openedRecord() const { return m_dir.filePath("opened"); }

    void expectEndedHavingOpenedTheHomePageOnce()
    {
        QVERIFY2(m_program.waitForFinished(patience), "the program did not end");
        QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_program.exitCode(), 0);
        // Every opener the program started has been started by now; wait until they are done.
        QVERIFY2(QTest::qWaitFor([this] { return !openerRunning(); }, patience), "the opener still runs");
        QFile opened(openedRecord());
        QVERIFY(opened.open(QIODevice::ReadOnly));
        QCOMPARE(opened.readAll(), "1 " + homePage + '\n');
    }

    bool openerRunning() const
    {
        const QByteArray opener = QFile::encodeName(openerPath());
        const QStringList processes = QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs);
        return std::any_of(processes.begin(), processes.end(), [&](const QString &process) {
            QFile commandLine("/proc/" + process + "/cmdline");
            return commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().contains(opener);
        });
    }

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

// Usage: tst_onscreen PROGRAM [test options]
int main(int argc, char *argv[])
{
    return xdesktop::execOnOwnDisplay<quellan::TestOnScreen>(argc, argv);
}

#include "tst_onscreen.moc"
