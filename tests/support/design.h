#pragma once

#include <QRect>
#include <QStringList>
#include <QWidget>

namespace design {

struct Row
{
    QString name;
    QRect pixels;
};

// The window's controls, front to back as they stack.
inline QStringList frontToBack(const QWidget *window)
{
    QStringList names;
    const QObjectList children = window->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->isWidgetType())
            names << (*it)->objectName();
    }
    return names;
}

// What differs between a window's controls and its design rows: stacking order and places.
inline QStringList mismatches(const QWidget *window, const QList<Row> &rows)
{
    QStringList differences;
    QStringList names;
    for (const Row &row : rows) {
        names << row.name;
        const auto *control = window->findChild<QWidget *>(row.name);
        if (!control)
            differences << row.name + " missing";
        else if (control->geometry() != row.pixels)
            differences << row.name + " misplaced";
    }
    if (frontToBack(window) != names)
        differences << "stored order: " + frontToBack(window).join(' ');
    return differences;
}

} // namespace design
