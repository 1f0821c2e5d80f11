// panel_Alerts: the count badge on a tab. It shows the count's picture (Config.Notification0 ... 9, 9Plus from
// 10 on), hides itself at 0, and pops (grows to `scale` and back) whenever the count changes.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/AnimationCurve.h"
#include "engine/Component.h"

class ValueAnimator;
namespace engine {
class UiImage;
class UiText;
} // namespace engine

class panel_Alerts : public engine::Component {
public:
    panel_Alerts();
    ~panel_Alerts() override;

    std::int32_t alertsValue = -1; // never set
    engine::UiImage* alertPanel = nullptr;
    // The count written on the badge, where its picture holds no number.
    engine::UiText* countText = nullptr;
    std::int32_t stage = 0; // 0 growing, 1 shrinking
    float duration = 0.1f;
    float scale = 1.3f;
    AnimationCurve curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    void OnCreate() override;
    void OnDestroy() override;
    void SetAlertAmount(std::int32_t alertAmount);

    // The picture's name for a count: "Notification0" ... "Notification9", "Notification9Plus" (Config).
    static const std::string& PictureFor(std::int32_t alertAmount);
    // The badge's text for a count: "1" ... "9", "9+".
    static std::string TextFor(std::int32_t alertAmount);
    bool Shown() const;
    int Pops() const { return pops; }
    float CurrentScale() const;

private:
    void StartPop();
    void OnPopStage();

    std::unique_ptr<ValueAnimator> animator;
    int pops = 0;
};
