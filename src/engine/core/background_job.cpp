/*
 * Runs work on its own thread and counts, process-wide, the marks now alive; a job's mark lives
 * from its constructor until its work ends.
 */
#include "engine/core/background_job.hpp"

#include <thread>

#include "engine/core/log.hpp"

namespace engine {
namespace {

constinit std::atomic<int> busyCount;

}  // namespace

BusyMark::BusyMark() { ++busyCount; }
BusyMark::~BusyMark() { --busyCount; }

int BackgroundJobCount() { return busyCount; }

struct BackgroundJob::State {
    StopFlag stop = false;
    std::atomic<bool> done = false;
    // Declared last, so destroyed first: it joins while both flags still exist.
    std::jthread thread;
};

BackgroundJob::BackgroundJob(std::function<void(const StopFlag&)> work) : m_state(std::make_unique<State>()) {
    m_state->thread =
        std::jthread([&state = *m_state, work = std::move(work), busy = std::make_unique<BusyMark>()]() mutable {
            Guarded([&] { work(state.stop); });
            state.done = true;
            // Comes after `done`, so a job no longer counted already reads as done.
            busy.reset();
        });
}

BackgroundJob::~BackgroundJob() { RequestStop(); }

bool BackgroundJob::Done() const { return m_state->done; }

void BackgroundJob::RequestStop() { m_state->stop = true; }

}  // namespace engine
