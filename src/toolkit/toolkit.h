#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

namespace toolkit {

class Form;

// Keeps the loaded windows in the order they were loaded and ends the program
// once none of them is left on screen.
class Toolkit : public QObject
{
    Q_OBJECT

public:
    static Toolkit &instance();

    // A snapshot: a walk over it stays valid while windows in it are unloaded.
    QList<QPointer<Form>> loadedWindows() const;
    bool isLoaded(const Form *form) const;

    void unload(Form *form);

    // Frees every window, loaded or waiting to be freed; for the very end of the process.
    void discardAll();

signals:
    void programEnded();

private:
    template <class> friend class FormInstance;
    void addLoaded(Form *form);
    bool anyWindowOnScreen() const;

    QList<Form *> m_loaded;
};

} // namespace toolkit
