#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum_names.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"
#include "framework/tables/note_data.hpp"

namespace engine {
class Animator;
class ChainPlane;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game::hair {

class Character;
class EndTrailHair;
class PlayerChangeSkin;

/// The hair runner: the run's state, the chart, and what each change of state does to her body, hair and camera. It
/// can also steer her itself, one chart row at a time.
class PlayerController final : public Component {
public:
    enum class EPlayerState { None, Idle, Run, Swing, Final, LieDown, Bareheaded, Fall };
    enum class ECauseofdeath { None, Saw, Fall };

    static inline Handle<PlayerController> Instance;

    /// World units a second: a chart time t in milliseconds lies at t × speed / 1000.
    static inline int Player_Speed = 10;

    EPlayerState PlayerState() const { return _playerState; }
    void SetPlayerState(EPlayerState state);
    EPlayerState GetPlayerState() const { return _playerState; }

    void SetNotes(std::vector<std::shared_ptr<NoteData>> notes) { _readNotes = std::move(notes); }
    const std::vector<std::shared_ptr<NoteData>>& Notes() const { return _readNotes; }

    /// One step of auto-play, in `Run` or `Swing`: it takes at most one chart row, once it is half a second away.
    void AutoRun(EPlayerState state);

    static float CheckAngle(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

    /// The lane digits in the text, each once, in order.
    static std::vector<int> GetIntArrayByString(const std::string& text);

    void SetPlayerXToZero();
    void SetChildV3(Vec3 localPosition);
    void SetKinematic(bool kinematic);
    void SetChair(SceneObject* seat, float poleLength);
    void SetHairColorMaterial(const MaterialRef& material);
    void HideLongHair();
    void ShowMagnetEffct();
    void HideMagnetEffect();

    /// The camera stays where she is now.
    void PlayerFail();

    /// The camera follows her body again.
    void SetReviveCamera();
    void ShowCurrentHair(bool shown);

    SceneObject* GetControllerPlayer() const { return _controllerChild; }
    SceneObject* GetHeadPoint() const { return _headPoint; }
    SceneObject* GetStarPoint() const { return _starPoint; }
    Rigidbody* GetPlayerRigibody() const { return _rigifbody; }
    PlayerChangeSkin* GetPlayerChangeSkin();

    void LockRigibodyY();
    void UnlockRigibodyY();
    void GetPlayerY();
    void SetPlayerY();

    /// The end of double hair, which a countdown calls.
    void ClearDoubleHair();

    void Fields(FieldList& fields) override;

    Handle<SceneObject> _controllerChild;
    Handle<Rigidbody> _rigifbody;
    Handle<Character> CharacterSc;
    Handle<Animator> _playerAnimator;
    Handle<SceneObject> _swingChair;
    float _swingPoleLength = 0;
    float PlayerBeforeStairY = 0;
    Handle<MeshRenderer> CurrentHair;
    Handle<ChainPlane> hairPlaneCollider;
    bool AutoRunMagnet = false;
    Handle<SceneObject> _headPoint;
    Handle<SceneObject> _starPoint;
    Handle<SceneObject> _rayPoint;
    std::vector<Handle<SceneObject>> LongHair;
    std::vector<Handle<MeshRenderer>> NeedChangeHairColorHairMaterials;
    Handle<EndTrailHair> endTrailHair;
    Handle<ParticleSystem> MagnetEffect;
    ECauseofdeath Causeofdeath = ECauseofdeath::None;

    /// What auto-play read last.
    int CurrentReadIndex() const { return _currentReadIndex; }

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;
    void MoveToSlot(int slot);
    void LieDown();
    void FallOff();

    EPlayerState _playerState = EPlayerState::Idle;
    std::vector<std::shared_ptr<NoteData>> _readNotes;
    int _currentReadIndex = 0;
    Handle<PlayerChangeSkin> _playerChangeSkin;
    bool m_lookedForChangeSkin = false;
    std::vector<std::string> lines;
    int _emptyIndex = -1;
    int _rewardIndex = -1;
    int _swingIndex = -1;
    int _sawIndex = -1;
    int _halfSawIndex = -1;
    int _holeIndex = -1;
    int _magnetIndex = -1;
    bool m_kinematic = false;
    bool m_gravityBeforeKinematic = false;

    /// Stands in for the body while the camera stays where she fell.
    Handle<SceneObject> m_fallMarker;
};

ENUM_NAMES(PlayerController::EPlayerState, None, Idle, Run, Swing, Final, LieDown, Bareheaded, Fall)
ENUM_NAMES(PlayerController::ECauseofdeath, None, Saw, Fall)

}  // namespace game::hair
