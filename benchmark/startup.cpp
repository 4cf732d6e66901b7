// Starts the floor program (bare, then with a text field like main's Text1) and quellan in
// turn, each with the first-paint probe preloaded, and prints their median start-up figures
// side by side.
//   quellan_startup [RUNS]     RUNS of each (default 31), after one warm-up run of each
// The programs run on the platform that the environment selects (QT_QPA_PLATFORM, DISPLAY).

#include "monotonicclock.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr int runTimeLimitMs = 30'000;

struct Program
{
    const char *name;
    const char *path;
    const char *option;
};

// quellan comes last and is compared with each of the others.
const std::array<Program, 3> programs = {{
    {"floor", QUELLAN_FLOOR_PATH, nullptr},
    {"floor+text", QUELLAN_FLOOR_PATH, "--text-field"},
    {"quellan", QUELLAN_PROGRAM_PATH, nullptr},
}};
constexpr size_t programCount = programs.size();

// One start: milliseconds from just before the process was started, the processor time the
// process had used by its first paint, and its peak memory then.
struct Sample
{
    double loaded = 0;
    double application = 0;
    double paint = 0;
    double showing = 0; // from the application's creation to the first paint
    double cpu = 0;
    double maxRssMiB = 0;
};

using Samples = std::array<std::vector<Sample>, programCount>;

struct Figure
{
    const char *label;
    double Sample::*value;
};

const Figure figures[] = {
    {"libraries loaded (ms)", &Sample::loaded},
    {"application created (ms)", &Sample::application},
    {"first paint (ms)", &Sample::paint},
    {"  of it, creation to paint (ms)", &Sample::showing},
    {"CPU time to first paint (ms)", &Sample::cpu},
    {"max RSS at first paint (MiB)", &Sample::maxRssMiB},
};

// Everything the process writes to the pipe until it closes it; a process that is still
// running at the time limit is killed.
std::string readToEnd(int fd, pid_t pid)
{
    std::string output;
    const long long deadline = monotonicNanoseconds() + runTimeLimitMs * 1'000'000LL;
    for (;;) {
        const long long left = (deadline - monotonicNanoseconds()) / 1'000'000;
        pollfd pipe{fd, POLLIN, 0};
        if (left <= 0 || poll(&pipe, 1, int(left)) <= 0) {
            kill(pid, SIGKILL);
            return output;
        }
        char buffer[4096];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            return output;
        output.append(buffer, size_t(got));
    }
}

bool runOnce(const Program &program, Sample &sample, std::string &platform)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    char *argv[] = {const_cast<char *>(program.path), const_cast<char *>(program.option), nullptr};

    pid_t pid = 0;
    const long long start = monotonicNanoseconds();
    const int error = posix_spawn(&pid, program.path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (error != 0) {
        close(out[0]);
        return false;
    }
    const std::string output = readToEnd(out[0], pid);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);

    const char *line = std::strstr(output.c_str(), "firstpaint ");
    long long loaded = 0, application = 0, paint = 0, cpuMicroseconds = 0;
    long maxRssKb = 0;
    char platformName[64] = {};
    if (!line
        || std::sscanf(line,
                       "firstpaint loaded=%lld application=%lld paint=%lld cpu_us=%lld "
                       "maxrss_kb=%ld platform=%63s",
                       &loaded, &application, &paint, &cpuMicroseconds, &maxRssKb, platformName)
               != 6)
        return false;
    const auto sinceStart = [start](long long at) { return double(at - start) / 1e6; };
    sample = {sinceStart(loaded), sinceStart(application), sinceStart(paint),
              double(paint - application) / 1e6, double(cpuMicroseconds) / 1e3, maxRssKb / 1024.0};
    platform = platformName;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::vector<double> column(const std::vector<Sample> &samples, double Sample::*value)
{
    std::vector<double> values;
    for (const Sample &sample : samples)
        values.push_back(sample.*value);
    return values;
}

void printTable(const Samples &samples, const std::string &platform)
{
    double load = 0;
    getloadavg(&load, 1);
    std::printf("Start-up, platform %s, %zu runs of each (in turn), %ld cores, load average %.1f; "
                "medians\n",
                platform.c_str(), samples[0].size(), sysconf(_SC_NPROCESSORS_ONLN), load);
    std::printf("%-32s", "");
    for (const Program &program : programs)
        std::printf(" %11s", program.name);
    for (size_t i = 0; i + 1 < programCount; ++i)
        std::printf(" %19s", ("quellan/" + std::string(programs[i].name)).c_str());
    std::printf("\n");

    for (const Figure &figure : figures) {
        std::array<double, programCount> medians{};
        std::printf("%-32s", figure.label);
        for (size_t i = 0; i < programCount; ++i) {
            medians[i] = median(column(samples[i], figure.value));
            std::printf(" %11.1f", medians[i]);
        }
        for (size_t i = 0; i + 1 < programCount; ++i)
            std::printf(" %19.2f", medians.back() / medians[i]);
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 31;
    if (runs < 1) {
        std::fprintf(stderr, "usage: %s [RUNS]\n", argv[0]);
        return 2;
    }
    setenv("LD_PRELOAD", QUELLAN_PROBE_PATH, 1);

    Samples samples;
    std::string platform;
    // Round 0 warms the caches and is not counted; each round starts with the next program.
    for (int round = 0; round <= runs; ++round) {
        for (size_t turn = 0; turn < programCount; ++turn) {
            const size_t index = (size_t(round) + turn) % programCount;
            Sample sample;
            if (!runOnce(programs[index], sample, platform)) {
                std::fprintf(stderr, "%s did not report its first paint, or failed\n", programs[index].name);
                return 1;
            }
            if (round > 0)
                samples[index].push_back(sample);
        }
    }
    printTable(samples, platform);
    return 0;
}
