// Isometric drawing with cairo: cell-space projection, lit boxes, roofs, cylinders, cones, balls and shadows.
#pragma once
#include <cairo.h>

#include <string>
#include <utility>
#include <vector>

#include "assets/ArtColor.h"
#include "assets/ArtImage.h"

// Draws in the light of ArtLight.
class ArtPainter {
public:
    static constexpr float TopLight = ArtLight::Top;
    static constexpr float LeftLight = ArtLight::Left;
    static constexpr float RightLight = ArtLight::Right;

    // A picture of the given size whose cell centre lies at (pivotX, pivotY).
    ArtPainter(int width, int height, float pivotX, float pivotY);
    // A sprite for a map cell: a tile wide, a sprite high, the cell at the bottom.
    static ArtPainter ForSprite();
    ~ArtPainter();
    ArtPainter(ArtPainter&& other) noexcept;
    ArtPainter(const ArtPainter&) = delete;
    ArtPainter& operator=(const ArtPainter&) = delete;
    ArtPainter& operator=(ArtPainter&&) = delete;

    cairo_t* Cr() const { return cr; }

    // (u, v) in cell units, (0, 0) the bottom corner and (1, 1) the top corner of the cell; h in world units up.
    Pt Project(double u, double v, double h = 0.0) const;
    // Pixels per world unit.
    static double Scale() { return ArtScale::PixelsPerUnit; }

    void SetColor(Rgb c, double alpha = 1.0) const;
    void Polygon(const std::vector<Pt>& points) const; // path only
    void Fill(const std::vector<Pt>& points, Rgb c, double alpha = 1.0, bool outline = true) const;

    // A box from (u0, v0) to (u1, v1) on the ground, from height h0 to h1.
    void Box(double u0, double v0, double u1, double v1, double h0, double h1, Rgb c) const;
    // A gable roof on a box footprint; the ridge runs along u when alongU.
    void GableRoof(double u0, double v0, double u1, double v1, double h0, double rise, Rgb c, bool alongU) const;
    void PyramidRoof(double u0, double v0, double u1, double v1, double h0, double rise, Rgb c) const;
    // Vertical cylinder around (cu, cv), radius in world units.
    void Cylinder(double cu, double cv, double radius, double h0, double h1, Rgb c) const;
    void Cone(double cu, double cv, double radius, double h0, double h1, Rgb c) const;
    // A lit ball whose centre stands at height h; radius in world units.
    void Ball(double cu, double cv, double h, double radius, Rgb c) const;
    // A soft ground shadow, offset to the lower right of (cu, cv); radii in world units.
    void Shadow(double cu, double cv, double rx, double ry, double alpha = 0.28) const;
    // A flat ellipse lying on the ground (or at height h).
    void GroundEllipse(double cu, double cv, double rx, double ry, double h, Rgb c, double alpha = 1.0) const;

    ArtImage Finish(std::string name);

private:
    // Fills the current path with the gradient (and frees it), then strokes the path in the outline colour.
    void FillShaded(cairo_pattern_t* grad, Rgb outline, double outlineAlpha, double lineWidth) const;

    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    int width = 0;
    int height = 0;
    float pivotX = 0.0f;
    float pivotY = 0.0f;
};
