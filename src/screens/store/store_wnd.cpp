/*
 * Runs the outfit store: it lays out the cells, tries the selected item on the rider, and offers
 * one button to buy, earn or wear it. Switching tabs, tapping a cell and every unlock all end in
 * `SelectItemFunc`, which dresses the rider and redraws cells and buttons from the open tab and
 * the selected id. Trying on leaves the equipped id alone; only granting an item or pressing the
 * use button changes it. Opening hides the home window and turns input off, and closing brings
 * that window back and dresses the rider again.
 */
#include "screens/store/store_wnd.hpp"

#include <algorithm>

#include "content/sound_manager.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/scene/message_bus.hpp"
#include "framework/game_log.hpp"
#include "framework/message_types.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/tables/outfit_data.hpp"
#include "gameplay/cameras/camera_manager.hpp"
#include "gameplay/player/wardrobe.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/my_input_manager.hpp"
#include "gameplay/run/run_mode.hpp"
#include "screens/home/prepare_wnd.hpp"
#include "screens/rewards/get_diamond_wnd.hpp"
#include "screens/store/store_item.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/analytic_helper.hpp"
#include "ui/lists/navigation.hpp"
#include "ui/root/ui_root.hpp"

namespace game {
namespace {

constexpr int kColumns = 3;
constexpr int kCellsPerPage = 2 * kColumns;
constexpr float kCameraBlendSeconds = 0.5f;
constexpr char kChangeEffect[] = "1010";

int PageCount(EStoreType tab) {
    // Rounds up, so a page that is only partly filled still counts: 12 rows give 2 pages, and 13
    // give 3.
    return (static_cast<int>(OutfitKind::Of(tab).rows().size()) + kCellsPerPage - 1) / kCellsPerPage;
}

/// The grid is two long rows, while the table reads page by page.
int CellOfRow(int row, int pageCount) {
    const int page = row / kCellsPerPage;
    const int line = row % kCellsPerPage / kColumns;
    return (line * pageCount + page) * kColumns + row % kColumns;
}

void PlayClick() { SoundManager::Instance().PlaySound("button_click"); }

}  // namespace

void StoreWnd::OnOpen() {
    BindClick("CloseButton", [this] { Close(); });
    BindClick("DiamondButton", &StoreWnd::DiamondBtn);
    BindClick("ADSButton", &StoreWnd::AdsBtn);
    BindClick("UseButton", &StoreWnd::UseBtn);
    BindClick("GetDiamondBtn", &StoreWnd::GetDiamondReward);
    SetShown("GetDiamondBtn", false);

    UIRoot::ShowResourceBar(true);
    CameraManager::Instance().SwithCamera(ECamera::GameStore, true, kCameraBlendSeconds);
    MyInputManager::Instance().isInputEnable = false;
    MyDataManager::ShowShopRedPoint.Set(false);
    if (PrepareWnd* home = PrepareWnd::Find()) {
        home->Hide();
        home->HideShopRedPoint();
    }

    // The cells must exist before the first tab is opened, because switching tabs only fills and
    // hides them.
    CreteItem();
    SwitchTabFunc(EStoreType::Pose);
    AnalyticHelper::SetPageShow("store");
}

void StoreWnd::OnClose() {
    RenderSettings::Current().fog = true;
    CameraManager::Instance().SwithCamera(ECamera::GameStore, false, kCameraBlendSeconds);
    if (PrepareWnd* home = PrepareWnd::Find()) home->Show();
    DressRider();

    // The level's outfit pick-ups depend on what the rider wears.
    for (const char* message : {EMessageType::InitRandom, EMessageType::ChangeModel, EMessageType::ChangeSurfer}) {
        MessageBus::Send(message, false);
    }
}

void StoreWnd::CreteItem() {
    // All tabs share one set of cells, so it is sized for the longest table: 13, 6 and 4 rows need
    // 3 pages, which is 18 cells.
    const int pages =
        std::max({PageCount(EStoreType::Pose), PageCount(EStoreType::Hair), PageCount(EStoreType::Surfer)});
    SceneObject& original = Part("Content/Item");
    for (int i = 0; i < pages * kCellsPerPage; ++i) {
        SceneObject& cell = Clone(original, original.Parent());
        cell.SetName(std::to_string(i));
        _storeItemList.emplace_back(&cell.Require<StoreItem>());
    }
}

void StoreWnd::SwitchTabFunc(EStoreType tab) {
    auto& pager = Part<ScrollRectBase>("Scroll View");
    pager.SetPage(0, false);
    PlayClick();
    GameLog::Error("SwitchTab{}", EnumName(tab));

    // Set before anything below, since `Kind()` and `CreateItemInfo` read the open tab from it.
    eStoreType = tab;
    CreateItemInfo();
    pager.SetPageGrid(Part("Content"), PageCount(tab));
    Part<Navigation>("PageIndex").InitPoint(PageCount(tab));
    SelectItemFunc(m_picks.contains(tab) ? m_picks.at(tab) : Kind().equippedId.Get());
}

void StoreWnd::CreateItemInfo() {
    const std::vector<OutfitPtr> rows = Kind().rows();
    const int pages = PageCount(eStoreType);
    for (int i = 0; i < std::ssize(_storeItemList); ++i) {
        const bool used = i < pages * kCellsPerPage;
        _storeItemList[i]->Object().SetActive(used);
        // The index counts cells in the line above but table rows here. `CellOfRow` maps the used
        // range onto itself without repeats, so each used cell is filled once. Rows past the end
        // of the table clear their cell: with 13 rows, 5 of the 18 cells get null.
        if (used) _storeItemList[CellOfRow(i, pages)]->Show(i < std::ssize(rows) ? rows[i] : nullptr);
    }
}

void StoreWnd::Pick(int id) {
    m_picks[eStoreType] = id;
    SoundManager::Instance().PlaySound("change", 0.5f);
    SelectItemFunc(id);
    // Played for a tap only; switching tabs or unlocking goes straight to `SelectItemFunc` and
    // skips it.
    RunMode::Current().PlayEffect(kChangeEffect);
}

void StoreWnd::SelectItemFunc(int id) {
    GameLog::Error("Select Item{}", id);
    // Stored first, because the three steps below read it. Calling this again with the same id is
    // how the other methods redraw after an unlock or a change of outfit.
    _currentSelectedItemId = id;
    EnsureChange();
    RefreshCells();
    RefreshButtons();
}

void StoreWnd::EnsureChange() {
    if (Wardrobe* rider = RunMode::Current().Outfit()) (rider->*Kind().wear)(_currentSelectedItemId);
}

void StoreWnd::RefreshCells() {
    for (StoreItem* cell : _storeItemList) cell->Refresh(_currentSelectedItemId, Kind().equippedId.Get());
}

void StoreWnd::RefreshButtons() {
    const OutfitPtr row = Kind().Find(_currentSelectedItemId);
    // Being unlocked is tested first, because an owned item keeps its unlock type and would
    // otherwise be offered for sale again.
    if (row && row->IsUnLock()) {
        const bool equipped = row->Id == Kind().equippedId.Get();
        SwitchActiveBtn("UseButton");
        SetShown("UseButton/Use", !equipped);
        SetShown("UseButton/UsedButton", equipped);
    } else if (row && row->UnLockType() == EUnLockType::ADS) {
        SwitchActiveBtn("ADSButton");
    } else if (row && row->UnLockType() == EUnLockType::Diamond) {
        SwitchActiveBtn("DiamondButton");
        SetText("DiamondButton/Text", row->LockNum);
    } else {
        // There is no way to get it, and the last item's button would hand it over.
        SwitchActiveBtn("");
    }
}

void StoreWnd::SwitchActiveBtn(std::string_view button) {
    // Shows at most one of the three; an empty name equals none of them and hides them all.
    for (const char* name : {"DiamondButton", "ADSButton", "UseButton"}) SetShown(name, name == button);
}

void StoreWnd::DiamondBtn() {
    PlayClick();
    const OutfitPtr row = Kind().Find(_currentSelectedItemId);
    if (!row) return;
    // The callback is empty, so nothing buys the item later by itself: a player who was short has
    // to tap again.
    if (!GameManager::Instance().IsCanBuy(row->LockNum, {})) return GameLog::Debug("钻石不够, ");

    GameLog::Debug("钻石解锁");
    MyDataManager::DiamondCount.Add(-row->LockNum);
    Kind().Grant(*row);
    Kind().ReportUnlock(*row, "diamond");
    // The grant has also equipped the item, so selecting it again replaces the price button with
    // the worn state.
    SelectItemFunc(row->Id);
}

void StoreWnd::AdsBtn() {
    PlayClick();
    const OutfitPtr row = Kind().Find(_currentSelectedItemId);
    if (!row) return;
    // The grant may run after the window has closed, so it captures no window: the kind lives in a
    // static table, the row is shared, and the process owns the callback.
    const auto grant = [&kind = Kind(), row] { GrantForAd(kind, *row); };
    AdsManager::Instance().AddRewardedViewCallback({Owner::Process(), grant});
    AdsManager::Instance().TryShowRewardAds(Kind().adsType, PageType::store);
}

void StoreWnd::GrantForAd(const OutfitKind& kind, OutfitData& row) {
    kind.Grant(row);
    kind.ReportUnlock(row, "adv");

    // While the ad loaded, the player may have picked something else, or left.
    if (Wardrobe* rider = RunMode::Current().Outfit()) (rider->*kind.wear)(row.Id);
    // Puts the current pick back on if the reward has just replaced it on the rider, and updates
    // the badges and the button.
    if (StoreWnd* store = Find()) store->SelectItemFunc(store->_currentSelectedItemId);
}

void StoreWnd::UseBtn() {
    PlayClick();
    // No check for a lock is needed, as this button is shown only for an unlocked item.
    Kind().equippedId.Set(_currentSelectedItemId);
    SelectItemFunc(_currentSelectedItemId);
}

void StoreWnd::GetDiamondReward() {
    AdsManager::Instance().AddRewardedViewCallback({Owner::Process(), GetDiamondWnd::PayForAd});
    AdsManager::Instance().TryShowRewardAds(AdsType::getDiamond, PageType::store);
}

}  // namespace game
