#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// The script that sets a scene going.
class BaseScene : public Component {
protected:
    virtual void OnAwake() = 0;

private:
    void OnCreate() final { OnAwake(); }
};

}  // namespace game
