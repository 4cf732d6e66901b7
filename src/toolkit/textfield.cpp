/*
 * Draws text the program sets on the palette's base colour. With strong focus and no key handling
 * of its own, the field takes focus by click or Tab but ignores typing.
 */
#include "textfield.h"

#include <QPainter>

namespace toolkit {

TextField::TextField(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void TextField::setText(const QString &text)
{
    m_text = text;
    update();
}

void TextField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(rect().adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

} // namespace toolkit
