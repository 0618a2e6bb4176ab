/*
 * Steers the hair runner by the chart rows around the present moment. `Judge` sorts item codes
 * into lanes to seek, shun or ignore, `WantedDrag` looks for the first row that calls for a move,
 * and `Nearest` picks the lane in it. Nothing is kept between calls, so each one decides afresh
 * from where the runner is.
 */
#include <array>
#include <cmath>

#include "engine/core/text.hpp"
#include "framework/numbers.hpp"
#include "gameplay/run/game_controller.hpp"
#include "legacy_modes/hair_runner/hair_mode.hpp"
#include "legacy_modes/hair_runner/player_controller.hpp"
#include "legacy_modes/hair_runner/spawn_item_types.hpp"
#include "playtest/pilot.hpp"

namespace playtest {
namespace {

using namespace game;
using namespace game::hair;

// A row counts from 1400 ms before its start time until 120 ms after it.
constexpr float kLookAheadMs = 1400;
constexpr float kPassedMs = 120;

/// What a lane holds at a row, for a runner who wants hair and nothing that kills.
enum class Lane { Free, Hair, Deadly };

Lane Judge(EItemType code) {
    switch (code) {
        case EItemType::Hair:
        case EItemType::Magnet:
        case EItemType::DoubleHair: return Lane::Hair;
        case EItemType::Gear:
        case EItemType::Gear_Full:
        case EItemType::Hole: return Lane::Deadly;
        default: return Lane::Free;
    }
}

/// Runs the hair runner: it keeps clear of saws and holes, and goes for the nearest hair that it can reach.
class HairPilot final : public Pilot {
    std::optional<float> WantedDrag() override {
        const PlayerController* controller = PlayerController::Instance;
        const GameController* clock = GameController::Find();
        SceneObject* body = controller ? controller->GetControllerPlayer() : nullptr;
        if (!body || !clock) return std::nullopt;

        const double now = clock->GameTimer * 1000;
        const float x = body->LocalPosition().x;
        float target = x;
        bool chosen = false;
        for (const auto& row : controller->Notes()) {
            if (row->StartTime < now - kPassedMs) continue;
            // Stopping here relies on the rows being in order of start time.
            if (row->StartTime > now + kLookAheadMs) break;
            // Lanes start out as `Free`, so a row with fewer than five cells leaves the rest free.
            // Cells past the fifth are ignored, and one that is no number is judged as code 0.
            std::array<Lane, 5> lanes{};
            const auto cells = Split(row->Line, ",");
            for (size_t slot = 0; slot < lanes.size() && slot < cells.size(); ++slot) {
                lanes[slot] = Judge(static_cast<EItemType>(TryParseInt(cells[slot]).value_or(0)));
            }
            // Slots 0 to 4 stand for x from -2 to 2: an x of -0.8 rounds to -1, which is slot 1.
            // The index holds for an x that rounds into that range.
            const int here = static_cast<int>(std::lround(target)) + 2;
            // Leaving a deadly lane comes before collecting hair.
            if (lanes[static_cast<size_t>(here)] == Lane::Deadly) {
                target = static_cast<float>(Nearest(lanes, here, Lane::Free) - 2);
                chosen = true;
            } else if (!chosen) {
                // The loop only finds out whether the row has any hair; `Nearest` then picks
                // which.
                for (int slot = 0; slot < 5; ++slot) {
                    if (lanes[static_cast<size_t>(slot)] == Lane::Hair) {
                        target = static_cast<float>(Nearest(lanes, here, Lane::Hair) - 2);
                        chosen = true;
                        break;
                    }
                }
            }
            if (chosen) break;
        }
        // Zero if no row in the window called for a move.
        return (target - x) / HairMode::kUnitsPerScreen;
    }

    /// The lane nearest `from` that holds that, or else any lane that does not kill.
    static int Nearest(const std::array<Lane, 5>& lanes, int from, Lane wanted) {
        // Tries the wanted kind at every distance before it falls back on another. At equal
        // distance the left lane wins: from slot 2, with hair in 1 and 3, it returns 1. If all
        // five are deadly, the runner stays.
        for (const Lane kind : {wanted, Lane::Free, Lane::Hair}) {
            for (int step = 0; step < 5; ++step) {
                for (const int slot : {from - step, from + step}) {
                    if (slot >= 0 && slot < 5 && lanes[static_cast<size_t>(slot)] == kind) return slot;
                }
            }
        }
        return from;
    }
};

const bool kRegistered = RegisterAgent<HairPilot>();

}  // namespace
}  // namespace playtest
