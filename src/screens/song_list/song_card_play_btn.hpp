#pragma once

#include "engine/scene/component.hpp"
#include "framework/tables/song_data.hpp"

namespace engine {
class Image;
}

namespace game {

/// A card's preview button, inside a ring that runs down while the song is fetched.
class SongCardPlayBtn final : public Component {
public:
    /// Also takes the look that fits the song.
    void SetSongData(SongPtr song);

    void SetIsPlay() { ShowPlaying(true); }
    void SetNoPlay();

    void OnClickStart();

    void Fields(FieldList& fields) override;
    void Handlers(HandlerList& handlers) override;

private:
    void Update(float dt) override;

    bool SongIsHeard() const;
    void PauseMusic();
    void ShowPlaying(bool playing);

    Handle<SceneObject> m_startGo;
    Handle<SceneObject> m_pauseGo;
    Handle<Image> m_progressImg;
    SongPtr m_songData;
    bool m_isPlay = false;
};

}  // namespace game
