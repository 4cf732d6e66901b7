#pragma once

#include <QtGui/qwindowdefs.h>

// Applying a verb to a web address, as the desktop's shell does it. The program
// goes through shell() so that tests can put a recorder in its place.
namespace shell {

constexpr int SW_SHOWNORMAL = 1;

class Shell
{
public:
    virtual ~Shell() = default;

    // Texts in the system's 8-bit encoding; parameters and directory may be null.
    // The result tells whether an opener started; it says nothing of the page.
    virtual bool ShellExecuteA(WId owner, const char *verb, const char *file,
                               const char *parameters, const char *directory,
                               int showCommand) = 0;
};

Shell &shell();

// Puts a shell in place of the desktop's; null puts the desktop's back.
void setShell(Shell *replacement);

} // namespace shell
