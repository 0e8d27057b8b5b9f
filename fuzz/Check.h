#pragma once

#include <cstdio>
#include <cstdlib>

// An invariant that must hold for every input; a broken one stops the fuzzer
// with the input saved.
#define FUZZ_CHECK(condition)                                                            \
    do {                                                                                 \
        if (!(condition)) {                                                              \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                \
        }                                                                                \
    } while (0)
