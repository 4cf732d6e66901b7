/*
 * Builds the question window and handles its two picture buttons. The counter is kept as text in
 * Label2, which is placed past the 474-pixel client width. Each follow-up click reads that text
 * with numericValue, adds one and writes it back, then looks the counter and the text of main's
 * Text1 up in followUps to replace Label1's text. Exit unloads the window through the question
 * instance, which hands it to the toolkit to hide and free later.
 */
#include "questionform.h"

#include "forms.h"
#include "numericvalue.h"
#include "toolkit/picturebox.h"
#include "toolkit/textfield.h"

#include <QLabel>

namespace quellan {

using art::Picture;

namespace {

// A row applies only when the counter text and the facing word both equal its strings exactly, so
// a counter of "3", or a facing word in other case, matches no row and the question text stays as
// it was.
struct FollowUp
{
    const char *counter;
    const char *facing;
    const char *question;
};

const FollowUp followUps[] = {
    {"1", "north", "If you are facing North, what direction is to your right?"},
    {"2", "north", "If you are facing North, what direction is to your South?"},
    {"1", "south", "If you are facing South, what direction is to your right?"},
    {"2", "south", "If you are facing South, what direction is to your South?"},
    {"1", "east",  "If you are facing East, what direction is to your right?"},
    {"2", "east",  "If you are facing East, what direction is to your South?"},
    {"1", "west",  "If you are facing West, what direction is to your right?"},
    {"2", "west",  "If you are facing West, what direction is to your South?"},
};

// Bold "Arial" at 14.25 points, 19 pixels at 96 dots per inch; Liberation Sans has
// Arial's widths, so the questions break where they would there.
QFont questionFont()
{
    QFont font;
    font.setFamilies({"Arial", "Liberation Sans"});
    font.setPixelSize(19);
    font.setWeight(QFont::Bold);
    return font;
}

} // namespace

// 7110 by 3030 twips gives a 474 by 202 pixel client area. Each row goes behind the rows before
// it, so Image1, the full-size background, ends up behind every other control.
QuestionForm::QuestionForm()
    : Form("question", "Question", 7110, 3030)
    //                 control   left  top   width height (twips)  picture
    , Label2(addLabel  ("Label2",  7320,  120, 1095,  255))
    , Image3(addPicture("Image3",   120, 2400, 3900,  540, Picture::GiveAnotherQuestion))
    , Label1(addLabel  ("Label1",   120,  120, 6855, 1935))
    , Image2(addPicture("Image2",  4680, 2280, 2370,  765, Picture::Exit))
    , Image1(addPicture("Image1",     0,    0, 7200, 5400, Picture::QuestionBackground))
{
    Label2->setText("0");

    Label1->setFont(questionFont());
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(palette);

    connect(Image2, &PictureBox::Click, this, &QuestionForm::Image2_Click);
    connect(Image3, &PictureBox::Click, this, &QuestionForm::Image3_Click);
}

void QuestionForm::Load()
{
    Label1->setText("0");
}

void QuestionForm::Image2_Click()
{
    question.unload();
}

// Every row is tried, each reading the facing word and the counter anew.
void QuestionForm::Image3_Click()
{
    const double next = numericValue(Label2->text()) + 1.0;
    Label2->setText(QString::number(next, 'f', 0));

    for (const FollowUp &row : followUps) {
        const QString facing = main->Text1->text();
        const QString counter = Label2->text();
        if (counter == QLatin1String(row.counter) && facing == QLatin1String(row.facing))
            question->Label1->setText(QString::fromLatin1(row.question));
    }
}

} // namespace quellan
