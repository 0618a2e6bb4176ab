#pragma once

#include <string>

#include "engine/core/callback.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// Hands the events of its object's animations on to code.
class AnimatorAction final : public Component {
public:
    void ExecAction(const std::string& param);

    void Handlers(HandlerList& handlers) override;

    Callback<void(const std::string&)> action;
};

}  // namespace game
