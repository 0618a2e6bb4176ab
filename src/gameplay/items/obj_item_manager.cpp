/*
 * Walks the chart rows and makes an item for each filled lane cell, then derives the score rate
 * from their total worth. GeneratorByNote drives the work over several frames: it fills the outfit
 * decks, reads the lane distance, clears the previous items, then runs FillRow on each row, which
 * goes through GenOneItem to ObjItem::Create. GenerateComplete turns true only at the end, so it
 * tells a finished level from a failed one. The outfit pick-ups draw from the decks and look up
 * their predecessor in ColorItemList.
 */
#include "gameplay/items/obj_item_manager.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/message_bus.hpp"
#include "framework/game_log.hpp"
#include "framework/message_types.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/numbers.hpp"
#include "framework/tables/global_data.hpp"
#include "framework/tables/outfit_data.hpp"
#include "gameplay/player/current_player.hpp"
#include "gameplay/road/road_manager.hpp"
#include "gameplay/run/game_controller.hpp"
#include "gameplay/run/game_manager.hpp"

namespace game {
namespace {

constexpr int kMovingBoardItem = 2003;

// With outfits 1, 2 and 3 and 2 worn, the deck is 1 and 3.
template <class Outfit>
std::vector<int> DeckWithout(const Rows<Outfit>& outfits, int wornId) {
    std::vector<int> deck;
    for (const auto& outfit : outfits) {
        if (outfit->Id != wornId) deck.push_back(outfit->Id);
    }
    return deck;
}

int DrawFrom(std::vector<int>& deck, std::string_view name) {
    if (deck.empty()) {
        GameLog::Error("{0} 失败", name);
        return 1;
    }
    const auto card = deck.begin() + Random().Range(0, static_cast<int>(deck.size()));
    const int id = *card;
    // Removing the drawn id keeps the deck from dealing it twice before initRandom refills it.
    deck.erase(card);
    return id;
}

/// The lane on which the row's moving board starts, if it has one. The cell counts lanes from 1.
std::optional<int> MovingBoardLane(const QVNoteData& row) {
    auto parts = Split(row.TSLine, ",");
    // Pads a short or empty cell so that both indexes below exist.
    parts.resize(2);
    if (parts[0] != std::to_string(kMovingBoardItem)) return std::nullopt;
    // A cell that begins 2003,1 gives lane -1, and 2003,3 gives lane 1.
    if (const auto number = TryParseInt(parts[1])) return *number - 2;
    GameLog::Error("The chart's moving board at {0} ms is left out: it has no lane", row.StartTime);
    return std::nullopt;
}

}  // namespace

void ObjItemManager::Init() {
    MessageBus::AddListener(EMessageType::InitRandom, *this, [this](const std::any&) { initRandom(); });
}

Routine ObjItemManager::GeneratorByNote() {
    GenerateComplete = false;
    // Decks and lane distance come before the items, whose Init draws from the one and multiplies
    // by the other.
    initRandom();
    RoadOffset = GlobalDataManager::Instance().GetFloat("RoadOffset", 1);
    Clear();
    co_await NextFrame{};
    if (QV::RoadManager::Instance().RingDatas.empty()) {
        GameLog::Error("There are no chart rows to place items on");
        co_return;
    }

    TotalLoveValue = 0;
    soundItemGoParent = &SceneObject::Create("soundItemGoParent");
    m_allPlaced = true;
    // The loop goes on past an item that fails, so the log names each bad one before the level is
    // given up.
    for (const auto& row : QV::RoadManager::Instance().RingDatas) FillRow(row);
    if (!m_allPlaced) {
        GameLog::Error("The level cannot be built: the chart names an item that cannot be made");
        co_return;
    }
    SetLoveRate();
    co_await NextFrame{};

    // Items are positioned in the local space of this parent, so one move shifts them all
    // together.
    soundItemGoParent->SetPosition(kForward * QV::RoadManager::Shift());
    GenerateComplete = true;
}

void ObjItemManager::Clear() {
    Destroy(std::exchange(soundItemGoParent, nullptr));
    AllItemList.clear();
    ColorItemList.clear();
}

void ObjItemManager::FillRow(const std::shared_ptr<QVNoteData>& row) {
    const auto place = [&](int itemId, int lane) -> SceneObject* {
        const ObjItem* item = itemId != 0 ? GenOneItem(row, itemId, lane) : nullptr;
        // An id of 0 is an empty cell, not a failure.
        if (itemId != 0 && !item) m_allPlaced = false;
        return item ? &item->Object() : nullptr;
    };
    row->objLine1 = place(row->Line1, -1);
    row->objLine2 = place(row->Line2, 0);
    row->objLine3 = place(row->Line3, 1);
    if (const auto lane = MovingBoardLane(*row)) row->objTSLine = place(kMovingBoardItem, *lane);
    if (row->Star == 1) GameManager::Instance().AddStarValue(row->StartTime / GameController::Instance().SongEndTime);
}

ObjItem* ObjItemManager::GenOneItem(const std::shared_ptr<QVNoteData>& row, int itemId, int lane) {
    ObjItem* item = ObjItem::Create(row, itemId, lane, soundItemGoParent);
    if (!item) return nullptr;
    if (lane == 0 && item->itemData->isLeftRightPos == 1) {
        GameLog::Error("item is dont at midel : {0} nodeData time {1}", itemId, row->StartTime);
    }
    // Obstacles with a negative worth do not lower the total: 5, -3 and 2 add up to 7.
    TotalLoveValue += std::max(item->itemData->ItemNum, 0);
    AllItemList.emplace_back(item);
    return item;
}

void ObjItemManager::SetLoveRate() const {
    const int loveMax = GameManager::Instance().CurrentSongData()->LoveMax;
    GameLog::Error("TotalLoveValue{0}", TotalLoveValue);
    GameLog::Error("GameManager.Instance.CurrentSongData.LoveMax{0}", loveMax);
    // The total is a float, so the division keeps its fraction: LoveMax 100 over a total of 40
    // gives 2.5. A total of 0 gives rate 0 instead of a division by zero.
    CurrentPlayer().LoveRate = TotalLoveValue > 0 ? loveMax / TotalLoveValue : 0;
}

void ObjItemManager::initRandom() {
    randomHairList = DeckWithout(ActorHairDataManager::Instance().GetAllItem(), MyDataManager::PlayerHairID.Get());
    randomBodyList = DeckWithout(ActorClothDataManager::Instance().GetAllItem(), MyDataManager::PlayerSkinID.Get());
    randomSurferList =
        DeckWithout(ActorSurferDataManager::Instance().GetAllItem(), MyDataManager::PlayerSurferID.Get());
}

int ObjItemManager::GetHairRandom() { return DrawFrom(randomHairList, "GetHairRandom"); }
int ObjItemManager::GetBodyRandom() { return DrawFrom(randomBodyList, "GetBodyRandom"); }
int ObjItemManager::GetSurferRandom() { return DrawFrom(randomSurferList, "GetSurferRandom"); }

ObjItem* ObjItemManager::GetPreColorItem(const ObjItem& item) const {
    // Entries stand in order of registration. The first has no predecessor, and an item that was
    // never added is not found; both give null.
    const auto entry = std::ranges::find(ColorItemList, &item, &Handle<ObjItem>::Get);
    return entry == ColorItemList.begin() || entry == ColorItemList.end() ? nullptr : std::prev(entry)->Get();
}

}  // namespace game
