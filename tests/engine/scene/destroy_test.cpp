/*
 * Checks when destroyed objects really go, in which order their hooks run, and what handles and
 * lookups see before and after. Destroy only files a request; the tick carries it out at the end
 * of the frame, after which a Ref reads as none. Raw pointers to destroyed objects must not be
 * followed after that tick, which is why the tests take a Ref beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/support/expected_errors.h"

namespace {

using engine::Behaviour;
using engine::GameObject;
using engine::Ref;
using engine::Runtime;

class Noter : public Behaviour {
public:
    Noter(std::vector<std::string>& log, std::string tag) : m_log(log), m_tag(std::move(tag)) {}
    void OnDisable() override { m_log.push_back(m_tag + ".OnDisable"); }
    void OnDestroy() override { m_log.push_back(m_tag + ".OnDestroy"); }

private:
    std::vector<std::string>& m_log;
    std::string m_tag;
};

TEST(Destroy, IsDeferredToTheEndOfTheFrameAndHandlesThenReadNone) {
    std::vector<std::string> log;
    Runtime runtime;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    parent->AddComponent<Noter>(log, "p");
    child->AddComponent<Noter>(log, "c");
    Ref<GameObject> parentRef = parent;
    Ref<Noter> childNoter = child->GetComponent<Noter>();

    engine::Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there until the frame ends
    EXPECT_TRUE(log.empty());
    runtime.Tick(0.01f);
    EXPECT_FALSE(parentRef);
    EXPECT_TRUE(childNoter == nullptr);
    // The whole tree is disabled, parent first, before the first OnDestroy, so an object's
    // OnDestroy finds the others already disabled but not yet told of their own end.
    EXPECT_EQ(log, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_EQ(runtime.ObjectCount(), 0u);
    engine::Destroy(parentRef);  // none: ignored
}

TEST(Destroy, ComponentAloneLeavesItsObject) {
    testing_support::ExpectedErrors expected{"Destroying the transform of"};
    std::vector<std::string> log;
    Runtime runtime;
    GameObject* object = GameObject::Create("A");
    auto* noter = object->AddComponent<Noter>(log, "a");
    Ref<Noter> ref = noter;
    engine::Destroy(noter);
    engine::Destroy(noter);                   // twice: once
    engine::Destroy(object->GetTransform());  // refused with an error, object intact
    runtime.Tick(0.01f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(object->GetComponent<Noter>(), nullptr);
    EXPECT_NE(object->GetTransform(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

class DestroysOther : public Behaviour {
public:
    Ref<GameObject> other;
    // May file a request while the frame's destruction is under way; that request is still met
    // before the tick returns. Holding a Ref means that an object already gone reads as none,
    // which Destroy ignores.
    void OnDestroy() override { engine::Destroy(other); }
};

TEST(Destroy, RequestsMadeInOnDestroyHappenInTheSameFrame) {
    Runtime runtime;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->AddComponent<DestroysOther>()->other = b;
    Ref<GameObject> refB = b;
    engine::Destroy(a);
    runtime.Tick(0.01f);
    EXPECT_FALSE(refB);
}

TEST(Lookup, ComponentsInChildrenParentsAndByType) {
    std::vector<std::string> log;
    Runtime runtime;
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", root);
    GameObject* leaf = GameObject::Create("Leaf", mid);
    leaf->AddComponent<Noter>(log, "leaf");
    // This makes Leaf inactive as well, through its parent. Searches skip inactive objects unless
    // passed true, so the plain lookups below find nothing.
    mid->SetActive(false);

    EXPECT_EQ(root->GetComponentInChildren<Noter>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Noter>(true), nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<Noter>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectOfType<Noter>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<Noter>(true), nullptr);
    mid->SetActive(true);
    EXPECT_EQ(leaf->GetComponentInParent<engine::Transform>(), leaf->GetTransform());
    root->AddComponent<Noter>(log, "root");
    // The upward search begins at the object itself: Leaf has a Noter of its own and gets that
    // one, while Mid has none and gets Root's.
    EXPECT_EQ(leaf->GetComponentInParent<Noter>(), leaf->GetComponent<Noter>());
    EXPECT_EQ(mid->GetComponentInParent<Noter>(), root->GetComponent<Noter>());
    EXPECT_EQ(GameObject::Find("Leaf"), leaf);
    EXPECT_EQ(root->GetTransform()->Find("Mid/Leaf"), leaf->GetTransform());
    // A transform's Find follows a path from its direct children and doesn't search deeper, so
    // Leaf is found only as Mid/Leaf. GameObject::Find above goes by name alone.
    EXPECT_EQ(root->GetTransform()->Find("Leaf"), nullptr);
}

// A component with an IsAlive of its own meaning something else (still playing, say).
class Playing : public engine::Behaviour {
public:
    // Returns false even while the component exists. A handle that called this one would give null
    // on the first Get(), before anything was destroyed.
    bool IsAlive() const { return false; }
};

TEST(Destroy, AHandleAsksTheObjectWhetherItLivesNotTheComponentsOwnIsAlive) {
    engine::Runtime runtime;
    auto* object = engine::GameObject::Create("Player");
    auto* playing = object->AddComponent<Playing>();
    const engine::Ref<Playing> handle(playing);
    EXPECT_EQ(handle.Get(), playing);
    engine::Destroy(object);
    runtime.Tick(0.016f);
    EXPECT_EQ(handle.Get(), nullptr);
}

}  // namespace
