#pragma once
// The fixture of the purchase, coupon and pass tests: a fresh save loaded through the composition
// root, the game's own text table and views that write down what they are told.

#include "framework/text/text_manager.h"
#include "tests/game/ports/recording_views.h"
#include "tests/game/session/fresh_play_fixture.h"

namespace game {

class EconomyTest : public fresh_play::FreshPlayTest {
protected:
    void SetUp() override {
        FreshPlayTest::SetUp();
        Start();
        framework::TextManager::Instance().Reset();
        framework::TextManager::LoadScript(1.0f);
        views.told.clear();
    }

    int Told(const std::string& prefix) const {
        int count = 0;
        for (const std::string& word : views.told) {
            count += word.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return count;
    }

    testing_views::RecordingViews views;
};

}  // namespace game
