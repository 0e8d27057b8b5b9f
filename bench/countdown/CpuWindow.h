#pragma once

#include <sys/resource.h>

#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace cpu_window {

struct Sample {
    long long cpuNs, wallNs;
    long switches;
};

inline long long ns(clockid_t id) {
    timespec ts;
    clock_gettime(id, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

inline Sample sample() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {ns(CLOCK_PROCESS_CPUTIME_ID), ns(CLOCK_MONOTONIC), usage.ru_nvcsw + usage.ru_nivcsw};
}

// Once the event loop runs: lets the process settle for WARMUP_MS (argv[first],
// default 3000), measures its own CPU time over MEASURE_MS (argv[first + 1],
// default 30000), prints "cpu NS wall NS switches N" and ends at once.
inline void start(int argc, char** argv, int first) {
    const int warmup = argc > first ? std::atoi(argv[first]) : 3000;
    const int measure = argc > first + 1 ? std::atoi(argv[first + 1]) : 30000;
    QTimer::singleShot(warmup, [measure] {
        const Sample begin = sample();
        QTimer::singleShot(measure, [begin] {
            const Sample end = sample();
            std::printf("cpu %lld wall %lld switches %ld\n", end.cpuNs - begin.cpuNs, end.wallNs - begin.wallNs,
                        end.switches - begin.switches);
            std::fflush(stdout);
            std::_Exit(0);
        });
    });
}

}  // namespace cpu_window
