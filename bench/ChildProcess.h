#pragma once

// A benchmark's child process: started with its stdout on a pipe and its
// stderr thrown away, then read to the end and waited for.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

struct Child {
    pid_t pid = -1;
    int out = -1;
};

inline Child spawn(const std::vector<std::string>& args) {
    int pipefd[2];
    if (pipe(pipefd) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipefd[1], STDOUT_FILENO);
        if (FILE* null = std::fopen("/dev/null", "w")) dup2(fileno(null), STDERR_FILENO);
        close(pipefd[0]);
        close(pipefd[1]);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipefd[1]);
    if (pid < 0) {
        close(pipefd[0]);
        return {};
    }
    return {pid, pipefd[0]};
}

// Everything the child wrote on stdout, once it has ended; its resource use in usage.
inline std::string finish(const Child& child, rusage& usage) {
    std::string text;
    char buf[256];
    ssize_t n;
    while ((n = read(child.out, buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    close(child.out);
    int status = 0;
    wait4(child.pid, &status, 0, &usage);
    return text;
}

template <class T>
T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace bench
