/*
 * Converts between screen pixels and world units for a view centred on the camera's object. The
 * member overloads pass the object's position, the current size and the screen size to the static
 * ones, which hold the arithmetic and undo each other in x and y.
 */
#include "engine/Camera.h"

#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Screen.h"

namespace engine {

Vec3 Camera::Position() const { return Object().transform.position; }
void Camera::SetPosition(Vec3 position) { Object().transform.position = position; }

float Camera::PixelsPerUnit() const { return static_cast<float>(Screen::Height()) / (2.0f * orthographicSize); }

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    return ScreenToWorld(screen, Position(), orthographicSize, Screen::Size());
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    return WorldToScreen(world, Position(), orthographicSize, Screen::Size());
}

Vec3 Camera::ScreenToWorld(Vec2 screen, Vec3 cameraPosition, float size, Vec2 screenSize) {
    // The view is 2 * size units high: with size 5 and a screen 1000 pixels high, one pixel is
    // 0.01 units. The height sets the scale for x too, so a wider screen shows more world.
    const float unitsPerPixel = 2.0f * size / screenSize.y;
    return {cameraPosition.x + (screen.x - screenSize.x * 0.5f) * unitsPerPixel,
            cameraPosition.y + (screen.y - screenSize.y * 0.5f) * unitsPerPixel, 0.0f};
}

Vec2 Camera::WorldToScreen(Vec3 world, Vec3 cameraPosition, float size, Vec2 screenSize) {
    const float pixelsPerUnit = screenSize.y / (2.0f * size);
    return {screenSize.x * 0.5f + (world.x - cameraPosition.x) * pixelsPerUnit,
            screenSize.y * 0.5f + (world.y - cameraPosition.y) * pixelsPerUnit};
}

// Null when there is no current scene, no tagged object, or no Camera on that object.
Camera* Camera::Main() {
    Scene* scene = SceneLoader::Current();
    if (!scene) return nullptr;
    SceneObject* object = scene->FindWithTag("MainCamera");
    return object ? object->GetComponent<Camera>() : nullptr;
}

} // namespace engine
