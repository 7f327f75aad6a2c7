// The program. Until the game's own scenes exist it shows the UI demo screen in a window;
// --gallery shows the skeleton gallery (every stand-in skeleton in turn, with sound) instead,
// --gallery-page N from its page N (counted from 1); --popups [ko|ja|en] the popup showcase (a
// question over a toast over a confirmation, to click through); --popup-shots FOLDER saves a
// picture of every dialog in Korean, Japanese and English there, headless, and ends;
// --headless runs the engine's headless demo scene instead (a spinning object, an orbiting child
// and a routine that reports the time and ends the run after a few seconds).
// Window options: --software (the software renderer), --screenshot PATH (saved after a second,
// then the program ends).

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "devtools/demo/demo_scene.h"
#include "devtools/gallery/skeleton_gallery.h"
#include "devtools/popups/popup_showcase.h"
#include "engine/engine.h"
#include "engine/render/screen.h"
#include "engine/ui/display.h"

namespace {

class Spinner : public engine::Behaviour {
public:
    explicit Spinner(float degreesPerSecond) : m_speed(degreesPerSecond) {}

protected:
    void Update() override {
        engine::Vector3 angles = transform()->LocalEulerAngles();
        angles.z += m_speed * engine::Time::DeltaTime();
        transform()->SetLocalEulerAngles(angles);
    }

private:
    float m_speed;
};

class DemoDirector : public engine::Behaviour {
protected:
    void Start() override { StartRoutine(Report()); }
    void FixedUpdate() override { ++m_fixedSteps; }
    void OnApplicationQuit() override {
        engine::Log::Info("demo: quitting after {} frames", engine::Time::FrameCount());
    }

private:
    engine::Routine Report() {
        engine::GameObject* orbiter = engine::GameObject::Find("Orbiter");
        for (int i = 1; i <= 4; ++i) {
            co_await engine::WaitForSeconds{0.5f};
            engine::Vector3 p = orbiter->GetTransform()->Position();
            engine::Log::Info("demo: {:.1f} s real, frame {}, {} fixed steps, orbiter at ({:.2f}, {:.2f})",
                              engine::Time::RealtimeSinceStartup(), engine::Time::FrameCount(), m_fixedSteps,
                              p.x, p.y);
        }
        engine::Application::Quit();
    }

    int m_fixedSteps = 0;
};

void BuildHeadlessScene() {
    engine::GameObject* center = engine::GameObject::Create("Center");
    center->AddComponent<Spinner>(90.0f);
    engine::GameObject* orbiter = engine::GameObject::Create("Orbiter", center);
    orbiter->GetTransform()->SetLocalPosition({2.0f, 0.0f, 0.0f});
    engine::GameObject::Create("Director")->AddComponent<DemoDirector>();
}

framework::SupportedLanguages LanguageOf(const char* code) {
    if (std::strcmp(code, "ko") == 0) {
        return framework::SupportedLanguages::Korean;
    }
    if (std::strcmp(code, "ja") == 0) {
        return framework::SupportedLanguages::Japanese;
    }
    return framework::SupportedLanguages::English;
}

int SavePopupShots(const std::string& folder) {
    engine::Runtime runtime;
    engine::Time::SetTargetFrameRate(60);
    engine::Screen::SetSize(1280, 720);
    devtools::PopupShowcase::Build(framework::SupportedLanguages::English)->SaveShots(folder);
    return runtime.Run();
}

int RunHeadless() {
    engine::Runtime runtime;
    engine::Time::SetTargetFrameRate(60);
    engine::SceneManager::Register("DemoScene", BuildHeadlessScene);
    engine::SceneManager::LoadSceneAsync("DemoScene");
    engine::Log::Info("demo: running the engine's demo scene headless");
    return runtime.Run();
}

}  // namespace

int main(int argc, char** argv) {
    engine::DisplaySettings settings;
    settings.window.title = "herotown";
    bool gallery = false;
    int galleryPage = 0;
    bool popups = false;
    framework::SupportedLanguages popupLanguage = framework::SupportedLanguages::English;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gallery") == 0) {
            gallery = true;
            continue;
        }
        if (std::strcmp(argv[i], "--gallery-page") == 0 && i + 1 < argc) {
            gallery = true;
            galleryPage = std::max(0, std::atoi(argv[++i]) - 1);
            continue;
        }
        if (std::strcmp(argv[i], "--popups") == 0) {
            popups = true;
            if (i + 1 < argc && argv[i + 1][0] != '-') {
                popupLanguage = LanguageOf(argv[++i]);
            }
            continue;
        }
        if (std::strcmp(argv[i], "--popup-shots") == 0 && i + 1 < argc) {
            return SavePopupShots(argv[i + 1]);
        }
        if (std::strcmp(argv[i], "--headless") == 0) {
            return RunHeadless();
        }
        if (std::strcmp(argv[i], "--software") == 0) {
            settings.window.software = true;
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            settings.screenshotPath = std::string(argv[++i]);
        }
    }
    engine::Runtime runtime;
    engine::Time::SetTargetFrameRate(60);
    auto display = engine::Display::Open(runtime, settings);
    if (!display) {
        engine::Log::Error("herotown: no window could be opened");
        return 1;
    }
    if (gallery) {
        devtools::SkeletonGallery::Build()->SetFirstPage(galleryPage);
    } else if (popups) {
        devtools::PopupShowcase::Build(popupLanguage)->OpenStackSoon();
    } else {
        devtools::demo::BuildDemoScene(1000);
    }
    return runtime.Run();
}
