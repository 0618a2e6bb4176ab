#pragma once

#include <gtest/gtest.h>

#include "gameplay/run/game_manager.hpp"
#include "legacy_modes/ball_runner/road_manager.hpp"
#include "legacy_modes/ball_runner/road_pieces.hpp"
#include "support/engine.hpp"
#include "support/tables.hpp"

namespace game::ball {

/// A chart in the ball runner's layout, from lines that give as many of these cells as they need.
inline std::string BallChart(const std::string& lines) {
    return support::TableText("Type¦Path¦StartTime¦EndTime¦Line1¦Line2¦Line3¦Line0¦Action\n" + lines);
}

/// The current song at a tempo of the test's choosing, and a level built from a chart.
class BallFixture : public testing::Test {
protected:
    void SetTempo(float bpm) {
        GameManager& game = GameManager::Instance();
        game.CurrentSongData()->BPM = bpm;
        game.Bpm = bpm;
        game.CurrentBpm = bpm / 60000;
    }

    void Build(const std::string& lines, float bpm = 120) {
        SetTempo(bpm);
        RoadManager::Instance().GeneratorByNote(MakeTextAsset(BallChart(lines)));
    }

    static IRoad& Road(size_t index) { return *RoadManager::Instance().Roads.at(index); }

    /// The objects that this road placed from a template of that name.
    static std::vector<SceneObject*> Placed(const IRoad& road, std::string_view name) {
        std::vector<SceneObject*> found;
        for (const Handle<SceneObject>& object : road.ObstacleList) {
            if (object && object->Name() == name) found.push_back(object.Get());
        }
        return found;
    }
};

}  // namespace game::ball
