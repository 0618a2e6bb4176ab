/*
 * Lets a key drive a button through the same handlers as a pointer: enter and down on the press,
 * then up, exit and click on the release. `m_keyDown` links the two halves across updates, and the
 * optional gate `isAllowPress` is asked at both.
 */
#include "ui/widgets/button_plus_key.hpp"

#include <cctype>

namespace game {
namespace {

using Input::Key;

constexpr EnumEntry<Key> kNamedKeys[] = {
    {Key::Space, "Space"}, {Key::Return, "Return"}, {Key::Escape, "Escape"}, {Key::Backspace, "Backspace"},
    {Key::Left, "Left"},   {Key::Right, "Right"},   {Key::Up, "Up"},         {Key::Down, "Down"},
};

bool KeysAllowed() { return !ButtonPlusKey::isAllowPress || ButtonPlusKey::isAllowPress(); }

Key ParseKey(const DataNode& node) {
    const std::string& name = node.Text();
    for (const auto& entry : kNamedKeys) {
        if (entry.name == name) return entry.value;
    }
    if (name.size() != 1) node.Fail("\"" + name + "\" is no key");
    // "A" and "a" name the same key. The cast to unsigned matters because `tolower` is undefined
    // for most negative values.
    return Key{std::tolower(static_cast<unsigned char>(name[0]))};
}

}  // namespace

REGISTER_COMPONENT(ButtonPlusKey);

void Read(FieldSource source, ButtonPlusKey::KeyCode& code) { code.key = ParseKey(source.node); }

void ButtonPlusKey::Fields(FieldList& fields) {
    Button::Fields(fields);
    fields("key", m_key);
}

void ButtonPlusKey::Update(float) {
    if (!m_key || !Usable()) return;

    if (!m_keyDown && Input::KeyPressed(m_key->key) && KeysAllowed()) {
        m_keyDown = true;
        OnPointerEnter({});
        OnPointerDown({});
    } else if (m_keyDown && !Input::KeyHeld(m_key->key)) {
        m_keyDown = false;
        // Behind a closed gate the release is not seen at all: the button stays down, as the press left it.
        if (!KeysAllowed()) return;

        OnPointerUp({});
        OnPointerExit({});
        // Asked once more, because the two calls above may run code that closes the gate.
        if (KeysAllowed()) OnPointerClick({});
    }
}

}  // namespace game
