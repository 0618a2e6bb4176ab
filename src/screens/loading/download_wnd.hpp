#pragma once

#include "framework/tables/song_data.hpp"
#include "ui/windows/window.hpp"

namespace game {

/// Covers every song load but the first. Its bar fills by itself and stops short of the end: the loader closes it.
class DownloadWnd final : public Window<DownloadWnd> {
public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }
    int PopWndPriority() const override { return 5; }

private:
    void OnOpen() override;

    Routine Fill();
    void FollowCurrentSong();

    SongPtr m_shownSong;
};

}  // namespace game
