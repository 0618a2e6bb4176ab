#pragma once

#include <map>

#include "engine/gui/sprite.hpp"
#include "framework/mono_singleton.hpp"

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace game {

struct BackgroundMatAndFogColor {
    std::shared_ptr<Material> Mat;
    Color FogColor;
};

/// Puts pictures on images by name, and keeps each background's sky and fog. An atlas is a folder of pictures.
/// Its fields come from LocalData/SpriteManager.yaml, unless a template gives it cover atlases of its own.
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
    void MapBackgrounds();
    void Show(Image& image, SpritePtr sprite);
    void ShowDownloadedCover(const std::string& name, const SpritePtr& cover);

    std::vector<std::string> m_coverNameArr;
    std::vector<std::string> m_actorNameArr;
    std::vector<std::string> m_sceneIconNameArr;
    std::vector<std::string> m_storeIconNameArr;
    std::vector<std::string> m_rewardIconNameArr;
    std::string m_default_cover;

    /// Each is named by its background's id, and goes with the colour at the same index.
    std::vector<std::shared_ptr<Material>> _backgourndMats;
    std::vector<Color> _backgroundColorDatas;

    std::vector<AwaitedCover> m_awaitedCovers;
};

}  // namespace game
