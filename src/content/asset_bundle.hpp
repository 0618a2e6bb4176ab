#pragma once

#include <memory>
#include <string>

#include "content/text_asset.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/gui/sprite.hpp"
#include "framework/prelude.hpp"

namespace game {

class AssetBundle;
using AssetBundlePtr = std::shared_ptr<AssetBundle>;

/// An archive, which is one bare file. Its one asset has the file's name, with or without the extension, and its kind
/// is told by its content. Assets that were taken out outlive it.
class AssetBundle {
public:
    /// Null when there are no bytes.
    static AssetBundlePtr Create(std::string path, std::string bytes);

    AssetBundle(std::string path, std::string bytes) : m_path(std::move(path)), m_bytes(std::move(bytes)) {}

    /// `Asset` is `AudioClipPtr`, `SpritePtr` or `TextAsset`. Null if the name or the kind does not match.
    template <class Asset>
    Asset LoadAsset(const std::string& name) const {
        Asset asset;
        if (Holds(name)) Decode(name, asset);
        return asset;
    }

    void Unload() { m_bytes = std::string(); }

private:
    bool Holds(const std::string& name) const;
    void Decode(const std::string& name, AudioClipPtr& clip) const { clip = AudioClip::FromBytes(name, m_bytes); }
    void Decode(const std::string& name, SpritePtr& sprite) const { sprite = Sprite::Decode(m_bytes, name); }
    void Decode(const std::string&, TextAsset& text) const { text = MakeTextAsset(m_bytes); }

    std::string m_path;
    std::string m_bytes;
};

}  // namespace game
