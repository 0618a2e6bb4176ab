#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"
#include "framework/tables/obstacle_type.hpp"
#include "framework/tables/ring_data.hpp"

namespace engine {
class ParticleSystem;
class BoxCollider;
class Renderer;
}  // namespace engine

namespace game::ball {

class IRoad;
class Rotater;

/// What a chart row placed on or beside a road.
class IObstacle : public Component {
public:
    const std::shared_ptr<RingData>& GetRingData() const { return m_ringData; }
    void SetRingData(std::shared_ptr<RingData> ringData) {
        m_ringData = std::move(ringData);
        OnSetRingData();
    }

protected:
    virtual void OnSetRingData() {}

    std::shared_ptr<RingData> m_ringData;
};

/// A note to touch.
class SoundPoint final : public IObstacle {
public:
    /// Takes the colour of the next colour-change board.
    void ChangeMatColor();
};

/// A block across a lane; the kind (1, 2 or 3) picks its colour.
class ObsBlock final : public IObstacle {
public:
    void ChangeMatColor();

    int m_ObsBlockNum = 1;
};

class SpeedUp final : public IObstacle {
public:
    bool CanSpeedUp = true;
};

/// A ramp that throws the ball up. Its flight is worked out in advance, in the same steps as the ball's.
class Rampway final : public IObstacle {
public:
    void Fields(FieldList& fields) override { fields("angle", m_angle)("length", m_length); }

    float Angle() const { return m_angle; }
    float Length() const { return m_length; }

    ObstacleType RampType = ObstacleType::Ramp;
    float FlyGravity = 0;
    float FlyUpTime = 0;
    float MaxHeight = 0;

private:
    float m_angle = 20;
    float m_length = 2;
};

/// The plane under a road that catches a ball which fell off it.
class RoadFall final : public IObstacle {
public:
    Handle<IRoad> Road;
};

/// The head of a row of hammers, whose box grows with a long row.
class HamA final : public IObstacle {
public:
    int HamBCount() const { return m_hamBCount; }
    void SetHamBCount(int count) {
        m_hamBCount = count;
        OnSetHamBCount();
    }

private:
    void OnCreate() override;
    void OnSetHamBCount();

    Handle<BoxCollider> m_collider;
    int m_hamBCount = 0;
};

/// A box across the road that splits open when its trigger ahead is passed.
class Depart final : public IObstacle {
public:
    void Fields(FieldList& fields) override { fields("left", LeftTs)("right", RightTs); }

    void StartSplit() { m_canSplit = true; }
    bool CanSplit() const { return m_canSplit; }
    float Percent() const { return m_percent; }

    Handle<SceneObject> LeftTs, RightTs;

private:
    void OnFirstFrame() override;
    void FixedUpdate(float dt) override;

    static constexpr Vec3 m_localLeftPos{-0.425f, 0, 0};
    static constexpr Vec3 m_localRightPos{0.425f, 0, 0};
    static constexpr float m_speed = 4;
    float m_percent = 0;
    bool m_canSplit = false;
    Vec3 m_oriLeftBoxPos{}, m_oriRightBoxPos{};
};

/// The split boxes of a run, in the order they were placed, and the next one to open.
class DepartData {
public:
    void AddDepart(Depart& depart) { m_departList.emplace_back(&depart); }

    /// A trigger ahead of the boxes was passed: the next box opens.
    void OnDepartFront();
    void EndGame() {
        m_departList.clear();
        currentIndex = 0;
    }

    std::vector<Handle<Depart>> m_departList;
    int currentIndex = 0;
};

/// One block of a lifting obstacle, which travels between two heights.
class ObsMoveBlock final : public Component {
public:
    void Fields(FieldList& fields) override { fields("OriHeight", OriHeight)("MoveHeight", MoveHeight); }

    float OriHeight = 0;
    float MoveHeight = 1;
    Vec3 MoveDirection = kUp;
    bool CanMove = true;
    float StayTiming = 0;
    float DelayTime = 0;
};

/// Blocks that rise and fall on every lane but the one that the row before leaves free.
class ObsMove final : public IObstacle {
public:
    void Fields(FieldList& fields) override;

    static float GetDelayTime();
    void Move(ObsMoveBlock& block, float dt);
    void ForceMoveUp(ObsMoveBlock& block, float dt);

    std::vector<Handle<ObsMoveBlock>> m_leftTsArr, m_middleArr, m_rightArr;
    const std::vector<Handle<ObsMoveBlock>>* m_passArr = nullptr;
    std::vector<const std::vector<Handle<ObsMoveBlock>>*> m_otherObsList;

private:
    void OnSetRingData() override;
    void FixedUpdate(float dt) override;
    void StayCheck(ObsMoveBlock& block, float dt) const;

    static constexpr float m_speed = 1.5f;
    static constexpr float m_stayTime = 1.5f;
    static constexpr int m_arrLen = 2;
    float m_startTimeSecond = 0;
};

/// A board that sets the stage's colour when the ball breaks it.
class ChangeColorShow final : public IObstacle {
public:
    void Fields(FieldList& fields) override;

    void Init();
    void SetColor();

    Handle<Renderer> m_meshRenderer;
    Handle<SceneObject> m_boardGo;
    Handle<ParticleSystem> m_brokenEffect;
    /// What keeps pace with the ball once the board is broken: the burst, in the board's own template.
    Handle<SceneObject> m_brokenEffectTs;
    std::vector<Handle<ParticleSystem>> m_brokeEffectArr;

private:
    void Update(float dt) override;

    int m_changeColorIndex = 0;
    float m_timing = 0;
    static constexpr float m_delayTime = 1;
    bool m_canMove = false;
};

enum class RoadDirection { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

/// Where the world starts to bend.
class CurvedStart final : public Component {
public:
    std::vector<RoadDirection> RoadDirectionList;
    std::vector<int> EndTimeList;
};

/// The wheel at the end of the level, whose sectors set the score's multiplier.
class Turntable final : public Component {
public:
    static inline Handle<Turntable> Instance;

    void Fields(FieldList& fields) override { fields("normal", m_normalTurntableGo)("new", m_newTurntableGo); }

    void StopRotate();
    /// Shown, it lets the ball's camera come close to it without cutting into it.
    void SetActive(bool active);

    Handle<Rotater> m_rotate;
    Handle<SceneObject> m_normalTurntableGo, m_newTurntableGo;

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;
};

class TurntableFan final : public Component {
public:
    void Fields(FieldList& fields) override { fields("mul", m_mul)("thumb", m_damuzhiGo)("flash", m_FlashGo); }

    float Mul() const { return m_mul; }
    void Play();

private:
    float m_mul = 1;
    Handle<SceneObject> m_damuzhiGo, m_FlashGo;
};

/// Scrolls its material's texture sideways, ten units of offset a second.
class TextureMove final : public Component {
public:
    void Fields(FieldList& fields) override { fields("texName", m_texName)("moveSpeed", m_moveSpeed); }

private:
    void OnCreate() override;
    void Update(float dt) override;

    std::string m_texName = "_MainTex";
    float m_moveSpeed = 10;
    MaterialRef m_material;
    float m_offset = 0;
};

/// On a building beside the road: moves the building on once the ball, or the turntable, reaches this point.
class BuildingEndPoint final : public Component {
public:
    void Fields(FieldList& fields) override { fields("PositionAdd", PositionAdd); }

    Vec3 PositionAdd{0, -230, 550};

private:
    void OnCreate() override { m_parentBulding = Object().Parent(); }
    void OnTriggerEnter(Collider& other) override;

    Handle<SceneObject> m_parentBulding;
};

}  // namespace game::ball
