// The engine's demo scene, run headless by the real frame loop: a spinning object, an orbiting
// child, and a routine that reports the time and ends the run after a few seconds.

#include "engine/engine.h"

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

void BuildDemoScene() {
    engine::GameObject* center = engine::GameObject::Create("Center");
    center->AddComponent<Spinner>(90.0f);
    engine::GameObject* orbiter = engine::GameObject::Create("Orbiter", center);
    orbiter->GetTransform()->SetLocalPosition({2.0f, 0.0f, 0.0f});
    engine::GameObject::Create("Director")->AddComponent<DemoDirector>();
}

}  // namespace

int main() {
    engine::Runtime runtime;
    engine::Time::SetTargetFrameRate(60);
    engine::SceneManager::Register("DemoScene", BuildDemoScene);
    engine::SceneManager::LoadSceneAsync("DemoScene");
    engine::Log::Info("demo: running the engine's demo scene headless");
    return runtime.Run();
}
