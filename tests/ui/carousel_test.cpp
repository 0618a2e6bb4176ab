/*
 * Tests the endless row of actor cards: snapping, wrapping round, reuse of cards and the reports
 * of what was chosen. The fixture fills the carousel and notes the key of each row it reports,
 * while the tests find cards by hit-testing the screen at a height of 960. With the strip at x,
 * row n has its centre at x + 230 * n, which is where the expected positions come from.
 */
#include "engine/gui/text.hpp"
#include "framework/tables/actor_data.hpp"
#include "ui/lists/scroll_view_auto_centered.hpp"
#include "ui_fixture.hpp"

namespace game {
namespace {

/// Cards are 230 apart, and the first starts out on the screen's left edge.
class UiCarousel : public UiFixture {
protected:
    static Rows<ITableItem> Actors(int count) {
        Rows<ITableItem> actors;
        for (int id = 0; id < count; ++id) {
            const auto actor = std::make_shared<ActorData>();
            actor->Id = id;
            // Gives each row its own text: row 19 reads "+ 95%".
            actor->DiamondAddPercent = 5 * id;
            actors.push_back(actor);
        }
        return actors;
    }

    void Fill(int count) {
        carousel.CreateScrollItems(Actors(count), {owner, [this](const auto& row) { selected.push_back(row->Key()); }});
        support::RunFrames();
    }

    // A card must be at `x`, as the hit is not checked; use `RowAt` where there may be a gap.
    ActorItemCard& CardAt(float x) { return *Gui::HitAt({x, kMiddle.y})->GetInParents<ActorItemCard>(); }

    /// -1 where no card is.
    int RowAt(float x) {
        const SceneObject* hit = Gui::HitAt({x, kMiddle.y});
        const ActorItemCard* card = hit ? hit->GetInParents<ActorItemCard>() : nullptr;
        return card ? card->TableItem()->Key() : -1;
    }

    // Cards are moved round and given new rows in the frame that follows, so it has to run before
    // anything is looked up.
    void MoveTo(float x) {
        GuiRect::Of(carousel.Object().Require("Strip")).SetAnchoredX(x);
        support::RunFrames();
    }

    ScrollViewAutoCentered& carousel = Show(R"(
Rect: {height: 300}
ScrollRect: {content: Strip}
ScrollViewAutoCentered:
children: [{name: Strip, Rect: {anchor: stretch-left, width: 0}}]
)")
                                           .Require<ScrollViewAutoCentered>();
    std::vector<int> selected;
};

TEST_F(UiCarousel, SnapsToTheCardNearestTheMiddleAndWrapsRound) {
    Fill(20);
    // Row 19 comes before row 0, so the drag brings it to about 800 - 230 = 570, the centre
    // nearest to 540. Ten seconds keep the drag slow, so hardly any glide adds to it.
    support::Drag({100, 960}, {100 + 800, 960}, 10);
    support::RunSeconds(0.3);
    EXPECT_TRUE(selected.empty());

    support::RunSeconds(0.5);
    EXPECT_EQ(selected, std::vector{19});
    EXPECT_NEAR(CentreOf(CardAt(540).Object()).x, 540, 0.01);
    // The chosen card is 1.15 times as wide as the others: 220 * 1.15 = 253.
    EXPECT_NEAR(CardAt(540).rectTransform().Width(), 253, 0.01);
    EXPECT_EQ(CardAt(540).Part<Text>("DiamondTxt").GetText(), "+ 95%");
    EXPECT_EQ(CardAt(770).TableItem()->Key(), 0);
}

TEST_F(UiCarousel, TheRowsRepeatBothWaysAndAShortListKeepsItsRightEndFilledWhileMovingRight) {
    Fill(5);
    EXPECT_EQ(RowAt(1000), 4);
    // Row 0 comes again after row 4, at 5 * 230 - 230 = 920.
    MoveTo(-230);
    EXPECT_EQ(RowAt(920), 0);

    MoveTo(200);
    EXPECT_EQ(RowAt(40), 4);
    EXPECT_EQ(RowAt(660), 2);
    EXPECT_EQ(RowAt(1050), 4) << "the card dropped at the right end";

    Fill(20);
    const ActorItemCard& first = CardAt(50);
    MoveTo(-230);
    // The card that went out on the left is used again further right, at 13 * 230 = 2990 on the
    // strip.
    EXPECT_EQ(first.TableItem()->Key(), 13);
    EXPECT_EQ(first.rectTransform().AnchoredPosition().x, 13 * 230);
}

TEST_F(UiCarousel, TheChosenCardOfAListTooShortToReachTheMiddleStaysThere) {
    Fill(2);
    TapOn(CardAt(230).Object());
    support::RunSeconds(0.6);
    EXPECT_EQ(selected, std::vector{1});
    EXPECT_EQ(RowAt(540), 1);
    EXPECT_TRUE(CardAt(540).Part("CheckMark").ActiveSelf());
}

TEST_F(UiCarousel, AFillThatReportsItsChoicesLogsItsRowCount) {
    const support::LogCapture log;
    // This fill passes no callback, so its count is not logged.
    carousel.CreateScrollItems(Actors(3));
    EXPECT_FALSE(log.Contains("m_dataCount:3"));
    Fill(5);
    EXPECT_TRUE(log.Contains("m_dataCount:5"));
}

TEST_F(UiCarousel, GlidesToATappedOrNamedCard) {
    Fill(5);
    TapOn(CardAt(920).Object());
    support::RunSeconds(0.6);
    ActorItemCard& first = CardAt(540);
    EXPECT_TRUE(first.Part("CheckMark").ActiveSelf());

    // No row has the key 99, so this call must leave no entry in `selected`.
    carousel.SelectItem(99);
    carousel.SelectItem(0);
    support::RunSeconds(0.6);
    EXPECT_EQ(selected, (std::vector{4, 0}));
    EXPECT_FALSE(first.Part("CheckMark").ActiveSelf());
    EXPECT_EQ(first.rectTransform().Width(), 220);
    EXPECT_EQ(CardAt(540).TableItem()->Key(), 0);
}

}  // namespace
}  // namespace game
