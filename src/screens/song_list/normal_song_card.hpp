#pragma once

#include "framework/tables/song_data.hpp"
#include "ui/items/ui_scroll_view_item.hpp"

namespace game {

/// A song of the catalogue in a list, with the one button that plays or unlocks it.
class NormalSongCard : public UIScrollViewItem, public ISongCard {
public:
    void SetSongData(SongPtr song);

    void SetPreviewPlaying(bool playing) override;
    void SetHot() override;
    void ApplyHeightRatio(float ratio) override;

private:
    void Initialize() override;
    void OnSetTableItem() override { SetSongData(Row<SongData>()); }

    void ShowStars();
    void ShowActionButton();
    void ShowDifficulty();
    void ShowBadge(int tag);

    void AcknowledgeTap() const;
    void OnClickPlay();
    void OnClickDiamondBtn();
    void OnClickAdBtn();
    void OnClickBody();

    SongPtr m_songData;
    Vec2 m_diamondAnchorOri{};
    std::string_view m_pageName;
};

}  // namespace game
