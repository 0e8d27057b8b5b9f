// Starts the program's main window and a minimal toolkit window alternately,
// each as a fresh process, and prints the median time from process start to
// the end of the first paint and the median peak memory of each.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "../ChildProcess.h"

namespace {

// Uses the same monotonic clock as the child's report. That clock is shared by all processes of
// the machine, so the two readings can be subtracted.
long long nowNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

struct Run {
    double ms;
    long maxRssKb;
};

// Fills out only on success; a child that could not be started or printed no painted line gives
// false.
bool runOnce(const std::string& program, Run& out) {
    // Taken before the fork, so process creation and library loading count too. A start of
    // 5000000000 and a paint at 5120000000 give 120.0 ms.
    const long long start = nowNs();
    const bench::Child child = bench::spawn({program});
    if (child.pid < 0) return false;
    rusage usage{};
    const std::string text = bench::finish(child, usage);
    long long painted = 0;
    if (std::sscanf(text.c_str(), "painted %lld", &painted) != 1) return false;
    out.ms = static_cast<double>(painted - start) / 1e6;
    // Comes from wait4 on this child alone, and Linux reports it in KiB.
    out.maxRssKb = usage.ru_maxrss;
    return true;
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
    // Taking turns spreads any drift in the machine's load over both programs. The first failure
    // ends the benchmark without figures.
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
    const double tMain = bench::median(mainMs), tMin = bench::median(minMs);
    const long kMain = bench::median(mainKb), kMin = bench::median(minKb);
    std::printf("runs: %d each, alternating\n", runs);
    std::printf("first paint  main window %8.1f ms   minimal window %8.1f ms   ratio %.2f\n", tMain, tMin, tMain / tMin);
    std::printf("peak memory  main window %8ld KiB  minimal window %8ld KiB  ratio %.2f\n", kMain, kMin,
                static_cast<double>(kMain) / static_cast<double>(kMin));
    return 0;
}
