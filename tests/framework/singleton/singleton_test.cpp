#include <gtest/gtest.h>

#include "engine/engine.h"
#include "framework/save/memory_stream.h"
#include "framework/singleton/director_base.h"
#include "framework/singleton/model_base.h"
#include "framework/singleton/mono_singleton.h"
#include "framework/singleton/non_mono_singleton.h"
#include "framework/singleton/singleton.h"
#include "framework/singleton/status_holder.h"

// Each test uses its own singleton types: their static state lasts for the whole process.
namespace sample {

struct Created : framework::MonoSingleton<Created> {
    int initialized = 0;
    void Initialize() override { ++initialized; }
};
struct Standing : framework::MonoSingleton<Standing> {
    int initialized = 0;
    void Initialize() override { ++initialized; }
};
struct Finished : framework::MonoSingleton<Finished> {};
struct QuitFinished : framework::MonoSingleton<QuitFinished> {};
struct Patterned : Zr::Patten::Singleton<Patterned> {};

struct Counter : framework::NonMonoSingleton<Counter> {
    int value = 0;
};

struct Model : framework::ModelBase<Model> {
    int rows = 0;
    engine::Routine loadDataFile() override { co_return; }
    engine::Routine parseData() override { co_return; }
};

struct Record : framework::StatusHolder<Record> {
    void Initialize() override { LocalVersion = framework::SecValueInt32::Single(7); }
    bool Load(framework::MemoryStream&) override { return true; }
    void Save(framework::MemoryStream&) override {}
    void Reset() override {}
};

struct Director : framework::DirectorBase {
    std::string AppName() const override { return "demo"; }
    std::string locale() override { return "KR"; }
    void Coupon(std::string, CouponCallback) override {}
};

}  // namespace sample

namespace {

using engine::GameObject;
using engine::Runtime;

TEST(MonoSingleton, ReadsCreateNothingUntilInstanceCreatesANamedObjectOnce) {
    Runtime runtime;
    EXPECT_FALSE(sample::Created::HasInstance());
    EXPECT_TRUE(sample::Created::IsDestroyed());
    EXPECT_EQ(runtime.ObjectCount(), 0u);

    sample::Created* first = sample::Created::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->Name(), "Created");
    EXPECT_EQ(first->initialized, 1);
    EXPECT_EQ(sample::Created::Instance(), first);
    EXPECT_EQ(first->initialized, 1);
    EXPECT_TRUE(sample::Created::HasInstance());
}

TEST(MonoSingleton, AStandingObjectIsFoundAndNotInitialized) {
    Runtime runtime;
    auto* standing = GameObject::Create("Placed")->AddComponent<sample::Standing>();
    EXPECT_EQ(sample::Standing::Instance(), standing);
    EXPECT_EQ(standing->initialized, 0);
    EXPECT_EQ(runtime.ObjectCount(), 1u);
}

TEST(MonoSingleton, OnceDestroyedOrQuitInstanceIsNoneForTheRestOfTheRun) {
    {
        Runtime earlier;
        ASSERT_NE(sample::Finished::Instance(), nullptr);
    }
    Runtime runtime;
    sample::Finished* instance = sample::Finished::Instance();
    engine::Destroy(instance->gameObject());
    runtime.Tick(0.01f);
    EXPECT_TRUE(sample::Finished::IsDestroyed());
    EXPECT_EQ(sample::Finished::Instance(), nullptr);
    GameObject::Create("Again")->AddComponent<sample::Finished>();
    EXPECT_EQ(sample::Finished::Instance(), nullptr);

    ASSERT_NE(sample::QuitFinished::Instance(), nullptr);
    runtime.NotifyApplicationQuit();
    EXPECT_EQ(sample::QuitFinished::Instance(), nullptr);
}

TEST(PattenSingleton, NamesTheCreatedObjectWithTheFullTypeName) {
    Runtime runtime;
    sample::Patterned* instance = Zr::Patten::Singleton<sample::Patterned>::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->gameObject()->Name(), "sample::Patterned");
    EXPECT_EQ(sample::Patterned::Instance(), instance);
}

TEST(NonMonoSingleton, MadeOnFirstUseAndKept) {
    sample::Counter::Instance().value = 5;
    EXPECT_EQ(sample::Counter::Instance().value, 5);
    EXPECT_EQ(&sample::Counter::Instance(), &sample::Counter::Instance());
    // A model is one too, and MakeAsFirstPlay changes nothing by default.
    sample::Model::Instance().rows = 3;
    sample::Model::Instance().MakeAsFirstPlay();
    EXPECT_EQ(sample::Model::Instance().rows, 3);
}

TEST(StatusHolder, AFreshRecordStartsAtVersionZeroWhateverInitializeSet) {
    EXPECT_EQ(sample::Record::Instance().LocalVersion.Value(), 0);
    EXPECT_EQ(&sample::Record::Instance(), &sample::Record::Instance());
}

TEST(DirectorBase, StartSetsTimeScaleOneKeepsTheObjectAndTheScreenAwake) {
    Runtime runtime;
    engine::Time::SetTimeScale(0.0f);
    GameObject::Create("Director")->AddComponent<sample::Director>();
    runtime.Tick(0.01f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    framework::DirectorBase* director = framework::DirectorBase::Instance();
    ASSERT_NE(director, nullptr);
    EXPECT_TRUE(director->gameObject()->KeptAcrossLoads());
    EXPECT_EQ(engine::Application::SleepTimeout(), engine::Application::kNeverSleep);
    EXPECT_FALSE(engine::Application::RunInBackground());
}

}  // namespace
