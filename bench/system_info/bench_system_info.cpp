// Builds the system information report against the host stand-in many times
// in one process, then runs `neofetch --stdout` as whole processes, and
// prints the median of each and their ratio.
//
//   bench_system_info [--reports N] [--neofetch N]
//   bench_system_info --once     two reports between markers written to
//                                stderr, for a look with strace
#include <QApplication>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/App.h"
#include "platform/host/HostPlatform.h"
#include "system_info/frmSystemInfo.h"

namespace {

using Steady = std::chrono::steady_clock;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void mark(const char* text) {
    const ssize_t n = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)n;
}

// One whole run of neofetch, its output thrown away; the wall time in ms, or
// a negative value when it could not be run.
double runNeofetch() {
    const auto start = Steady::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execlp("neofetch", "neofetch", "--stdout", static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

int number(int argc, char** argv, const char* option, int fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], option) == 0) return std::max(1, std::atoi(argv[i + 1]));
    return fallback;
}

}  // namespace

int main(int argc, char** argv) {
    bool once = false;
    for (int i = 1; i < argc; ++i) once = once || std::strcmp(argv[i], "--once") == 0;
    const int reports = number(argc, argv, "--reports", 2000);
    const int neofetchRuns = number(argc, argv, "--neofetch", 7);

    // No window is shown; the report's text box needs a toolkit all the same.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Keep the stand-in's state away from the user's own prefix.
    QTemporaryDir scratch;
    if (!qEnvironmentVariableIsSet("TORVANE_PREFIX")) qputenv("TORVANE_PREFIX", scratch.path().toLocal8Bit());

    QApplication application(argc, argv);
    host::HostPlatform platform;
    QtMessageBoxes boxes;
    SystemClock clock;
    EventLoopExit exit;
    App app(platform, boxes, clock, exit);
    frmSystemInfo::State state;

    auto report = [&](QString* text) {
        frmSystemInfo window(app, state);
        const auto start = Steady::now();
        window.Form_Load();
        const double us = std::chrono::duration<double, std::micro>(Steady::now() - start).count();
        if (text) *text = window.reportText();
        return us;
    };

    if (once) {
        QString text;
        mark("== report 1 (first use of the stand-in)\n");
        report(&text);
        mark("== report 2\n");
        report(nullptr);
        mark("== end\n");
        std::fputs(qPrintable(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))), stdout);
        return 0;
    }

    report(nullptr);  // the stand-in's first use sets up its prefix
    std::vector<double> times;
    times.reserve(reports);
    for (int i = 0; i < reports; ++i) times.push_back(report(nullptr));
    const double reportUs = median(times);
    std::printf("report (queries, text and text box): median %.1f us over %d reports\n", reportUs, reports);

    std::vector<double> runs;
    for (int i = 0; i < neofetchRuns; ++i) {
        const double ms = runNeofetch();
        if (ms < 0) {
            std::printf("neofetch --stdout: could not be run\n");
            return 1;
        }
        runs.push_back(ms);
    }
    const double neofetchMs = median(runs);
    std::printf("neofetch --stdout: median %.1f ms over %d runs\n", neofetchMs, neofetchRuns);
    std::printf("ratio: one neofetch run takes %.0f reports' time\n", neofetchMs * 1000.0 / reportUs);
    return 0;
}
