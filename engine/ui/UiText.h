// A text element: wrapped at blanks to its width, aligned, regular or bold, optionally shrunk to fit
// between two sizes; its wrapped lines are kept until the text, size, width or font changes.
#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Renderer.h"
#include "engine/ui/UiElement.h"

namespace engine {

enum class TextVerticalAlign { Top, Middle, Bottom };

class UiText : public UiElement {
public:
    std::string text;
    float fontSize = 40.0f; // canvas units
    Color color = Color::White();
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool bold = false;
    bool wrap = true;
    float lineSpacing = 1.0f; // times the font's line height
    // Keep only the last lines that fit (a scrolling log), instead of the first.
    bool keepLastLines = false;
    // Best fit: the largest size from maxFontSize down to minFontSize at which the text fits the rectangle.
    bool bestFit = false;
    float minFontSize = 24.0f;
    float maxFontSize = 40.0f;

    // Height in canvas units the text needs at the given width (its preferred height for layouts).
    float PreferredHeight(UiLayoutContext& layout, float width);
    Vec2 PreferredSize(UiLayoutContext& layout, float width) override;
    void OnLayout(UiLayoutContext& layout, const UiNode& node) override;
    void Draw(UiDrawContext& draw, const UiNode& node) override;
    std::size_t LookKey() const override;
    std::string Describe() const override { return "text '" + text + "'"; }

    // As last laid out: the lines, the size used (best fit) and the line height, in canvas units.
    const std::vector<std::string>& Lines() const { return lines; }
    float UsedFontSize() const { return usedSize; }
    float LineHeight() const { return lineHeight; }
    // How many times the lines were wrapped anew (the cache's misses).
    int WrapCount() const { return wraps; }

private:
    // Wraps at a size and width (pixels) when they differ from the cached ones.
    void Wrap(UiLayoutContext& layout, float pixelSize, float pixelWidth);

    std::vector<std::string> lines;
    float usedSize = 0.0f;
    float lineHeight = 0.0f;
    int wraps = 0;
    // The cache key.
    std::string wrappedText;
    std::size_t textHash = 0;
    float wrappedSize = -1.0f;
    float wrappedWidth = -1.0f;
    bool wrappedBold = false;
    bool wrappedWrap = true;
    const void* wrappedMetrics = nullptr;
    float pixelLineHeight = 0.0f;
    float pixelScale = 1.0f;
};

} // namespace engine
