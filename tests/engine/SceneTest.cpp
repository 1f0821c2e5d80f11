/*
 * Checks the order in which a scene calls its components and the moment at which changes to it
 * take effect. Recorder components add their name and the call to one shared list, while the tests
 * load a registered scene, step a headless loop and compare the whole list. Clearing the list
 * between steps limits each comparison to the calls made since. Later tests cover templates,
 * references to objects, child paths and the lists of live components, which must all follow the
 * same hierarchy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/headless/HeadlessLoop.h"

using engine::Application;
using engine::Scene;
using engine::SceneLoader;

namespace {
std::vector<std::string> calls;

class Recorder : public engine::Component {
public:
    explicit Recorder(std::string name) : name(std::move(name)) {}
    void OnCreate() override { calls.push_back(name + ".OnCreate"); }
    void OnEnable() override { calls.push_back(name + ".OnEnable"); }
    void OnDisable() override { calls.push_back(name + ".OnDisable"); }
    void OnFirstFrame() override { calls.push_back(name + ".OnFirstFrame"); }
    void Update() override {
        // Recorded before the hook runs, so whatever the hook triggers appears after this Update
        // in the list.
        calls.push_back(name + ".Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { calls.push_back(name + ".LateUpdate"); }
    void OnPause() override { calls.push_back(name + ".OnPause"); }
    void OnResume() override { calls.push_back(name + ".OnResume"); }
    void OnDestroy() override { calls.push_back(name + ".OnDestroy"); }
    std::string name;
    std::function<void()> onUpdate;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::Reset();
        SceneLoader::ClearRegistry();
        // Cleared last, so calls that a reset might record do not reach the test.
        calls.clear();
    }
    void TearDown() override {
        Application::Reset();
        SceneLoader::ClearRegistry();
    }
};
} // namespace

TEST_F(SceneTest, LifecycleCallsComeInFrameOrder) {
    SceneLoader::Register(0, "Test", [](Scene& scene) {
        scene.CreateObject("A").AddComponent<Recorder>("a");
        auto& hidden = scene.CreateObject("Hidden");
        hidden.AddComponent<Recorder>("h");
        // Switched off while the scene is still being built, so "h" gets no call at all, not even
        // OnCreate, until it is shown.
        hidden.SetActive(false);
        scene.CreateObject("B").AddComponent<Recorder>("b");
    });
    SceneLoader::LoadNow(0);
    // Every active component is created before the first one is enabled, so OnEnable can rely on
    // its neighbours having had OnCreate.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnCreate", "b.OnCreate", "a.OnEnable", "b.OnEnable"}));

    calls.clear();
    engine::headless::HeadlessLoop loop;
    loop.Run(2);
    // OnFirstFrame comes once, ahead of all updates, and each phase finishes for the whole scene
    // before the next begins. The second frame has only Update and LateUpdate.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a.OnFirstFrame", "b.OnFirstFrame", "a.Update", "b.Update", "a.LateUpdate",
                                        "b.LateUpdate", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));

    calls.clear();
    Application::Pause();
    Application::Pause(); // a repeat is ignored
    Application::Resume();
    Application::Resume();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnPause", "b.OnPause", "a.OnResume", "b.OnResume"}));

    calls.clear();
    SceneLoader::Current()->Find("Hidden")->SetActive(true);
    // The delayed OnCreate happens inside SetActive itself, without waiting for a frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"h.OnCreate", "h.OnEnable"}));
    calls.clear();
    loop.Step();
    // "h" runs between "a" and "b": its place comes from the order of creation, not from when it
    // was shown.
    EXPECT_EQ(calls, (std::vector<std::string>{"h.OnFirstFrame", "a.Update", "h.Update", "b.Update", "a.LateUpdate",
                                               "h.LateUpdate", "b.LateUpdate"}));

    calls.clear();
    SceneLoader::Unload();
    // All components are disabled before the first is destroyed, so none is still enabled while
    // another goes.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "h.OnDisable", "b.OnDisable", "a.OnDestroy",
                                               "h.OnDestroy", "b.OnDestroy"}));
}

TEST_F(SceneTest, ObjectsMadeOrDestroyedDuringAFrameTakeEffectAfterIt) {
    SceneLoader::Register(0, "Test", [](Scene& scene) {
        auto& a = scene.CreateObject("A").AddComponent<Recorder>("a");
        scene.CreateObject("B").AddComponent<Recorder>("b");
        a.onUpdate = [&a] {
            a.onUpdate = nullptr;
            Scene& s = a.GetScene();
            s.Find("B")->Destroy();
            s.CreateObject("C").AddComponent<Recorder>("c");
        };
    });
    SceneLoader::LoadNow(0);
    engine::headless::HeadlessLoop loop;
    calls.clear();
    loop.Step();
    // The new object is created at once but runs from the next frame; B stops at once and goes at the frame's end.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnFirstFrame", "b.OnFirstFrame", "a.Update", "b.OnDisable",
                                               "c.OnCreate", "c.OnEnable", "a.LateUpdate", "b.OnDestroy"}));
    EXPECT_EQ(SceneLoader::Current()->Find("B"), nullptr);
    calls.clear();
    loop.Step();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"c.OnFirstFrame", "a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate"}));
}

TEST_F(SceneTest, SceneLoadsHappenAtTheStartOfTheNextFrame) {
    SceneLoader::Register(0, "First", [](Scene& scene) {
        auto& r = scene.CreateObject("A", "First").AddComponent<Recorder>("first");
        // Asks during Update, in the middle of a frame, when replacing the scene at once would
        // destroy the component that is running.
        r.onUpdate = [] { SceneLoader::LoadScene(1); };
    });
    SceneLoader::Register(1, "Second",
                          [](Scene& scene) { scene.CreateObject("B", "Second").AddComponent<Recorder>("second"); });
    SceneLoader::LoadNow(0);
    engine::headless::HeadlessLoop loop;
    calls.clear();
    loop.Step();
    EXPECT_EQ(SceneLoader::Current()->Index(), 0);
    EXPECT_EQ(calls.back(), "first.LateUpdate"); // the frame that asked finished in the old scene
    calls.clear();
    loop.Step();
    EXPECT_EQ(SceneLoader::Current()->Index(), 1);
    // The old scene is taken down before the new one is created, and the new one then runs a full
    // first frame within the same step.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"first.OnDisable", "first.OnDestroy", "second.OnCreate", "second.OnEnable",
                                        "second.OnFirstFrame", "second.Update", "second.LateUpdate"}));
    EXPECT_NE(SceneLoader::Current()->FindWithTag("Second"), nullptr);
    // An index that was not registered fails at the request, not at the start of the next frame.
    EXPECT_THROW(SceneLoader::LoadScene(7), std::out_of_range);
}

TEST_F(SceneTest, TemplatesAreFilledBeforeTheirComponentsAreCreated) {
    SceneLoader::Register(0, "Test", [](Scene&) {});
    SceneLoader::LoadNow(0);
    Scene& scene = *SceneLoader::Current();
    const Scene::Template popup = [](engine::SceneObject& o) {
        o.tag = "Popup";
        o.AddComponent<Recorder>("p1");
        o.GetScene().CreateObject("Child", "", &o).AddComponent<Recorder>("p2");
    };
    auto& made = scene.Instantiate(popup, "Popup 1");
    // Here each component is created and enabled before the next, unlike a scene load, which
    // creates them all first. The parent comes before its child.
    EXPECT_EQ(calls, (std::vector<std::string>{"p1.OnCreate", "p1.OnEnable", "p2.OnCreate", "p2.OnEnable"}));
    EXPECT_EQ(scene.FindWithTag("Popup"), &made);
    // The search begins with the object itself: "p1" sits on it and "p2" on the child.
    EXPECT_EQ(made.GetComponentInChildren<Recorder>()->name, "p1");
    calls.clear();
    made.SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"p1.OnDisable", "p2.OnDisable"}));
    // The child was not switched off itself; it counts as inactive because its parent is.
    EXPECT_FALSE(made.Children()[0]->ActiveInHierarchy());
}

TEST_F(SceneTest, ObjectRefsReadAsNoneOnceTheObjectIsGone) {
    SceneLoader::Register(0, "Test", [](Scene& scene) {
        scene.CreateObject("Kept");
        scene.CreateObject("Destroyed");
    });
    SceneLoader::LoadNow(0);
    const engine::ObjectRef kept = SceneLoader::Current()->Find("Kept")->Ref();
    engine::ObjectRef destroyed = SceneLoader::Current()->Find("Destroyed")->Ref();
    EXPECT_EQ(kept->name, "Kept");
    destroyed->Destroy();
    EXPECT_TRUE(destroyed); // still there until the frame ends
    // No loop is running in this test, so the end-of-frame removal is done by hand.
    SceneLoader::Current()->FlushDestroyed();
    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(kept);
    SceneLoader::Unload();
    // Unloading removes the object without a Destroy call on it, and the reference still notices.
    EXPECT_EQ(kept.Get(), nullptr);
    EXPECT_FALSE(engine::ObjectRef());
}

TEST_F(SceneTest, ChildrenAreFoundByAPathOfNames) {
    SceneLoader::Register(0, "Test", [](Scene& scene) {
        engine::SceneObject& panel = scene.CreateObject("Panel");
        // Two children share a name and differ by tag, which shows which of them a lookup returns.
        engine::SceneObject& content = scene.CreateObject("Content", "first", &panel);
        scene.CreateObject("Content", "second", &panel);
        scene.CreateObject("Row", "", &content);
    });
    SceneLoader::LoadNow(0);
    engine::SceneObject& panel = *SceneLoader::Current()->Find("Panel");
    ASSERT_NE(panel.FindChild("Content/Row"), nullptr);
    EXPECT_EQ(panel.FindChild("Content/Row")->name, "Row");
    EXPECT_EQ(panel.FindChild("Content")->tag, "first"); // the first of a name
    EXPECT_EQ(panel.FindChild(""), &panel);
    // Each step of a path looks only at direct children: "Row" is a grandchild and needs its full
    // path, and "Panel" is the name of the searched object itself.
    for (const char* missing : {"Row", "Content/Nothing", "Content/Row/Deeper", "Panel"})
        EXPECT_EQ(panel.FindChild(missing), nullptr) << missing;
}

TEST_F(SceneTest, LiveComponentListsFollowEveryChangeOfTheHierarchy) {
    Scene scene(0, "Test");
    engine::SceneObject& parent = scene.CreateObject("Parent");
    engine::SceneObject& child = scene.CreateObject("Child", "", &parent);
    Recorder& a = parent.AddComponent<Recorder>("a");
    Recorder& b = child.AddComponent<Recorder>("b");
    // This scene is built directly and not through SceneLoader, so the test has to start it.
    scene.Start();
    // Joins the names in list order, so one string checks both who is live and in what order.
    const auto live = [&] {
        std::string names;
        for (const Recorder* r : scene.LiveComponents<Recorder>()) names += r->name;
        return names;
    };
    EXPECT_EQ(live(), "ab");
    // Each change below must reach the list kept from the call before it.
    parent.SetActive(false);
    EXPECT_EQ(live(), "");
    parent.SetActive(true);
    b.SetEnabled(false);
    EXPECT_EQ(live(), "a");
    b.SetEnabled(true);
    // Detached here, so destroying the parent further down does not take the child with it.
    child.SetParent(nullptr);
    child.SetActive(false);
    parent.AddComponent<Recorder>("c");
    // "b" is missing because its object is off, while "c" joined a scene that was already running.
    EXPECT_EQ(live(), "ac");
    child.SetActive(true);
    a.Object().Destroy();
    // The parent held both "a" and "c". They leave the list at Destroy, before the flush removes
    // the object.
    EXPECT_EQ(live(), "b");
    scene.FlushDestroyed();
    EXPECT_EQ(live(), "b");
}
