/*
 * Writes the live player's landings and deaths to the trace, each with the time of the music. It
 * has no event to listen to, so after every step it compares the game's state with what it kept
 * from the step before. The agent registers itself, so nothing here is called by name from
 * outside.
 */
#include "content/sound_manager.hpp"
#include "framework/tables/qv_note_data.hpp"
#include "gameplay/player/player_manager.hpp"
#include "gameplay/road/road_manager.hpp"
#include "playtest/driver.hpp"

namespace playtest {
namespace {

using namespace game;

double MusicMilliseconds() { return SoundManager::Instance().audioSource->Time() * 1000; }

/// Records the live runner's landings and deaths.
class RunWatcher final : public Agent {
    void AfterStep(Driver& driver) override {
        // Looking for hops goes over every piece of the road, which costs a long chart more than the game's own frame.
        if (!driver.trace.Wanted()) return;
        const QV::PlayerManager* players = QV::PlayerManager::Existing();
        const QV::Player* player = players ? players->CurrentPlayer.Get() : nullptr;
        // A new player starts as not dead, so its own death is recorded even if the last one died.
        if (player != m_player) m_wasDead = false;
        m_player = player;
        if (!player) return;

        WatchHops(driver.trace);
        // Only the change from alive to dead counts, or a death would be recorded again at every
        // step.
        if (player->isDead && !m_wasDead) {
            const std::string cause(EnumName(player->deadInfo->DeadType));
            driver.trace.Record("death", {{"cause", cause}, {"music_ms", MusicMilliseconds()}});
        }
        m_wasDead = player->isDead;
    }

    void WatchHops(Trace& trace) {
        const Vec3 place = m_player->Object().Position();
        // Takes the pieces that were jumping one step ago and leaves the list empty for the refill
        // below. A piece that jumped then and does not now is a landing, timed against the note of
        // the road after it.
        for (const RoadObj* left : std::exchange(m_hoppingFrom, {})) {
            if (!left || left->isJumping || !left->nextRoad || m_player->isDead) continue;
            trace.Record("landing", {{"note_ms", left->nextRoad->NoteData()->StartTime},
                                     {"music_ms", MusicMilliseconds()},
                                     {"x", place.x},
                                     {"y", place.y},
                                     {"z", place.z}});
        }
        for (const RoadObj* piece : QV::RoadManager::Instance().AllRoadList) {
            if (piece && piece->isJumping) m_hoppingFrom.emplace_back(piece);
        }
    }

    Handle<const QV::Player> m_player;
    std::vector<Handle<const RoadObj>> m_hoppingFrom;
    bool m_wasDead = false;
};

const bool kRegistered = RegisterAgent<RunWatcher>();

}  // namespace
}  // namespace playtest
