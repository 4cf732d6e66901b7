#include "picturebox.h"

#include "form.h"

#include <QMouseEvent>
#include <QPainter>

namespace toolkit {

PictureBox::PictureBox(art::Picture picture, QWidget *parent)
    : QWidget(parent)
    , m_picture(picture)
{
    // Every picture is opaque and at least as large as its control.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPixmap PictureBox::picture() const
{
    return art::pixmap(m_picture);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, picture());
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

// The second press of a quick double click is still a press of its own click.
void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool click = m_pressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint()) && windowOnScreen();
    m_pressed = false;
    if (click)
        emit Click();
}

// Quick clicks wait in the event queue while an earlier one is handled; once that
// one has unloaded the window, the rest still arrive at its hidden, not yet freed
// controls and must raise nothing.
bool PictureBox::windowOnScreen() const
{
    const auto *form = qobject_cast<const Form *>(window());
    return form && form->isLoaded() && form->isVisible();
}

} // namespace toolkit
