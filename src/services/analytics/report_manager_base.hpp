#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/prelude.hpp"
#include "sdk/event_params.hpp"

namespace game {

struct ReportData {
    std::string name;
    std::optional<sdk::EventParams> param;
};

/// One analytics back end, with the events that wait for it.
class ReportManagerBase {
public:
    using Factory = std::unique_ptr<ReportManagerBase> (*)();

    /// The back ends of this build, by class name. Each enters itself.
    static std::map<std::string, Factory>& Registry() {
        static std::map<std::string, Factory> factories;
        return factories;
    }

    template <class Manager>
    static bool Register(std::string name) {
        const Factory factory = []() -> std::unique_ptr<ReportManagerBase> { return std::make_unique<Manager>(); };
        return Registry().emplace(std::move(name), factory).second;
    }

    virtual ~ReportManagerBase() = default;

    void Enqueue(ReportData event) { MessageQueue.push_back(std::move(event)); }

    /// Sends the oldest event, if it can.
    virtual void Report() = 0;

    /// What the back end has yet to send.
    virtual size_t Waiting() const { return MessageQueue.size(); }

protected:
    static std::optional<ReportData> Dequeue(std::deque<ReportData>& queue) {
        if (queue.empty()) return std::nullopt;
        ReportData oldest = std::move(queue.front());
        queue.pop_front();
        return oldest;
    }

    std::deque<ReportData> MessageQueue;
};

}  // namespace game
