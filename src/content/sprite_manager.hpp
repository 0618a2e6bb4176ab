#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/gui/sprite.hpp"
#include "framework/mono_singleton.hpp"

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace game {

/// A folder of pictures, each known by its file name without the extension.
struct SpriteAtlas {
    /// Nothing if the folder holds no picture.
    static std::optional<SpriteAtlas> Load(const std::string& folder);

    /// Null unless the name is exactly that of one of its pictures.
    SpritePtr GetSprite(const std::string& name) const;

    std::string folder;
    std::set<std::string, std::less<>> names;
};

struct BackgroundMatAndFogColor {
    std::shared_ptr<Material> Mat;
    Color FogColor;
};

/// Puts pictures on images by name, and keeps each background's sky and fog. The atlases are read once, when it is
/// made. Its fields come from LocalData/SpriteManager.yaml, unless a template gives it cover atlases of its own.
class SpriteManager final : public MonoSingleton<SpriteManager> {
public:
    /// A cover that is not built in is downloaded, and the default cover is shown meanwhile.
    void SetCoverImage(Image& image, const std::string& name);
    void SetSceneIconImage(Image& image, const std::string& name);
    void SetStoreImage(Image& image, const std::string& name, bool isNativeSize = false);
    void SetRewardIcon(Image& image, const std::string& name);

    /// The only one that leaves the image alone when the picture is missing.
    void SetActorImage(Image& image, const std::string& name);

    void Fields(FieldList& fields) override;

    /// By background id.
    std::map<int, BackgroundMatAndFogColor> BackgroundMatDic;

private:
    struct AwaitedCover {
        Handle<Image> image;
        std::string name;
    };

    void OnCreate() override;
    void LoadAtlases();
    void MapBackgrounds();
    void Show(Image& image, SpritePtr sprite);
    void ShowDownloadedCover(const std::string& name, const SpritePtr& cover);

    std::vector<std::string> m_coverNameArr;
    std::vector<std::string> m_actorNameArr;
    std::vector<std::string> m_sceneIconNameArr;
    std::vector<std::string> m_storeIconNameArr;
    std::vector<std::string> m_rewardIconNameArr;
    std::string m_default_cover;

    /// The atlases of the name lists above that hold pictures, in the same order.
    std::vector<SpriteAtlas> m_coverSprites, m_sceneIconSprites, m_actorSprites, m_StoreSprites, m_RewardIconSprites;

    /// Each is named by its background's id, and goes with the colour at the same index.
    std::vector<std::shared_ptr<Material>> _backgourndMats;
    std::vector<Color> _backgroundColorDatas;

    std::vector<AwaitedCover> m_awaitedCovers;
};

}  // namespace game
