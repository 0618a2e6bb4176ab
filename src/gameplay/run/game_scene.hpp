#pragma once

#include <string>

#include "content/text_asset.hpp"
#include "engine/scene/scene.hpp"
#include "framework/base_scene.hpp"
#include "framework/tables/song_data.hpp"
#include "gameplay/run/game_manager.hpp"

namespace game {

/// The song loader: fetches the current song's audio and chart, exchanges the level scene and has the level built.
class GameScene final : public BaseScene {
public:
    /// Seconds from the finished level to the closing of the windows that hid it.
    static constexpr float DelayEnterGame = 1;

    /// Throws before the start-up scene is loaded.
    static GameScene& Instance();

    void LoadSongData();

    /// Abandons the load under way: its routines stop, its scene goes and its late answers are ignored.
    void StopCheckLoaded();

    void InitGameScene() { KeepAcrossScenes(Object()); }

    /// The other way into the game: the current song on a first start, and otherwise the song list.
    void ShowSongListWnd();

private:
    void OnAwake() override;

    Routine EnterGame();
    void LoadMp3();
    void LoadNote();
    Routine CheckLoaded();

    /// What to tell the player of an audio load that failed.
    GameManager::LoadFailure AudioFailure() const;
    Routine ExchangeLevel(std::string scene);
    Routine Reveal();

    SongPtr m_currentSongData;
    TextAsset m_chart;
    bool m_loadMp3Complete = false;
    bool m_loadMp3Fail = false;
    bool m_loadNoteComplete = false;

    /// The audio has come far enough to be worth waiting for.
    bool m_isLoad = false;

    Handle<Scene> m_activeScene;
    bool m_levelComplete = false;

    /// Owns the callbacks of the load under way.
    Owner m_load;
};

}  // namespace game
