#include <gtest/gtest.h>

#include <vector>

#include "engine/gui/skyline.hpp"

namespace engine {
namespace {

struct Size {
    int width = 0, height = 0;
};

/// Places them all and checks that each lies inside the square and on no other. Answers how many found room.
int PlaceAll(int side, const std::vector<Size>& sizes) {
    Skyline skyline(side);
    std::vector<int> owner(static_cast<size_t>(side) * side, -1);
    int placed = 0;
    for (int index = 0; index < static_cast<int>(sizes.size()); ++index) {
        const auto [width, height] = sizes[index];
        const auto spot = skyline.Place(width, height);
        if (!spot) continue;
        ++placed;
        EXPECT_TRUE(spot->left >= 0 && spot->top >= 0 && spot->left + width <= side && spot->top + height <= side);
        for (int y = spot->top; y < spot->top + height; ++y) {
            for (int x = spot->left; x < spot->left + width; ++x) {
                int& cell = owner[static_cast<size_t>(y) * side + x];
                EXPECT_EQ(cell, -1) << "rectangle " << index << " lies on " << cell;
                cell = index;
            }
        }
    }
    return placed;
}

TEST(GuiSkyline, SmallPicturesFillTheRoomBesideATallOne) {
    // A results screen: a sky behind it all, two large glows and a row of small icons and labels.
    std::vector<Size> sizes = {{544, 964}, {496, 496}, {454, 454}, {448, 142}, {484, 76}};
    for (int i = 0; i < 40; ++i) sizes.push_back({34 + i % 5 * 20, 34 + i % 3 * 40});
    EXPECT_EQ(PlaceAll(2048, sizes), sizes.size());

    // Four quarters of the square fill it exactly, and then nothing more fits.
    EXPECT_EQ(PlaceAll(64, {{32, 32}, {32, 32}, {32, 32}, {32, 32}, {1, 1}}), 4);
}

TEST(GuiSkyline, RefusesWhatCanNeverFit) {
    Skyline skyline(64);
    for (const Size size : {Size{65, 1}, Size{1, 65}, Size{0, 5}, Size{5, -1}})
        EXPECT_FALSE(skyline.Place(size.width, size.height)) << size.width << "x" << size.height;
    EXPECT_TRUE(skyline.Place(64, 64));
}

TEST(GuiSkyline, FillsAGapBetweenTallerNeighboursWithWhatFitsIt) {
    // Tall, short, tall: the gap takes a narrow rectangle, and a wide one must go above the tall ones.
    Skyline skyline(100);
    ASSERT_TRUE(skyline.Place(30, 80));
    ASSERT_TRUE(skyline.Place(30, 10));
    ASSERT_TRUE(skyline.Place(40, 80));
    const auto narrow = skyline.Place(30, 70);
    ASSERT_TRUE(narrow);
    EXPECT_EQ(narrow->left, 30);
    EXPECT_EQ(narrow->top, 10);
    const auto wide = skyline.Place(50, 10);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->top, 80);
}

}  // namespace
}  // namespace engine
