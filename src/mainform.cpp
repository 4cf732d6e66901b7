#include "mainform.h"

#include "forms.h"
#include "shell/shell.h"
#include "toolkit/picturebox.h"
#include "toolkit/textfield.h"
#include "toolkit/toolkit.h"

#include <QLabel>

namespace quellan {

using art::Picture;

namespace {

const char homePage[] = "http://www.tobrevik.com";

struct FirstQuestion
{
    const char *facing;
    const char *question;
};

const FirstQuestion firstQuestions[] = {
    {"north", "If you are facing North, what direction is to your left?"},
    {"east",  "If you are facing East, what direction is to your south?"},
    {"south", "If you are facing South, what direction is to your left?"},
    {"west",  "If you are facing West, what direction is to your right?"},
};

} // namespace

MainForm::MainForm()
    : Form("main", "Quellan 1.0 - By Tobrevik", 7170, 7125)
    //                   control   left  top   width height (twips)  picture
    , Text1 (addTextField("Text1", 7440,  720,  615,  375))
    , west  (addPicture  ("west",     0,    0, 7320, 5520, Picture::West))
    , south (addPicture  ("south",    0,    0, 7320, 5520, Picture::South))
    , east  (addPicture  ("east",     0,    0, 7320, 5520, Picture::East))
    , Image7(addPicture  ("Image7", 2400, 6360, 2370,  765, Picture::GiveQuestion))
    , Image6(addPicture  ("Image6", 4800, 6360, 2370,  765, Picture::Exit))
    , Image5(addPicture  ("Image5",    0, 6360, 2370,  765, Picture::FaceWest))
    , Image4(addPicture  ("Image4", 4800, 5520, 2370,  765, Picture::FaceSouth))
    , Image3(addPicture  ("Image3",    0, 5520, 2370,  765, Picture::FaceNorth))
    , Image2(addPicture  ("Image2", 2400, 5520, 2370,  765, Picture::FaceEast))
    , north (addPicture  ("north",     0,    0, 7320, 5520, Picture::North))
{
    connect(Image3, &PictureBox::Click, this, &MainForm::Image3_Click);
    connect(Image2, &PictureBox::Click, this, &MainForm::Image2_Click);
    connect(Image4, &PictureBox::Click, this, &MainForm::Image4_Click);
    connect(Image5, &PictureBox::Click, this, &MainForm::Image5_Click);
    connect(Image6, &PictureBox::Click, this, &MainForm::Image6_Click);
    connect(Image7, &PictureBox::Click, this, &MainForm::Image7_Click);
}

void MainForm::Load()         { setFacing("north", north, {east, south, west}); }
void MainForm::Image3_Click() { setFacing("north", north, {east, south, west}); }
void MainForm::Image2_Click() { setFacing("east",  east,  {north, south, west}); }
void MainForm::Image4_Click() { setFacing("south", south, {north, east, west}); }
void MainForm::Image5_Click() { setFacing("west",  west,  {north, south, east}); }

// The exit: every other window goes first, then the home page, then this window.
void MainForm::Image6_Click()
{
    UnloadAllForms(*this);
    const WId owner = handle();
    const QByteArray verb = QByteArrayLiteral("open");
    const QByteArray file = QString::fromLatin1(homePage).toLocal8Bit();
    shell::shell().ShellExecuteA(owner, verb.constData(), file.constData(), nullptr, nullptr,
                                 shell::SW_SHOWNORMAL);
    main.unload();
}

// Every row is tried, each reading the facing word anew.
void MainForm::Image7_Click()
{
    question.show();
    for (const FirstQuestion &row : firstQuestions) {
        if (Text1->text() == QLatin1String(row.facing))
            question->Label1->setText(QString::fromLatin1(row.question));
    }
}

// Windows are told apart by name, and the name to keep is read anew for each window met.
void MainForm::UnloadAllForms(const toolkit::Form &keep)
{
    toolkit::Toolkit &toolkit = toolkit::Toolkit::instance();
    for (const QPointer<toolkit::Form> &form : toolkit.loadedWindows()) {
        if (form->name() != keep.name())
            toolkit.unload(form);
    }
}

// The new picture is shown before the others are hidden; the window repaints only
// after the handler, so the user never sees two pictures or none.
void MainForm::setFacing(const char *word, PictureBox *shown,
                         std::initializer_list<PictureBox *> hidden)
{
    Text1->setText(QString::fromLatin1(word));
    shown->setVisible(true);
    for (PictureBox *picture : hidden)
        picture->setVisible(false);
}

} // namespace quellan
