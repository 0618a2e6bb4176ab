#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// Keeps a text on its object showing a key's words in the current language. An empty key leaves the text alone.
class LocalizedKey : public Component {
public:
    void Fields(FieldList& fields) override { fields("key", key); }
    void ChangeKey(std::string newKey);

    std::string key;

private:
    void OnCreate() override;
    void Refresh();
    virtual void Show(const std::string& text) = 0;
};

/// For a GUI `Text`.
class LocalizationText final : public LocalizedKey {
public:
    void Fields(FieldList& fields) override;

    /// Leaves out every "{0}".
    bool isHideSpecail = false;

private:
    void Show(const std::string& text) override;
};

/// For a `Text3D`.
class LocalizationTextMesh final : public LocalizedKey {
    void Show(const std::string& text) override;
};

/// For a `Text3D` that keeps the language of its first frame.
class LocalizationDynamic final : public Component {
public:
    void Fields(FieldList& fields) override { fields("key", key); }

    std::string key;

private:
    void OnFirstFrame() override;
};

}  // namespace game
