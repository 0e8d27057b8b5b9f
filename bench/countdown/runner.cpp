// Runs, side by side under the same conditions, the program with the
// countdown shown, the program with the countdown hidden and an empty
// program with a 100 ms timer (bare, and showing a label it changes once a
// second), each left idle, and prints the CPU time each spends per minute,
// the median over several rounds, against the bare empty timer.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../ChildProcess.h"

namespace {

struct Result {
    double cpuPerMinute = 0;  // seconds of CPU per minute of wall time
    double switchesPerSecond = 0;
};

bool collect(const bench::Child& c, Result& r) {
    rusage usage{};
    const std::string text = bench::finish(c, usage);
    long long cpu = 0, wall = 0;
    long switches = 0;
    if (std::sscanf(text.c_str(), "cpu %lld wall %lld switches %ld", &cpu, &wall, &switches) != 3 || wall <= 0)
        return false;
    r.cpuPerMinute = 60.0 * static_cast<double>(cpu) / static_cast<double>(wall);
    r.switchesPerSecond = 1e9 * static_cast<double>(switches) / static_cast<double>(wall);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM EMPTY_PROGRAM [SECONDS] [ROUNDS]\n", argv[0]);
        return 2;
    }
    const int seconds = argc > 3 ? std::atoi(argv[3]) : 30;
    const int rounds = argc > 4 ? std::atoi(argv[4]) : 3;
    const std::string warmup = "3000", measure = std::to_string(seconds * 1000);
    const char* names[] = {"empty 100 ms timer", "countdown shown", "countdown hidden", "empty timer + label"};
    const std::vector<std::vector<std::string>> commands = {
        {argv[2], warmup, measure},
        {argv[1], "shown", warmup, measure},
        {argv[1], "hidden", warmup, measure},
        {argv[2], "label", warmup, measure},
    };
    std::vector<std::vector<double>> cpu(commands.size()), wakeups(commands.size());
    for (int round = 0; round < rounds; ++round) {
        std::vector<bench::Child> children;
        for (const auto& command : commands) children.push_back(bench::spawn(command));
        for (size_t i = 0; i < children.size(); ++i) {
            Result r;
            if (children[i].pid < 0 || !collect(children[i], r)) {
                std::fprintf(stderr, "%s did not report (is DISPLAY set?)\n", names[i]);
                return 1;
            }
            cpu[i].push_back(r.cpuPerMinute);
            wakeups[i].push_back(r.switchesPerSecond);
        }
    }
    std::printf("idle, %d rounds of %d s side by side, medians\n", rounds, seconds);
    const double base = bench::median(cpu[0]);
    for (size_t i = 0; i < commands.size(); ++i)
        std::printf("%-22s CPU %6.3f s per minute   ratio %5.2f   context switches %5.1f per second\n", names[i],
                    bench::median(cpu[i]), bench::median(cpu[i]) / base, bench::median(wakeups[i]));
    return 0;
}
