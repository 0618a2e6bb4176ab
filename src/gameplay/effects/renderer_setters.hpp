#pragma once

#include <string>

#include "engine/render/renderer.hpp"
#include "framework/prelude.hpp"

/// Components that adjust a renderer once, on their first frame. Until then, code may change what they will set.
namespace game {

/// Repeats a texture.
class SetTexture final : public Component {
public:
    void SetTiling(float x, float y) { vector = {x, y}; }

    /// By default the renderer on its own object.
    Renderer& Target() const { return render ? *render : Object().Require<Renderer>(); }

    void Fields(FieldList& fields) override { fields("render", render)("Key", Key)("vector", vector)("index", index); }

    Handle<Renderer> render;

    /// The texture's property, by default the main one, and the number of the material.
    std::string Key;
    int index = 0;
    Vec2 vector{1, 1};

private:
    void OnFirstFrame() override;
};

/// Colours a renderer without giving it a material of its own.
class ColorPropertySetter final : public Component {
public:
    void Fields(FieldList& fields) override { fields("MaterialColor", MaterialColor)("MyRenderer", MyRenderer); }

    Color MaterialColor;
    Handle<Renderer> MyRenderer;

private:
    void OnFirstFrame() override { MyRenderer->color = MaterialColor; }
};

class SetLayer final : public Component {
public:
    void Fields(FieldList& fields) override { fields("sortingOrder", sortingOrder); }

    int sortingOrder = 0;

private:
    void OnFirstFrame() override { Object().Require<Renderer>().sorting.order = sortingOrder; }
};

}  // namespace game
