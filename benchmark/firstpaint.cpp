// Preloaded into a Qt Widgets program (LD_PRELOAD), this reports how far start-up had come
// when the first window has finished its first paint, then ends the program. The program
// itself is not changed: the probe hooks in when the application object is created.

#include "monotonicclock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>

namespace {

// Set while the dynamic loader runs initialisers, just before the program's main().
const long long librariesLoaded = monotonicNanoseconds();
long long applicationCreated = 0;

long long microseconds(const timeval &time)
{
    return time.tv_sec * 1'000'000LL + time.tv_usec;
}

// Times, processor time and peak memory on one line of standard output, for the start-up driver.
void report(long long firstPaint)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("firstpaint loaded=%lld application=%lld paint=%lld cpu_us=%lld maxrss_kb=%ld "
                "platform=%s\n",
                librariesLoaded, applicationCreated, firstPaint,
                microseconds(usage.ru_utime) + microseconds(usage.ru_stime), usage.ru_maxrss,
                qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);
}

class FirstPaintFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // The window paints its controls after this event reaches it; the report waits
            // until the whole paint is done.
            QTimer::singleShot(0, [] {
                report(monotonicNanoseconds());
                QCoreApplication::exit(0);
            });
        }
        return false;
    }
};

// Runs inside the application object's constructor, once the platform is up.
void watchForFirstPaint()
{
    applicationCreated = monotonicNanoseconds();
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaintFilter(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForFirstPaint)
