#include <gtest/gtest.h>

#include <fmt/core.h>

#include <vector>

#include "engine/gui/atlas.hpp"
#include "engine/render/bitmap.hpp"

namespace engine {
namespace {

SpritePtr Square(int side) {
    return Sprite::Decode(fmt::format(R"(<svg width="{0}" height="{0}" viewBox="0 0 {0} {0}"><rect width="{0}" )"
                                      R"(height="{0}" fill="#F00"/></svg>)",
                                      side));
}

/// Four squares of 100 fill an atlas of 256 with their borders, beside its white; a fifth has no room.
std::vector<SpritePtr> FiveSquares() {
    std::vector<SpritePtr> squares;
    for (int i = 0; i < 5; ++i) squares.push_back(Square(100));
    return squares;
}

TEST(GuiAtlas, AFullAtlasHandsWhatItLeftOutToTheNextWhichDrawsItNoMore) {
    const std::vector<SpritePtr> squares = FiveSquares();
    Atlas small(256);
    for (int i = 0; i < 4; ++i) EXPECT_GT(small.Find(*squares[i], 1, SpriteLook::Full).uv.width, 0) << i;
    EXPECT_FALSE(small.Overflowed());
    EXPECT_EQ(small.Find(*squares[4], 1, SpriteLook::Full).uv.width, 0);
    ASSERT_TRUE(small.Overflowed());

    Atlas::LeftOut leftOut = small.TakeLeftOut();
    ASSERT_EQ(leftOut.size(), 1u);
    EXPECT_EQ(leftOut.begin()->second.width, 100);
    // What the next atlas is handed stands in for the drawing, so a picture of another size shows it was taken.
    leftOut.begin()->second = Bitmap::Filled(50, 50, kWhite);
    Atlas large(512, std::move(leftOut));
    EXPECT_FLOAT_EQ(large.Find(*squares[4], 1, SpriteLook::Full).uv.width, 50.0f / 512);
    EXPECT_FLOAT_EQ(large.Find(*squares[3], 1, SpriteLook::Full).uv.width, 100.0f / 512);
    EXPECT_FALSE(large.Overflowed());
    EXPECT_TRUE(large.TakeLeftOut().empty());
}

TEST(GuiAtlas, AnEmptiedAtlasKeepsItsTextureAndTakesAFrameAfresh) {
    const std::vector<SpritePtr> squares = FiveSquares();
    Atlas atlas(256);
    const TextureRef texture = atlas.GetTexture();
    for (const SpritePtr& square : squares) atlas.Find(*square, 1, SpriteLook::Full);
    ASSERT_TRUE(atlas.Overflowed());

    atlas.Empty();
    EXPECT_FALSE(atlas.Overflowed());
    EXPECT_EQ(atlas.GetTexture(), texture);
    // Only the white is waiting to go up: what was put in before the emptying points nowhere.
    EXPECT_EQ(texture->TakeUpdates().size(), 1u);
    for (int i = 1; i < 5; ++i) EXPECT_GT(atlas.Find(*squares[i], 1, SpriteLook::Full).uv.width, 0) << i;
    EXPECT_FALSE(atlas.Overflowed());
    EXPECT_TRUE(atlas.TakeLeftOut().empty()) << "the one left out went in this time";
}

}  // namespace
}  // namespace engine
