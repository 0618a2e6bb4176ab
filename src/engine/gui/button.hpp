#pragma once

#include <string>

#include "engine/gui/control.hpp"
#include "engine/scene/handlers.hpp"

namespace engine {

class Button : public Control {
public:
    enum class Sound { Enter, Click, LongClick };

    /// A button wants the sound of this name played. The game connects its sound effects here.
    static Signal<const std::string&>& SoundRequested();

    Button() : Control(0.94f, true) {}

    Signal<> Clicked;

    /// Raises `Clicked` and the template's `onClick`, if the button is usable. It plays no sound.
    void Click();

    /// Nothing happens unless the template names that sound.
    void PlaySound(Sound sound) const;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override { Click(); }

    void Fields(FieldList& fields) override;

private:
    Bindings m_onClick;
    std::string m_enterSound;
    std::string m_clickSound;
    std::string m_longClickSound;
};

}  // namespace engine
