#pragma once

#include <QRect>

// Centred within a pixel: an odd leftover cannot be split evenly.
inline bool isCentredOn(const QRect &window, const QRect &screen)
{
    const int dx = (window.left() - screen.left()) - (screen.right() - window.right());
    const int dy = (window.top() - screen.top()) - (screen.bottom() - window.bottom());
    return qAbs(dx) <= 1 && qAbs(dy) <= 1;
}
