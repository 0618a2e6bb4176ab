#pragma once

#include "ui/windows/window.hpp"

namespace game {

/// One row for each language of the table. A tap switches to it at once.
class LanguageWnd final : public Window<LanguageWnd> {
    void OnOpen() override;
    void OnClickItem(const std::string& language);
};

}  // namespace game
