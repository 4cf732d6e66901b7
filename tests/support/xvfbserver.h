#pragma once

#include <QByteArray>

#include <csignal>
#include <string>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// An X server of the test's own: Xvfb on the first free display, which it picks itself
// (-displayfd), so tests that run side by side never race for a display number. It ends
// with the test, even when the test dies.
class XvfbServer
{
public:
    explicit XvfbServer(const char *screen)
    {
        int channel[2];
        if (pipe(channel) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(channel[0]);
            const std::string fd = std::to_string(channel[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten",
                   "tcp", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(channel[1]);
        if (m_pid > 0)
            m_display = readDisplayNumber(channel[0]);
        close(channel[0]);
    }

    ~XvfbServer()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }

    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    // ":N" once the server takes connections; empty when it did not start.
    QByteArray display() const { return m_display; }

private:
    // Xvfb writes the number once it is ready, then a newline.
    static QByteArray readDisplayNumber(int fd)
    {
        QByteArray number;
        pollfd ready{fd, POLLIN, 0};
        char c = 0;
        while (poll(&ready, 1, 10000) == 1 && read(fd, &c, 1) == 1 && c != '\n')
            number += c;
        return c == '\n' && !number.isEmpty() ? ':' + number : QByteArray();
    }

    pid_t m_pid = -1;
    QByteArray m_display;
};
