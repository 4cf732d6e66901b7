#pragma once

#include "art.h"

#include <QWidget>

class QLabel;

namespace toolkit {

class PictureBox;
class TextField;

// Positions and sizes of windows and controls are designed in twips.
constexpr int pixels(int twips)
{
    return twips / 15;
}

// A window of the program: a fixed-size top-level window whose controls are
// built from its design values when it is loaded.
class Form : public QWidget
{
    Q_OBJECT

public:
    QString name() const { return objectName(); }
    WId handle() { return winId(); }
    bool isLoaded() const;

protected:
    Form(const char *name, const char *title, int clientWidth, int clientHeight);

    // Design rows, in stored order: each control goes behind the ones before it.
    TextField *addTextField(const char *name, int left, int top, int width, int height);
    QLabel *addLabel(const char *name, int left, int top, int width, int height);
    PictureBox *addPicture(const char *name, int left, int top, int width, int height,
                           art::Picture picture);

    virtual void Load() {}

    void closeEvent(QCloseEvent *event) override;

private:
    template <class> friend class FormInstance;
    void placeAtScreenCentre();

    template <class Control, class... Args>
    Control *addControl(const char *name, int left, int top, int width, int height, Args... args);

    bool m_placed = false;
};

} // namespace toolkit
