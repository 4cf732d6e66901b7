/*
 * Tests the toolkit's window lifecycle with two small forms, `Probe` and `Other`, each owned by a
 * global `FormInstance`. Tests load, reach, show, unload and frame-close them through those
 * instances, then check `Toolkit::loadedWindows`, `programEnded` and `Probe`'s static counters.
 * `init` zeroes the counters and `cleanup` discards every window, so each test starts with nothing
 * loaded. Unloaded windows are freed later, so tests either send the deferred deletes themselves
 * or wait for a `QPointer` to clear.
 */
#include "toolkit/forminstance.h"
#include "toolkit/picturebox.h"
#include "placement.h"
#include "userinput.h"

#include <QLabel>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

using toolkit::FormInstance;
using toolkit::PictureBox;
using toolkit::Toolkit;

namespace {

// A small window of the test's own: a label whose design caption its Load handler
// replaces, and a picture button whose Click unloads the window through its instance.
class Probe : public toolkit::Form
{
public:
    // Design units are 15 per pixel here: the label's 150,150,1500,300 becomes `QRect(10, 10, 100,
    // 20)`, and 3000 by 1500 becomes 200 by 100, as the first test expects.
    Probe()
        : Form("probe", "Probe", 3000, 1500)
        , Label1(addLabel("Label1", 150, 150, 1500, 300))
        , Image1(addPicture("Image1", 150, 600, 2370, 765, art::Picture::Exit))
    {
        Label1->setText("design");
        connect(Image1, &PictureBox::Click, this, &Probe::Image1_Click);
    }

    QLabel *const Label1;
    PictureBox *const Image1;
    static inline int loads = 0;
    static inline int clicks = 0;

protected:
    // Each run appends " loaded", so the text "design loaded" proves `Load` ran exactly once on a
    // freshly built window.
    void Load() override
    {
        ++loads;
        Label1->setText(Label1->text() + " loaded");
    }

private:
    void Image1_Click();
};

class Other : public toolkit::Form
{
public:
    Other() : Form("other", "Other", 1500, 1500) {}
};

FormInstance<Probe> probe;
FormInstance<Other> other;

// The handler unloads its own window and then goes on to show `other`; the test at 695 expects
// only "other" to be loaded afterwards.
void Probe::Image1_Click()
{
    ++clicks;
    probe.unload();
    // The window whose button raised the event is gone; the handler carries on safely.
    other.show();
}

void freeUnloadedWindows()
{
    // Delivers pending deferred deletes now, so unloaded windows are destroyed and `QPointer`s to
    // them become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList loadedNames()
{
    QStringList names;
    for (const auto &form : Toolkit::instance().loadedWindows())
        names << form->name();
    return names;
}

} // namespace

class TestToolkit : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Probe::loads = 0;
        Probe::clicks = 0;
    }
    void cleanup() { Toolkit::instance().discardAll(); }

    void loadBuildsHiddenWindowAndRunsLoadBeforeReturning()
    {
        Probe &form = probe.load();
        QVERIFY(probe.isLoaded());
        QVERIFY(!form.isVisible());
        QCOMPARE(form.Label1->text(), QString("design loaded"));
        QCOMPARE(form.Label1->geometry(), QRect(10, 10, 100, 20));
        QCOMPARE(form.size(), QSize(200, 100));
        QCOMPARE(form.name(), QString("probe"));
        QCOMPARE(Probe::loads, 1);

        // Loading an already loaded instance returns it without running `Load` again.
        probe.load();
        QCOMPARE(Probe::loads, 1);
    }

    void reachingAControlLoadsTheWindowHidden()
    {
        // Reaching a control through `->` is enough to load the window, but not to show it.
        QCOMPARE(probe->Label1->text(), QString("design loaded"));
        QVERIFY(probe.isLoaded());
        QVERIFY(!probe->isVisible());
        QCOMPARE(Probe::loads, 1);
    }

    void showLoadsOnceAndCentresOnTheScreen()
    {
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&*probe));
        QCOMPARE(Probe::loads, 1);
        QVERIFY(isCentredOn(probe->geometry(), probe->screen()->availableGeometry()));
        QVERIFY(!probe->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!probe->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(probe->minimumSize(), probe->maximumSize());

        // Centring happens only when the window is first shown; a later `show` keeps the moved
        // position.
        probe->move(20, 30);
        probe.show();
        QCOMPARE(Probe::loads, 1);
        QCOMPARE(probe->pos(), QPoint(20, 30));
    }

    void showRestoresAMinimisedWindow()
    {
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&*probe));
        probe->showMinimized();
        QTRY_VERIFY(probe->isMinimized());
        probe.show();
        QTRY_VERIFY(!probe->isMinimized());
        QVERIFY(probe->isVisible());
        QCOMPARE(Probe::loads, 1);
    }

    void unloadDiscardsControlValues()
    {
        probe.show();
        QPointer<Probe> first = &*probe;
        first->Label1->setText("changed");
        probe.unload();
        QVERIFY(!probe.isLoaded());
        QVERIFY(!first->isVisible());
        QVERIFY(loadedNames().isEmpty());
        freeUnloadedWindows();
        QVERIFY(first.isNull());

        QCOMPARE(probe->Label1->text(), QString("design loaded"));
        QCOMPARE(Probe::loads, 2);
    }

    void loadedWindowsKeepLoadOrderAndSurviveUnloadDuringAWalk()
    {
        other.load();
        probe.show();
        QCOMPARE(loadedNames(), QStringList({"other", "probe"}));

        QStringList met;
        for (const auto &form : Toolkit::instance().loadedWindows()) {
            met << form->name();
            // Unloading each window while walking the list still meets both, in load order.
            Toolkit::instance().unload(form);
        }
        QCOMPARE(met, QStringList({"other", "probe"}));
        QVERIFY(loadedNames().isEmpty());
    }

    void frameCloseUnloadsAndRunsNoHandler()
    {
        probe.show();
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&*probe));
        // Closing from the frame unloads the window without clicking anything, so `clicks` stays
        // 0.
        probe->windowHandle()->close();
        QVERIFY(!probe.isLoaded());
        QCOMPARE(loadedNames(), QStringList({"other"}));
        QCOMPARE(Probe::clicks, 0);
        QCOMPARE(Probe::loads, 1);
    }

    void handlerUnloadsItsOwnWindowFromItsOwnClick()
    {
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&*probe));
        QPointer<Probe> form = &*probe;
        userinput::clickOn(form->Image1);
        QCOMPARE(Probe::clicks, 1);
        QVERIFY(!probe.isLoaded());
        QCOMPARE(loadedNames(), QStringList({"other"}));
        // Deletion is deferred, so this waits for the event loop to free the window.
        QTRY_VERIFY(form.isNull());
    }

    void programEndsWhenNoWindowIsLeftOnScreen()
    {
        QSignalSpy ended(&Toolkit::instance(), &toolkit::Toolkit::programEnded);
        probe.show();
        other.show();

        other.unload();
        QCOMPARE(ended.count(), 0);
        probe.unload();
        QCOMPARE(ended.count(), 1);
    }

    void aWindowLoadedOnlyByReachingItDoesNotKeepTheProgramAlive()
    {
        QSignalSpy ended(&Toolkit::instance(), &toolkit::Toolkit::programEnded);
        other.show();
        // This loads `probe` hidden, and a hidden window does not count as on screen, so unloading
        // `other` ends the program.
        probe->Label1->text();
        other.unload();
        QCOMPARE(ended.count(), 1);
    }

    void windowHandleIsThatOfTheLoadedWindow()
    {
        probe.show();
        QVERIFY(probe->handle() != 0);
        QCOMPARE(probe->handle(), probe->windowHandle()->winId());
    }
};

QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
