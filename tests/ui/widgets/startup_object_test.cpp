// The start-up registry: every registered view is prepared once, a slow view holds the start
// until it is done, and a view that never prepares holds it only for a bounded time.
#include "ui/widgets/startup_object.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/routines/waits.h"
#include "tests/ui/popup_fixture.h"

namespace {

using uitest::PopupFixture;

// A view whose preparation lasts as long as the test says. It counts the starts of its
// preparation, so a second start shows even if the first one never ended.
class CountedView : public ui::StartupObject {
public:
    // Frames its preparation takes; negative: it never finishes.
    int frames = 0;
    int prepared = 0;

protected:
    engine::Routine prepare() override {
        ++prepared;
        if (frames < 0) {
            // The condition is never true, so the routine stays here and SetPrepared is not
            // reached.
            co_await engine::WaitUntil{[] { return false; }};
        }
        for (int i = 0; i < frames; ++i) {
            co_await engine::NextFrame{};
        }
        SetPrepared();
    }
};

class StartupRegistry : public PopupFixture {
protected:
    // The frame count is set after the component is added, so it must be in place before
    // PrepareAll runs the preparation that reads it.
    CountedView* View(const std::string& name, int frames) {
        auto* view = engine::GameObject::Create(name, root)->AddComponent<CountedView>();
        view->frames = frames;
        return view;
    }
};

TEST_F(StartupRegistry, OneSlowViewHoldsTheStartUntilItIsPrepared) {
    std::vector<CountedView*> views;
    for (const char* name :
         {"MainMenu", "DungeonViewController", "LandscapeView", "DecorationPointView", "GuideMissionVIew"}) {
        views.push_back(View(name, 0));
    }
    CountedView* slow = View("TopBarBuffs", 5);
    // Views that need no frames also count as unprepared until PrepareAll has run.
    EXPECT_FALSE(ui::StartupObject::AllPrepared());

    ui::StartupObject::PrepareAll();
    // The slow view waits for five frames, so the start is held through four and released by the
    // fifth.
    for (int i = 0; i < 4; ++i) {
        Frame();
        EXPECT_FALSE(ui::StartupObject::AllPrepared());
    }
    Frame();
    EXPECT_TRUE(slow->IsPrepared());
    EXPECT_TRUE(ui::StartupObject::AllPrepared());

    ui::StartupObject::PrepareAll();  // finished: nothing starts again
    Frame();
    for (CountedView* view : views) {
        EXPECT_EQ(view->prepared, 1);
    }
    EXPECT_EQ(slow->prepared, 1);
}

TEST_F(StartupRegistry, AViewThatNeverPreparesIsReportedAndHoldsTheStartOnlySoLong) {
    View("MainMenu", 0);
    View("LandscapeView", -1);
    ui::StartupObject::PrepareAll();
    // The capture is in place before the time limit passes, so it sees the report made then.
    engine::LogCapture log;
    Seconds(static_cast<float>(ui::StartupObject::kPrepareTimeLimit) - 1.0f, 0.25f);
    EXPECT_FALSE(ui::StartupObject::AllPrepared());
    // The two waits end 1 s before the limit and 0.5 s after it. The single error below has to
    // name LandscapeView, so the prepared MainMenu is not reported.
    Seconds(1.5f, 0.25f);
    EXPECT_TRUE(ui::StartupObject::AllPrepared());
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LandscapeView"));
}

TEST_F(StartupRegistry, IdsAreNeverReusedAndADestroyedViewNoLongerHoldsTheStart) {
    // This view would never finish, so if it stayed registered after its destruction it would
    // still hold the start at the end of the test.
    CountedView* first = View("MainMenu", -1);
    const int32_t firstId = first->ViewId();
    engine::Destroy(first->gameObject());
    Frame();
    EXPECT_EQ(ui::StartupObject::RegisteredViews(), 0u);
    // The new view has the same name and is made after the old one has left the registry, the
    // moment when a freed id could be handed out again.
    EXPECT_NE(View("MainMenu", 0)->ViewId(), firstId);
    ui::StartupObject::PrepareAll();
    Frame();
    EXPECT_TRUE(ui::StartupObject::AllPrepared());
}

}  // namespace
