// Camera pan, pinch zoom, tap selection and focus glide.
#include "input/PlayerControls.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/TileMap.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include "input/MobileInput.h"
#include "progression/Exploration.h"
#include "worldgen/World.h"

using Corvex::MobileInput;

namespace {
// Handler slots on the touch events.
enum Slot { SingleDown = 1, SingleUp, SingleMove, DoubleDown, DoubleMove };
// The constant's own address serves as a unique key. Add and Remove must pass the same owner and
// slot, and since the key belongs to no component, EndInput works without one.
const void* const HandlerOwner = &HandlerOwner;

bool FirstPointerOverInterface() {
    // Only the first touch is tested, and with no touches the answer is false, wherever the mouse
    // is.
    const auto& touches = engine::Input::Touches();
    if (touches.empty()) return false;
    return engine::Ui::IsPointerOverInterface(touches.front().position);
}
} // namespace

void PlayerControls::OnCreate() {
    main = this;
    // Removing first keeps a single handler if creation runs twice. The handler captures this, so
    // OnDestroy has to remove it.
    Map::SelectionChangedEvent.Remove(this);
    Map::SelectionChangedEvent.Add(this, [this](const Map::SelectionEventArgs& args) { LerpToSelection(args); });
}

void PlayerControls::OnFirstFrame() { ComputeBounds(); }

void PlayerControls::OnDestroy() {
    Map::SelectionChangedEvent.Remove(this);
    StopFocusMove();
    // The touch handlers are shared by all instances, so only the registered one may disconnect
    // them; an older component going away must not cut off its successor.
    if (main == this) {
        EndInput();
        main = nullptr;
    }
}

PlayerControls* PlayerControls::Main() {
    if (main != nullptr) return main;
    if (engine::Scene* scene = engine::SceneLoader::Current())
        if (engine::SceneObject* object = scene->FindWithTag("MainCamera"))
            main = object->GetComponent<PlayerControls>();
    return main;
}

engine::Camera* PlayerControls::Camera() {
    // ClampToBounds is const and reads the cached pointer directly, so it uses its fallback size
    // until this lookup has succeeded once.
    if (camera == nullptr) camera = Object().GetComponent<engine::Camera>();
    return camera;
}

void PlayerControls::StartInput() {
    // Disconnecting first makes a repeated start harmless, and leaves the input disconnected if
    // there are no controls.
    EndInput();
    PlayerControls* controls = Main();
    if (controls == nullptr) return;
    MobileInput::SingleTouchDownEvent().Add(
        HandlerOwner,
        [](const auto& e) {
            // The component is looked up at each event instead of captured, so a handler never
            // keeps a pointer to a destroyed one.
            if (auto* c = Main()) c->SingleTouchDown(e);
        },
        SingleDown);
    MobileInput::SingleTouchUpEvent().Add(
        HandlerOwner,
        [](const auto& e) {
            if (auto* c = Main()) c->Select(e);
        },
        SingleUp);
    MobileInput::SingleTouchMoveEvent().Add(
        HandlerOwner,
        [](const auto& e) {
            if (auto* c = Main()) c->Drag(e);
        },
        SingleMove);
    MobileInput::DoubleTouchDownEvent().Add(
        HandlerOwner,
        [](const auto& e) {
            if (auto* c = Main()) c->DoubleTouchDown(e);
        },
        DoubleDown);
    MobileInput::DoubleTouchMoveEvent().Add(
        HandlerOwner,
        [](const auto& e) {
            // Two-finger moves share Drag with single ones; it tells them apart by the
            // isMultiTouch flag of the event.
            if (auto* c = Main()) c->Drag(e);
        },
        DoubleMove);
    inputConnected = true;
    // A finger already resting on the interface when input starts must not pan the map.
    controls->overUI = FirstPointerOverInterface();
}

void PlayerControls::EndInput() {
    MobileInput::SingleTouchDownEvent().Remove(HandlerOwner, SingleDown);
    MobileInput::SingleTouchUpEvent().Remove(HandlerOwner, SingleUp);
    MobileInput::SingleTouchMoveEvent().Remove(HandlerOwner, SingleMove);
    MobileInput::DoubleTouchDownEvent().Remove(HandlerOwner, DoubleDown);
    MobileInput::DoubleTouchMoveEvent().Remove(HandlerOwner, DoubleMove);
    inputConnected = false;
}

void PlayerControls::CenterCameraOnMapTile(const MapTile* tile) {
    if (PlayerControls* controls = Main()) controls->LerpToMapTile(tile);
}

void PlayerControls::CenterCameraOnMapTileInstantly(const MapTile* tile) {
    PlayerControls* controls = Main();
    if (controls == nullptr || tile == nullptr || controls->Camera() == nullptr) return;
    // A glide still running would go on moving the camera away from the new position.
    controls->StopFocusMove();
    controls->Camera()->SetPosition(controls->FocusPosition(*tile));
}

float PlayerControls::ZoomLimitMin() {
    PlayerControls* controls = Main();
    return controls ? controls->zoomLimitMin : 2.0f;
}

float PlayerControls::ZoomLimitMax() {
    PlayerControls* controls = Main();
    return controls ? controls->zoomLimitMax : 16.0f;
}

void PlayerControls::SingleTouchDown(const Corvex::TouchDownEventArgs&) {
    StopFocusMove();
    // The flag is only raised here. Select lowers it when the finger lifts, so a touch that began
    // on the interface cannot pan or select for its whole length.
    if (FirstPointerOverInterface()) overUI = true;
}

namespace {
// A cell a tap may land on without meaning it: open water or anything off the explored map.
bool OpenSea(GridPos cell) {
    const MapTile* tile = Map::GetMapTile(cell);
    // An unexplored or missing tile that can be explored is a meaningful target, so it does not
    // count as sea.
    if (tile == nullptr || !tile->Explored()) return !Exploration::IsExplorable(cell);
    return tile->Type() == "ocean" && !tile->NaturalFeature() && tile->Building() == nullptr;
}
} // namespace

void PlayerControls::Select(const Corvex::TouchUpEventArgs& e) {
    if (e.Up.empty()) return;
    const Corvex::TouchDriver* median = e.Median;
    const Corvex::TouchDriver* lifted = e.Up.front();
    if (!overUI && median != nullptr && lifted != nullptr) {
        // The lifted finger and the median must have lasted exactly as long as each other, or the
        // release is not taken as a tap.
        const bool sameGesture = median->Duration() == lifted->Duration();
        // A short touch may wander further than a long one: a distance of 0.2 is a tap after 0.2
        // seconds but not after 0.3, while 0.05 is a tap after any time.
        const bool tap = (median->Distance() < 0.25f && median->Duration() < 0.25f) || median->Distance() < 0.1f;
        if (sameGesture && tap) {
            if (Camera() != nullptr) {
                const Vec3 world = Camera()->ScreenToWorld(median->Position());
                const GridPos cell = engine::TileMap::CellAt({world.x, world.y});
                const double now = engine::Time::TimeSinceStart();
                const Vec2 at = median->Position();
                if (OpenSea(cell)) {
                    const Vec2 d = at - lastSeaTap;
                    // A negative time means no first tap is waiting. The second must be close in
                    // both time and place; the distance is compared squared, which saves the root.
                    if (lastSeaTapTime >= 0.0 && now - lastSeaTapTime <= doubleTapSeconds &&
                        d.x * d.x + d.y * d.y <= doubleTapPixels * doubleTapPixels) {
                        // The pair is used up, so a third quick tap counts as a first one again.
                        // The return below also keeps the second tap from selecting a cell.
                        lastSeaTapTime = -1.0;
                        Map::ClearSelection(true);
                        GoHome();
                        return;
                    }
                    // A tap that comes too late or too far away becomes the new first tap, and
                    // still goes on to the selection below.
                    lastSeaTapTime = now;
                    lastSeaTap = at;
                } else {
                    // A tap on land between two sea taps breaks the pair.
                    lastSeaTapTime = -1.0;
                }
            }
            if (SelectEvent.HasHandlers() && Camera() != nullptr) {
                const Vec3 world = Camera()->ScreenToWorld(median->Position());
                // If the collider found has another tag, the tap selects nothing.
                if (auto hit = engine::Physics2D::OverlapPoint({world.x, world.y}); hit && hit->tag == "Terrain") {
                    if (hit->tileMap != nullptr) {
                        const GridPos cell = hit->tileMap->WorldToCell(world);
                        SelectEvent.Raise(GridPos(cell.x, cell.y, 0));
                    } else {
                        Log::PrintError("(CameraControl)No Tilemap component found!");
                    }
                }
            }
            // The flag needs no reset on this path, since a tap gets here only while it is false.
            return;
        }
    }
    overUI = false;
}

void PlayerControls::DoubleTouchDown(const Corvex::TouchDownEventArgs&) {
    StopFocusMove();
    if (Camera() == nullptr) return;
    // The anchors record the zoom and the camera position at the start of the pinch, for Drag and
    // Zoom to measure from.
    orthographicScaleAnchor = Camera()->orthographicSize;
    const Vec3 p = Camera()->Position();
    cameraPositionAnchor = {p.x, p.y};
}

void PlayerControls::Drag(const Corvex::TouchMoveEventArgs& e) {
    if (Camera() == nullptr || e.Median == nullptr) return;
    const bool multi = e.MultiTouch.isMultiTouch;
    if (multi) {
        const float h = static_cast<float>(engine::Screen::Height());
        const float s = orthographicScaleAnchor * (e.MultiTouch.PixelDistance / h);
        // The anchor and the height cancel out, which leaves the previous finger distance over the
        // present one. Fingers now 200 pixels apart after spreading by 20 give 180 / 200 = 0.9, a
        // smaller view and so a closer map.
        const float scale =
            (s * 2.0f - orthographicScaleAnchor * (e.MultiTouch.DeltaPixelDistance / h) * 2.0f) / (s * 2.0f);
        // A finger distance or screen height of zero yields a value that is not finite, and a
        // delta larger than the distance a negative one; such steps are skipped.
        if (std::isfinite(scale) && scale > 0.0f) Zoom(scale, e.Median->Position());
    }
    // Panning follows the zoom so that its clamp works with the new view size.
    Pan(e.Median->DeltaDisplacement());
    if (multi) {
        const Vec3 p = Camera()->Position();
        // The next zoom step must measure from where this pan left the camera.
        cameraPositionAnchor = {p.x, p.y};
    }
}

void PlayerControls::Zoom(float scale, Vec2 medianPos) {
    engine::Camera* cam = Camera();
    if (cam == nullptr) return;
    const float previous = cam->orthographicSize;
    // With a minimum of 2, a size of 2.1 scaled by 0.9 would be 1.89 and is held at 2, so only a
    // factor of about 0.95 applies.
    const float size = std::clamp(previous * scale, zoomLimitMin, zoomLimitMax);
    if (size == previous) return; // capped: the camera stays where it is
    // The part of the step that applied moves the camera towards the median point.
    const float applied = size / previous;
    // The point has to be converted while the old size is still set, which is why the size is
    // assigned last.
    const Vec3 w = cam->ScreenToWorld(medianPos);
    const Vec3 p = cam->Position();
    // At 0.9, a point 10 units right of the anchor moves the camera 1 unit right. The point is
    // then 9 units away in a view 0.9 times as large, so it stays put on screen. Bounds are not
    // applied here: Update clamps afterwards, and Drag leaves it to Pan.
    cam->SetPosition({p.x + (1.0f - applied) * (w.x - cameraPositionAnchor.x),
                      p.y + (1.0f - applied) * (w.y - cameraPositionAnchor.y), p.z});
    cam->orthographicSize = size;
    ZoomEvent.Raise(size);
}

void PlayerControls::Pan(Vec2 deviation) {
    if (overUI || Camera() == nullptr) return;
    const Vec3 p = Camera()->Position();
    // The camera moves against the finger, so the map appears to follow it.
    Camera()->SetPosition(ClampToBounds({p.x - deviation.x, p.y - deviation.y, p.z}));
}

Vec3 PlayerControls::ClampToBounds(Vec3 position) const {
    const float size = camera != nullptr ? camera->orthographicSize : 5.0f;
    const float h = static_cast<float>(engine::Screen::Height());
    const float aspect = h > 0.0f ? static_cast<float>(engine::Screen::Width()) / h : 9.0f / 16.0f;
    return ClampToBounds(position, size, aspect);
}

// The map is a diamond, so x is limited first and the range of y is then worked out from the
// limited x. The sides are indexed 0 left, 1 right, 2 top and 3 bottom.
Vec3 PlayerControls::ClampToBounds(Vec3 position, float orthographicSize, float aspect) const {
    const auto& [left, right, top, bottom] = cameraBoundsLRTB;
    const float halfWidth = orthographicSize * aspect;
    const float halfHeight = orthographicSize;
    auto margin = [&](int side, float viewExtent) {
        // The share of the view caps the margin when zoomed in: with a margin of 3 and a share of
        // 0.25, a view 8 units wide gets 2.
        return std::min(boundsMarginsLRTB[static_cast<std::size_t>(side)], maxMarginShare * viewExtent);
    };
    // Within [low, high], or their middle when the view is larger than that span.
    auto limit = [](float value, float low, float high) {
        // std::clamp is undefined when low exceeds high, so that case must be caught first.
        return low > high ? (low + high) * 0.5f : std::clamp(value, low, high);
    };
    const float centreX = (left + right) * 0.5f;
    const float centreY = (top + bottom) * 0.5f;
    // The camera sits at the middle of the view, so its range ends half a view inside each edge. A
    // left edge of -25, a margin of 1 and a half width of 3 allow x down to -23.
    const float x = limit(position.x, left - margin(0, 2.0f * halfWidth) + halfWidth,
                          right + margin(1, 2.0f * halfWidth) - halfWidth);
    // The diamond's height at the column of the view nearest the map's middle.
    const float halfSpan = (right - left) * 0.5f;
    const float nearest = std::max(0.0f, std::abs(x - centreX) - halfWidth);
    // The height falls evenly from the middle to the side corners. A view centred 10 units off the
    // middle with a half width of 3 has its nearest column at 7; with a half span of 28, the reach
    // is 0.75 of the full half height.
    const float reach = halfSpan > 0.0f ? (top - centreY) * std::max(0.0f, 1.0f - nearest / halfSpan) : 0.0f;
    const float y = limit(position.y, centreY - reach - margin(3, 2.0f * halfHeight) + halfHeight,
                          centreY + reach + margin(2, 2.0f * halfHeight) - halfHeight);
    return {x, y, position.z};
}

void PlayerControls::ComputeBounds() {
    auto at = [](int x, int y) {
        // A corner without a tile falls back to the plain centre of its cell, so the bounds can be
        // computed on an incomplete map.
        if (MapTile* tile = Map::GetMapTile(GridPos(x, y, 0))) return Map::GetWorldPosition(*tile);
        return engine::TileMap::CellCenter(GridPos(x, y, 0));
    };
    // A cell is one unit wide and half a unit high: its outer corner lies half of that beyond its centre.
    cameraBoundsLRTB = {at(-25, 25).x - 0.5f, at(25, -25).x + 0.5f, at(25, 25).y + 0.25f, at(-25, -25).y - 0.25f};
}

void PlayerControls::GoHome() {
    if (MapTile* home = Map::GetMapTile(World::StartPosition())) LerpToMapTile(home);
    // The event is raised even when there is no home tile to glide to.
    HomeEvent.Raise();
}

Vec3 PlayerControls::FocusPosition(const MapTile& tile) {
    const Vec3 centre = Map::GetWorldPosition(tile);
    engine::Camera* cam = Camera();
    const float size = cam ? cam->orthographicSize : 5.0f;
    const int halfHeight = engine::Screen::Height() / 2;
    float anchoredY = 0.0f;
    if (focusPos != nullptr)
        anchoredY = focusPos->ScreenRect().Center().y - static_cast<float>(engine::Screen::Height()) * 0.5f;
    // The camera is offset so that the tile appears at focusPos. With a size of 5 and a height of
    // 1000, an element 120 pixels above the middle puts the camera 5 / 500 * 120 = 1.2 units below
    // the tile. The result is not clamped to the bounds.
    const float y = halfHeight > 0 ? centre.y - (size / static_cast<float>(halfHeight)) * anchoredY : centre.y;
    return {centre.x, y, cam ? cam->Position().z : 0.0f};
}

void PlayerControls::LerpToSelection(const Map::SelectionEventArgs& args) {
    // Deselecting leaves the camera where it is.
    if (!args.Deselect) LerpToMapTile(Map::Selected());
}

void PlayerControls::LerpToMapTile(const MapTile* tile) {
    // This comes before the checks, so a null tile still ends a running glide. The target is fixed
    // at the start from the current zoom, which is why zooming and panning input stops the glide.
    StopFocusMove();
    if (tile == nullptr || Camera() == nullptr) return;
    vector3Lerp = std::make_unique<Corvex::Lerp::Vector3Lerp>(
        nullptr, Corvex::Lerp::SubjectOf(Object()), FocusPosition(*tile), lerpDuration, true, false, lerpCurve);
}

void PlayerControls::StopFocusMove() {
    if (vector3Lerp) vector3Lerp->Stop();
}

void PlayerControls::Update() {
    // Desktop: the wheel zooms about the pointer through the pinch's path, a right-button drag pans.
    if (!inputConnected || Camera() == nullptr) return;
    const float wheel = engine::Input::WheelDelta();
    const Vec2 mouse = engine::Input::MousePosition();
    if (wheel != 0.0f && engine::Input::MousePresent() && !engine::Ui::IsPointerOverInterface(mouse)) {
        StopFocusMove();
        const Vec3 p = Camera()->Position();
        // With the anchor at the present position, Zoom keeps the point under the mouse in place.
        cameraPositionAnchor = {p.x, p.y};
        // The power makes steps multiply: two notches apply the factor twice, and an equal turn
        // back undoes them unless a limit was hit.
        Zoom(std::pow(wheelZoomFactor, wheel), mouse);
        Camera()->SetPosition(ClampToBounds(Camera()->Position()));
    }
    if (engine::Input::KeyDown("Home") || engine::Input::KeyDown("H")) GoHome();
    const Vec2 drag = engine::Input::RightDragDelta();
    if (engine::Input::RightButtonHeld() && (drag.x != 0.0f || drag.y != 0.0f)) {
        StopFocusMove();
        const float h = static_cast<float>(engine::Screen::Height());
        if (h > 0.0f) {
            // The view is twice the size high, so at a size of 5 and a height of 1000 one pixel is
            // 0.01 units.
            const float unit = Camera()->orthographicSize * 2.0f / h;
            const bool wasOverUI = overUI;
            // Pan refuses to move while the flag is set, but the flag describes the touch and not
            // the mouse. It is lowered for this one call and then put back for the touch handlers.
            overUI = false;
            Pan({drag.x * unit, drag.y * unit});
            overUI = wasOverUI;
        }
    }
}
