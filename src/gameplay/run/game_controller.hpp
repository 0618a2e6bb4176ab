#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace engine {
class Material;
}

namespace game {

/// The clock of a run, which also shows the level just ahead of the rider and hides it behind. It lives in the scene
/// "Game", and its first frame requests the first song.
class GameController final : public Component {
public:
    /// Throws if the scene is not loaded.
    static GameController& Instance();
    static GameController* Find();

    /// Stops the clock at 0, for a level that has just been built.
    void InitNoteAndMp3();
    void ClearAllDatas();

    /// Five times a second, shows and hides at most one road piece and one item.
    void DynamicShow();

    void SetIngameDebugActive(bool active);

    /// A stand-alone character from the folder "Player", which lasts until `ClearPlayerEntity`.
    SceneObject& CreatePlayer();
    SceneObject& CreatePlayerObj(const std::string& name);
    void ClearPlayerEntity();

    void Fields(FieldList& fields) override;

    bool IsPlay = false;

    /// Seconds of the run: the sum of the frame times. The music is never read back.
    double GameTimer = 0;

    /// The last row's time, in milliseconds.
    float SongEndTime = 0;

    /// The seconds before its note at which an item or a road piece is shown, and after it at which it is hidden.
    float LoadDetaTime = 6;
    float LoadHideDetaTime = 1;
    float LoadRoadDetaTime = 20;
    float LoadHideDetaRoadTime = 2;

    Handle<SceneObject> IngameDebug;

    /// For the hair runner.
    bool IsCanChangeRoadBorder = true;
    std::vector<std::shared_ptr<Material>> RoadBorderMaterials;
    Handle<SceneObject> NeedRecyleContent;
    Handle<SceneObject> MoveStageTrs;

    /// The hair runner's end-of-run hair stretches to the run's score.
    void UnfoldHair() { HairUnfolding(); }
    Signal<> HairUnfolding;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Update(float dt) override;

    Handle<SceneObject> m_currentPlayerEntity;
    size_t currenRoad = 0;
    size_t currentItem = 0;
    size_t currentHideRoad = 0;
    size_t currentHideItem = 0;

    /// Seconds between two ticks of the streaming, and when the next is due.
    float timeLength = 0.2f;
    double TimeEnd = 0;
};

}  // namespace game
