#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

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

// Queues a quick run of clicks on the middle of a control, as a person's fast clicks
// arrive: all of them wait in the window's event queue before the first is handled,
// and the window hands each to the control under the pointer. Every second press
// is followed by a double click event, as Qt reports a quick second press.
inline void queueClicks(QWidget *control, int count)
{
    QWidget *window = control->window();
    QWindow *target = window->windowHandle();
    QVERIFY2(target, "the window is not on screen");
    const QPointF at = control->mapTo(window, control->rect().center());
    const QPointF global = window->mapToGlobal(at);
    const auto post = [&](QEvent::Type type, Qt::MouseButtons held) {
        QCoreApplication::postEvent(target, new QMouseEvent(type, at, at, global, Qt::LeftButton,
                                                            held, Qt::NoModifier));
    };
    for (int i = 0; i < count; ++i) {
        post(QEvent::MouseButtonPress, Qt::LeftButton);
        if (i % 2)
            post(QEvent::MouseButtonDblClick, Qt::LeftButton);
        post(QEvent::MouseButtonRelease, Qt::NoButton);
    }
}

inline void type(const QString &text)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(focus, "no widget has the keyboard focus");
    QTest::keyClicks(focus, text);
}

} // namespace userinput
