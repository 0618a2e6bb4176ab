#pragma once

#include <string>

#include "engine/device/input.hpp"
#include "engine/gui/control.hpp"
#include "engine/scene/handlers.hpp"

namespace engine {

class Text;

/// One line of text that the player types. It has the keyboard while it is the selected control.
class InputField : public Control {
public:
    std::string GetText() const;
    void SetText(std::string_view text);
    void SetTextSilently(std::string_view text);

    bool Focused() const { return m_focused; }
    void Activate();
    void Deactivate();

    Signal<const std::string&> ValueChanged;

    /// It lost the focus, by Return, Escape or a press elsewhere.
    Signal<const std::string&> EditEnded;

    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;
    void Fields(FieldList& fields) override;

protected:
    void OnAttach() override;
    void OnDisable() override;
    void OnDestroy() override { SetFocused(false); }

private:
    void SetFocused(bool focused);
    void Insert(std::string_view typed);
    void Edit(Input::Key key);
    void Show();
    void Announce();

    std::string m_initialText;
    std::u32string m_characters;
    size_t m_caret = 0;
    int m_limit = 200;
    bool m_focused = false;
    Handle<Text> m_label;
    Handle<SceneObject> m_placeholder;
    Bindings m_onValueChanged;
    Bindings m_onEndEdit;
};

}  // namespace engine
