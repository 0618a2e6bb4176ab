#pragma once

#include "engine/storage/file_system.hpp"
#include "gameplay/items/obj_item_manager.hpp"
#include "gameplay/road/road_manager.hpp"
#include "run_fixture.hpp"
#include "support/tables.hpp"

namespace game {

/// A chart whose lines give as many as they need of these cells.
inline std::string ChartText(const std::string& lines) {
    return support::TableText("StartTime¦Type¦StartEnd¦High¦Line1¦Line2¦Line3¦TSLine¦Move¦MoveScope¦Star\n" + lines);
}

/// The whole game, on a chart that the test writes.
class LevelFixture : public RunFixture {
protected:
    /// Runs up to the guide, over the finished level.
    void Load(const std::string& lines, double framesPerSecond = 60) {
        const std::string folder = support::TemporaryFolder();
        ASSERT_TRUE(WriteFileAtomically(folder + "/Notes/nowhere.txt", ChartText(lines)));
        assetFolders.push_back(folder);
        LaunchFixture(kNoChart, framesPerSecond);
        driver->Play("until GuideWnd\ngone StartUpWnd");
    }

    void Reload() {
        Manager().InitCurrentSongData(Manager().CurrentSongData());
        driver->Play("until DownloadWnd\ngone DownloadWnd");
    }

    /// Moves the rider across the road within one step, as the fastest finger would.
    static void Steer(float x) { Player().Object().SetPosition({x, RiderAt().y, RiderAt().z}); }

    static Vec3 RiderAt() { return Player().Object().Position(); }

    template <class Kind = RoadObj>
    static Kind& Piece(size_t index) {
        return dynamic_cast<Kind&>(*QV::RoadManager::Instance().AllRoadList.at(index));
    }

    template <class Kind = ObjItem>
    static Kind& Item(size_t index) {
        return dynamic_cast<Kind&>(*ObjItemManager::Instance().AllItemList.at(index));
    }
};

inline testing::AssertionResult IsAt(const SceneObject& object, Vec3 expected, float tolerance = 0.001f) {
    const Vec3 actual = object.Position();
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << object.Path() << " is at " << actual.x << ", " << actual.y << ", "
                                       << actual.z;
}

}  // namespace game
