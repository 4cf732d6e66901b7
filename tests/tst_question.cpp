/*
 * Checks the question form in-process. It covers its design layout and look, how its question text
 * wraps, and how clicks change the question in Label1 and the counter in Label2. Those clicks are
 * the main form's facing and question buttons and the question form's follow-up and exit pictures.
 * play turns a string of letters into clicks in order, so each data row states a whole sequence
 * together with its expected text and counter. inkedLines renders a label offscreen and scans
 * pixel rows to measure where text actually lands. init shows main and cleanup discards all forms,
 * so every sequence starts facing north with no question form loaded.
 */
#include "design.h"
#include "forms.h"
#include "placement.h"
#include "toolkit/picturebox.h"
#include "userinput.h"

#include <QLabel>
#include "toolkit/textfield.h"
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

using toolkit::PictureBox;
using toolkit::Toolkit;

namespace quellan {

namespace {

// One letter a click, the way a person works the two windows:
// N E S W facing buttons, Q question button, F follow-up button, X exit picture of question.
void play(const QString &clicks)
{
    for (QChar c : clicks) {
        switch (c.toLatin1()) {
        case 'N': userinput::clickOn(main->Image3); break;
        case 'E': userinput::clickOn(main->Image2); break;
        case 'S': userinput::clickOn(main->Image4); break;
        case 'W': userinput::clickOn(main->Image5); break;
        case 'Q': userinput::clickOn(main->Image7); break;
        // 'F' and 'X' reach through question, so a string needs a 'Q' before them.
        case 'F': userinput::clickOn(question->Image3); break;
        case 'X': userinput::clickOn(question->Image2); break;
        default: QFAIL("unknown click");
        }
    }
}

// Every question the form can show, eleven in all; the first four are the opening questions for
// north, east, south and west.
const QStringList allQuestions = {
    "If you are facing North, what direction is to your left?",
    "If you are facing East, what direction is to your south?",
    "If you are facing South, what direction is to your left?",
    "If you are facing West, what direction is to your right?",
    "If you are facing North, what direction is to your right?",
    "If you are facing North, what direction is to your South?",
    "If you are facing South, what direction is to your right?",
    "If you are facing South, what direction is to your South?",
    "If you are facing East, what direction is to your right?",
    "If you are facing East, what direction is to your South?",
    "If you are facing West, what direction is to your South?",
};

// The horizontal ink extent of each line of text that a label draws, top to bottom.
QList<std::pair<int, int>> inkedLines(QLabel *label)
{
    // A transparent fill means alpha above zero marks only pixels the label drew. Rendering
    // without DrawWindowBackground keeps the background out.
    QImage image(label->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    label->render(&image, {}, {}, QWidget::DrawChildren);

    QList<std::pair<int, int>> lines;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        // left starts past the last column and right below the first, so a row with no ink leaves
        // right at -1.
        int left = image.width(), right = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
        // A blank row ends the current line.
        if (right < 0) {
            inLine = false;
            continue;
        }
        // The first inked row after a blank row starts a new line, and every later row widens it.
        // Rows 3 to 20 inked, 21 to 24 blank and 25 to 40 inked give two lines; text lines with no
        // blank row between them merge into one.
        if (!inLine)
            lines.append({left, right});
        auto &line = lines.last();
        line = {qMin(line.first, left), qMax(line.second, right)};
        inLine = true;
    }
    return lines;
}

} // namespace

class TestQuestion : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&*main));
    }
    void cleanup() { Toolkit::instance().discardAll(); }

    void windowStandsAsDesigned()
    {
        play("Q");
        QVERIFY(QTest::qWaitForWindowExposed(&*question));
        QCOMPARE(question->windowTitle(), QString("Question"));
        QCOMPARE(question->size(), QSize(474, 202));
        QCOMPARE(question->minimumSize(), question->maximumSize());
        QVERIFY(!question->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!question->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(isCentredOn(question->geometry(), question->screen()->availableGeometry()));
        QCOMPARE(question->windowIcon().cacheKey(), art::programIcon().cacheKey());

        const QList<design::Row> rows = {
            {"Label2", {488, 8, 73, 17}},   {"Image3", {8, 160, 260, 36}},
            {"Label1", {8, 8, 457, 129}},   {"Image2", {312, 152, 158, 51}},
            {"Image1", {0, 0, 480, 360}},
        };
        const QStringList mismatches = design::mismatches(&*question, rows);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join("; ")));
        for (PictureBox *picture : question->findChildren<PictureBox *>())
            QCOMPARE(picture->picture().size(), picture->size());

        QVERIFY(!question->rect().intersects(question->Label2->geometry()));
        QVERIFY(question->Label2->isVisible());
        // QRect::bottom is y + height - 1, so 152 + 51 - 1 = 202 equals the form's height: the
        // picture's last row lies one below the form's last row, 201.
        QCOMPARE(question->Image2->geometry().bottom(), question->height());
    }

    void questionTextIsBoldWhiteArialOnTheBackground()
    {
        play("Q");
        QLabel *label = question->Label1;
        const QFontInfo font(label->font());
        QVERIFY2(font.family() == "Arial" || font.family() == "Liberation Sans",
                 qPrintable(font.family()));
        QCOMPARE(font.pixelSize(), 19);
        QVERIFY(font.bold());
        QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        // No filled background, so the picture behind the label shows through the white text.
        QVERIFY(!label->autoFillBackground());
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
        // (100, 20) lies inside Label1 (8 to 464 by 8 to 136), and the label, not Image1 beneath
        // it, must take that point.
        QCOMPARE(question->childAt(QPoint(100, 20)), label);
    }

    void everyQuestionBreaksBeforeItsLastWord_data()
    {
        QTest::addColumn<QString>("text");
        for (const QString &text : allQuestions)
            QTest::newRow(qPrintable(text)) << text;
    }
    void everyQuestionBreaksBeforeItsLastWord()
    {
        QFETCH(QString, text);
        play("Q");
        question->Label1->setText(text);
        const QFontMetrics metrics(question->Label1->font());
        const int lastSpace = text.lastIndexOf(' ');
        // Each text is set directly on the opened form, so all eleven are measured without
        // clicking through to them.
        const QList<std::pair<int, int>> lines = inkedLines(question->Label1);
        QCOMPARE(lines.size(), 2);
        // Plus one because left and right are both inclusive pixel columns.
        const int secondLineWidth = lines[1].second - lines[1].first + 1;
        // A second line only as wide as the last word, give or take 2 pixels, means the break
        // falls right before that word.
        QVERIFY(qAbs(secondLineWidth - metrics.boundingRect(text.mid(lastSpace + 1)).width()) <= 2);
        QVERIFY(lines[0].second < question->Label1->width());
        // Both lines start within 2 pixels of the label's left edge, which rules out centred or
        // indented text.
        QVERIFY(lines[0].first <= 2 && lines[1].first <= 2);
    }

    void firstQuestionForEachFacing_data()
    {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("text");
        QTest::newRow("north") << "Q" << "If you are facing North, what direction is to your left?";
        QTest::newRow("east") << "EQ" << "If you are facing East, what direction is to your south?";
        QTest::newRow("south") << "SQ" << "If you are facing South, what direction is to your left?";
        QTest::newRow("west") << "WQ" << "If you are facing West, what direction is to your right?";
    }
    void firstQuestionForEachFacing()
    {
        QFETCH(QString, clicks);
        QFETCH(QString, text);
        play(clicks);
        QVERIFY(question->isVisible());
        QCOMPARE(question->Label1->text(), text);
        // Opening the form leaves the counter at 0.
        QCOMPARE(question->Label2->text(), QString("0"));
    }

    void clickSequences_data()
    {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("counter");
        const QString northLeft = "If you are facing North, what direction is to your left?";
        const QString northRight = "If you are facing North, what direction is to your right?";
        const QString northSouth = "If you are facing North, what direction is to your South?";
        QTest::newRow("one follow-up") << "QF" << northRight << "1";
        QTest::newRow("two follow-ups") << "QFF" << northSouth << "2";
        // After two follow-ups the text stays as it is, but the counter keeps counting.
        QTest::newRow("third changes nothing") << "QFF" "F" << northSouth << "3";
        QTest::newRow("and on") << "QFFFFFFFFFF" << northSouth << "10";
        // West's first follow-up gives the same text as its opening question.
        QTest::newRow("west first follow-up repeats the question")
            << "WQF" << "If you are facing West, what direction is to your right?" << "1";
        QTest::newRow("west second") << "WQFF" << "If you are facing West, what direction is to your South?" << "2";
        // A follow-up uses the facing at the time of the click, here east, not north where the
        // question was opened.
        QTest::newRow("turned to east") << "QEF" << "If you are facing East, what direction is to your right?" << "1";
        QTest::newRow("turned again to south")
            << "QEFSF" << "If you are facing South, what direction is to your South?" << "2";
        // Asking again while open brings back the opening question but keeps the counter.
        QTest::newRow("asked again at 1") << "QFQ" << northLeft << "1";
        // The counter then decides the next text: at 1, a follow-up gives the second follow-up
        // question.
        QTest::newRow("then the second follow-up") << "QFQF" << northSouth << "2";
        QTest::newRow("asked again at 2") << "QFFQ" << northLeft << "2";
        // At counter 2 the text stays at the opening question, while the count still rises to 3.
        QTest::newRow("then nothing changes") << "QFFQF" << northLeft << "3";
        // Exit unloads the form, so reopening starts again from 0.
        QTest::newRow("reopened after exit") << "QFFXQ" << northLeft << "0";
        QTest::newRow("first follow-up after reopening") << "QFFXQF" << northRight << "1";
        QTest::newRow("asked twice") << "QQ" << northLeft << "0";
    }
    void clickSequences()
    {
        QFETCH(QString, clicks);
        QFETCH(QString, text);
        QFETCH(QString, counter);
        play(clicks);
        QCOMPARE(question->Label1->text(), text);
        QCOMPARE(question->Label2->text(), counter);
    }

    void counterStepsByItsNumericValue_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("nine") << "9" << "10";
        // Twelve nines, beyond a 32-bit int, must still step exactly.
        QTest::newRow("large, still plain digits") << "999999999999" << "1000000000000";
        // A leading number counts and the letters after it are dropped; with no number at all the
        // count starts from 0.
        QTest::newRow("number then letters") << "7 apples" << "8";
        QTest::newRow("no number") << "abc" << "1";
        QTest::newRow("empty") << "" << "1";
    }
    void counterStepsByItsNumericValue()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        play("Q");
        question->Label2->setText(before);
        play("F");
        QCOMPARE(question->Label2->text(), after);
    }

    void aQuickDoubleClickOnTheFollowUpButtonCountsTwice()
    {
        play("Q");
        QVERIFY(QTest::qWaitForWindowExposed(&*question));
        // Unlike exit, both queued follow-up clicks are handled, so the text reaches the second
        // follow-up and the counter reaches 2.
        userinput::queueClicks(question->Image3, 2);
        QCoreApplication::processEvents();
        QCOMPARE(question->Label1->text(), QString("If you are facing North, what direction is to your South?"));
        QCOMPARE(question->Label2->text(), QString("2"));
    }

    void openWindowIsNotLoadedAgain()
    {
        play("QF");
        QuestionForm *open = &*question;
        play("Q");
        // The same object, not a new form, so the counter keeps 1 rather than resetting.
        QCOMPARE(&*question, open);
        QCOMPARE(question->Label2->text(), QString("1"));
    }

    void exitPictureClosesTheQuestionWindowOnly()
    {
        QSignalSpy ended(&Toolkit::instance(), &Toolkit::programEnded);
        play("QX");
        QVERIFY(!question.isLoaded());
        QVERIFY(main->isVisible());
        QCOMPARE(ended.count(), 0);
    }

    void clicksOnTextAndBackgroundChangeNothing()
    {
        play("QF");
        // Points on Label1 and on the background, between Image3 (x 8 to 267) and Image2 (x 312 to
        // 469) at y 180.
        userinput::clickAt(&*question, {100, 20});
        userinput::clickAt(&*question, {290, 180});
        QCOMPARE(question->Label1->text(), QString("If you are facing North, what direction is to your right?"));
        QCOMPARE(question->Label2->text(), QString("1"));
    }

    void followUpAfterMainWasClosedFromItsFrame()
    {
        QSignalSpy ended(&Toolkit::instance(), &Toolkit::programEnded);
        play("EQ");
        main->windowHandle()->close();
        QVERIFY(!main.isLoaded());
        QVERIFY(question->isVisible());

        // A follow-up loads main again without showing it. The text is the north follow-up, so the
        // reloaded main faces north, not east.
        play("F");
        QVERIFY(main.isLoaded());
        QVERIFY(!main->isVisible());
        QCOMPARE(question->Label1->text(), QString("If you are facing North, what direction is to your right?"));
        QCOMPARE(ended.count(), 0);

        // With main loaded but hidden, the question's exit now ends the program, unlike
        // exitPictureClosesTheQuestionWindowOnly, where main is shown.
        play("X");
        QCOMPARE(ended.count(), 1);
    }
};

} // namespace quellan

QTEST_MAIN(quellan::TestQuestion)
#include "tst_question.moc"
