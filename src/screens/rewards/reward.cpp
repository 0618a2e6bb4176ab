#include "content/sprite_manager.hpp"
#include "engine/gui/image.hpp"
#include "engine/gui/text.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/tables/outfit_data.hpp"
#include "screens/rewards/outfit_reward.hpp"

namespace game {
namespace {

/// A strip of the five levels that the player is passing through, with the outfits that still lie ahead on it.
class Reward final : public Component {
    static constexpr int kBand = 5;

    void Fields(FieldList& fields) override {
        fields("Texts", Texts)("OutlineTexts", OutlineTexts);
        fields("RewardPercentImg", RewardPercentImg)("RewardIconImgs", RewardIconImgs);
    }

    void OnFirstFrame() override {
        const int playerLevel = MyDataManager::PlayerLevel.Get();
        const int bandStart = (playerLevel - 1) / kBand * kBand;
        RewardPercentImg->SetFillAmount(static_cast<float>(playerLevel - bandStart) / kBand);

        for (int i = 0; i < std::ssize(Texts); ++i) {
            const int level = bandStart + i + 1;
            const bool reached = level <= playerLevel;
            const bool hasIcon = !reached && ShowIcon(*RewardIconImgs.at(i), level);
            ShowLabel(*Texts.at(i), level, !reached && !hasIcon);
            ShowLabel(*OutlineTexts.at(i), level, reached);
        }
    }

    static void ShowLabel(Text& label, int level, bool shown) {
        label.SetText(std::to_string(level));
        label.Object().SetActive(shown);
    }

    /// False if that level brings no outfit.
    static bool ShowIcon(Image& icon, int level) {
        const auto reward = RewardDataManager::Instance().GetItem(level);
        const OutfitPtr outfit = reward ? OutfitOf(*reward) : nullptr;
        if (!outfit || outfit->icon.empty()) return false;

        SpriteManager::Instance().SetRewardIcon(icon, outfit->icon);
        icon.SetNativeSize();
        icon.Box().SetAnchoredY(reward->y);
        icon.Object().SetLocalScale(Vec3(reward->scale));
        icon.Object().SetActive(true);
        return true;
    }

    /// The numbers of the levels, as they look before and after they are reached.
    std::vector<Handle<Text>> Texts;
    std::vector<Handle<Text>> OutlineTexts;
    Handle<Image> RewardPercentImg;
    std::vector<Handle<Image>> RewardIconImgs;
};

}  // namespace

REGISTER_COMPONENT(Reward);

}  // namespace game
