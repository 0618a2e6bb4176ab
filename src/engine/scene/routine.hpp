#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

/// A started routine. `co_await` on one, held in a named variable, waits until it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_state(std::move(state)) {}

    bool Running() const;

    /// Harmless on one that has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> m_state;
};

struct NextFrame {};
struct EndOfFrame {};
struct NextFixedStep {};

/// Game time. Even 0 waits for the next frame.
struct Seconds {
    double value;
};

/// Time that ignores the time scale.
struct UnscaledSeconds {
    double value;
};

/// Work that spans frames, started by `Component::Start`. It may wait on the plain values above and on a named
/// `RoutineHandle`, and on nothing else: g++ 12 destroys other temporaries in a `co_await` twice.
/// Take parameters by value, and never make a routine of a lambda that captures.
class [[nodiscard]] Routine {
public:
    enum class Wait { Frame, EndOfFrame, FixedStep, Time, UnscaledTime, Routine };

    struct promise_type {
        Wait wait = Wait::Frame;
        double until = 0;
        RoutineHandle awaited;

        struct Suspension : std::suspend_always {
            bool ready = false;
            bool await_ready() const noexcept { return ready; }
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Suspension await_transform(NextFrame);
        Suspension await_transform(EndOfFrame);
        Suspension await_transform(NextFixedStep);
        Suspension await_transform(Seconds seconds);
        Suspension await_transform(UnscaledSeconds seconds);
        Suspension await_transform(RoutineHandle& other);
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_coroutine(other.Release()) {}
    ~Routine() {
        if (m_coroutine) m_coroutine.destroy();
    }

    Coroutine Release() { return std::exchange(m_coroutine, nullptr); }

private:
    explicit Routine(Coroutine coroutine) : m_coroutine(coroutine) {}

    Coroutine m_coroutine;
};

}  // namespace engine
