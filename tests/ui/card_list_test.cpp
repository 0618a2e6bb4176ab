/*
 * Drives the song card lists with simulated drags, wheel turns and taps, and compares what they
 * show with the rows they were filled with. A probe card records its taps and its playing mark,
 * and the fixture builds a page of a header and a list whose component the test picks. `Shown`
 * reduces the cards to a map from distance to song id, so a blank, misplaced or wrong card turns
 * up as a plain mismatch. The expected numbers rest on rows 210 apart in a list 1200 high, so a
 * new card height or page margin changes them.
 */
#include <map>

#include "engine/core/random.hpp"
#include "engine/device/input.hpp"
#include "engine/device/screen.hpp"
#include "engine/gui/scroll_rect.hpp"
#include "framework/tables/song_data.hpp"
#include "ui/lists/scroll_view_expand.hpp"
#include "ui/windows/window.hpp"
#include "ui_fixture.hpp"

// Outside the game's namespace, so that its class name is the results window's without being that class.
namespace probe_results {

class SettlementWnd final : public game::Window<SettlementWnd> {
    std::string PrefabName() const override { return "ProbeA"; }
};

}  // namespace probe_results

namespace game {
namespace {

/// 200 high, so a row is 210.
class ProbeCard final : public UIScrollViewItem, public ISongCard {
public:
    std::string PrefabName() const override { return "ProbeCard"; }
    void SetPreviewPlaying(bool value) override { playing = value; }
    void SetHot() override {}

    bool playing = false;
    int taps = 0;

private:
    void Initialize() override {
        BindClick("Play", [this] { ++taps; });
    }
};

REGISTER_COMPONENT(ProbeCard);

// Ids run on from `firstId`: Songs(2, 7) gives 7 and 8, and Songs(0) gives no rows.
Rows<SongData> Songs(int count, int firstId = 0) {
    Rows<SongData> songs;
    for (int i = 0; i < count; ++i) songs.emplace_back(std::make_shared<SongData>())->SongId = firstId + i;
    return songs;
}

class UiCardList : public UiFixture {
protected:
    /// 1200 high, below a header of 300.
    CardList& MakeList(const std::string& component) {
        page = &Show(R"(
children:
  - {name: Header, Rect: {anchor: stretch-top, height: 300}}
  - {name: List, use: UI/Parts/ScrollList, Rect: {margin: [0, 300, 0, 420]}, )" +
                     component + "}");
        return page->Require("List").Require<CardList>();
    }

    /// The song id of each shown card, by its distance from the top of the content.
    std::map<int, int> Shown(const CardList& list) {
        // Cards lie at negative y below the content's top, hence the sign. Two cards in one place
        // would leave a single entry, so the map's size counts places filled.
        std::map<int, int> ids;
        for (ProbeCard* card : list.Content().Object().GetAllInChildren<ProbeCard>()) {
            ids[std::lround(-card->rectTransform().AnchoredPosition().y)] = card->TableItem()->Key();
        }
        return ids;
    }

    SceneObject* page = nullptr;
};

TEST_F(UiCardList, TenThousandRowsAreRightWhereverTheContentGoes) {
    CardList& list = MakeList("ScrollViewExpand: {}");
    list.CreateScrollItems({"ProbeCard", Songs(10'000)});
    EXPECT_EQ(list.Content().Height(), 2'100'000);
    EXPECT_EQ(Shown(list).size(), 9u);

    // The fixed seed repeats the same moves on every run.
    RandomSource random(7);
    int moves = 0;
    for (int round = 0; round < 150; ++round) {
        const float before = list.Content().AnchoredPosition().y;
        // A wheel turn goes to what is under the pointer, and the drag of the round before may
        // have left it elsewhere.
        Input::PostPointerMove(kMiddle);
        switch (round % 3) {
            // The first jump goes to the very end: 2,100,000 - 1200 = 2,098,800.
            case 0: list.Content().SetAnchoredY(round == 0 ? 2'098'800 : random.Range(0.0f, 2'090'000.0f)); break;
            case 1: support::Drag(kMiddle, kMiddle + Vec2{0, random.Range(-900.0f, 900.0f)}, 0.05); break;
            case 2: Input::PostWheel({0, random.Range(-30.0f, 30.0f)}); break;
        }
        // Each frame is checked, not just the last, as content that still glides must not show
        // gaps either.
        for (int frame = 0; frame < 8; ++frame) {
            support::RunFrames();
            const float top = list.Content().AnchoredPosition().y;
            const auto shown = Shown(list);
            // The division is cut to the first row partly in view: a top of 500 gives row 2, and
            // the last row checked is 8, at 1680. A top below zero, when the content is pulled
            // past its start, counts as row 0.
            for (int row = std::max(0.0f, top / 210); row * 210 < top + 1200 && row < 10'000; ++row) {
                ASSERT_TRUE(shown.contains(row * 210)) << "row " << row << " is blank in round " << round;
                ASSERT_EQ(shown.at(row * 210), row);
            }
        }
        // Ends the glide, so that the next round's movement is its own.
        list.Object().Require<ScrollRect>().StopMovement();
        moves += list.Content().AnchoredPosition().y != before;
    }
    // Without this, a list that never moved would pass the checks above.
    EXPECT_GT(moves, 140);
    EXPECT_LE(list.Content().Object().ChildCount(), 12);
}

TEST_F(UiCardList, ACardsButtonTakesTapsButNotDragsOrTheWheel) {
    CardList& list = MakeList("ScrollViewExpand: {}");
    list.CreateScrollItems({"ProbeCard", Songs(50)});
    auto& card = list.Content().Object().Child(3).Require<ProbeCard>();
    TapOn(card.Part("Play"));
    EXPECT_EQ(card.taps, 1);

    Input::PostPointerMove(CentreOf(card.Part("Play")));
    Input::PostWheel({0, -1});
    support::RunSeconds(1);
    const float wheeled = list.Content().AnchoredPosition().y;
    EXPECT_GT(wheeled, 100);

    // The wheel has moved the card, so the button's place is taken afresh.
    const Vec2 button = CentreOf(card.Part("Play"));
    support::Drag(button, button + Vec2{0, 200}, 1);
    EXPECT_GT(list.Content().AnchoredPosition().y, wheeled + 150);
    EXPECT_EQ(card.taps, 1);
}

// Unlike the list above, this one makes a card for each of its 30 rows at once, in view or not.
TEST_F(UiCardList, TheMixedListStacksItsRunsAndReplacesThemOnEachFill) {
    CardList& list = MakeList("ScrollViewExpand2: {}");
    list.CreateScrollItems({"ProbeCard", Songs(30)});
    EXPECT_EQ(Shown(list).size(), 30u);

    support::LogCapture log;
    // The empty run in the middle takes no room: the third run starts at 210, straight after the
    // single card of the first.
    list.CreateScrollItems({{"ProbeCard", Songs(1, -2)}, {"ProbeCard", Songs(0)}, {"ProbeCard", Songs(2, 7)}});
    support::RunFrames();
    EXPECT_EQ(Shown(list), (std::map<int, int>{{0, -2}, {210, 7}, {420, 8}}));
    EXPECT_EQ(list.Content().Height(), 630);

    list.CreateScrollItems({"NoSuchCard", Songs(2)});
    EXPECT_TRUE(log.Contains("NoSuchCard"));
}

TEST_F(UiCardList, OnlyOneSongIsMarkedAsPlaying) {
    CardList& list = MakeList("ScrollViewExpand: {}");
    const auto songs = Songs(40);
    list.CreateScrollItems({"ProbeCard", songs});
    list.CreateNoContentItems({"ProbeCard", Songs(1, 2)});
    // The no-content card takes one row from the view: 1200 - 210 = 990.
    EXPECT_EQ(list.Object().Require<ScrollRect>().Viewport().Height(), 990);

    // Row 35 is out of view, so its flag can only be cleared through the row, not through a card.
    songs[35]->IsPlay = true;
    list.SetAllCardNoPlay(*songs[1]);
    list.SetAllCardNoPlay(*songs[2]);
    list.SetNoContentItemPlayBtn(*songs[2]);
    EXPECT_FALSE(songs[35]->IsPlay);
    // The search starts at the page to take in the no-content card as well, whose song id is also
    // 2.
    for (ProbeCard* card : page->GetAllInChildren<ProbeCard>()) EXPECT_EQ(card->playing, card->TableItem()->Key() == 2);
}

TEST_F(UiCardList, DraggingUpCoversTheHeaderAsFarAsAllowed) {
    CardList& list = MakeList("ScrollViewExpand: {m_canMove: true, m_moveRts: Header, m_moveOffsetTop: 100}");
    list.CreateScrollItems({"ProbeCard", Songs(50)});
    const GuiRect& header = GuiRect::Of(page->Require("Header"));

    support::Drag(kMiddle, kMiddle + Vec2{0, 500}, 1);
    // The header is 300 high and 100 of it must stay, so the list grows by 200 and the header
    // rises by as much.
    EXPECT_NEAR(list.Rts().Height(), 1400, 0.01);
    EXPECT_NEAR(header.AnchoredPosition().y, 200, 0.01);

    list.DragContent(-50);
    EXPECT_NEAR(list.Rts().Height(), 1400, 0.01) << "the content is not at its top yet";

    // The drag is long enough to bring the content back to its top first, after which the rest of
    // it shrinks the list to its old height.
    support::Drag({540, 1500}, {540, 100}, 1);
    EXPECT_NEAR(list.Rts().Height(), 1200, 25);
}

TEST_F(UiCardList, OnATallScreenTheHeaderStaysPartlyInSight) {
    Screen::SetWindowSize(1080, 2340);
    support::RunFrames();
    CardList& list = MakeList("ScrollViewExpand: {m_canMove: true, m_moveRts: Header}");
    list.CreateScrollItems({"ProbeCard", Songs(50)});
    const float atRest = list.Rts().Height();

    support::Drag(kMiddle, kMiddle + Vec2{0, 500}, 1);
    // With no offset given, 180 of the header's 300 stays in sight here, so it moves by 120.
    EXPECT_NEAR(list.Rts().Height(), atRest + 300 - 180, 0.01);
    EXPECT_NEAR(GuiRect::Of(page->Require("Header")).AnchoredPosition().y, 120, 0.01);
}

TEST_F(UiCardList, ASongCardIsMoreCompactOnlyOnTheResultsScreen) {
    constexpr const char* kCard = R"(
SongCard: {SongImg: Cover, LockState: Lock, NeedMoveTF: [Name, Stars]}
children:
  - {name: Cover, scale: [0.5, 0.5, 1], Rect: {size: 100}}
  - {name: Name, Rect: {size: 100, at: [200, 40]}}
  - {name: Stars, Rect: {size: 100, at: [200, -40]}}
  - {name: Lock, Rect: {size: 50}}
)";
    const auto placeOf = [](const SceneObject& card, const char* part) {
        return GuiRect::Of(card.Require(part)).AnchoredPosition();
    };

    const SceneObject& inList = Show(kCard);
    EXPECT_EQ(inList.Require("Cover").LocalScale(), Vec3(1));
    EXPECT_EQ(placeOf(inList, "Name"), Vec2(200, 40));
    EXPECT_EQ(placeOf(inList, "Lock"), Vec2(0, 0));

    // The window has to be open before the second card is built. That card's name and stars then
    // stand 25 further left than the first one's.
    GlobalFunc::OpenWnd<probe_results::SettlementWnd>();
    const SceneObject& onResults = Show(kCard);
    EXPECT_EQ(onResults.Require("Cover").LocalScale(), Vec3(0.9f, 0.9f, 1));
    EXPECT_EQ(placeOf(onResults, "Name"), Vec2(175, 40));
    EXPECT_EQ(placeOf(onResults, "Stars"), Vec2(175, -40));
    EXPECT_EQ(placeOf(onResults, "Lock"), Vec2(-24, 22));
}

}  // namespace
}  // namespace game
