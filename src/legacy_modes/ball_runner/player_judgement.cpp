/*
 * Keeps one expected note at a time and compares it with the run clock. A touch or a miss moves on
 * to the next note through Advance, and a touch also rests the miss check until about the time of
 * that next note. With auto run on, each newly expected note allows one sideways move to its lane.
 * The physics step calls the checks after it has advanced the clock, and the same step retires
 * obstacles that have been passed.
 */
#include "legacy_modes/ball_runner/player.hpp"

#include "gameplay/run/run_hud.hpp"
#include "legacy_modes/ball_runner/ball_units.hpp"
#include "legacy_modes/ball_runner/obstacles.hpp"
#include "legacy_modes/ball_runner/player_mgr.hpp"
#include "legacy_modes/ball_runner/road_manager.hpp"
#include "legacy_modes/ball_runner/wood.hpp"

// The judgement of the sound points that the ball rolls over, and the steering that takes it to them by itself.
namespace game::ball {
namespace {

constexpr float kObstacleRetireAfter = 0.5f;
constexpr int kMissWoodPenalty = 8;

}  // namespace

void Player::SetCurrentNeedHitSoundPointRingData(std::optional<SoundPointNode> node) {
    m_currentNeedHitSoundPointRingData = node;
    if (node) m_currentNeedHitSoundPointRingDataStartTime = StartSeconds(***node);
    m_canAutoMove = true;
}

// After the last note the expectation is emptied, which ends both the miss check and the steering.
void Player::Advance(SoundPointNode passed) {
    auto& list = RoadManager::Instance().SoundPointRingDataLink;
    auto next = std::next(passed);
    m_canAutoMove = true;
    if (next == list.end()) {
        m_currentNeedHitSoundPointRingData.reset();
        return;
    }
    m_currentNeedHitSoundPointRingData = next;
    m_currentNeedHitSoundPointRingDataStartTime = StartSeconds(**next);
}

void Player::OnHitSoundPoint(const RingData& touched) {
    if (!m_currentNeedHitSoundPointRingData) return;
    const SoundPointNode expected = *m_currentNeedHitSoundPointRingData;
    const int hitTime = RingDataManager::GetStartTime(touched);
    const int expectedTime = RingDataManager::GetStartTime(**expected);
    m_hitSoundPoint = true;
    // Notes are matched by start time, not by identity. A touch of some other note does not
    // advance; the gap computed below is then 0, and the rest ends at the next check.
    if (hitTime == expectedTime) Advance(expected);
    ResetJudgementAfter(expectedTime);
}

/// After a hit, the judgement rests for as long as the gap from the note just passed to the next one.
void Player::ResetJudgementAfter(int passedMs) {
    if (m_currentNeedHitSoundPointRingData) {
        // With a note at 4000 ms passed and the next at 4600 ms, the rest is 0.6 s. After the last
        // note the old value stays.
        m_resetHitSoundPointTime =
            static_cast<float>(RingDataManager::GetStartTime(***m_currentNeedHitSoundPointRingData) - passedMs) / 1000;
    }
    m_hitSoundPointTime = 0;
}

void Player::CheckMissSoundPoint(float dt) {
    if (m_hitSoundPoint) {
        m_hitSoundPointTime += dt;
        if (m_hitSoundPointTime >= m_resetHitSoundPointTime) {
            m_hitSoundPointTime = 0;
            m_hitSoundPoint = false;
        }
        return;
    }
    if (!m_currentNeedHitSoundPointRingData) return;
    // A note at 4.6 s counts as missed once the clock reaches 4.7 s.
    if (m_passTime - m_currentNeedHitSoundPointRingDataStartTime < m_errorOffsetTime) return;
    RunHud::Get().PlayAttackTypeAnim(AttackType::Miss, 0);
    const SoundPointNode missed = *m_currentNeedHitSoundPointRingData;
    const int missedTime = RingDataManager::GetStartTime(**missed);
    Advance(missed);
    ResetJudgementAfter(missedTime);
    if (Wood* wood = PlayerMgr::Instance().Wood.Get()) wood->AddHp(kMissWoodPenalty);
}

void Player::CheckObstacle() {
    auto& obstacles = RoadManager::Instance().ObstacleLink;
    if (obstacles.empty()) return;
    const ObsBlock* block = obstacles.front().Get();
    // Only the front is examined, and at most one entry goes per step. An obstacle that starts at
    // 10 s is hidden after 10.5 s; one that is gone or has no row is removed at once.
    if (block && block->GetRingData() && m_passTime - StartSeconds(*block->GetRingData()) <= kObstacleRetireAfter)
        return;
    if (block) block->Object().SetActive(false);
    obstacles.pop_front();
}

void Player::AutoRun() {
    if (!m_isAutoRun || !m_currentNeedHitSoundPointRingData || !m_canAutoMove) return;
    if (m_passTime >= m_currentNeedHitSoundPointRingDataStartTime) return;
    const RingData& row = ***m_currentNeedHitSoundPointRingData;
    // Spent even if the row has no sound point in a lane, so each note is planned for once, until
    // Advance sets it again.
    m_canAutoMove = false;
    const int sound = Code(ObstacleType::SoundPoint);
    const int target = row.Line1 == sound ? 0 : row.Line2 == sound ? 1 : row.Line3 == sound ? 2 : -1;
    if (target < 0) return;
    const int lanes = target - static_cast<int>(m_inRoadType);
    m_inRoadType = static_cast<InRoadType>(target);
    if (lanes != 0) AutoRunTween(kRight * static_cast<float>(lanes));
}

void Player::AutoRunTween(Vec3 direction) {
    m_autoRunWait.RenewLife();
    Start(AutoRunMove(direction));
}

Routine Player::AutoRunMove(Vec3 direction) {
    const Lifetime life = m_autoRunWait.Life();
    for (float covered = 0; life.Alive();) {
        const float step = m_autoRunSpeed * static_cast<float>(Time::Delta());
        Object().Translate(direction * step);
        // Counts fractions of the whole move, so one lane or two take the same 1/6 s at speed 6.
        // With steps of 0.12 the ninth reaches 1.08, and the extra 0.08 is taken back.
        covered += step;
        if (covered >= 1) {
            Object().Translate(-direction * (covered - 1));
            break;
        }
        co_await NextFrame{};
    }
}

}  // namespace game::ball
