#include "forms.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Docks and task bars pair the windows with the installed desktop entry by these:
    // the windows' class is the application name, the entry's StartupWMClass.
    app.setApplicationName("quellan");
    app.setDesktopFileName("org.tobrevik.Quellan");
    // Windows end the program through the toolkit, not through Qt's last-window rule.
    app.setQuitOnLastWindowClosed(false);

    auto &toolkit = toolkit::Toolkit::instance();
    QObject::connect(&toolkit, &toolkit::Toolkit::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    quellan::main.show();
    const int status = app.exec();
    toolkit.discardAll();
    return status;
}
