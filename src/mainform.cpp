#include "mainform.h"

#include "toolkit/picturebox.h"

#include <QLineEdit>

namespace quellan {

using art::Picture;

MainForm::MainForm()
    : Form("main", "Quellan 1.0 - By Tobrevik", 7170, 7125)
    //                   control   left  top   width height picture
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
    // Text1 holds the facing word out of sight; typing must not change it behind the picture's back.
    Text1->setReadOnly(true);

    connect(Image3, &PictureBox::Click, this, &MainForm::Image3_Click);
    connect(Image2, &PictureBox::Click, this, &MainForm::Image2_Click);
    connect(Image4, &PictureBox::Click, this, &MainForm::Image4_Click);
    connect(Image5, &PictureBox::Click, this, &MainForm::Image5_Click);
}

void MainForm::Load()         { setFacing("north", north, {east, south, west}); }
void MainForm::Image3_Click() { setFacing("north", north, {east, south, west}); }
void MainForm::Image2_Click() { setFacing("east",  east,  {north, south, west}); }
void MainForm::Image4_Click() { setFacing("south", south, {north, east, west}); }
void MainForm::Image5_Click() { setFacing("west",  west,  {north, south, east}); }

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
