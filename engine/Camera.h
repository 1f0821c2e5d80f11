// The orthographic camera: its object's position is the view centre; screen <-> world conversion.
#pragma once
#include "core/Vec.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Texture.h"

namespace engine {

class Camera : public Component {
public:
    // Half the view's height in world units.
    float orthographicSize = 5.0f;
    Color backgroundColor{20, 60, 110, 255};
    // Drawn stretched over the whole screen behind the world, when set.
    TextureId backgroundTexture = 0;

    Vec3 Position() const;
    void SetPosition(Vec3 position);

    // Screen space: pixels, origin bottom-left, y up. World z of the result is 0.
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec3 world) const;
    // Screen pixels per world unit at the current size.
    float PixelsPerUnit() const;

    // The camera on the object tagged "MainCamera" in the current scene, or none.
    static Camera* Main();

    // The same conversions for any camera placement and screen size.
    static Vec3 ScreenToWorld(Vec2 screen, Vec3 cameraPosition, float orthographicSize, Vec2 screenSize);
    static Vec2 WorldToScreen(Vec3 world, Vec3 cameraPosition, float orthographicSize, Vec2 screenSize);
};

} // namespace engine
