#pragma once

#include <optional>

#include "engine/core/callback.hpp"
#include "engine/device/input.hpp"
#include "engine/gui/button.hpp"
#include "framework/prelude.hpp"

namespace game {

/// A button that a key can press too. In a template, `key` is a character or a name such as `Space`.
class ButtonPlusKey : public Button {
public:
    /// While it is set and answers false, no key presses any button.
    static inline Callback<bool()> isAllowPress;

    void Fields(FieldList& fields) override;

protected:
    void Update(float dt) override;

private:
    struct KeyCode {
        Input::Key key{};
    };
    friend void Read(FieldSource source, KeyCode& code);

    std::optional<KeyCode> m_key;
    bool m_keyDown = false;
};

}  // namespace game
