// InterfaceShell: the frame the game's menus live in, added to the game scene: the designer table
// (ConfigController on the game controller), the strips beside the safe area, the bar of main tabs with their
// badges and the settings button, every notification's panel, and the chest opening.
//
// Root elements and their sorting orders: "Spacers" -110, "MainTabs" -100 (below the menus, which keep the bar
// free by ending above it; a panel that reaches down over it covers it), "Notifications" 1000, "ChestOpen"
// 1100 (above everything).
#pragma once

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace InterfaceShell {

constexpr int TabsOrder = -100;
constexpr int NotificationsOrder = 1000;
constexpr int ChestOpenOrder = 1100;
// The height of the tab bar in canvas units (menus end above it).
constexpr float TabBarHeight = 208.0f;

// Adds the shell to every game scene (through Scenes::AddToGameScene).
void Register();
void Build(engine::Scene& scene);

// The notification kinds' panels under the "Notifications" root (NotificationPanels.cpp).
void BuildNotificationPanels(engine::Scene& scene, engine::SceneObject& root);
// The chest opening (ChestOpenPanel.cpp).
void BuildChestOpening(engine::Scene& scene);

} // namespace InterfaceShell
