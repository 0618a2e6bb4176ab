#pragma once

#include <string_view>

#include "ui/windows/window.hpp"

namespace game {

class CardList;

/// Finds songs by name or artist as the player types, in front of the hidden song list.
class SearchWnd final : public Window<SearchWnd> {
public:
    /// Shows the current song's cards, and no others, as playing.
    void SetScrollView();

    /// It takes no more taps while it fades.
    void FadeClose(bool needClose = true, std::function<void()> fadeOverFunc = {}) override;

private:
    void OnOpen() override;
    void OnClose() override;

    void Search(std::string_view text);
    void OnClickClose();

    Handle<CardList> m_scroll;
};

}  // namespace game
