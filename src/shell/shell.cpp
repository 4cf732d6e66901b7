#include "shell.h"

#include <QProcess>

namespace shell {

namespace {

// Opens with the desktop's usual opener, started on its own: the address goes as
// one argument with no command line in between, and nobody waits for the browser.
class DesktopShell : public Shell
{
public:
    bool ShellExecuteA(WId, const char *verb, const char *file, const char *, const char *,
                       int) override
    {
        if (qstrcmp(verb, "open") != 0 || !file)
            return false;
        return QProcess::startDetached(QStringLiteral("xdg-open"), {QString::fromLocal8Bit(file)});
    }
};

DesktopShell desktopShell;
Shell *current = &desktopShell;

} // namespace

Shell &shell()
{
    return *current;
}

void setShell(Shell *replacement)
{
    current = replacement ? replacement : &desktopShell;
}

} // namespace shell
