#pragma once

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

/// Prints a measured figure beside the most that it may be.
inline void ReportBudget(benchmark::State& state, double figure, double budget, std::string_view unit) {
    state.SetLabel(
        fmt::format("{:.3g} {} (budget {:g} {}){}", figure, unit, budget, unit, figure > budget ? " OVER" : ""));
}

template <class Work>
double MeasureMs(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The value below which that share of the figures lies.
inline double Percentile(std::vector<double> figures, double share) {
    if (figures.empty()) return 0;
    std::ranges::sort(figures);
    return figures[std::min(figures.size() - 1, static_cast<size_t>(share * static_cast<double>(figures.size())))];
}

/// Runs the work in a process of its own and answers the figures that it gave: a figure such as the start-up time or
/// the memory in use wants a fresh process.
template <class Work>
std::vector<double> InFreshProcess(Work&& work) {
    std::fflush(nullptr);
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t child = fork();
    if (child == 0) {
        ::close(pipe[0]);
        int status = 0;
        try {
            const std::vector<double> figures = work();
            const auto* bytes = reinterpret_cast<const char*>(figures.data());
            for (size_t done = 0, size = figures.size() * sizeof(double); done < size;) {
                const ssize_t written = ::write(pipe[1], bytes + done, size - done);
                if (written <= 0) break;
                done += static_cast<size_t>(written);
            }
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            status = 1;
        }
        std::fflush(nullptr);
        _exit(status);
    }
    ::close(pipe[1]);
    std::vector<char> bytes;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        bytes.insert(bytes.end(), buffer, buffer + got);
    ::close(pipe[0]);
    std::vector<double> figures(bytes.size() / sizeof(double));
    std::copy_n(bytes.data(), figures.size() * sizeof(double), reinterpret_cast<char*>(figures.data()));
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the measuring process failed");
    return figures;
}
