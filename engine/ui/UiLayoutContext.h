// What the layout pass lends the widgets: text measuring (through the renderer in use, or an estimate
// when there is none) and the canvas scale.
#pragma once
#include <string_view>

#include "engine/Renderer.h"

namespace engine {

class UiLayoutContext {
public:
    explicit UiLayoutContext(Renderer* metrics) : metrics(metrics) {}

    // Width and line height in pixels of one line at a pixel size.
    Vec2 Measure(std::string_view text, float pixelSize, bool bold) const {
        if (metrics) return metrics->MeasureText(text, pixelSize, bold);
        return {static_cast<float>(text.size()) * pixelSize * (bold ? 0.65f : 0.6f), pixelSize * 1.2f};
    }
    // Identifies the measurer, so cached text layouts made with another one are redone.
    const void* MetricsId() const { return metrics; }

private:
    Renderer* metrics;
};

} // namespace engine
