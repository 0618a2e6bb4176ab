#include "engine/core/fresh_start.hpp"

#include <utility>
#include <vector>

#include "engine/core/immortal.hpp"
#include "engine/core/lifetime.hpp"

namespace engine::FreshStart {
namespace {

struct Resets {
    std::vector<std::function<void()>> always;
    std::vector<std::function<void()>> once;
};

Resets& TheResets() { return Immortal<Resets>(); }

}  // namespace

bool Add(std::function<void()> reset) {
    TheResets().always.push_back(std::move(reset));
    return true;
}

void Once(std::function<void()> reset) { TheResets().once.push_back(std::move(reset)); }

void Run() {
    Owner::RenewProcess();
    for (const auto& reset : std::exchange(TheResets().once, {})) reset();
    // A reset may add another, such as a singleton that it makes again on its way: that one runs next time.
    const std::vector<std::function<void()>> resets = TheResets().always;
    for (auto reset = resets.rbegin(); reset != resets.rend(); ++reset) (*reset)();
}

}  // namespace engine::FreshStart
