/*
 * Checks how scenes and templates are built from registered functions, and on which frame the new
 * objects wake, start and update. A builder runs to its end before its objects wake, so Awake sees
 * the finished tree. An asynchronous load moves on with the ticks and then waits for permission to
 * activate; LoadSceneNow builds within the call. Activation replaces the objects of the old scene
 * except those marked with DontDestroyOnLoad.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace {

using engine::AsyncOperation;
using engine::Behaviour;
using engine::GameObject;
using engine::Ref;
using engine::Runtime;
using engine::SceneManager;
using engine::Templates;

class Marker : public Behaviour {
public:
    // Stays -1 until Awake has run, so a missed Awake can't pass for one that saw no children.
    int awakeSawChildren = -1;
    void Awake() override { awakeSawChildren = transform()->ChildCount(); }
};

TEST(Scenes, HeldActivationStopsAtNinetyPercentAndActivationReplacesTheScene) {
    Runtime runtime;
    SceneManager::Register("Title", [] { GameObject::Create("TitleRoot"); });
    SceneManager::Register("Main", [] {
        GameObject* root = GameObject::Create("MainRoot");
        // Added before the child on purpose: if Awake ran inside AddComponent here, as it does on
        // an active object outside a builder, the marker would see 0 children instead of 1.
        root->AddComponent<Marker>();
        GameObject::Create("Child", root);
    });
    AsyncOperation title = SceneManager::LoadSceneAsync("Title");
    for (int i = 0; i < 4; ++i) {
        runtime.Tick(0.01f);
    }
    ASSERT_TRUE(title.IsDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Title");
    Ref<GameObject> titleRoot = GameObject::Find("TitleRoot");
    GameObject* kept = GameObject::Create("Kept");
    kept->DontDestroyOnLoad();

    AsyncOperation main = SceneManager::LoadSceneAsync("Main");
    // Set before the first tick, so the load can't activate on its own. Progress reads 0.3 after
    // one tick, 0.9 after three and still 0.9 after six, with the old scene in place.
    main.SetAllowSceneActivation(false);
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        runtime.Tick(0.01f);
        progress.push_back(main.Progress());
    }
    EXPECT_FLOAT_EQ(progress[0], 0.3f);
    EXPECT_FLOAT_EQ(progress[2], 0.9f);
    EXPECT_FLOAT_EQ(progress[5], 0.9f);
    EXPECT_FALSE(main.IsDone());
    EXPECT_TRUE(titleRoot);

    main.SetAllowSceneActivation(true);
    runtime.Tick(0.01f);
    EXPECT_TRUE(main.IsDone());
    EXPECT_FLOAT_EQ(main.Progress(), 1.0f);
    EXPECT_FALSE(titleRoot);
    EXPECT_EQ(GameObject::Find("Kept"), kept);
    GameObject* mainRoot = GameObject::Find("MainRoot");
    ASSERT_NE(mainRoot, nullptr);
    // The scene was built whole before it woke.
    EXPECT_EQ(mainRoot->GetComponent<Marker>()->awakeSawChildren, 1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");
}

class Steps : public Behaviour {
public:
    int awakes = 0;
    int starts = 0;
    int updates = 0;
    void Awake() override { ++awakes; }
    void Start() override { ++starts; }
    void Update() override { ++updates; }
};

TEST(Scenes, ASceneLoadedNowIsBuiltAtOnceAndStartsWithTheNextFrame) {
    Runtime runtime;
    SceneManager::Register("First", [] { GameObject::Create("FirstRoot")->AddComponent<Steps>(); });
    SceneManager::Register("Second", [] { GameObject::Create("SecondRoot"); });
    SceneManager::LoadSceneNow("First");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
    // Held as a Ref because the object is asked about again after its scene has been replaced,
    // when a raw pointer would no longer be valid. The steps pointer below is read only while
    // First is loaded.
    Ref<GameObject> first = GameObject::Find("FirstRoot");
    ASSERT_TRUE(first);
    auto* steps = first->GetComponent<Steps>();
    EXPECT_EQ(steps->awakes, 1);
    EXPECT_EQ(steps->starts, 0);
    runtime.Tick(0.01f);
    EXPECT_EQ(steps->starts, 1);
    EXPECT_EQ(steps->updates, 1) << "its first frame is the next one";

    engine::LogCapture capture;
    SceneManager::LoadSceneNow("Nowhere");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Nowhere"));
    EXPECT_TRUE(first) << "an unknown scene changes nothing";
    SceneManager::LoadSceneNow("Second");
    runtime.Tick(0.01f);
    EXPECT_FALSE(first);
    EXPECT_NE(GameObject::Find("SecondRoot"), nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
}

// Lets a held load through from its update, once.
class LetThrough : public Behaviour {
public:
    AsyncOperation load;

protected:
    void Update() override {
        if (load) {
            // Takes the handle out and leaves an empty one behind, so the test above fails from
            // the next update on and permission is given once.
            std::exchange(load, AsyncOperation{}).SetAllowSceneActivation(true);
        }
    }
};

TEST(Scenes, AHeldSceneLetThroughDuringAFrameIsBuiltAndStartedForThatFramesPicture) {
    Runtime runtime;
    SceneManager::Register("Next", [] { GameObject::Create("NextRoot")->AddComponent<Steps>(); });
    AsyncOperation next = SceneManager::LoadSceneAsync("Next");
    next.SetAllowSceneActivation(false);
    for (int i = 0; i < 4; ++i) {
        runtime.Tick(0.01f);
    }
    ASSERT_FLOAT_EQ(next.Progress(), 0.9f);
    GameObject* keeper = GameObject::Create("Keeper");
    // The keeper gives the permission that replaces the scene, so it has to outlive that change
    // itself.
    keeper->DontDestroyOnLoad();
    keeper->AddComponent<LetThrough>()->load = next;

    runtime.Tick(0.01f);
    EXPECT_TRUE(next.IsDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
    GameObject* root = GameObject::Find("NextRoot");
    ASSERT_NE(root, nullptr);
    auto* steps = root->GetComponent<Steps>();
    // Permission came during the update pass. The scene is built and started later in the same
    // tick, too late for that pass, hence one start and no update; the next tick adds an update
    // but no second start.
    EXPECT_EQ(steps->starts, 1);
    EXPECT_EQ(steps->updates, 0) << "its updates begin with the next frame";
    runtime.Tick(0.01f);
    EXPECT_EQ(steps->starts, 1);
    EXPECT_EQ(steps->updates, 1);
}

TEST(Scenes, UnknownSceneLogsAndGivesAnEmptyHandle) {
    Runtime runtime;
    engine::LogCapture capture;
    AsyncOperation op = SceneManager::LoadSceneAsync("Nowhere");
    EXPECT_FALSE(op);
    // An empty handle counts as done, so code that polls IsDone() after a failed request doesn't
    // wait forever.
    EXPECT_TRUE(op.IsDone());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Nowhere"));
}

engine::Routine AwaitLoad(std::string& seen) {
    AsyncOperation op = SceneManager::LoadSceneAsync("Next");
    co_await op;
    seen = SceneManager::ActiveSceneName();
}

class Loader : public Behaviour {};

TEST(Scenes, ARoutineOnAKeptObjectAwaitsTheLoad) {
    Runtime runtime;
    SceneManager::Register("Next", [] {});
    std::string seen;
    GameObject* object = GameObject::Create("Loader");
    // The routine lives on this object; without the mark, the load it awaits would destroy its
    // host and the line that sets seen would never run.
    object->DontDestroyOnLoad();
    object->AddComponent<Loader>()->StartRoutine(AwaitLoad(seen));
    for (int i = 0; i < 5; ++i) {
        runtime.Tick(0.01f);
    }
    EXPECT_EQ(seen, "Next");
}

TEST(Templates, InstantiateBuildsUnderTheParentAndWakesTheWholeTree) {
    Runtime runtime;
    Templates::Register("Prefab/Popup/Toast", [](GameObject& root) {
        root.AddComponent<Marker>();
        GameObject::Create("Label", &root);
        GameObject::Create("Icon", &root);
    });
    GameObject* parent = GameObject::Create("PopupRoot");
    GameObject* toast = Templates::Instantiate("Prefab/Popup/Toast", parent);
    ASSERT_NE(toast, nullptr);
    // The new object is named after the last part of the template's path.
    EXPECT_EQ(toast->Name(), "Toast");
    EXPECT_EQ(toast->ParentObject(), parent);
    EXPECT_EQ(toast->GetComponent<Marker>()->awakeSawChildren, 2);
    GameObject* second = Templates::Instantiate("Prefab/Popup/Toast", parent);
    EXPECT_NE(second, toast);
    // Counts direct children only: the two toasts, not the label and icon inside each.
    EXPECT_EQ(parent->GetTransform()->ChildCount(), 2);
}

TEST(Templates, AMissingTemplateLogsAndGivesNone) {
    Runtime runtime;
    engine::LogCapture capture;
    EXPECT_EQ(Templates::Instantiate("Prefab/Missing"), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Prefab/Missing"));
    // The failed request leaves no empty root object behind.
    EXPECT_EQ(runtime.ObjectCount(), 0u);
}

}  // namespace
