#include "picturebox.h"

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
                       && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit Click();
}

} // namespace toolkit
