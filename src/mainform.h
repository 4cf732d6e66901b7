#pragma once

#include "toolkit/form.h"

#include <initializer_list>

namespace toolkit {
class PictureBox;
class TextField;
}

namespace quellan {

using toolkit::PictureBox;
using toolkit::TextField;

// The start-up window: the figure on its star, and the picture buttons under it.
class MainForm : public toolkit::Form
{
    Q_OBJECT

public:
    MainForm();

    // Controls in stored order, front to back.
    TextField *const Text1;
    PictureBox *const west;
    PictureBox *const south;
    PictureBox *const east;
    PictureBox *const Image7;
    PictureBox *const Image6;
    PictureBox *const Image5;
    PictureBox *const Image4;
    PictureBox *const Image3;
    PictureBox *const Image2;
    PictureBox *const north;

    // Unloads every loaded window whose name differs from that of the window to keep.
    void UnloadAllForms(const toolkit::Form &keep);

protected:
    void Load() override;

private:
    void Image3_Click();
    void Image2_Click();
    void Image4_Click();
    void Image5_Click();
    void Image6_Click();
    void Image7_Click();

    void setFacing(const char *word, PictureBox *shown, std::initializer_list<PictureBox *> hidden);
};

} // namespace quellan
