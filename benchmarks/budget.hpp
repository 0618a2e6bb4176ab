#pragma once

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <string_view>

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
