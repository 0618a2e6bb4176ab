#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/callback.hpp"
#include "gameplay/player/dead_info.hpp"
#include "gameplay/player/player_effect_manager.hpp"
#include "gameplay/player/wardrobe.hpp"
#include "gameplay/road/game_obj.hpp"

namespace engine {
class Rigidbody;
}

namespace game {

class BezierPos;
class PlayerMove;

namespace QV {

/// The surfer: its looks, its score, and the turns of its run from the start to the cheer. `PlayerMove` moves it.
class Player final : public ActorObj, public Wardrobe {
public:
    /// Sets off, at the start of the song or after a revive.
    void StartGame();
    void Dead(DeadInfo info);
    void Revive() override;

    /// A hop has landed. After the last piece's, the run-out begins.
    void GameEndJumpOver(bool isLastRoad);

    /// The run-out has stopped.
    void GameOver();

    /// The id of the level-end row that the score has reached.
    int GetGameEndBetID() const;

    /// Scores an item of that worth.
    void AddValue(int value);

    /// Restarts an effect. A name that the rider lacks does nothing.
    void PlayEffect(std::string_view name);

    /// The same for a face, which smiles or does not.
    void PlayEffect(std::string_view name, bool isSmile);
    void HideEffect(std::string_view name);

    /// Of an effect's children, shows only the one for that level (dengji).
    void SetDengji(std::string_view name, int level);

    /// Starts or stops the wake.
    void JumpEffActive(bool active);

    /// The next spark for a pick-up's (shiqu) flight to the score, hidden. Null if the rider has none.
    BezierPos* PlayShiquEff();

    void PlayTriggerAni(std::string_view name) { animator->SetTrigger(name); }
    void PlayTriggerAni2(std::string_view name) { animator2->SetTrigger(name); }
    void PlayAni(std::string_view name) { animator->Play(name); }
    void PlayBoolAni(std::string_view name, bool value) { animator->SetBool(name, value); }
    void PlayAni3(std::string_view name, bool value) { RotAnimator->SetBool(name, value); }
    void PlayRotationAni(bool idle) { PlayAni3("idle", idle); }

    /// Holds the rider's height, or lets it fall.
    void LockRigibodyY();
    void UnlockRigibodyY();

    void Fields(FieldList& fields) override;

    bool isDead = false;

    /// The last death in this level.
    std::optional<DeadInfo> deadInfo;

    /// The score, from 0 to 500, and what each unit of an item's worth adds to it.
    float LoveValue = 0;
    float LoveRate = 0;

    /// Seconds of a flip.
    float RotJumpTime = 0.5f;

    /// The body's, the flip's, and the idle spin's.
    Handle<Animator> animator;
    Handle<Animator> animator2;
    Handle<Animator> RotAnimator;

    /// What leans and turns, while the player's own object only moves.
    Handle<SceneObject> modelNode;
    Handle<PlayerEffectManager> EffectManager;
    Handle<PlayerMove> playerMove;

    /// Runs at the end of the first frame's set-up.
    Callback<> InitAction;

private:
    void Init() override;
    void OnDestroy() override;

    SceneObject* FindEffect(std::string_view name) const;
    void GatherFlights();
    void ResumeAfterDeath();
    void Cheer();

    Handle<Rigidbody> rigidBody;
    Handle<SceneObject> shiqu;
    std::vector<Handle<BezierPos>> effList;
    size_t shiquIndex = 0;
};

}  // namespace QV
}  // namespace game
