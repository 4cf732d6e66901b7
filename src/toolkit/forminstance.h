#pragma once

#include "form.h"
#include "toolkit.h"

#include <QPointer>

namespace toolkit {

// The one instance of a window, reached by name from any handler. Reaching a
// control through it loads the window first (hidden) when it is not loaded.
template <class F>
class FormInstance
{
public:
    constexpr FormInstance() = default;
    FormInstance(const FormInstance &) = delete;
    FormInstance &operator=(const FormInstance &) = delete;

    F *operator->() { return &load(); }
    F &operator*() { return load(); }

    bool isLoaded() const { return m_form && m_form->isLoaded(); }

    // Builds a hidden window from the design values and runs its Load handler;
    // a loaded window is not loaded again.
    F &load()
    {
        if (!isLoaded()) {
            m_form = new F;
            Form &form = *m_form;
            Toolkit::instance().addLoaded(&form);
            form.Load();
        }
        return *m_form;
    }

    // Visible, modeless and without owner; centred when first shown after a load.
    // A window already shown is restored if the user minimised it, and brought to the front.
    void show()
    {
        Form &form = load();
        if (!form.m_placed)
            form.placeAtScreenCentre();
        if (form.isVisible()) {
            form.setWindowState(form.windowState() & ~Qt::WindowMinimized);
            form.raise();
            form.activateWindow();
        }
        form.show();
    }

    void unload()
    {
        if (isLoaded())
            Toolkit::instance().unload(m_form);
    }

private:
    QPointer<F> m_form;
};

} // namespace toolkit
