/*
 * Passes each log line to the sinks whose owners are alive, on the writing thread, and counts
 * faults. A fresh start resets the count and the verbose flag but leaves the subscribers alone.
 */
#include "engine/core/log.hpp"

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/core/fresh_start.hpp"

namespace engine::Log {
namespace {

struct Subscriber {
    Lifetime life;
    Sink sink;
};

// Constant initialisation lets static initialisers in other files log or add sinks before this
// file's own have run.
constinit std::mutex subscribersLock;
constinit std::vector<Subscriber> subscribers;
constinit std::atomic<int> faultCount;
constinit std::atomic<bool> verbose;

const bool kFresh = FreshStart::Add([] {
    faultCount = 0;
    verbose = false;
});

}  // namespace

void Write(Severity severity, std::string_view line) {
    if (severity == Severity::Fault) ++faultCount;
    // Held while the sinks run, and not recursive: a sink that logs or adds a sink would lock it
    // twice.
    const std::scoped_lock lock(subscribersLock);
    for (const Subscriber& subscriber : subscribers) {
        if (subscriber.life.Alive()) subscriber.sink(severity, line);
    }
}

void AddSink(const Owner& owner, Sink sink) {
    const std::scoped_lock lock(subscribersLock);
    subscribers.push_back({owner.Life(), std::move(sink)});
}

bool Verbose() { return verbose; }
void SetVerbose(bool on) { verbose = on; }

int FaultCount() { return faultCount; }

std::string_view Label(Severity severity) {
    // In the order of `Severity`, whose value is the index.
    constexpr std::string_view kLabels[] = {"info", "warning", "error", "fault"};
    return kLabels[static_cast<int>(severity)];
}

}  // namespace engine::Log
