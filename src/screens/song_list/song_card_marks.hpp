/*
 * Declares the star row and the heart of a song card, whose scene objects are bound by name
 * through Fields.
 */
#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "framework/tables/song_data.hpp"

namespace game {

/// A card's row of stars.
class SongCardStarPanel final : public Component {
public:
    void SetStarNum(int count);

    void Fields(FieldList& fields) override { fields("m_starEnableArr", m_starEnableArr); }

private:
    // In order from the first star, as SetStarNum lights them by index.
    std::vector<Handle<SceneObject>> m_starEnableArr;
};

/// A card's heart, which makes its song a favourite.
class SongCardLikeState final : public Component {
public:
    void SetLikeState(SongPtr song);
    void OnClick();

    void Fields(FieldList& fields) override { fields("m_enable", m_enable)("m_disable", m_disable); }
    void Handlers(HandlerList& handlers) override;

private:
    void OnAttach() override;
    void Refresh();

    Handle<SceneObject> m_enable;
    Handle<SceneObject> m_disable;
    // Shared with the song's other cards. While it is null the heart shows as not liked and a tap
    // only logs an error.
    SongPtr m_songData;
};

}  // namespace game
