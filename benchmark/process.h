#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace benchmark {

template <typename Work>
double millisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

/// Discards its output, and throws unless it succeeds.
void runCommand(std::vector<std::string> command);

struct StartUp {
    double milliseconds;
    double residentMiB;
};

/// Runs a program until its window is shown and painted.
StartUp measureStartUp(const std::string& program);

} // namespace benchmark
