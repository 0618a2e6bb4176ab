#include "content/sprite_manager.hpp"

#include <charconv>

#include "content/resource_manager.hpp"
#include "engine/gui/image.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/template.hpp"
#include "engine/storage/file_system.hpp"
#include "framework/game_log.hpp"

namespace game {
namespace {

const std::string kFallbackRewardIcon = "1000";

SpritePtr FindSprite(const std::vector<std::string>& atlases, const std::string& name) {
    for (const std::string& atlas : atlases) {
        if (SpritePtr sprite = Sprite::Load(atlas + "/" + name)) return sprite;
    }
    return nullptr;
}

}  // namespace

REGISTER_COMPONENT(SpriteManager);

void SpriteManager::Fields(FieldList& fields) {
    fields("m_coverNameArr", m_coverNameArr)("m_actorNameArr", m_actorNameArr);
    fields("m_sceneIconNameArr", m_sceneIconNameArr)("m_storeIconNameArr", m_storeIconNameArr);
    fields("m_rewardIconNameArr", m_rewardIconNameArr)("m_default_cover", m_default_cover);
    fields("_backgourndMats", _backgourndMats)("_backgroundColorDatas", _backgroundColorDatas);
}

void SpriteManager::OnCreate() {
    MonoSingleton::OnCreate();
    if (!Alive()) return;
    const DataNode* defaults = m_coverNameArr.empty() ? LoadData("LocalData/SpriteManager") : nullptr;
    if (defaults) Read({*defaults}, *this);
    MapBackgrounds();
}

void SpriteManager::MapBackgrounds() {
    for (size_t i = 0; i < _backgourndMats.size(); ++i) {
        const std::string name = _backgourndMats[i] ? FileNameOf(_backgourndMats[i]->Name()) : "";
        int id = 0;
        const bool numbered = std::from_chars(name.data(), name.data() + name.size(), id).ec == std::errc{};
        if (numbered && i < _backgroundColorDatas.size()) {
            BackgroundMatDic.try_emplace(id, BackgroundMatAndFogColor{_backgourndMats[i], _backgroundColorDatas[i]});
        } else {
            Log::Fault("The sky material \"" + name + "\" needs a background id for a name, and a fog colour");
        }
    }
}

void SpriteManager::SetCoverImage(Image& image, const std::string& name) {
    const SpritePtr cover = FindSprite(m_coverNameArr, name);
    Show(image, cover);
    if (cover) return;

    GameLog::Debug("封面图 {} 为空", name);
    m_awaitedCovers.push_back({&image, name});
    ResourceManager::LoadTexture(name, {*this, [this, name](SpritePtr sprite) { ShowDownloadedCover(name, sprite); }});
}

void SpriteManager::SetSceneIconImage(Image& image, const std::string& name) {
    const SpritePtr icon = FindSprite(m_sceneIconNameArr, name);
    if (!icon) GameLog::Debug("场景缩略图 {} 为空", name);
    Show(image, icon);
}

void SpriteManager::SetStoreImage(Image& image, const std::string& name, bool isNativeSize) {
    const SpritePtr icon = FindSprite(m_storeIconNameArr, name);
    if (!icon) GameLog::Debug("商店图 {} 为空", name);
    Show(image, icon);
    if (icon && isNativeSize) image.SetNativeSize();
}

void SpriteManager::SetRewardIcon(Image& image, const std::string& name) {
    const SpritePtr icon = FindSprite(m_rewardIconNameArr, name);
    if (!icon) GameLog::Debug("RewardIcon {} 为空", name);
    Show(image, icon ? icon : FindSprite(m_rewardIconNameArr, kFallbackRewardIcon));
}

void SpriteManager::SetActorImage(Image& image, const std::string& name) {
    const SpritePtr picture = FindSprite(m_actorNameArr, name);
    if (!picture) return GameLog::Error("角色UI {} 为空", name);
    Show(image, picture);
}

void SpriteManager::Show(Image& image, SpritePtr sprite) {
    // List cards are recycled, so whatever this image was waiting for is no longer wanted.
    std::erase_if(m_awaitedCovers, [&](const AwaitedCover& cover) { return !cover.image || cover.image == &image; });
    image.SetSprite(sprite ? std::move(sprite) : Sprite::Load(m_default_cover));
}

void SpriteManager::ShowDownloadedCover(const std::string& name, const SpritePtr& cover) {
    for (const AwaitedCover& awaited : std::vector(m_awaitedCovers)) {
        if (awaited.image && awaited.name == name) Show(*awaited.image, cover);
    }
}

}  // namespace game
