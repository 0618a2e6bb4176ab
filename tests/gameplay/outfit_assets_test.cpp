/*
 * Checks that each clothes, hair and board row of the built-in tables has its art: a hidden piece
 * on the rider, a pick-up model and a store icon. The row's node name links them, as both the
 * piece and the root of the model must carry it.
 */
#include <gtest/gtest.h>

#include "engine/core/resources.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/scene/template.hpp"
#include "framework/tables/model_data.hpp"
#include "framework/tables/outfit_data.hpp"
#include "support/engine.hpp"
#include "support/tables.hpp"

namespace game {
namespace {

// A failed ASSERT leaves only this helper, so the remaining rows are still checked, and the trace
// names the row at fault.
void ExpectArtFor(const OutfitData& row, SceneObject& rider) {
    SCOPED_TRACE(row.Node);
    int pieces = 0;
    // Several objects may share the node's name. Each must start hidden, or the rider would show
    // an outfit that was not chosen.
    rider.Walk([&](SceneObject& object) {
        if (object.Name() != row.Node) return;
        ++pieces;
        EXPECT_FALSE(object.ActiveSelf());
    });
    EXPECT_GT(pieces, 0);

    const auto model = ModelDataManager::Instance().GetItem(row.Model);
    ASSERT_TRUE(model);
    EXPECT_EQ(Template::Require(model->path).Instantiate().Name(), row.Node);

    const auto icon = Bitmap::Decode(Resources::Read("Sprites/Store/" + row.icon).value_or(""));
    ASSERT_TRUE(icon);
    // A clear corner and a solid centre show that the icon is a cut-out with a picture in it.
    EXPECT_EQ(icon->At(0, 0).a, 0);
    EXPECT_EQ(icon->At(icon->width / 2, icon->height / 2).a, 1);
}

TEST(GameplayOutfits, EveryRowIsOnTheRiderAndHasAPickUpAndAnIcon) {
    support::UseBuiltInTables();
    SceneObject& rider = Template::Require("GamePrefab/Player/Rider").Instantiate();

    for (const auto& row : ActorClothDataManager::Instance().SkinDatas()) ExpectArtFor(*row, rider);
    for (const auto& row : ActorHairDataManager::Instance().OriginHairDatas()) ExpectArtFor(*row, rider);
    for (const auto& row : ActorSurferDataManager::Instance().SurferDatas()) ExpectArtFor(*row, rider);
}

}  // namespace
}  // namespace game
