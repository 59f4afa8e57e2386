#pragma once
// The entry points every fuzz target defines. libFuzzer calls them when the target is built as a
// fuzzer; ReplayMain.cpp calls them on the committed inputs in the normal test run, with any
// compiler. A target aborts, through Require, on an input its reader gets wrong; a crash or an
// exception that escapes is a fault of its own.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace Reliability {

// Stops the run with `what` when a property of the reader does not hold.
inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    std::abort();
}

} // namespace Reliability
