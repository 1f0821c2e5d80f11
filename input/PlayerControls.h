// The camera over the map: one finger pans, two fingers pinch-zoom about the point between them, a short
// tap selects the cell under it, and a selected tile glides into the screen's focus. Its camera's place is
// kept in the user data (persistence/CameraRecord).
#pragma once
#include <array>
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
    // A margin never leaves more than this share of the view's width or height empty beyond the map.
    float maxMarginShare = 0.05f;
    // Two taps on open sea within this many seconds and pixels of each other glide the camera home.
    float doubleTapSeconds = 0.35f;
    float doubleTapPixels = 40.0f;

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

    // Touch handlers.
    void SingleTouchDown(const Corvex::TouchDownEventArgs& e);
    void Select(const Corvex::TouchUpEventArgs& e);
    void DoubleTouchDown(const Corvex::TouchDownEventArgs& e);
    void Drag(const Corvex::TouchMoveEventArgs& e);

    // Scales the orthographic size about the median point, within the limits; once the size is capped the
    // camera does not move (a step that is capped part-way moves it by the part that applied).
    void Zoom(float scale, Vec2 medianPos);
    void Pan(Vec2 deviation);
    // Keeps the view on the map: its edges within the map's outermost tiles plus the margins (each at most
    // maxMarginShare of the view), and vertically within the part of the map's diamond under the view's
    // width; an axis on which the view is larger than the map is centred. Uses the camera's size and the
    // screen's aspect ratio; the second form takes them.
    Vec3 ClampToBounds(Vec3 position) const;
    Vec3 ClampToBounds(Vec3 position, float orthographicSize, float aspect) const;
    // The map's outermost points left, right, top and bottom (the corner tiles' outer corners).
    void ComputeBounds();
    const std::array<float, 4>& CameraBounds() const { return cameraBoundsLRTB; }
    // Glides the camera to the starting island (a key on desktop, a double tap on open sea).
    void GoHome();
    static inline Event<> HomeEvent;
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
    std::array<float, 4> cameraBoundsLRTB{-25.5f, 25.5f, 12.75f, -12.75f};
    bool overUI = false;
    // The last tap on open sea: when and where (screen), for the double tap.
    double lastSeaTapTime = -1.0;
    Vec2 lastSeaTap{};
    engine::Camera* camera = nullptr;

    static inline PlayerControls* main = nullptr;
    static inline bool inputConnected = false;
};
