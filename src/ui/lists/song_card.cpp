#include "engine/gui/gui_rect.hpp"
#include "ui/items/ui_scroll_view_item.hpp"
#include "ui/windows/window_manager.hpp"

namespace game {
namespace {

/// Makes a song card more compact when it first shows on the results screen.
class SongCard final : public Component {
public:
    void Fields(FieldList& fields) override {
        fields("SongImg", SongImg)("NeedMoveTF", NeedMoveTF)("LockState", LockState);
    }

private:
    static constexpr Vec3 kCompactCoverScale{0.9f, 0.9f, 1};
    static constexpr Vec2 kCompactShift{-25, 0};
    static constexpr Vec2 kCompactLockPosition{-24, 22};

    void OnFirstFrame() override {
        if (!WindowManager::GetWindow("SettlementWnd")) return SongImg->SetLocalScale(Vec3(1));

        SongImg->SetLocalScale(kCompactCoverScale);
        for (const auto& part : NeedMoveTF) part->SetAnchoredPosition(part->AnchoredPosition() + kCompactShift);
        LockState->SetAnchoredPosition(kCompactLockPosition);
    }

    Handle<SceneObject> SongImg;
    std::vector<Handle<GuiRect>> NeedMoveTF;
    Handle<GuiRect> LockState;
};

/// The heading of the favourites among the player's own songs. Its template is all there is to it.
class FavoritesCard final : public UIScrollViewItem {};

}  // namespace

REGISTER_COMPONENT(SongCard);
REGISTER_COMPONENT(FavoritesCard);

}  // namespace game
