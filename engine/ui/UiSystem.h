// The interface of the current scene, once per frame: one layout pass (after the last update) computes
// every element's rectangle and yields the draw list, which is also the hit list; presses are routed
// through it to the topmost element drawn under the finger; widgets are found and pressed by path.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiNode.h"

namespace engine {

class Scene;

// The outcome of a press by path: `ok`, or why the widget could not be pressed.
struct UiPressResult {
    bool ok = false;
    std::string reason; // "no element at ...", "... is hidden", "... is disabled", "... is covered by ..."
    explicit operator bool() const { return ok; }
};

class Ui {
public:
    // Distance in canvas units a finger moves before a press becomes a drag (scroll views take it over).
    static constexpr float DragThreshold = 24.0f;

    // Frame loop side ------------------------------------------------------------------------------------
    // The frame's layout pass over the scene; `metrics` measures text (none: an estimate). Cheap when
    // nothing changed: the element tree is rebuilt only when the scene's structure changed.
    static void LayOut(const Scene& scene, Renderer* metrics);
    // Draws the interface as laid out (laying it out first unless this frame's pass is for this scene).
    static void Draw(const Scene& scene, Renderer& renderer);
    // Routes the frame's touches to the elements (before the scene's updates).
    static void ProcessInput();
    // Whether the last pass differs from the one before (rectangles, looks, order) or something animates:
    // the frame must be drawn again.
    static bool ChangedThisFrame() { return changed; }

    // Queries on the current scene (they lay out first when the scene's structure changed since) ----------
    static bool IsPointerOverInterface(Vec2 screen);
    static bool IsPointerOverInterface(int fingerId);
    // The element at a path of object names from a root ("ContextMenu/Empty/ConstructButton"), active or not.
    static UiElement* Find(std::string_view path);
    template <class T>
    static T* Find(std::string_view path) {
        UiElement* e = Find(path);
        if (!e) return nullptr;
        for (const auto& c : e->Object().Components())
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }
    // Presses and releases the middle of the widget through the same routing as a finger, if a finger
    // could: refuses hidden, disabled, scrolled-away and covered widgets, saying why.
    static UiPressResult Press(std::string_view path);
    static UiPressResult Press(UiElement& element);
    // Whether Press would press the widget now, without pressing it; `at` receives the screen point a finger
    // would press (its middle).
    static UiPressResult CanPress(UiElement& element, Vec2* at = nullptr);
    // The topmost raycast target under a screen point, if any.
    static UiElement* ElementAt(Vec2 screen);

    // The last pass, in drawing order (the hit list is the same, searched from the end).
    static const std::vector<UiNode>& Nodes() { return nodes; }
    // The element's node in the last pass, if it was laid out.
    static const UiNode* NodeOf(const UiElement& element);
    // How many times the element tree was rebuilt (tests of the unchanged-frame path).
    static int TreeBuilds() { return treeBuilds; }

    // Widget side ---------------------------------------------------------------------------------------
    // Runs `action` once the current presses are routed, if the object still exists.
    static void AfterInput(ObjectRef owner, std::function<void()> action);
    // Whether a press at a screen point reaches `element` (it is the handler of the topmost target there).
    static bool PressReaches(const UiNode& node, const UiElement& element, Vec2 screen);

    // Forgets everything (tests, scene changes).
    static void Reset();

private:
    struct Capture {
        int fingerId = 0;
        UiElement* element = nullptr;
        ObjectRef owner;
        Vec2 press{};
        Vec2 last{};
    };

    static void BuildTree(const Scene& scene);
    static void Place(UiLayoutContext& layout);
    static void EnsureLaidOut();
    static const UiNode* LaidOutNode(const UiElement& element);
    static int TopmostHit(Vec2 screen);
    static UiElement* HandlerFrom(int node);
    static UiElement* DragTakerAbove(const UiElement& element);
    static void Began(int fingerId, Vec2 position);
    static void MovedTo(int fingerId, Vec2 position);
    static void Ended(int fingerId, Vec2 position, bool canceled);
    static void RunDeferred();
    static Capture* CaptureOf(int fingerId);

    static inline std::vector<UiNode> nodes{};
    static inline std::vector<Capture> captures{};
    static inline std::vector<std::pair<ObjectRef, std::function<void()>>> deferred{};
    static inline std::uint64_t sceneSerial = 0;
    static inline std::uint64_t structureVersion = ~std::uint64_t{0};
    static inline Vec2 screenSize{};
    static inline float canvasScale = 0.0f;
    static inline std::size_t fingerprint = 0;
    static inline bool changed = true;
    static inline bool freshForDraw = false;
    static inline int treeBuilds = 0;
    static inline int nextProgrammaticFinger = 0;
};

} // namespace engine
