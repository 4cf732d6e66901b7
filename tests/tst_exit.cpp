/*
 * Drives the exit paths of the two forms in-process, with a recording shell standing in for the
 * desktop's. Each test shows the main form, clicks through userinput, and checks three things:
 * what the shell was asked, which forms are still loaded, and how often Toolkit emitted
 * programEnded. cleanup discards every form and removes the shell, so the next test starts with
 * nothing loaded and no shell installed. Each recorded Call keeps the forms' state at the moment
 * of ShellExecuteA. That is how the tests show that question was already unloaded and main still
 * visible when the home page was opened.
 */
#include "forms.h"
#include "shell/shell.h"
#include "toolkit/picturebox.h"
#include "userinput.h"

#include <QSignalSpy>
#include <QUrl>
#include <QWindow>
#include <QtTest>

using toolkit::Toolkit;

namespace quellan {

namespace {

// Stands in for the desktop's shell: records each call and what was loaded at that moment.
class RecordingShell : public shell::Shell
{
public:
    struct Call
    {
        WId owner;
        QByteArray verb;
        QByteArray file;
        // Only whether these arguments were null is kept, because that is all the tests check.
        bool parametersNull;
        bool directoryNull;
        int showCommand;
        // The forms' state when the call happened, not when the test looks at it afterwards.
        bool questionLoaded;
        bool mainOnScreen;
        // Zero when main is not loaded, so a call made after main was unloaded cannot match a real
        // owner handle.
        WId mainHandle;
    };

    bool ShellExecuteA(WId owner, const char *verb, const char *file, const char *parameters,
                       const char *directory, int showCommand) override
    {
        // Building QByteArrays from the char pointers copies the text, so the record does not
        // depend on the caller's buffers.
        calls.append({owner, verb, file, parameters == nullptr, directory == nullptr, showCommand,
                      question.isLoaded(), main.isLoaded() && main->isVisible(),
                      main.isLoaded() ? main->handle() : 0});
        // Whatever succeeds holds is handed back, which lets a row play a shell that fails.
        return succeeds;
    }

    QList<Call> calls;
    bool succeeds = true;
};

} // namespace

class TestExit : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The shell is installed before any click so that the program's calls reach it. Assigning
        // {} clears calls and sets succeeds back to true.
        shell::setShell(&m_shell);
        m_shell = {};
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&*main));
    }
    void cleanup()
    {
        // Unloads whatever forms the test left behind, main included.
        Toolkit::instance().discardAll();
        shell::setShell(nullptr);
    }

    void exitOpensTheHomePageAndEndsTheProgram_data()
    {
        QTest::addColumn<bool>("questionOpen");
        QTest::addColumn<bool>("shellSucceeds");
        QTest::newRow("question never opened") << false << true;
        QTest::newRow("question open") << true << true;
        // The program must end and unload everything even when the shell reports failure; the
        // expectations below do not depend on this column.
        QTest::newRow("shell fails") << true << false;
    }
    void exitOpensTheHomePageAndEndsTheProgram()
    {
        QFETCH(bool, questionOpen);
        QFETCH(bool, shellSucceeds);
        m_shell.succeeds = shellSucceeds;
        if (questionOpen)
            userinput::clickOn(main->Image7);
        QCOMPARE(question.isLoaded(), questionOpen);
        QSignalSpy ended(&Toolkit::instance(), &Toolkit::programEnded);

        // Image6 is the main form's exit picture.
        userinput::clickOn(main->Image6);

        QCOMPARE(m_shell.calls.size(), 1);
        const RecordingShell::Call call = m_shell.calls.first();
        // Question already unloaded but main still on screen, with main's handle as owner: the
        // home page opens partway through the exit, before main goes.
        QVERIFY(!call.questionLoaded);
        QVERIFY(call.mainOnScreen);
        QCOMPARE(call.owner, call.mainHandle);
        QCOMPARE(call.verb, QByteArray("open"));
        QVERIFY(call.parametersNull);
        QVERIFY(call.directoryNull);
        QCOMPARE(call.showCommand, 1);

        const QUrl address(QString::fromLocal8Bit(call.file), QUrl::StrictMode);
        QVERIFY(address.isValid());
        QCOMPARE(address.scheme(), QString("http"));
        QVERIFY(!address.host().isEmpty());
        QCOMPARE(address.toString(), "http://" + address.host());

        QVERIFY(!main.isLoaded());
        QVERIFY(Toolkit::instance().loadedWindows().isEmpty());
        // programEnded fires exactly once per exit.
        QCOMPARE(ended.count(), 1);
    }

    void unloadAllFormsKeepsOnlyTheWindowNamedLikeTheOneToKeep_data()
    {
        QTest::addColumn<bool>("questionOpen");
        QTest::newRow("only main") << false;
        QTest::newRow("main and question") << true;
    }
    void unloadAllFormsKeepsOnlyTheWindowNamedLikeTheOneToKeep()
    {
        QFETCH(bool, questionOpen);
        if (questionOpen)
            userinput::clickOn(main->Image7);
        // Passing main itself must unload every other form, whether or not question was loaded,
        // and leave exactly one loaded window.
        main->UnloadAllForms(*main);
        QVERIFY(main.isLoaded());
        QVERIFY(main->isVisible());
        QVERIFY(!question.isLoaded());
        QCOMPARE(Toolkit::instance().loadedWindows().size(), 1);
    }

    // Quick clicks on an exit picture, then one on another button of the same window:
    // the first click unloads the window; the rest, already queued for it, must raise
    // no Click of a window that is gone.
    void clicksQueuedBehindAnExitReachNoHandler_data()
    {
        QTest::addColumn<bool>("onMain");
        QTest::addColumn<int>("clicks");
        QTest::newRow("main, double click") << true << 2;
        QTest::newRow("main, triple click") << true << 3;
        QTest::newRow("question, double click") << false << 2;
        QTest::newRow("question, triple click") << false << 3;
    }
    void clicksQueuedBehindAnExitReachNoHandler()
    {
        QFETCH(bool, onMain);
        QFETCH(int, clicks);
        userinput::clickOn(main->Image7);
        QVERIFY(QTest::qWaitForWindowExposed(&*question));
        using toolkit::PictureBox;
        // The exit picture and a neighbouring button of the same form: Image6 and Image7 on main,
        // Image2 and Image3 on question.
        PictureBox *exit = onMain ? main->Image6 : question->Image2;
        PictureBox *next = onMain ? main->Image7 : question->Image3;
        QSignalSpy exitClicks(exit, &PictureBox::Click);
        QSignalSpy nextClicks(next, &PictureBox::Click);

        // All clicks are queued before any is handled, and processEvents then delivers them in
        // order. Only the first exit click may raise Click; the second button's click arrives too
        // late as well.
        userinput::queueClicks(exit, clicks);
        userinput::queueClicks(next, 1);
        QCoreApplication::processEvents();

        QCOMPARE(exitClicks.count(), 1);
        QCOMPARE(nextClicks.count(), 0);
        // Only main's exit opens the home page; question's exit makes no shell call.
        QCOMPARE(m_shell.calls.size(), onMain ? 1 : 0);
        QVERIFY(!question.isLoaded());
        // Main's exit unloads both forms; question's exit unloads question alone.
        QCOMPARE(main.isLoaded(), !onMain);
    }

    void closingMainFromItsFrameRunsNeitherRoutine()
    {
        userinput::clickOn(main->Image7);
        QSignalSpy ended(&Toolkit::instance(), &Toolkit::programEnded);
        // Closing through the window handle, as the frame's close button does, unloads main but
        // keeps question loaded. It also makes no shell call and emits no programEnded.
        main->windowHandle()->close();
        QVERIFY(!main.isLoaded());
        QVERIFY(question.isLoaded());
        QVERIFY(m_shell.calls.isEmpty());
        QCOMPARE(ended.count(), 0);
    }

private:
    // Outlives every registration made by shell::setShell, because it lives as long as the test
    // object.
    RecordingShell m_shell;
};

} // namespace quellan

QTEST_MAIN(quellan::TestExit)
#include "tst_exit.moc"
