/*
 * Tests `shell::shell().ShellExecuteA` on the desktop by putting a fake `xdg-open` script in a
 * temporary directory and making that directory the whole of `PATH`, then checking what the script
 * recorded or whether it ran. `init` saves `PATH` and `cleanup` puts it back, so one test's `PATH`
 * never leaks into the next. The tests check three things: the address reaches the opener as one
 * untouched argument, the call returns while the opener is still running, and a missing opener
 * shows up only as a false result.
 */
#include "shell/shell.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The desktop's shell hands an address to the opener found first on PATH.
class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_path = qgetenv("PATH"); }
    void cleanup() { qputenv("PATH", m_path); }

    void opensTheAddressWithXdgOpenAsOneArgument()
    {
        QTemporaryDir bin;
        const QString record = bin.filePath("arguments");
        // The script writes the argument count and then each argument on its own line into a
        // `.part` file, then moves it into place, so `QTRY_VERIFY` never reads a half-written
        // record.
        writeOpener(bin.filePath("xdg-open"),
                    "printf '%s\\n' \"$#\" \"$@\" > '" + record + ".part' && /bin/mv '" + record
                        + ".part' '" + record + "'\n");
        qputenv("PATH", QFile::encodeName(bin.path()));

        const char address[] = "http://example.org/a b;$(touch x)";
        QVERIFY(shell::shell().ShellExecuteA(0, "open", address, nullptr, nullptr, 1));
        QTRY_VERIFY(QFile::exists(record));
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("1\n") + address + "\n");
        QVERIFY(!QFile::exists(bin.filePath("x")));
    }

    void doesNotWaitForTheBrowser()
    {
        QTemporaryDir bin;
        const QString started = bin.filePath("started");
        writeOpener(bin.filePath("xdg-open"),
                    ": > '" + started + "'\nexec /bin/sleep 30 </dev/null >/dev/null 2>&1\n");
        qputenv("PATH", QFile::encodeName(bin.path()));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(shell::shell().ShellExecuteA(0, "open", "http://example.org", nullptr, nullptr, 1));
        QVERIFY(timer.elapsed() < 5000);
        QTRY_VERIFY(QFile::exists(started));
    }

    void missingOpenerIsReportedOnlyInTheResult()
    {
        QTemporaryDir empty;
        qputenv("PATH", QFile::encodeName(empty.path()));
        // `PATH` names only an empty directory, so no opener can be found.
        QVERIFY(!shell::shell().ShellExecuteA(0, "open", "http://example.org", nullptr, nullptr, 1));
    }

private:
    static void writeOpener(const QString &path, const QString &body)
    {
        QFile script(path);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(("#!/bin/sh\n" + body).toLocal8Bit());
        script.close();
        // Owner execute permission lets the `PATH` lookup run the script.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QByteArray m_path;
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
