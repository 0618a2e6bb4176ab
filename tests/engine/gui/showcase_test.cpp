/*
 * Loads a scene from fixture data, taps and drags its controls, then checks that named objects
 * contribute visible pixels by capturing the display with and without them.
 */
#include <cstdlib>

#include "engine/gui/grid_layout.hpp"
#include "engine/gui/scroll_rect.hpp"
#include "engine/render/display.hpp"
#include "engine/scene/scene.hpp"
#include "gui_support.hpp"

namespace engine {
namespace {

using namespace support;

// Expects an active object, because it is left active afterwards. No frame is run between the two
// captures, so the difference comes from hiding the object.
int PixelsChangedBy(SceneObject& object) {
    const Bitmap with = Display::Capture();
    object.SetActive(false);
    const Bitmap without = Display::Capture();
    object.SetActive(true);
    int changed = 0;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) changed += with.At(x, y) != without.At(x, y);
    }
    return changed;
}

/// Set SHOWCASE_PICTURE to a file's name to look at it.
TEST(GuiShowcase, ASceneOfDataAloneIsDrawnTappedAndDragged) {
    UseFixtures("showcase");
    Scene::LoadAdditive("Showcase");
    RunSeconds(0.5);

    Tap(Gui::ScreenArea(*FindObject("Light"))->Centre());
    EXPECT_TRUE(FindObject("Lit"));

    const Vec2 list = Gui::ScreenArea(*FindObject("Songs"))->Centre();
    Drag(list, list + Vec2(0, 60), 0.5);
    // The tolerance of 20 leaves room for the content to stop somewhat short of the finger's 60 or
    // coast past it.
    EXPECT_NEAR(FindObject("Songs")->Require<ScrollRect>().Content()->AnchoredPosition().y, 60, 20);

    if (const char* file = std::getenv("SHOWCASE_PICTURE")) Display::Capture().SavePng(file);
    // Or else hiding one text would move the others.
    FindObject("Scripts")->Require<GridLayout>().SetEnabled(false);
    for (const char* name : {"Sparks", "Rings", "Ball", "Sign", "Latin", "Cyrillic", "Arabic", "Chinese"}) {
        EXPECT_GT(PixelsChangedBy(*FindObject(name)), 200) << name;
    }
}

}  // namespace
}  // namespace engine
