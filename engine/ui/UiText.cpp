/*
 * Breaks a text into lines, picks its font size and draws the lines that fit. Wrap does the
 * breaking in screen pixels and caches its result; the preferred-size methods and OnLayout share
 * that cache, so whichever ran last decides the stored lines. Draw uses them as they are, which
 * means OnLayout must be the last to run before it.
 */
#include "engine/ui/UiText.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiHash.h"
#include "engine/ui/UiLayoutContext.h"
#include "engine/ui/UiTextLayout.h"

namespace engine {

void UiText::Wrap(UiLayoutContext& layout, float pixelSize, float pixelWidth) {
    // Rounding keeps tiny changes of size or width from missing the cache: size 23.6 becomes 24
    // and width 300.7 becomes 300.
    pixelSize = std::max(1.0f, std::round(pixelSize));
    pixelWidth = std::floor(pixelWidth);
    if (pixelSize == wrappedSize && pixelWidth == wrappedWidth && bold == wrappedBold && wrap == wrappedWrap &&
        layout.MetricsId() == wrappedMetrics && text == wrappedText)
        return;
    ++wraps;
    wrappedText = text;
    textHash = UiHash{}.Add(std::string_view(text)).value;
    wrappedSize = pixelSize;
    wrappedWidth = pixelWidth;
    wrappedBold = bold;
    wrappedWrap = wrap;
    wrappedMetrics = layout.MetricsId();
    const bool isBold = bold;
    WrapText(
        text, wrap ? pixelWidth : 0.0f,
        [&](std::string_view line) { return layout.Measure(line, pixelSize, isBold).x; }, lines);
    // One sample sets the height for all lines, empty ones included.
    pixelLineHeight = layout.Measure("Ag", pixelSize, bold).y;
}

float UiText::PreferredHeight(UiLayoutContext& layout, float width) {
    const float scale = UiCanvas::Scale();
    Wrap(layout, fontSize * scale, width * scale);
    // Pixels back to canvas units: 3 lines of 40 pixels with spacing 1 at scale 2 give 60.
    return pixelLineHeight * lineSpacing * static_cast<float>(lines.size()) / scale;
}

Vec2 UiText::PreferredSize(UiLayoutContext& layout, float width) {
    const float scale = UiCanvas::Scale();
    // Runs first because it fills lines and wrappedSize, which the loop below measures.
    const float height = PreferredHeight(layout, width);
    float widest = 0.0f;
    for (const auto& line : lines) widest = std::max(widest, layout.Measure(line, wrappedSize, bold).x);
    return {widest / scale, height};
}

void UiText::OnLayout(UiLayoutContext& layout, const UiNode& node) {
    const Vec2 pixels = node.PixelScale();
    // The fallback of 1 avoids dividing by zero for a node scaled to nothing.
    pixelScale = pixels.y > 0 ? pixels.y : 1.0f;
    const float width = node.size.x * pixels.x;
    const float height = node.size.y * pixels.y;
    usedSize = fontSize;
    if (bestFit && maxFontSize > 0) {
        // Whole pixel steps down from the largest size; the smallest is used even when it overflows.
        const float smallest = std::max(1.0f, std::round(std::min(minFontSize, maxFontSize) * pixelScale));
        for (float px = std::round(maxFontSize * pixelScale); px >= smallest; px -= 1.0f) {
            Wrap(layout, px, width);
            bool fits = pixelLineHeight * lineSpacing * static_cast<float>(lines.size()) <= height + 0.5f;
            // With wrapping off, long lines are not broken at the width, so their widths are
            // tested too. Half a pixel of excess is allowed.
            if (fits && !wrap)
                for (const auto& line : lines) fits = fits && layout.Measure(line, px, bold).x <= width + 0.5f;
            if (fits || px - 1.0f < smallest) break;
        }
        usedSize = wrappedSize / pixelScale;
    } else {
        Wrap(layout, fontSize * pixelScale, width);
    }
    lineHeight = pixelLineHeight * lineSpacing / pixelScale;
}

void UiText::Draw(UiDrawContext& draw, const UiNode& node) {
    if (lines.empty() || color.a == 0) return;
    std::size_t first = 0;
    std::size_t count = lines.size();
    if (lineHeight > 0) {
        // Height 100 with lines of 30 fits 3. At least one line is shown, and the 0.01 keeps
        // rounding errors from losing a line that just fits.
        const auto fit = static_cast<std::size_t>(std::max(1.0f, std::floor(node.size.y / lineHeight + 0.01f)));
        if (count > fit) {
            // With 5 lines and room for 3, drawing starts at index 2 and shows the last three.
            if (keepLastLines) first = count - fit;
            count = fit;
        }
    }
    const float total = lineHeight * static_cast<float>(count);
    float top = node.size.y; // local frame: y up
    // Height 100 and a total of 60 put the top at 80, leaving 20 above and below.
    if (verticalAlign == TextVerticalAlign::Middle) top = (node.size.y + total) * 0.5f;
    if (verticalAlign == TextVerticalAlign::Bottom) top = total;
    const float x = align == TextAlign::Left ? 0.0f : align == TextAlign::Right ? node.size.x : node.size.x * 0.5f;
    for (std::size_t i = first; i < first + count; ++i) {
        if (!lines[i].empty()) draw.DrawText(node, {x, top}, lines[i], wrappedSize / pixelScale, color, align, bold);
        top -= lineHeight;
    }
}

std::size_t UiText::LookKey() const {
    UiHash h;
    // The text as laid out this frame (its hash is kept with the wrapped lines).
    h.Add(textHash).Add(fontSize).Add(color).Add(align).Add(verticalAlign).Add(bold).Add(wrap);
    h.Add(lineSpacing).Add(keepLastLines).Add(bestFit).Add(minFontSize).Add(maxFontSize);
    return h.value;
}

} // namespace engine
