/*
 * Runs the behaviour of the things placed on and beside the ball's road: recolouring, splitting
 * boxes, lifting blocks, colour boards, the final wheel and moving buildings. Some pieces act when
 * called, while others advance in Update or FixedUpdate. Boxes and lifting blocks stand still
 * until there is a ball that can move. Colours come from ModifyColorManager, whose last
 * colour-change index is the theme shared by notes, blocks and boards.
 */
#include "legacy_modes/ball_runner/obstacles.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "framework/game_log.hpp"
#include "framework/my_data_manager.hpp"
#include "gameplay/effects/modify_color.hpp"
#include "legacy_modes/ball_runner/ball_units.hpp"
#include "legacy_modes/ball_runner/camera.hpp"
#include "legacy_modes/ball_runner/player.hpp"
#include "legacy_modes/ball_runner/player_mgr.hpp"
#include "legacy_modes/ball_runner/road_pieces.hpp"
#include "legacy_modes/ball_runner/rotater.hpp"

namespace game::ball {

REGISTER_COMPONENT(SoundPoint);
REGISTER_COMPONENT(ObsBlock);
REGISTER_COMPONENT(SpeedUp);
REGISTER_COMPONENT(Rampway);
REGISTER_COMPONENT(RoadFall);
REGISTER_COMPONENT(HamA);
REGISTER_COMPONENT(Depart);
REGISTER_COMPONENT(ObsMoveBlock);
REGISTER_COMPONENT(ObsMove);
REGISTER_COMPONENT(ChangeColorShow);
REGISTER_COMPONENT(CurvedStart);
REGISTER_COMPONENT(Turntable);
REGISTER_COMPONENT(TurntableFan);
REGISTER_COMPONENT(TextureMove);
REGISTER_COMPONENT(BuildingEndPoint);

namespace {

/// Hammers longer than this widen the head's box.
constexpr int kHammersInBox = 4;

/// How far ahead of the ball, in seconds, lifting blocks start to move, and the free lane is held up.
constexpr float kObsMoveWakeSeconds = 10;
// Must stay below the wake time, or the free lane would never go through its ordinary rise and
// fall first.
constexpr float kObsMoveHoldSeconds = 6;

// Null while there is no current player, so callers check it before use.
Player* Ball() { return PlayerMgr::Instance().CurrentPlayer.Get(); }

// The colour goes onto the material passed in, so everything drawn with that material changes too.
// Inactive children are searched as well, so a hidden renderer still gets it.
void PaintShared(SceneObject& object, const MaterialRef& material, Color color) {
    if (!material) return;
    material->SetColor(color);
    if (auto* renderer = object.GetInChildren<Renderer>(Inactive::Include)) renderer->SetMaterial(material);
}

}  // namespace

void SoundPoint::ChangeMatColor() {
    ModifyColorManager* colours = ModifyColorManager::Instance.Get();
    if (!colours || !colours->SoundPoint2ModifyColor) return;
    PaintShared(Object(), colours->SoundPointMat,
                ThemeColor(colours->SoundPoint2ModifyColor->gradient, colours->LastColorIndexInChangeColorShow));
}

void ObsBlock::ChangeMatColor() {
    ModifyColorManager* colours = ModifyColorManager::Instance.Get();
    if (!colours) return;
    const int theme = colours->LastColorIndexInChangeColorShow;
    // Kind 1 matches neither branch and keeps the look it has.
    if (m_ObsBlockNum == 3 && colours->ObsBlock3ModifyColor) {
        PaintShared(Object(), colours->ObsBlock3Mat, ThemeColor(colours->ObsBlock3ModifyColor->gradient, theme));
    } else if (m_ObsBlockNum == 2 && colours->ObsBlock2ModifyColor) {
        PaintShared(Object(), colours->ObsBlock2Mat, ThemeColor(colours->ObsBlock2ModifyColor->gradient, theme));
    }
}

void HamA::OnCreate() { m_collider = Object().Get<BoxCollider>(); }

// Lengthens the box backwards only. With 6 hammers the extra is 2: the box grows by 2 and its
// centre moves back by 1, so the front face stays put. The growth is added to the current size, so
// setting the count again adds to it again.
void HamA::OnSetHamBCount() {
    if (m_hamBCount <= kHammersInBox || !m_collider) return;
    const float extra = static_cast<float>(m_hamBCount - kHammersInBox);
    Vec3 size = m_collider->Size();
    Vec3 centre = m_collider->Centre();
    size.z += extra;
    centre.z -= extra * 0.5f;
    m_collider->SetSize(size);
    m_collider->SetCentre(centre);
}

void Depart::OnFirstFrame() {
    if (LeftTs) m_oriLeftBoxPos = LeftTs->LocalPosition();
    if (RightTs) m_oriRightBoxPos = RightTs->LocalPosition();
}

void Depart::FixedUpdate(float dt) {
    const Player* ball = Ball();
    if (!m_canSplit || !ball || !ball->CanMove()) return;
    // At speed 4 the split takes a quarter of a second. Clamping at 1 lets the boxes rest at their
    // end positions on later steps.
    m_percent = std::clamp(m_percent + dt * m_speed, 0.0f, 1.0f);
    if (LeftTs) LeftTs->SetLocalPosition(glm::mix(m_oriLeftBoxPos, m_localLeftPos, m_percent));
    if (RightTs) RightTs->SetLocalPosition(glm::mix(m_oriRightBoxPos, m_localRightPos, m_percent));
}

void DepartData::OnDepartFront() {
    if (currentIndex >= static_cast<int>(m_departList.size())) return;
    if (Depart* depart = m_departList[currentIndex].Get()) depart->StartSplit();
    // Advances even if the box no longer exists, so that later triggers still match their own
    // boxes. Triggers beyond the last box do nothing.
    ++currentIndex;
}

void ObsMove::Fields(FieldList& fields) { fields("left", m_leftTsArr)("middle", m_middleArr)("right", m_rightArr); }

float ObsMove::GetDelayTime() { return Random().Range(0.5f, 1.5f); }

void ObsMove::OnSetRingData() {
    m_startTimeSecond = StartSeconds(*m_ringData);
    const auto last = m_ringData->LastRingData.lock();
    // Without a preceding row m_passArr stays null, and FixedUpdate then leaves the blocks alone.
    if (!last) return;
    const int sound = Code(ObstacleType::SoundPoint);
    const std::vector<Handle<ObsMoveBlock>>* lanes[] = {&m_leftTsArr, &m_middleArr, &m_rightArr};
    // The first line holding a note wins, and lane 0 is taken when none does.
    const int pass = last->Line1 == sound ? 0 : last->Line2 == sound ? 1 : last->Line3 == sound ? 2 : 0;
    m_passArr = lanes[pass];
    m_otherObsList.clear();
    for (int lane = 0; lane < 3; ++lane) {
        if (lane != pass) m_otherObsList.push_back(lanes[lane]);
    }
    for (const auto* blocks : m_otherObsList) {
        // One delay is drawn per lane, so the blocks of a lane wait equally long while the lanes
        // drift apart. The free lane is not touched here and keeps its blocks' own delay.
        const float delay = GetDelayTime();
        for (size_t i = 0; i < std::min<size_t>(m_arrLen, blocks->size()); ++i) {
            if (ObsMoveBlock* block = (*blocks)[i].Get()) {
                block->DelayTime = delay;
                block->CanMove = false;
            }
        }
    }
}

// The wait lasts m_stayTime plus the block's delay: with delays from 0.5 to 1.5 that is 2 to 3
// seconds. StayTiming also runs while a block travels, so travel time counts towards the next
// wait.
void ObsMove::StayCheck(ObsMoveBlock& block, float dt) const {
    if (block.StayTiming >= m_stayTime + block.DelayTime) {
        block.CanMove = true;
        block.StayTiming = 0;
    }
    block.StayTiming += dt;
}

// Moves first, then checks the limits. At either end the block is put exactly on the limit, its
// direction is turned and it waits; once released, the next step carries it away from that end.
// MoveDirection is turned by the block's rotation, but the limits are compared with its local
// height.
void ObsMove::Move(ObsMoveBlock& block, float dt) {
    SceneObject& object = block.Object();
    if (block.CanMove)
        object.SetLocalPosition(object.LocalPosition() + object.LocalRotation() * block.MoveDirection * (m_speed * dt));
    Vec3 position = object.LocalPosition();
    if (position.y >= block.MoveHeight) {
        block.MoveDirection = -kUp;
        object.SetLocalPosition({position.x, block.MoveHeight, position.z});
        block.CanMove = false;
        StayCheck(block, dt);
    } else if (position.y <= block.OriHeight) {
        block.MoveDirection = kUp;
        object.SetLocalPosition({position.x, block.OriHeight, position.z});
        block.CanMove = false;
        StayCheck(block, dt);
    } else if (!block.CanMove) {
        StayCheck(block, dt);
    } else {
        block.StayTiming += dt;
    }
}

// Only ever rises. At the top, a wait that runs out frees the block for one step, after which it
// is clamped to the top again, so it stays up. A block caught waiting lower down finishes its wait
// before it rises, which is why the hold has to begin well before the ball arrives.
void ObsMove::ForceMoveUp(ObsMoveBlock& block, float dt) {
    SceneObject& object = block.Object();
    if (block.CanMove) object.SetLocalPosition(object.LocalPosition() + kUp * (m_speed * dt));
    const Vec3 position = object.LocalPosition();
    if (position.y >= block.MoveHeight) {
        object.SetLocalPosition({position.x, block.MoveHeight, position.z});
        block.CanMove = false;
        StayCheck(block, dt);
    } else if (block.CanMove) {
        block.StayTiming += dt;
    } else {
        StayCheck(block, dt);
    }
}

void ObsMove::FixedUpdate(float dt) {
    const Player* ball = Ball();
    if (!ball || !ball->CanMove() || !m_passArr) return;
    // For a row at 20 s, the blocks wake when the ball's time reaches 10 and the free lane is held
    // up from 14. The value turns negative once the row is passed, and the hold goes on.
    const float ahead = m_startTimeSecond - ball->PassTime();
    if (ahead > kObsMoveWakeSeconds) return;
    for (size_t i = 0; i < std::min<size_t>(m_arrLen, m_passArr->size()); ++i) {
        ObsMoveBlock* block = (*m_passArr)[i].Get();
        if (!block) continue;
        if (ahead <= kObsMoveHoldSeconds) {
            ForceMoveUp(*block, dt);
        } else {
            Move(*block, dt);
        }
    }
    for (const auto* blocks : m_otherObsList) {
        for (size_t i = 0; i < std::min<size_t>(m_arrLen, blocks->size()); ++i) {
            if (ObsMoveBlock* block = (*blocks)[i].Get()) Move(*block, dt);
        }
    }
}

void ChangeColorShow::Fields(FieldList& fields) {
    fields("renderer", m_meshRenderer)("board", m_boardGo)("brokenEffect", m_brokenEffect);
    fields("brokenEffectTs", m_brokenEffectTs)("brokeEffects", m_brokeEffectArr);
}

void ChangeColorShow::Init() {
    ModifyColorManager* colours = ModifyColorManager::Instance.Get();
    if (!colours) return;
    // The index is kept so that breaking the board later applies the colour it was showing, even
    // if the manager's index has moved on by then.
    m_changeColorIndex = colours->LastColorIndexInChangeColorShow;
    const Color colour = colours->SoundPoint2ModifyColor
                             ? ThemeColor(colours->SoundPoint2ModifyColor->gradient, m_changeColorIndex)
                             : Color{1, 1, 1, 1};
    if (m_meshRenderer) m_meshRenderer->OwnMaterial()->SetColor(colour);
    for (const Handle<ParticleSystem>& particles : m_brokeEffectArr) {
        if (particles) particles->startColor = colour;
    }
}

void ChangeColorShow::SetColor() {
    m_canMove = true;
    // With its collider off, the broken board can't be hit again.
    if (auto* collider = Object().Get<BoxCollider>()) collider->SetEnabled(false);
    if (m_boardGo) m_boardGo->SetActive(false);
    if (ModifyColorManager::Instance) ModifyColorManager::Instance->SetColor(m_changeColorIndex);
    if (m_brokenEffect) m_brokenEffect->Play();
}

void ChangeColorShow::Update(float dt) {
    if (!m_canMove) return;
    // The burst moves at the ball's forward speed for about m_delayTime: at speed 8 it covers
    // roughly 8 units. Without a ball it stays in place, but the time still runs out.
    if (m_brokenEffectTs) m_brokenEffectTs->Translate(kForward * (dt * (Ball() ? Ball()->ForwardSpeed() : 0)));
    m_timing += dt;
    if (m_timing >= m_delayTime) m_canMove = false;
}

void Turntable::OnFirstFrame() {
    const bool newLook = IsNoLineChannel();
    if (m_normalTurntableGo) m_normalTurntableGo->SetActive(!newLook);
    if (m_newTurntableGo) m_newTurntableGo->SetActive(newLook);
    SceneObject* shown = (newLook ? m_newTurntableGo : m_normalTurntableGo).Get();
    // Only the look being shown is searched, so m_rotate is the visible wheel's. If it has no
    // chassis or no Rotater, m_rotate is null and StopRotate does nothing.
    SceneObject* chassis = shown ? shown->Find("chassis") : nullptr;
    m_rotate = chassis ? chassis->Get<Rotater>() : nullptr;
    if (m_rotate) m_rotate->SetRotateSpeed(m_rotate->BaseSpeed() * Random().Range(0.85f, 1.5f));
}

// The near plane is changed only on showing; hiding the wheel leaves it at 2.
void Turntable::SetActive(bool active) {
    constexpr float kNearClip = 2;
    Object().SetActive(active);
    // The virtual camera passes its lens on to the real one, whose near plane it leaves alone.
    if (Camera* camera = CameraMgr::Instance().MainCamera.Get(); active && camera) camera->nearClip = kNearClip;
}

void Turntable::StopRotate() {
    if (m_rotate) m_rotate->Stop();
}

// The flash depends on the particles: if none are found, even among inactive children, the error
// is logged and the flash stays as it was.
void TurntableFan::Play() {
    ParticleSystem* particles = m_damuzhiGo ? m_damuzhiGo->GetInChildren<ParticleSystem>(Inactive::Include) : nullptr;
    if (!particles) {
        GameLog::Error("particleSystem == null!!!");
        return;
    }
    particles->Play();
    if (m_FlashGo) m_FlashGo->SetActive(true);
}

void TextureMove::OnCreate() {
    if (auto* renderer = Object().Get<Renderer>()) m_material = renderer->SharedMaterial();
}

void TextureMove::Update(float dt) {
    m_offset += m_moveSpeed * dt;
    // The offset is written to the shared material taken in OnCreate, and only along the first
    // axis.
    if (m_material) m_material->SetTextureOffset(m_texName, {m_offset, 0});
}

// Both shifts are relative to where the building stands, so each further entry moves it again. The
// ball applies PositionAdd, by default 230 down and 550 forward, while the turntable only lowers
// the building by 60.
void BuildingEndPoint::OnTriggerEnter(Collider& other) {
    if (!m_parentBulding) return;
    if (other.Tag() == "Player") {
        m_parentBulding->SetLocalPosition(m_parentBulding->LocalPosition() + PositionAdd);
    } else if (other.Tag() == "Turntable") {
        m_parentBulding->SetLocalPosition(m_parentBulding->LocalPosition() - kUp * 60.0f);
    }
}

}  // namespace game::ball
