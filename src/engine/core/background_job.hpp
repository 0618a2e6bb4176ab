#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace engine {

/// While one exists, something is under way that takes real time, however fast the game's clock runs.
class BusyMark {
public:
    BusyMark();
    BusyMark(const BusyMark&) = delete;
    ~BusyMark();
};

/// How many downloads and background jobs are under way. A manual clock should not outrun them.
int BackgroundJobCount();

/// Work on a thread of its own. What it wrote may be read once `Done` has answered true.
/// Destroying it asks the work to stop, and waits until it has. An exception in the work is logged as a fault.
class BackgroundJob {
public:
    using StopFlag = std::atomic<bool>;

    explicit BackgroundJob(std::function<void(const StopFlag&)> work);
    ~BackgroundJob();

    bool Done() const;
    void RequestStop();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine
