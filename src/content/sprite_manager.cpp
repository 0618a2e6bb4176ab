/*
 * Resolves picture names against lists of folder atlases and puts the sprite found, or a fallback,
 * on an image. `OnCreate` settles the fields first, because the background map and the atlases are
 * both built from them. The setters search the list for their kind and hand the result to `Show`,
 * which also ends any wait for a cover on that image. A cover that no atlas holds is noted in
 * `m_awaitedCovers` and requested from `ResourceManager`; when it arrives, that list tells which
 * images still want it.
 */
#include "content/sprite_manager.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "content/resource_manager.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/text.hpp"
#include "engine/gui/image.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/template.hpp"
#include "engine/storage/file_system.hpp"
#include "framework/game_log.hpp"

namespace game {
namespace {

const std::string kFallbackRewardIcon = "1000";

constexpr std::string_view kPictureKinds[] = {".svg", ".png", ".jpg", ".jpeg"};

// Atlases are searched in list order, so a name found in two folders gives the sprite of the
// folder configured first.
SpritePtr FindSprite(const std::vector<SpriteAtlas>& atlases, const std::string& name) {
    for (const SpriteAtlas& atlas : atlases) {
        if (SpritePtr sprite = atlas.GetSprite(name)) return sprite;
    }
    return nullptr;
}

std::vector<SpriteAtlas> LoadAll(const std::vector<std::string>& folders) {
    std::vector<SpriteAtlas> atlases;
    for (const std::string& folder : folders) {
        // A folder without pictures is left out, so an index into the result need not match the
        // same index in `folders`.
        if (auto atlas = SpriteAtlas::Load(folder)) atlases.push_back(std::move(*atlas));
    }
    return atlases;
}

}  // namespace

std::optional<SpriteAtlas> SpriteAtlas::Load(const std::string& folder) {
    if (folder.empty()) return std::nullopt;
    SpriteAtlas atlas{folder, {}};
    for (const std::string& file : Resources::List(folder)) {
        // The listed names begin with the folder's; pictures in folders below it belong to other atlases.
        const std::filesystem::path path(file.substr(folder.size() + 1));
        const bool picture =
            std::ranges::find(kPictureKinds, ToLowerAscii(path.extension().string())) != std::end(kPictureKinds);
        // For the folder "Covers", "Covers/12.PNG" is stored as "12", while "Covers/old/12.png"
        // has the parent path "old" and is passed over. Files that differ only in extension share
        // one entry.
        if (picture && !path.has_parent_path()) atlas.names.insert(path.stem().string());
    }
    if (atlas.names.empty()) return std::nullopt;
    return atlas;
}

SpritePtr SpriteAtlas::GetSprite(const std::string& name) const {
    return names.contains(name) ? Sprite::Load(folder + "/" + name) : nullptr;
}

REGISTER_COMPONENT(SpriteManager);

void SpriteManager::Fields(FieldList& fields) {
    fields("m_coverNameArr", m_coverNameArr)("m_actorNameArr", m_actorNameArr);
    fields("m_sceneIconNameArr", m_sceneIconNameArr)("m_storeIconNameArr", m_storeIconNameArr);
    fields("m_rewardIconNameArr", m_rewardIconNameArr)("m_default_cover", m_default_cover);
    fields("_backgourndMats", _backgourndMats)("_backgroundColorDatas", _backgroundColorDatas);
}

void SpriteManager::OnCreate() {
    MonoSingleton::OnCreate();
    // The base call can leave this object no longer alive, and then nothing is read or loaded.
    if (!Alive()) return;
    const DataNode* defaults = m_coverNameArr.empty() ? LoadData("LocalData/SpriteManager") : nullptr;
    if (defaults) Read({*defaults}, *this);
    MapBackgrounds();
    LoadAtlases();
}

void SpriteManager::LoadAtlases() {
    m_coverSprites = LoadAll(m_coverNameArr);
    m_sceneIconSprites = LoadAll(m_sceneIconNameArr);
    m_actorSprites = LoadAll(m_actorNameArr);
    m_StoreSprites = LoadAll(m_storeIconNameArr);
    m_RewardIconSprites = LoadAll(m_rewardIconNameArr);
}

void SpriteManager::MapBackgrounds() {
    for (size_t i = 0; i < _backgourndMats.size(); ++i) {
        const std::string name = _backgourndMats[i] ? FileNameOf(_backgourndMats[i]->Name()) : "";
        int id = 0;
        // Only leading digits are needed: "12_sky" gives 12. A name like "sky12", or the empty
        // name used for a null material, fails to parse and is reported below.
        const bool numbered = std::from_chars(name.data(), name.data() + name.size(), id).ec == std::errc{};
        if (numbered && i < _backgroundColorDatas.size()) {
            // The first material with an id wins; `try_emplace` ignores a later one with the same
            // id.
            BackgroundMatDic.try_emplace(id, BackgroundMatAndFogColor{_backgourndMats[i], _backgroundColorDatas[i]});
        } else {
            Log::Fault("The sky material \"" + name + "\" needs a background id for a name, and a fog colour");
        }
    }
}

void SpriteManager::SetCoverImage(Image& image, const std::string& name) {
    const SpritePtr cover = FindSprite(m_coverSprites, name);
    Show(image, cover);
    if (cover) return;

    GameLog::Debug("封面图 {} 为空", name);
    // This has to follow `Show`, which removes the entries of this image. The other way round the
    // new entry would go at once, and the finished download would find nobody waiting.
    m_awaitedCovers.push_back({&image, name});
    ResourceManager::LoadTexture(name, {*this, [this, name](SpritePtr sprite) { ShowDownloadedCover(name, sprite); }});
}

void SpriteManager::SetSceneIconImage(Image& image, const std::string& name) {
    const SpritePtr icon = FindSprite(m_sceneIconSprites, name);
    if (!icon) GameLog::Debug("场景缩略图 {} 为空", name);
    Show(image, icon);
}

void SpriteManager::SetStoreImage(Image& image, const std::string& name, bool isNativeSize) {
    const SpritePtr icon = FindSprite(m_StoreSprites, name);
    if (!icon) GameLog::Debug("商店图 {} 为空", name);
    Show(image, icon);
    // The default cover that stands in for a missing icon does not resize the image.
    if (icon && isNativeSize) image.SetNativeSize();
}

void SpriteManager::SetRewardIcon(Image& image, const std::string& name) {
    const SpritePtr icon = FindSprite(m_RewardIconSprites, name);
    if (!icon) GameLog::Debug("RewardIcon {} 为空", name);
    // There are two fallbacks: the icon "1000" from the same atlases, then, if that is missing
    // too, the default cover that `Show` uses for null.
    Show(image, icon ? icon : FindSprite(m_RewardIconSprites, kFallbackRewardIcon));
}

void SpriteManager::SetActorImage(Image& image, const std::string& name) {
    const SpritePtr picture = FindSprite(m_actorSprites, name);
    if (!picture) return GameLog::Error("角色UI {} 为空", name);
    Show(image, picture);
}

void SpriteManager::Show(Image& image, SpritePtr sprite) {
    // List cards are recycled, so whatever this image was waiting for is no longer wanted.
    std::erase_if(m_awaitedCovers, [&](const AwaitedCover& cover) { return !cover.image || cover.image == &image; });
    image.SetSprite(sprite ? std::move(sprite) : Sprite::Load(m_default_cover));
}

void SpriteManager::ShowDownloadedCover(const std::string& name, const SpritePtr& cover) {
    // The loop runs over a copy because `Show` erases from `m_awaitedCovers`. One download serves
    // each image still waiting for that name, and an image given another picture meanwhile is no
    // longer listed. A null `cover` ends the wait with the default cover.
    for (const AwaitedCover& awaited : std::vector(m_awaitedCovers)) {
        if (awaited.image && awaited.name == name) Show(*awaited.image, cover);
    }
}

}  // namespace game
