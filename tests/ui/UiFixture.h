// A loaded empty scene on a 540 x 960 screen (canvas scale 0.5: the canvas is 1080 x 1920 units), and
// helpers to press through the frame loop like a finger.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Screen.h"
#include "engine/Texture.h"
#include "engine/Ui.h"
#include "engine/headless/HeadlessLoop.h"

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::Reset();
        engine::SceneLoader::ClearRegistry();
        engine::Screen::SetSize(540, 960);
        engine::Screen::ClearSafeArea();
        engine::Screen::SetDpi(0);
        engine::SceneLoader::Register(0, "Test", [](engine::Scene&) {});
        engine::SceneLoader::LoadNow(0);
        scene = engine::SceneLoader::Current();
        loop = std::make_unique<engine::headless::HeadlessLoop>();
    }
    void TearDown() override {
        engine::Application::Reset();
        engine::SceneLoader::ClearRegistry();
        engine::Screen::SetSize(540, 960);
        engine::Texture::DestroyAll();
    }

    // A button of `size` canvas units centred at `centre` (canvas units) under `parent`, counting its clicks.
    engine::UiButton& AddButton(const char* name, Vec2 centre, Vec2 size, int& clicks,
                                engine::SceneObject* parent = nullptr) {
        auto& b = scene->CreateObject(name, "", parent).AddComponent<engine::UiButton>();
        b.anchorMin = b.anchorMax = {0, 0};
        b.SetBox({0, 0}, size, centre);
        b.Click.Add(&b, [&clicks] { ++clicks; });
        return b;
    }

    // A tap (down, up on the next frame) at a canvas point, run through the frame loop->
    void Tap(Vec2 canvas) {
        using K = engine::headless::ScriptedTouch::Kind;
        const Vec2 at = canvas * engine::UiCanvas::Scale();
        const int f = loop->FramesRun() + 1;
        loop->Script({{f, 0, K::Down, at}, {f + 1, 0, K::Up, at}});
        loop->Run(2);
    }

    engine::Scene* scene = nullptr;
    std::unique_ptr<engine::headless::HeadlessLoop> loop;
};
