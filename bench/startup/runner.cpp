// Starts the program's main window and a minimal toolkit window alternately,
// each as a fresh process, and prints the median time from process start to
// the end of the first paint and the median peak memory of each.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

long long nowNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

struct Run {
    double ms;
    long maxRssKb;
};

bool runOnce(const std::string& program, Run& out) {
    int pipefd[2];
    if (pipe(pipefd) != 0) return false;
    const long long start = nowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipefd[1], STDOUT_FILENO);
        if (FILE* null = std::fopen("/dev/null", "w")) dup2(fileno(null), STDERR_FILENO);
        close(pipefd[0]);
        close(pipefd[1]);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipefd[1]);
    std::string text;
    char buf[256];
    ssize_t n;
    while ((n = read(pipefd[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    close(pipefd[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    long long painted = 0;
    if (std::sscanf(text.c_str(), "painted %lld", &painted) != 1) return false;
    out.ms = static_cast<double>(painted - start) / 1e6;
    out.maxRssKb = usage.ru_maxrss;
    return true;
}

template <class T>
T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s MAIN_PROGRAM MINIMAL_PROGRAM [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 21;
    std::vector<double> mainMs, minMs;
    std::vector<long> mainKb, minKb;
    for (int i = 0; i < runs; ++i) {
        Run a{}, b{};
        if (!runOnce(argv[1], a) || !runOnce(argv[2], b)) {
            std::fprintf(stderr, "a child did not report its first paint (is DISPLAY set?)\n");
            return 1;
        }
        mainMs.push_back(a.ms);
        mainKb.push_back(a.maxRssKb);
        minMs.push_back(b.ms);
        minKb.push_back(b.maxRssKb);
    }
    const double tMain = median(mainMs), tMin = median(minMs);
    const long kMain = median(mainKb), kMin = median(minKb);
    std::printf("runs: %d each, alternating\n", runs);
    std::printf("first paint  main window %8.1f ms   minimal window %8.1f ms   ratio %.2f\n", tMain, tMin, tMain / tMin);
    std::printf("peak memory  main window %8ld KiB  minimal window %8ld KiB  ratio %.2f\n", kMain, kMin,
                static_cast<double>(kMain) / static_cast<double>(kMin));
    return 0;
}
