#include "engine/core/fresh_start.hpp"

#include <ranges>
#include <vector>

#include "engine/core/immortal.hpp"
#include "engine/core/lifetime.hpp"

namespace engine::FreshStart {

bool Add(std::function<void()> reset) {
    Immortal<std::vector<std::function<void()>>>().push_back(std::move(reset));
    return true;
}

void Run() {
    Owner::RenewProcess();
    // A reset may add another, such as a singleton that it makes again on its way: that one runs next time.
    const std::vector<std::function<void()>> resets = Immortal<std::vector<std::function<void()>>>();
    for (const auto& reset : std::views::reverse(resets)) reset();
}

}  // namespace engine::FreshStart
