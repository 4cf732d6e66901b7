#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Input that arrives the way a person's does: a click goes to whatever control
// lies frontmost at that point of the window, keys go to the focus widget of the
// active window.
namespace userinput {

inline void clickAt(QWidget *window, QPoint point)
{
    QWidget *target = window->childAt(point);
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, point));
}

// Clicks the middle of a control, through whatever covers it there.
inline void clickOn(QWidget *control)
{
    QWidget *window = control->window();
    clickAt(window, control->mapTo(window, control->rect().center()));
}

inline void type(const QString &text)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(focus, "no widget has the keyboard focus");
    QTest::keyClicks(focus, text);
}

} // namespace userinput
