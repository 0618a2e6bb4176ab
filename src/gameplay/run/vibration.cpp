/*
 * Sends single, patterned and delayed pulses through the one-pulse Vibrate, which reads the
 * player's setting each time, so switching it off also silences a pattern under way. One host runs
 * the routines but remembers only the pattern's handle, so Cancel leaves delayed pulses alone.
 */
#include "gameplay/run/vibration.hpp"

#include "engine/device/device.hpp"
#include "framework/mono_singleton.hpp"
#include "framework/my_data_manager.hpp"

namespace game::Vibration {
namespace {

constexpr int64_t kDelayedPulseMilliseconds = 15;

/// Hosts the pulses that are still to come.
class VibrationBehaviour final : public MonoSingleton<VibrationBehaviour> {
public:
    RoutineHandle pattern;
};

Routine PlayPattern(std::vector<int64_t> pattern, int repeat) {
    for (size_t i = 0; i < pattern.size();) {
        if (i % 2 == 1) Vibrate(pattern[i]);
        co_await UnscaledSeconds{pattern[i] / 1000.0};
        // With {100, 50} and repeat 0 it rests 100 ms, pulses for 50, then i reaches 2 and returns
        // to 0.
        if (++i == pattern.size() && repeat >= 0) i = repeat;
    }
}

Routine PulseAfter(int frames) {
    // Three frames take two waits here; 0 and 1 both skip the loop.
    for (; frames > 1; --frames) co_await NextFrame{};
    co_await EndOfFrame{};
    Vibrate(kDelayedPulseMilliseconds);
}

}  // namespace

void Vibrate(int64_t milliseconds) {
    if (MyDataManager::IsVibrate.Get()) Device::Vibrate(milliseconds);
}

void Vibrate(std::vector<int64_t> pattern, int repeat) {
    Cancel();
    VibrationBehaviour& host = VibrationBehaviour::Instance();
    host.pattern = host.Start(PlayPattern(std::move(pattern), repeat));
}

void Cancel() { VibrationBehaviour::Instance().pattern.Stop(); }

void VibrateDelay(int delayFrame) { VibrationBehaviour::Instance().Start(PulseAfter(delayFrame)); }

}  // namespace game::Vibration
