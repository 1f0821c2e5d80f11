// Small cairo helpers of the interface art: a canvas at a density, rounded shapes, lit fills, shadows.
#pragma once
#include <cairo.h>

#include "assets/ArtPainter.h"
#include "engine/Texture.h"

class UiCairo {
public:
    // A canvas of w x h reference units drawn at `scale` pixels per unit.
    UiCairo(double w, double h, double scale);
    ~UiCairo();
    UiCairo(const UiCairo&) = delete;
    UiCairo& operator=(const UiCairo&) = delete;

    cairo_t* Cr() const { return cr; }
    // Straight-alpha RGBA as an engine texture.
    engine::TextureId ToTexture() const;
    int PixelWidth() const { return width; }
    int PixelHeight() const { return height; }

    void SetColor(Rgb c, double alpha = 1.0) const;
    void RoundedRect(double x, double y, double w, double h, double r) const;
    // Rounded on the chosen corners only (tl, tr, br, bl).
    void RoundedRect(double x, double y, double w, double h, double r, bool tl, bool tr, bool br, bool bl) const;
    void Circle(double cx, double cy, double r) const;
    // Fills the current path with a top-lit gradient of `c` (lighter at the top-left), keeps the path.
    void LitFill(Rgb c, double x, double y, double w, double h, double alpha = 1.0) const;
    // Strokes the current path.
    void Stroke(Rgb c, double width, double alpha = 1.0) const;
    // Selects DejaVu Sans (bold or not) for cairo's text. Cairo and fontconfig keep the font for the life of
    // the process; the first use arranges for them to be released at exit, so leak checkers stay quiet.
    void Font(bool bold, double size) const;
    // A soft shadow of a rounded box, offset to the lower right.
    void Shadow(double x, double y, double w, double h, double r, double alpha = 0.25) const;

private:
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    int width = 0;
    int height = 0;
};
