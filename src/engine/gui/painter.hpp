#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/gui/atlas.hpp"
#include "engine/gui/shapes.hpp"
#include "engine/render/overlay.hpp"

namespace engine {

/// What a shape is filled with.
struct Brush {
    Color color;

    /// The gradient and the picture are laid over this area.
    Rect area;
    std::optional<CornerColors> gradient;

    /// A part of the atlas.
    std::optional<Rect> picture;

    /// Where the picture shows anything. Null draws all of it.
    const PictureCells* cells = nullptr;
};

/// The points that lie on the side of a line to which its normal points.
struct HalfPlane {
    Vec2 point{};
    Vec2 normal{};

    float Distance(Vec2 other) const { return glm::dot(other - point, normal); }
};

/// Turns shapes into overlay triangles. Edges are smoothed by a rim that fades out over one pixel, and clipping is
/// done on the triangles, so neither needs a shader or a draw call of its own.
class Painter {
public:
    /// From a graphic's own space to the screen.
    struct Placement {
        Vec2 xAxis{1, 0};
        Vec2 yAxis{0, 1};
        Vec2 origin{};

        Vec2 ToScreen(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    };

    /// What holds for all that one graphic paints.
    struct Setting {
        Placement placement;
        SortKey key;
        Rect clip;
        Color tint;
        bool grey = false;
    };

    /// One contour of a shape whose alpha changes from its inside to its outside.
    struct Stratum {
        RoundedRect shape;
        float alpha = 1;
    };

    /// While one exists, only what lies in its half-planes is painted. They are in the graphic's own space.
    class Cut {
    public:
        Cut(Painter& painter, std::initializer_list<HalfPlane> planes);
        Cut(const Cut&) = delete;
        ~Cut() { m_painter.m_cuts.resize(m_before); }

    private:
        Painter& m_painter;
        size_t m_before;
    };

    Painter(Atlas& atlas, std::vector<OverlayBatch>& batches, float pixelsPerUnit);

    void Begin(const Setting& setting);
    void SetMaterial(MaterialRef material) { m_material = std::move(material); }

    Atlas& GetAtlas() { return m_atlas; }

    bool Grey() const { return m_setting.grey; }

    /// The size of one of the window's pixels in the graphic's space.
    float Pixel() const { return m_pixel; }

    /// Pixels to a unit for making glyphs and pictures. It follows the graphic's scale in coarse steps only.
    float RasterScale() const { return m_rasterScale; }

    /// The nearest corner of a pixel, where that makes for a sharper picture.
    Vec2 Snap(Vec2 point) const;

    /// With hard edges. Of a picture, only the cells that show something are drawn.
    void Quad(Rect area, const Brush& brush);

    void Fill(const RoundedRect& shape, const Brush& brush);

    /// A band along the inside of the shape's edge.
    void Stroke(const RoundedRect& shape, float width, const Brush& brush);

    /// Joins each contour to the next, from the inside outwards. If `solid`, the first is also filled.
    void Strata(std::initializer_list<Stratum> strata, bool solid, const Brush& brush);

private:
    void ShownCells(Rect area, const Brush& brush);
    void AddVertex(Vec2 point, float alpha, const Brush& brush);
    void AddContour(const Stratum& stratum, int cornerPoints, const Brush& brush);
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    OverlayBatch& BatchFor(bool textured, bool opaque);
    /// Answers the batch that took the shape, or null if it was hidden.
    OverlayBatch* Emit(bool textured);
    bool CoversScreen(const Brush& brush) const;
    /// The shape's triangles with these indices, cut where they cross the planes.
    void AddTriangles(OverlayBatch& batch, const std::vector<uint32_t>& indices, const std::vector<HalfPlane>& planes);

    Atlas& m_atlas;
    std::vector<OverlayBatch>& m_batches;
    size_t m_firstBatch;
    float m_pixelsPerUnit;

    Setting m_setting;
    MaterialRef m_material;
    float m_pixel = 1;
    float m_rasterScale = 1;
    bool m_snaps = false;

    /// On the screen; the first four are the clip.
    std::vector<HalfPlane> m_cuts;

    /// The shape that is being made.
    std::vector<OverlayVertex> m_vertices;
    std::vector<uint32_t> m_indices;
};

}  // namespace engine
