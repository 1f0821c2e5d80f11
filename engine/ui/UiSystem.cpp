/*
 * Turns the scene's object tree into one flat list of nodes in drawing order, then uses that list
 * for drawing, hit tests and presses. BuildTree refills it when the structure or a sorting order
 * changes, and Place runs over it to compute transforms, alpha, clips and a fingerprint of the
 * pass. Touches go through Began, MovedTo and Ended, which look for targets from the end of the
 * list and keep one capture per finger until release. This state is static and shared, so NodeOf,
 * ElementAt and CanPress call EnsureLaidOut before they read the nodes.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Screen.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiHash.h"
#include "engine/ui/UiLayoutContext.h"
#include "engine/ui/UiLayoutController.h"

namespace engine {

namespace {
// An object without a UiElement sorts as order 0, so plain grouping objects mix with elements left
// at 0.
int SortKey(const SceneObject* o) {
    const UiElement* e = o->GetComponent<UiElement>();
    return e ? e->sortingOrder : 0;
}

void SortByOrder(std::vector<SceneObject*>& objects) {
    // The sort must be stable: siblings with equal orders keep their scene order, which decides
    // which one is drawn, and hit, on top.
    std::stable_sort(objects.begin(), objects.end(),
                     [](const SceneObject* a, const SceneObject* b) { return SortKey(a) < SortKey(b); });
}

// {0, 0, 100, 100} and {80, 50, 100, 100} give {80, 50, 20, 50}. Rectangles that do not meet give
// a zero width or height, not a negative one.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.XMax(), b.XMax());
    const float y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Depth-first in drawing order: an object's elements, then its children by sorting order.
void Visit(SceneObject& object, int parent, std::vector<UiNode>& nodes) {
    // Returning here drops the whole subtree, so children of an inactive object get no nodes even
    // when they are active themselves.
    if (!object.ActiveSelf() || object.Destroyed()) return;
    int own = parent;
    for (const auto& c : object.Components()) {
        auto* e = dynamic_cast<UiElement*>(c.get());
        if (!e || !e->Enabled()) continue;
        UiNode node;
        node.element = e;
        node.parent = parent;
        node.sortingOrder = e->sortingOrder;
        // While own still equals parent, no element of this object has been added yet. So just the
        // first enabled element gets the layout controller and becomes the parent of the
        // children's nodes; further elements on the object hang from the same parent as the first.
        // An object with no enabled element passes its own parent index down.
        if (own == parent) node.controller = object.GetComponent<UiLayoutController>();
        nodes.push_back(node);
        if (own == parent) own = static_cast<int>(nodes.size()) - 1;
    }
    if (object.Children().empty()) return;
    // Sorts a copy, so drawing order does not disturb the order of the children in the scene.
    std::vector<SceneObject*> children(object.Children().begin(), object.Children().end());
    SortByOrder(children);
    for (SceneObject* child : children) Visit(*child, own, nodes);
}

Scene* CurrentScene() { return SceneLoader::Current(); }
} // namespace

void Ui::BuildTree(const Scene& scene) {
    ++treeBuilds;
    nodes.clear();
    std::vector<SceneObject*> roots;
    for (const auto& o : scene.Objects())
        if (!o->Parent() && !o->Destroyed()) roots.push_back(o.get());
    SortByOrder(roots);
    for (SceneObject* root : roots) Visit(*root, -1, nodes);
    // The index written back lets LaidOutNode find a node without a search. Elements left out of
    // this build keep their old index, which is why LaidOutNode also compares the element pointer.
    for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i].element->layoutIndex = static_cast<int>(i);
    sceneSerial = scene.Serial();
    structureVersion = scene.StructureVersion();
}

// Places the nodes in one forward pass. Visit stores a parent before its children, so the parent's
// transform, alpha and clip are final when a child reads them. Root nodes, with parent -1, take
// theirs from a local canvas node that covers the screen.
void Ui::Place(UiLayoutContext& layout) {
    const float scale = UiCanvas::Scale();
    UiNode canvas;
    canvas.toScreen = UiAffine::Scale({scale, scale});
    canvas.size = UiCanvas::Size();
    canvas.bounds = {0, 0, Screen::Size().x, Screen::Size().y};
    UiHash hash;
    hash.Add(nodes.size()).Add(scale).Add(canvas.size);
    bool animating = false;
    for (UiNode& node : nodes) {
        const UiNode& parent = node.parent >= 0 ? nodes[static_cast<std::size_t>(node.parent)] : canvas;
        UiElement& e = *node.element;
        // A controller that resizes its own element (content fitting) has it placed again, at most twice.
        for (int pass = 0; pass < 3; ++pass) {
            Vec2 size;
            node.toScreen = parent.toScreen * e.PlaceIn(parent.size, size);
            node.size = size;
            node.bounds = BoundsOf(node.toScreen, size);
            // Passes 0 and 1 ask the controller; pass 2 keeps its placement without asking, so a
            // controller that keeps resizing cannot loop forever.
            if (!node.controller || pass == 2 || !node.controller->Arrange(layout, e, node)) break;
        }
        node.alpha = parent.alpha * e.alpha;
        node.interactable = parent.interactable && e.interactable;
        // Clipping applies to the children of the clipping element, not to the element itself.
        // Nested clips shrink: the parent's bounds are cut by the clip the parent already had. The
        // canvas is given no element, hence the null test.
        if (parent.element && parent.element->clipChildren) {
            node.clipped = true;
            node.clip = parent.clipped ? Intersect(parent.clip, parent.bounds) : parent.bounds;
        } else {
            node.clipped = parent.clipped;
            node.clip = parent.clip;
        }
        // OnLayout has to run before LookKey is hashed below: UiText, for one, refreshes the text
        // hash that its key uses while it is laid out.
        e.OnLayout(layout, node);
        animating = animating || e.Animating();
        hash.Add(node.element).Add(node.toScreen).Add(node.size).Add(node.alpha).Add(node.interactable);
        hash.Add(node.clipped).Add(node.clip).Add(e.LookKey());
    }
    changed = animating || hash.value != fingerprint;
    fingerprint = hash.value;
}

// Sorting orders are compared with the values copied at build time, because the structure version
// is not relied on to cover them. The loop runs only if serial and version still match, since
// after a structure change the stored element pointers may no longer be valid.
void Ui::LayOut(const Scene& scene, Renderer* metrics) {
    bool rebuild = scene.Serial() != sceneSerial || scene.StructureVersion() != structureVersion;
    if (!rebuild)
        for (const UiNode& node : nodes)
            if (node.sortingOrder != node.element->sortingOrder) {
                rebuild = true;
                break;
            }
    if (rebuild) BuildTree(scene);
    screenSize = Screen::Size();
    canvasScale = UiCanvas::Scale();
    UiLayoutContext layout(metrics);
    Place(layout);
    // Must follow Place, which overwrites changed with the result of the fingerprint comparison.
    if (rebuild) changed = true;
    freshForDraw = true;
}

// Runs a pass only when the scene, its structure, the screen size or the canvas scale differs from
// the last one. An element that merely moved does not trigger it, so queries then see the
// rectangles of the last pass.
void Ui::EnsureLaidOut() {
    Scene* scene = CurrentScene();
    if (!scene) {
        nodes.clear();
        sceneSerial = 0;
        return;
    }
    if (scene->Serial() == sceneSerial && scene->StructureVersion() == structureVersion &&
        screenSize == Screen::Size() && canvasScale == UiCanvas::Scale())
        return;
    LayOut(*scene, Application::GetRenderer());
    freshForDraw = false; // a query's pass is not the frame's: drawing lays out again
}

void Ui::Draw(const Scene& scene, Renderer& renderer) {
    if (!freshForDraw || scene.Serial() != sceneSerial || scene.StructureVersion() != structureVersion)
        LayOut(scene, &renderer);
    // One pass serves one draw; a second Draw without a LayOut in between lays out again.
    freshForDraw = false;
    const Vec2 output = renderer.OutputSize();
    UiDrawContext draw(renderer, output.y);
    const Rect screen{0, 0, output.x, output.y};
    for (const UiNode& node : nodes) {
        if (!node.Visible()) continue;
        const Rect& b = node.bounds;
        // Skips nodes wholly outside the output. The comparisons are strict, so a node that just
        // touches an edge is still drawn.
        if (b.XMax() < screen.x || b.x > screen.XMax() || b.YMax() < screen.y || b.y > screen.YMax()) continue;
        node.element->Draw(draw, node);
    }
    draw.ClearClip();
}

const UiNode* Ui::NodeOf(const UiElement& element) {
    EnsureLaidOut();
    return LaidOutNode(element);
}

const UiNode* Ui::LaidOutNode(const UiElement& element) {
    const int i = element.layoutIndex;
    if (i < 0 || static_cast<std::size_t>(i) >= nodes.size()) return nullptr;
    const UiNode& node = nodes[static_cast<std::size_t>(i)];
    return node.element == &element ? &node : nullptr;
}

// Walks backwards because the last node is drawn on top. Elements that are not raycast targets let
// the point through to what lies beneath.
int Ui::TopmostHit(Vec2 screen) {
    for (std::size_t i = nodes.size(); i-- > 0;) {
        const UiNode& node = nodes[i];
        if (node.element->raycastTarget && node.Contains(screen)) return static_cast<int>(i);
    }
    return -1;
}

// Climbs from the hit node to the first element that takes presses or drags, so a hit on a raycast
// label inside a button resolves to the button. It does not look at interactable; Began does.
UiElement* Ui::HandlerFrom(int index) {
    for (int i = index; i >= 0; i = nodes[static_cast<std::size_t>(i)].parent) {
        UiElement* e = nodes[static_cast<std::size_t>(i)].element;
        if (e->TakesPress() || e->TakesDrag()) return e;
    }
    return nullptr;
}

UiElement* Ui::DragTakerAbove(const UiElement& element) {
    const UiNode* node = LaidOutNode(element);
    if (!node) return nullptr;
    for (int i = node->parent; i >= 0; i = nodes[static_cast<std::size_t>(i)].parent)
        if (nodes[static_cast<std::size_t>(i)].element->TakesDrag()) return nodes[static_cast<std::size_t>(i)].element;
    return nullptr;
}

bool Ui::PressReaches(const UiNode&, const UiElement& element, Vec2 screen) {
    const int hit = TopmostHit(screen);
    return hit >= 0 && HandlerFrom(hit) == &element;
}

Ui::Capture* Ui::CaptureOf(int fingerId) {
    for (Capture& c : captures)
        if (c.fingerId == fingerId) return &c;
    return nullptr;
}

void Ui::Began(int fingerId, Vec2 position) {
    // Cancels a capture left over for the same id, so a finger holds at most one.
    if (CaptureOf(fingerId)) Ended(fingerId, position, true);
    const int hit = TopmostHit(position);
    if (hit < 0) return;
    UiElement* handler = HandlerFrom(hit);
    if (!handler) return; // a blocker: the press stops here
    const UiNode* node = LaidOutNode(*handler);
    // A handler that is not interactable still swallows the press: nothing beneath it is tried.
    if (!node || !node->interactable) return;
    captures.push_back({fingerId, handler, handler->Object().Ref(), position, position});
    handler->OnPointerDown({fingerId, position, position, {}}, *node);
}

void Ui::MovedTo(int fingerId, Vec2 position) {
    Capture* c = CaptureOf(fingerId);
    if (!c) return;
    // The owner reference is tested before the raw element pointer is used, since the object may
    // have gone while the finger was down. If the object exists but its element has no node, for
    // example because it was hidden, the press is canceled.
    const UiNode* node = c->owner ? LaidOutNode(*c->element) : nullptr;
    if (!node) {
        if (c->owner) c->element->OnPointerCancel();
        std::erase_if(captures, [&](const Capture& k) { return k.fingerId == fingerId; });
        return;
    }
    // The delta needs the previous position, so it is taken before last is overwritten.
    UiPointer pointer{fingerId, position, c->press, position - c->last};
    c->last = position;
    if (!c->element->TakesDrag())
        if (UiElement* taker = DragTakerAbove(*c->element);
            taker && (position - c->press).Magnitude() > DragThreshold * UiCanvas::Scale()) {
            // The finger drags: the scroll view takes the press over, and the button under it never clicks.
            c->element->OnPointerCancel();
            // The capture now belongs to the taker, so later moves and the release go there. It
            // first gets a press at the original point, then a move covering the whole distance:
            // with a press at x 100 and moves to 110 and 130 at scale 1, the second move passes 24
            // and the delta is 30, not 20.
            c->element = taker;
            c->owner = taker->Object().Ref();
            node = LaidOutNode(*taker);
            if (!node) return;
            taker->OnPointerDown({fingerId, c->press, c->press, {}}, *node);
            pointer.delta = position - c->press;
        }
    c->element->OnPointerMove(pointer, *node);
}

void Ui::Ended(int fingerId, Vec2 position, bool canceled) {
    Capture* c = CaptureOf(fingerId);
    if (!c) return;
    // Works on a copy because erasing the capture invalidates c. The finger is already released
    // when the callbacks run.
    const Capture held = *c;
    std::erase_if(captures, [&](const Capture& k) { return k.fingerId == fingerId; });
    if (!held.owner) return;
    const UiNode* node = LaidOutNode(*held.element);
    if (!node || canceled) {
        held.element->OnPointerCancel();
        return;
    }
    held.element->OnPointerUp({fingerId, position, held.press, position - held.last}, *node,
                              PressReaches(*node, *held.element, position));
}

void Ui::AfterInput(ObjectRef owner, std::function<void()> action) { deferred.emplace_back(owner, std::move(action)); }

void Ui::RunDeferred() {
    // Actions may add more (a click that presses another widget); run until none is left.
    while (!deferred.empty()) {
        // The batch is moved out first, so actions that call AfterInput append to a fresh list and
        // do not disturb this iteration. The owner is tested right before its action, since an
        // earlier one may have destroyed it.
        auto batch = std::move(deferred);
        deferred.clear();
        for (auto& [owner, action] : batch)
            if (owner && !owner->Destroyed()) action();
    }
}

void Ui::ProcessInput() {
    if (!CurrentScene()) return;
    // Laying out first gives this frame's touches current nodes if the structure changed since the
    // last pass.
    EnsureLaidOut();
    for (const Touch& t : Input::Touches()) {
        switch (t.phase) {
        case TouchPhase::Began: Began(t.fingerId, t.position); break;
        case TouchPhase::Moved: MovedTo(t.fingerId, t.position); break;
        case TouchPhase::Ended: Ended(t.fingerId, t.position, false); break;
        case TouchPhase::Canceled: Ended(t.fingerId, t.position, true); break;
        default: break;
        }
    }
    RunDeferred();
}

bool Ui::IsPointerOverInterface(Vec2 screen) {
    if (!CurrentScene()) return false;
    EnsureLaidOut();
    return TopmostHit(screen) >= 0;
}

bool Ui::IsPointerOverInterface(int fingerId) {
    for (const Touch& t : Input::Touches())
        if (t.fingerId == fingerId) return IsPointerOverInterface(t.position);
    return false;
}

UiElement* Ui::ElementAt(Vec2 screen) {
    if (!CurrentScene()) return nullptr;
    EnsureLaidOut();
    const int hit = TopmostHit(screen);
    return hit >= 0 ? nodes[static_cast<std::size_t>(hit)].element : nullptr;
}

namespace {
// The first object matching the remaining path below `candidates`; an active match wins over an inactive one.
SceneObject* Match(const std::vector<SceneObject*>& candidates, const std::vector<std::string_view>& parts,
                   std::size_t at) {
    SceneObject* inactive = nullptr;
    for (SceneObject* o : candidates) {
        if (o->Destroyed() || o->name != parts[at]) continue;
        // Same-named siblings are tried in turn. For "Menu/Ok" with an inactive first Menu and an
        // active second one, the first Ok is remembered and the second returned if it is active.
        SceneObject* found = at + 1 == parts.size() ? o : Match(o->Children(), parts, at + 1);
        if (!found) continue;
        if (found->ActiveInHierarchy()) return found;
        if (!inactive) inactive = found;
    }
    return inactive;
}
} // namespace

UiElement* Ui::Find(std::string_view path) {
    Scene* scene = CurrentScene();
    if (!scene || path.empty()) return nullptr;
    std::vector<std::string_view> parts;
    // Splits at each slash: "A/B" gives "A" and "B", while "A//B" has an empty middle part that
    // matches only an object with an empty name. The parts are views into path and are used within
    // this call.
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == path.npos ? path.npos : slash - start));
        if (slash == path.npos) break;
        start = slash + 1;
    }
    std::vector<SceneObject*> roots;
    for (const auto& o : scene->Objects())
        if (!o->Parent()) roots.push_back(o.get());
    SceneObject* found = Match(roots, parts, 0);
    return found ? found->GetComponent<UiElement>() : nullptr;
}

UiPressResult Ui::Press(std::string_view path) {
    UiElement* element = Find(path);
    if (!element) return {false, "no element at " + std::string(path)};
    return Press(*element);
}

// The checks run from the most basic to the most specific, so the reason names the first obstacle.
// Hidden objects are handled before the layout, as they have no node.
UiPressResult Ui::CanPress(UiElement& element, Vec2* at) {
    if (!element.Attached() || element.Object().Destroyed()) return {false, "the element is gone"};
    const std::string path = element.Path();
    if (!element.Object().ActiveInHierarchy()) {
        const SceneObject* off = &element.Object();
        // The loop keeps overwriting off on the way up, so the topmost inactive ancestor is named:
        // the one to activate first.
        for (const SceneObject* o = off; o; o = o->Parent())
            if (!o->ActiveSelf()) off = o;
        return {false, path + " is hidden (" + off->name + " is inactive)"};
    }
    if (!element.Enabled()) return {false, path + " is hidden (disabled component)"};
    EnsureLaidOut();
    const UiNode* node = LaidOutNode(element);
    if (!node) return {false, path + " is hidden"};
    if (!element.TakesPress()) return {false, path + " takes no presses (" + element.Describe() + ")"};
    if (!node->interactable) return {false, path + " is disabled"};
    if (node->alpha <= 0.0f) return {false, path + " is invisible (alpha 0)"};
    const Vec2 centre = node->toScreen.Apply(node->size * 0.5f);
    // Written before the clip, screen and cover checks, so a refusal by one of those still leaves
    // the point filled in.
    if (at) *at = centre;
    if (node->clipped && !node->clip.Contains(centre)) return {false, path + " is scrolled out of view"};
    if (!Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(centre)) return {false, path + " is off screen"};
    const int hit = TopmostHit(centre);
    if (hit < 0) return {false, path + " takes no presses at its middle"};
    if (HandlerFrom(hit) != &element)
        return {false, path + " is covered by " + nodes[static_cast<std::size_t>(hit)].element->Path()};
    return {true, {}};
}

UiPressResult Ui::Press(UiElement& element) {
    Vec2 centre{};
    UiPressResult result = CanPress(element, &centre);
    if (!result) return result;
    // Ids run from -1000 down to -1999 and then repeat, which keeps successive presses apart.
    const int finger = -1000 - (nextProgrammaticFinger++ % 1000);
    Began(finger, centre);
    Ended(finger, centre, false);
    // This press happens outside ProcessInput, so queued actions are run here and their effects
    // are in place on return.
    RunDeferred();
    return result;
}

// Captures are dropped without OnPointerCancel and queued actions without being run. The tree
// build count and the finger counter carry on.
void Ui::Reset() {
    nodes.clear();
    captures.clear();
    deferred.clear();
    sceneSerial = 0;
    structureVersion = ~std::uint64_t{0};
    fingerprint = 0;
    changed = true;
    freshForDraw = false;
}

} // namespace engine
