#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "engine/core/lifetime.hpp"

namespace engine {

/// `Error` is for things that go wrong in the world, and for diagnostics. `Fault` is for bugs: an exception in a hook,
/// or shipped content that refers to something missing. Any fault fails a playtest.
enum class Severity { Info, Warning, Error, Fault };

/// The engine's log. Any thread may write to it.
namespace Log {

using Sink = std::function<void(Severity, std::string_view)>;

void Write(Severity severity, std::string_view line);
inline void Info(std::string_view line) { Write(Severity::Info, line); }
inline void Warning(std::string_view line) { Write(Severity::Warning, line); }
inline void Error(std::string_view line) { Write(Severity::Error, line); }
inline void Fault(std::string_view line) { Write(Severity::Fault, line); }

/// The sink gets every later line, on the thread that wrote it, one at a time. It must not log.
void AddSink(const Owner& owner, Sink sink);

/// Whether the log is copied to the terminal, for lines that only a developer who watches it wants.
bool Verbose();
void SetVerbose(bool verbose);

int FaultCount();
std::string_view Label(Severity severity);

}  // namespace Log

/// Runs somebody else's code. An exception is logged as a fault and ends that call only.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Fault(error.what());
    }
}

}  // namespace engine
