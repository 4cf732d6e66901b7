/*
 * Checks the main form in-process. It covers the window's properties and centred placement, and
 * the four facing buttons, each of which sets Text1 to a direction and shows the matching picture.
 * It also checks that stray clicks, typed keys and the layout itself leave that state alone.
 * visibleFacingPicture lists the visible pictures among the four stacked ones, joined by commas,
 * so comparing with one name also catches two shown at once or none. init shows main and cleanup
 * discards all forms, so no facing carries over between tests.
 */
#include "design.h"
#include "forms.h"
#include "toolkit/picturebox.h"
#include "placement.h"
#include "userinput.h"

#include "toolkit/textfield.h"
#include <QScreen>
#include <QtTest>

using toolkit::PictureBox;

namespace quellan {

namespace {

// Object names of the stacked facing pictures, also the order in which visibleFacingPicture lists
// them.
const QStringList facingPictures = {"north", "east", "south", "west"};

QString visibleFacingPicture()
{
    QStringList visible;
    for (const QString &name : facingPictures) {
        if (main->findChild<PictureBox *>(name)->isVisible())
            visible << name;
    }
    // Two visible pictures would give "north,east", and none the empty string.
    return visible.join(',');
}

QWidget *control(const char *name)
{
    return main->findChild<QWidget *>(name);
}

void clickFacingButton(const QString &facing)
{
    // Built once: Image3 faces north, Image2 east, Image4 south, Image5 west.
    static const QHash<QString, const char *> buttons = {
        {"north", "Image3"}, {"east", "Image2"}, {"south", "Image4"}, {"west", "Image5"}};
    userinput::clickOn(control(buttons.value(facing)));
}

} // namespace

class TestMainForm : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&*main));
    }
    void cleanup() { toolkit::Toolkit::instance().discardAll(); }

    void startsCentredFacingNorth()
    {
        QCOMPARE(main->windowTitle(), QString("Quellan 1.0 - By Tobrevik"));
        QCOMPARE(main->windowIcon().cacheKey(), art::programIcon().cacheKey());
        QCOMPARE(main->size(), QSize(478, 475));
        // Equal minimum and maximum sizes make the 478 by 475 size fixed.
        QCOMPARE(main->minimumSize(), main->maximumSize());
        QVERIFY(!main->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!main->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // Centred on the available geometry, which leaves out panels, not on the full screen.
        QVERIFY(isCentredOn(main->geometry(), main->screen()->availableGeometry()));
        QCOMPARE(main->Text1->text(), QString("north"));
        QCOMPARE(visibleFacingPicture(), QString("north"));
        // Focus starts in Text1 even though it lies outside the client area.
        QCOMPARE(QApplication::focusWidget(), main->Text1);
    }

    void facingButtonTurnsTheFigure_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // Sixteen rows, including the four where from equals to and the second click repeats the
        // facing.
        for (const QString &from : facingPictures) {
            for (const QString &to : facingPictures)
                QTest::addRow("%s to %s", qPrintable(from), qPrintable(to)) << from << to;
        }
    }
    void facingButtonTurnsTheFigure()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        clickFacingButton(from);
        // Checks the starting facing before turning, so a row cannot pass merely because the
        // picture never changed.
        QCOMPARE(visibleFacingPicture(), from);
        clickFacingButton(to);
        QCOMPARE(main->Text1->text(), to);
        QCOMPARE(visibleFacingPicture(), to);
    }

    void clicksOutsideTheButtonsChangeNothing_data()
    {
        QTest::addColumn<QPoint>("point");
        // Form coordinates, from the design rows below: the four facing pictures cover 0,0 to
        // 487,367.
        QTest::newRow("facing picture") << QPoint(243, 183);
        // Image5 spans x 0 to 157 and Image7 x 160 to 317, so x 159 falls between them, and y 390
        // lies inside the first button row.
        QTest::newRow("gap between columns") << QPoint(159, 390);
        // Button rows span y 368 to 418 and 424 to 474, so y 421 lies between them.
        QTest::newRow("gap between rows") << QPoint(80, 421);
        // Image7 ends at x 317 and Image6 begins at 320, so 318 with y 421 misses every button in
        // both directions.
        QTest::newRow("gap at the crossing") << QPoint(318, 421);
    }
    void clicksOutsideTheButtonsChangeNothing()
    {
        QFETCH(QPoint, point);
        // Starting from east, a change to any other facing would show in both checks.
        clickFacingButton("east");
        userinput::clickAt(&*main, point);
        QCOMPARE(main->Text1->text(), QString("east"));
        QCOMPARE(visibleFacingPicture(), QString("east"));
    }

    void typedKeysLeaveTheFacingWordAlone()
    {
        clickFacingButton("south");
        // Text1 keeps focus, but typing, backspace, select-all, delete and typing a whole
        // direction word must all leave it reading south.
        userinput::type("x");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        userinput::type("north");
        QCOMPARE(QApplication::focusWidget(), main->Text1);
        QCOMPARE(main->Text1->text(), QString("south"));
        QCOMPARE(visibleFacingPicture(), QString("south"));
    }

    void controlsStandAtTheirDesignPlacesInStoredOrder()
    {
        // Each row pairs a child's name with x, y, width and height. The facing pictures share
        // 0,0,488,368, which is wider than the 478-wide form, and Text1 starts at x 496, to the
        // right of it.
        const QList<design::Row> rows = {
            {"Text1", {496, 48, 41, 25}},   {"west", {0, 0, 488, 368}},
            {"south", {0, 0, 488, 368}},    {"east", {0, 0, 488, 368}},
            {"Image7", {160, 424, 158, 51}}, {"Image6", {320, 424, 158, 51}},
            {"Image5", {0, 424, 158, 51}},   {"Image4", {320, 368, 158, 51}},
            {"Image3", {0, 368, 158, 51}},   {"Image2", {160, 368, 158, 51}},
            {"north", {0, 0, 488, 368}},
        };
        const QStringList mismatches = design::mismatches(&*main, rows);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join("; ")));
    }

    void picturesAreExactlyTheSizeOfTheirControls()
    {
        for (PictureBox *picture : main->findChildren<PictureBox *>()) {
            QCOMPARE(picture->picture().size(), picture->size());
            // The device-independent size must match as well, so a pixmap with a device pixel
            // ratio above 1 fails here even when its pixel size fits.
            QCOMPARE(picture->picture().deviceIndependentSize().toSize(), picture->size());
        }
    }

    void buttonsAreFrontmostWhereTheyStand()
    {
        for (const char *name : {"Image2", "Image3", "Image4", "Image5", "Image6", "Image7"}) {
            QWidget *button = control(name);
            // Both the top-left and the bottom-right pixel (x plus width minus 1) must hit the
            // button, so no facing picture is stacked above either corner.
            for (QPoint corner : {button->geometry().topLeft(), button->geometry().bottomRight()})
                QCOMPARE(main->childAt(corner), button);
        }
    }

    void text1LiesOutsideTheClientAreaWithoutBeingHidden()
    {
        QVERIFY(!main->rect().intersects(main->Text1->geometry()));
        QVERIFY(main->Text1->isVisible());
        QVERIFY(main->Text1->isEnabled());
        // Text1 starts at 496 and the form is 478 wide: 496 - 478 = 18.
        QCOMPARE(main->Text1->geometry().left() - main->width(), 18);
    }
};

} // namespace quellan

QTEST_MAIN(quellan::TestMainForm)
#include "tst_mainform.moc"
