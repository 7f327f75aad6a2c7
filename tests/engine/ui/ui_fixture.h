#pragma once
// A fresh engine with a UI root: a camera 720 units tall over a 1280 x 720 screen (one unit a
// pixel) and a root panel, plus helpers to build widgets in a line.

#include <gtest/gtest.h>

#include "engine/render/recording_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_camera.h"

namespace uitest {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() : renderer(1280, 720) {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        engine::Screen::SetSize(1280, 720);
        engine::Input::Reset();
        engine::UICamera::ResetTouches();
        root = engine::GameObject::Create("UIRoot");
        camera = root->AddComponent<engine::UICamera>();
        rootPanel = root->AddComponent<engine::Panel>();
    }
    ~UiFixture() override {
        engine::Input::Reset();
        engine::UICamera::ResetTouches();
    }

    // A sprite (plain rectangle) at a local position, with a collider when touchable.
    engine::Sprite* AddSprite(const std::string& name, engine::GameObject* parent, float x, float y, int w,
                              int h, int depth = 0, bool touchable = false) {
        auto* object = engine::GameObject::Create(name, parent);
        object->transform()->SetLocalPosition({x, y, 0});
        auto* sprite = object->AddComponent<engine::Sprite>();
        sprite->SetDimensions(w, h);
        sprite->SetDepth(depth);
        if (touchable) {
            object->AddComponent<engine::BoxCollider>();
            sprite->autoResizeBoxCollider = true;
            sprite->ResizeCollider();
        }
        return sprite;
    }

    // Screen point of a UI point (y up, origin at the screen centre).
    static engine::PointF Screen(float x, float y) { return {640 + x, 360 - y}; }

    void Frame(float delta = 1.0f / 60.0f) {
        runtime.Tick(delta);
        engine::Input::EndFrame();
    }
    void Draw() {
        renderer.ClearDraws();
        engine::UICamera::RenderAll(renderer);
    }

    engine::Runtime runtime;
    engine::RecordingRenderer renderer;
    engine::GameObject* root = nullptr;
    engine::UICamera* camera = nullptr;
    engine::Panel* rootPanel = nullptr;
};

}  // namespace uitest
