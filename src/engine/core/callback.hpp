#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/lifetime.hpp"
#include "engine/core/log.hpp"

namespace engine {

template <class Signature = void()>
class Callback;

/// One function to call later, which ends with its owner: `Callback<void(int)>{*this, [this](int) { ... }}`.
/// Calling an empty or ended one does nothing and answers `Result{}`. It may clear or replace itself while it runs.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    Callback() = default;
    Callback(const Owner& owner, Function function)
        : m_life(function ? owner.Life() : Lifetime{}),
          m_function(std::make_shared<const Function>(std::move(function))) {}

    explicit operator bool() const { return m_life.Alive(); }

    Result operator()(Args... args) const {
        const auto function = *this ? m_function : nullptr;
        if constexpr (std::is_void_v<Result>) {
            if (function) Guarded([&] { (*function)(std::forward<Args>(args)...); });
        } else {
            Result result{};
            if (function) Guarded([&] { result = (*function)(std::forward<Args>(args)...); });
            return result;
        }
    }

private:
    Lifetime m_life;
    std::shared_ptr<const Function> m_function;
};

}  // namespace engine
