#include "toolkit.h"

#include "form.h"

#include <QCoreApplication>
#include <QEvent>

namespace toolkit {

Toolkit &Toolkit::instance()
{
    static Toolkit toolkit;
    return toolkit;
}

QList<QPointer<Form>> Toolkit::loadedWindows() const
{
    QList<QPointer<Form>> windows;
    for (Form *form : m_loaded)
        windows.append(form);
    return windows;
}

bool Toolkit::isLoaded(const Form *form) const
{
    return form && m_loaded.contains(form);
}

void Toolkit::addLoaded(Form *form)
{
    m_loaded.append(form);
}

void Toolkit::unload(Form *form)
{
    if (!m_loaded.removeOne(form))
        return;
    form->hide();
    // The running handler may belong to this very window, so it is freed only
    // once control is back in the event loop.
    form->deleteLater();
    // A window loaded only by being reached from another one stays hidden;
    // the program must not live on with nothing on screen.
    if (!anyWindowOnScreen())
        emit programEnded();
}

bool Toolkit::anyWindowOnScreen() const
{
    for (const Form *form : m_loaded) {
        if (form->isVisible())
            return true;
    }
    return false;
}

void Toolkit::discardAll()
{
    const QList<Form *> forms = std::exchange(m_loaded, {});
    qDeleteAll(forms);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace toolkit
