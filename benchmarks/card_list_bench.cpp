/*
 * Checks that the cost of scrolling a card list hardly depends on its length, by comparing 10,000
 * rows with 20. One list object is filled and swung for each length in turn, and the budget
 * applies to the ratio of the two costs.
 */
#include <ctime>

#include "budget.hpp"
#include "engine/core/resources.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/template.hpp"
#include "framework/tables/song_data.hpp"
#include "ui/lists/scroll_view_expand.hpp"
#include "ui/root/ui_root.hpp"

namespace game {
namespace {

constexpr int kFrames = 600;

class BenchCard final : public UIScrollViewItem {
    std::string PrefabName() const override { return "UI/Parts/Row"; }
    void OnSetTableItem() override { SetText("Text", TableItem()->Key()); }
};

REGISTER_COMPONENT(BenchCard);

/// Processor microseconds to a frame, while the list swings over six rows in its middle.
double ScrollingFrameCost(CardList& list, int rowCount) {
    Rows<SongData> songs;
    for (int i = 0; i < rowCount; ++i) songs.emplace_back(std::make_shared<SongData>())->SongId = i;
    // The name must match the class registered above, as the list is given its card type as a
    // string.
    list.CreateScrollItems({"BenchCard", songs});
    Frame::Step(1.0 / 60);

    // Half of the scroll range, read after a frame has been stepped with the new rows in place.
    const float middle = (list.Content().Height() - list.Rts().Height()) / 2;
    const std::clock_t start = std::clock();
    for (int frame = 0; frame < kFrames; ++frame) {
        // The sine repeats about every 31 frames and moves the content by up to 460 either way.
        list.Content().SetAnchoredY(middle + 460 * std::sin(frame * 0.2f));
        Frame::Step(1.0 / 60);
    }
    return 1e6 * (std::clock() - start) / CLOCKS_PER_SEC / kFrames;
}

void ScrollingTenThousandRowsAgainstTwenty(benchmark::State& state) {
    Resources::AddBuiltInRoots();
    const Template source = Template::Parse("{use: UI/Parts/ScrollList, Rect: {height: 1200}, ScrollViewExpand: }");
    SceneObject& object = source.Instantiate(&UIRoot::Instance().SafeLayer(ECanvasLayer::Main));

    double few = 0;
    double many = 0;
    for (auto _ : state) {
        few += ScrollingFrameCost(object.Require<CardList>(), 20);
        many += ScrollingFrameCost(object.Require<CardList>(), 10'000);
    }
    state.counters["us/frame"] = many / state.iterations();
    ReportBudget(state, many / few, 1.25, "times");
    // The list hangs under the shared UI root, so without this each further run would step the
    // earlier lists too.
    DestroyNow(&object);
}

BENCHMARK(ScrollingTenThousandRowsAgainstTwenty)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
