/*
 * Sets up each program window as a fixed-size top-level widget and builds its controls from design
 * rows in twips. pixels() turns twips into pixels and truncates, so 7110 twips gives 474. Each
 * control is created as a child of the form and lowered at once, so rows listed front to back
 * stack that way. Whether a form is loaded is kept in the toolkit's registry, not in the widget,
 * and closing from the frame goes through the same toolkit unload as FormInstance::unload.
 */
#include "form.h"

#include "picturebox.h"
#include "textfield.h"
#include "toolkit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>

namespace toolkit {

Form::Form(const char *name, const char *title, int clientWidth, int clientHeight)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QString::fromLatin1(title));
    setWindowIcon(art::programIcon());
    // CustomizeWindowHint drops the default frame decorations, so only the title, system menu and
    // close button listed here are asked for.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                   | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(pixels(clientWidth), pixels(clientHeight));
}

bool Form::isLoaded() const
{
    return Toolkit::instance().isLoaded(this);
}

template <class Control, class... Args>
Control *Form::addControl(const char *name, int left, int top, int width, int height, Args... args)
{
    auto *control = new Control(args..., this);
    // The object name is how the tests find a control by its design row.
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(pixels(left), pixels(top), pixels(width), pixels(height));
    control->lower();
    return control;
}

TextField *Form::addTextField(const char *name, int left, int top, int width, int height)
{
    return addControl<TextField>(name, left, top, width, height);
}

// A label shows its caption as plain text from its top left corner, broken into
// lines at spaces, on a transparent background.
QLabel *Form::addLabel(const char *name, int left, int top, int width, int height)
{
    auto *label = addControl<QLabel>(name, left, top, width, height);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

PictureBox *Form::addPicture(const char *name, int left, int top, int width, int height,
                             art::Picture picture)
{
    return addControl<PictureBox>(name, left, top, width, height, picture);
}

void Form::placeAtScreenCentre()
{
    const QRect screen = this->screen()->availableGeometry();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen));
    m_placed = true;
}

// Closing from the frame unloads the window and runs none of the program's handlers.
void Form::closeEvent(QCloseEvent *event)
{
    event->accept();
    Toolkit::instance().unload(this);
}

} // namespace toolkit
