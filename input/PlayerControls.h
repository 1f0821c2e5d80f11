// The camera over the map: one finger pans, two fingers pinch-zoom about the point between them, a short
// tap selects the cell under it, and a selected tile glides into the screen's focus. Saved with the user data.
#pragma once
#include <array>
#include <iosfwd>
#include <memory>

#include "core/AnimationCurve.h"
#include "core/Event.h"
#include "core/GridPos.h"
#include "core/Lerp.h"
#include "engine/Component.h"
#include "input/TouchEventArgs.h"
#include "map/Map.h"

namespace engine {
class Camera;
class UiElement;
} // namespace engine
class MapTile;

class PlayerControls : public engine::Component {
public:
    // Designer values.
    float zoomLimitMin = 2.0f;
    float zoomLimitMax = 16.0f;
    std::array<float, 4> boundsMarginsLRTB{1.0f, 1.0f, 1.0f, 4.0f};
    // Its vertical position from the screen centre is the height at which a focused tile is shown.
    engine::UiElement* focusPos = nullptr;
    float lerpDuration = 0.6f;
    AnimationCurve lerpCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Desktop: one wheel step scales the orthographic size by this factor (a pinch of the same size).
    float wheelZoomFactor = 0.88f;

    // A tap selected a map cell.
    static inline Event<GridPos> SelectEvent;
    // The orthographic size changed; carries the new size.
    static inline Event<float> ZoomEvent;

    void OnCreate() override;
    void OnFirstFrame() override;
    void Update() override;
    void OnDestroy() override;

    // The component registered on creation, else the one on the object tagged "MainCamera".
    static PlayerControls* Main();
    engine::Camera* Camera();

    // Connects (each handler removed first) or disconnects the touch handlers.
    static void StartInput();
    static void EndInput();
    static bool InputConnected() { return inputConnected; }
    static void CenterCameraOnMapTile(const MapTile* tile);
    static void CenterCameraOnMapTileInstantly(const MapTile* tile);
    static float ZoomLimitMin();
    static float ZoomLimitMax();

    // The save record: camera position (three floats) and orthographic size.
    static void Save(std::ostream& stream);
    // Sets the camera directly: no clamping, no event.
    static void Load(std::istream& stream);

    // Touch handlers.
    void SingleTouchDown(const Corvex::TouchDownEventArgs& e);
    void Select(const Corvex::TouchUpEventArgs& e);
    void DoubleTouchDown(const Corvex::TouchDownEventArgs& e);
    void Drag(const Corvex::TouchMoveEventArgs& e);

    void Zoom(float scale, Vec2 medianPos);
    void Pan(Vec2 deviation);
    // Keeps a camera position inside the diamond of the map square.
    Vec3 ClampToBounds(Vec3 position) const;
    void ComputeBounds();
    const std::array<float, 4>& CameraBounds() const { return cameraBoundsLRTB; }
    // Where the camera stands to show a tile at the focus height.
    Vec3 FocusPosition(const MapTile& tile);

    void LerpToSelection(const Map::SelectionEventArgs& args);
    void LerpToMapTile(const MapTile* tile);
    void StopFocusMove();
    bool FocusMoving() const { return vector3Lerp && vector3Lerp->IsActive(); }
    bool OverUI() const { return overUI; }

private:
    float orthographicScaleAnchor = 0.0f;
    Vec2 cameraPositionAnchor{};
    std::unique_ptr<Corvex::Lerp::Vector3Lerp> vector3Lerp;
    std::array<float, 4> cameraBoundsLRTB{-26.0f, 26.0f, 13.5f, -16.5f};
    bool overUI = false;
    engine::Camera* camera = nullptr;

    static inline PlayerControls* main = nullptr;
    static inline bool inputConnected = false;
};
