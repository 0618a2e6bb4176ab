#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "framework/tables/song_data.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The song list's spinning disc, with the current song's cover and name.
class SongCD final : public Component {
public:
    /// Without a song the disc is hidden.
    void SetSongData(const SongData* song);
    void SetParticleActive(bool active);

    void Fields(FieldList& fields) override;

private:
    void OnFirstFrame() override;

    Handle<Image> m_songImg;
    Handle<Text> m_songName;
    Handle<Text> m_songAuthor;
    Handle<SceneObject> m_playMark;
    Handle<SceneObject> m_lockMark;
    std::vector<Handle<SceneObject>> m_particleSystemGos;
};

}  // namespace game
