#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace engine {
class Toggle;
}

namespace game {

/// One tab of the song list: a toggle with a label.
class ISongListTab final : public Component {
public:
    Toggle& GetToggle() const;
    void SetAlpha(float alpha);
};

}  // namespace game
