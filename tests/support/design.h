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

inline QStringList names(const QList<Row> &rows)
{
    QStringList names;
    for (const Row &row : rows)
        names << row.name;
    return names;
}

} // namespace design
