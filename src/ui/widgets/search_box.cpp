/*
 * Connects a window's text box and its clean button to a search callback; the window owns the
 * listener, which therefore ends when the window closes.
 */
#include "ui/widgets/search_box.hpp"

#include "engine/gui/input_field.hpp"

namespace game {

void BindSearchBox(IWindow& window, std::function<void(std::string_view)> search) {
    auto& searchBox = window.Part<InputField>("SearchBox");
    searchBox.ValueChanged.Connect(window, [search = std::move(search)](const std::string& text) { search(text); });
    searchBox.Activate();
    window.BindClick("CleanTxtBtn", [&searchBox] {
        searchBox.SetText("");
        searchBox.Activate();
    });
}

}  // namespace game
