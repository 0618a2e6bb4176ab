/*
 * Keeps the typed text as code points with a caret index, and turns a frame's typed input into
 * edits. While the field is focused, text goes through Insert and keys through Edit; then Show
 * copies the result to the label and Announce reports it if it differs. Focus follows selection:
 * Activate selects the object, and Return or Escape deselects it, which is where the end of
 * editing is reported. The caret must stay between 0 and the number of characters, because
 * inserting and erasing rely on it.
 */
#include "engine/gui/input_field.hpp"

#include "engine/core/text.hpp"
#include "engine/gui/text.hpp"

namespace engine {

REGISTER_COMPONENT(InputField);

void InputField::Fields(FieldList& fields) {
    Control::Fields(fields);
    fields("label", m_label)("placeholder", m_placeholder)("text", m_initialText)("limit", m_limit);
    fields("onValueChanged", m_onValueChanged)("onEndEdit", m_onEndEdit);
}

void InputField::OnAttach() {
    Control::OnAttach();
    SetTextSilently(m_initialText);
}

void InputField::OnDisable() {
    SetFocused(false);
    Control::OnDisable();
}

std::string InputField::GetText() const { return EncodeUtf8(m_characters); }

void InputField::SetTextSilently(std::string_view text) {
    m_characters.clear();
    m_caret = 0;
    Insert(text);
    Show();
}

void InputField::SetText(std::string_view text) {
    const std::u32string before = m_characters;
    SetTextSilently(text);
    // Compares what was stored, not what was passed in, so text that the limit or the filter in
    // Insert reduces to the same characters announces nothing.
    if (m_characters != before) Announce();
}

void InputField::Activate() {
    if (!ActiveAndEnabled() || !Interactable()) return;
    Gui::Select(&Object());
    SetFocused(true);
}

void InputField::Deactivate() {
    if (Gui::Selected() == &Object()) Gui::Select(nullptr);
}

void InputField::OnSelect() {
    Control::OnSelect();
    SetFocused(Interactable());
}

void InputField::OnDeselect() {
    Control::OnDeselect();
    // If the focus has already been dropped, as OnDisable does, no end of editing is reported.
    if (!m_focused) return;
    SetFocused(false);
    m_onEndEdit(DataNode::Scalar(GetText()));
    EditEnded(GetText());
}

void InputField::OnUpdateSelected() {
    if (!m_focused || (Input::TypedText().empty() && Input::TypedKeys().empty())) return;
    const std::u32string before = m_characters;
    bool finished = false;
    Insert(Input::TypedText());
    for (const Input::Key key : Input::TypedKeys()) {
        Edit(key);
        finished |= key == Input::Key::Return || key == Input::Key::Escape;
    }
    Show();
    if (m_characters != before) Announce();
    // Comes after Announce, so listeners hear of the last change before they hear that editing
    // ended.
    if (finished) Deactivate();
}

void InputField::SetFocused(bool focused) {
    if (std::exchange(m_focused, focused) == focused) return;
    Input::SetTextFocus(focused);
    m_caret = m_characters.size();
    Show();
}

void InputField::Insert(std::string_view typed) {
    for (const char32_t character : DecodeUtf8(typed)) {
        // A limit of zero or less means none. It counts code points, not bytes.
        const bool full = m_limit > 0 && std::ssize(m_characters) >= m_limit;
        // Characters below the space, such as a line break, are dropped, which keeps the text on
        // one line.
        if (character >= U' ' && !full) m_characters.insert(m_caret++, 1, character);
    }
}

void InputField::Edit(Input::Key key) {
    switch (key) {
        case Input::Key::Backspace:
            if (m_caret > 0) m_characters.erase(--m_caret, 1);
            break;
        // With the caret at the end this erases nothing, since a position equal to the size is
        // valid.
        case Input::Key::Delete: m_characters.erase(m_caret, 1); break;
        case Input::Key::Left: m_caret -= m_caret > 0; break;
        case Input::Key::Right: m_caret += m_caret < m_characters.size(); break;
        case Input::Key::Home: m_caret = 0; break;
        case Input::Key::End: m_caret = m_characters.size(); break;
        default: break;
    }
}

void InputField::Show() {
    if (m_placeholder) m_placeholder->SetActive(m_characters.empty());
    if (!m_label) return;
    m_label->SetPlayerText(GetText());
    m_label->SetCaret(m_focused ? std::optional(m_caret) : std::nullopt);
}

void InputField::Announce() {
    const std::string text = GetText();
    m_onValueChanged(DataNode::Scalar(text));
    ValueChanged(text);
}

}  // namespace engine
