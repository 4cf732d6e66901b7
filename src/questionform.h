#pragma once

#include "toolkit/form.h"

class QLabel;

namespace toolkit {
class PictureBox;
}

namespace quellan {

using toolkit::PictureBox;

// The question text over a blue background, with the follow-up button and the exit picture.
// The question counter sits out of sight in Label2.
class QuestionForm : public toolkit::Form
{
    Q_OBJECT

public:
    QuestionForm();

    // Controls in stored order, front to back.
    QLabel *const Label2;
    PictureBox *const Image3;
    QLabel *const Label1;
    PictureBox *const Image2;
    PictureBox *const Image1;

protected:
    void Load() override;

private:
    void Image2_Click();
    void Image3_Click();
};

} // namespace quellan
