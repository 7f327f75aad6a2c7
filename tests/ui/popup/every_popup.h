#pragma once
// The check of every registered popup kind (a test program instantiates it over the kinds it
// links), in each of the five languages, made bare (from its template, with
// nothing shown in it): it is a popup, a stacked one has its background and a way to close (the
// back key, else one of its buttons), an independent one closes by itself; every label's text
// fits its label (a shrinking label down to 45 % of the text's size); and once closed it leaves
// no object behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene_world.h"
#include "engine/ui/label.h"
#include "framework/text/supported_languages.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "tests/ui/popup_fixture.h"
#include "ui/popup/popup_base.h"
#include "ui/popup/popup_registry.h"
#include "ui/widgets/zr_button.h"

namespace {

using framework::SupportedLanguages;
using uitest::PopupFixture;

struct Case {
    ui::ZrPopupType kind;
    SupportedLanguages language;
};

// Every registered kind, or only those given, in every language.
std::vector<Case> EveryKindInEveryLanguage(const std::vector<ui::ZrPopupType>& only = {}) {
    std::vector<Case> cases;
    for (const ui::PopupEntry& entry : ui::PopupRegistry::All()) {
        if (!only.empty() && std::find(only.begin(), only.end(), entry.kind) == only.end()) {
            continue;
        }
        for (int32_t language = 0; language < framework::NumberOfLanguages; ++language) {
            cases.push_back({entry.kind, static_cast<SupportedLanguages>(language)});
        }
    }
    return cases;
}

class EveryPopup : public PopupFixture, public ::testing::WithParamInterface<Case> {
protected:
    // A bare popup lives at most this long after its close.
    static constexpr float kGone = 3.0f;
    // A popup that closes by itself does so within this time.
    static constexpr float kClosesItself = 6.0f;
    // A label that shrinks its text to fit may show it at 45 % of its size, no smaller (the
    // decoration shop's two-line point labels come close).
    static constexpr float kSmallestShrink = 0.45f;

    EveryPopup() {
        // The town's popups close only once the tutorial has finished.
        game::TutorialModel::SetState(game::TutorialState::NumberOfStates);
        framework::LocaleManager::ChangeLanguage(GetParam().language);
        Frame();
    }

    // The scale the label's text must take to fit the label: 1 when it fits as it is.
    static float Fit(engine::Label& label) {
        const engine::PointF printed = label.PrintedSize();
        float scale = 1.0f;
        if (printed.x > label.Width() + 0.5f) {
            scale = std::min(scale, label.Width() / printed.x);
        }
        if (printed.y > label.Height() + 0.5f) {
            scale = std::min(scale, label.Height() / printed.y);
        }
        return scale;
    }

    static size_t LiveObjects() { return engine::detail::SceneWorld::Current()->Objects().size(); }

    bool Until(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds && !done(); t += kFrame) {
            Frame();
        }
        return done();
    }

    static bool Closing(const engine::Ref<engine::GameObject>& popup) {
        ui::PopupBase* base = popup ? popup->GetComponent<ui::PopupBase>() : nullptr;
        return base == nullptr || base->IsClosing();
    }

    // Closes the popup the way a player could: the back key, else the first of its buttons on
    // screen whose tap starts its closing. The buttons' names tried, for the failure message.
    std::string CloseByHand(const engine::Ref<engine::GameObject>& popup) {
        Manager().AndroidBackKeyPopupCheck();
        if (Closing(popup)) {
            return {};
        }
        std::string tried = "the back key";
        for (ui::ZrButton* button : popup->GetComponentsInChildren<ui::ZrButton>()) {
            engine::Ref<engine::GameObject> object(button->gameObject());
            if (!engine::UICamera::ScreenPointOf(object.Get()).has_value()) {
                continue;
            }
            tried += ", " + object->Name();
            Tap(object.Get());
            if (Closing(popup)) {
                return {};
            }
        }
        return tried;
    }
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(ui::PopupTypeName(info.param.kind)) + "_" +
           framework::LanguageName(info.param.language);
}

TEST_P(EveryPopup, BuildsBareFitsItsTextsClosesAndLeavesNothingBehind) {
    const ui::PopupEntry& entry = *ui::PopupRegistry::Find(GetParam().kind);
    const size_t before = LiveObjects();
    engine::Ref<engine::GameObject> popup(ui::PopupRegistry::Make(entry.kind));
    ASSERT_TRUE(popup) << "the kind makes no popup";
    ui::PopupBase* base = popup->GetComponent<ui::PopupBase>();
    ASSERT_NE(base, nullptr);
    Seconds(0.5f);
    ASSERT_TRUE(popup) << "gone by itself at once";

    for (engine::Label* label : popup->GetComponentsInChildren<engine::Label>(true)) {
        EXPECT_GE(Fit(*label), label->overflow == engine::Overflow::ShrinkContent ? kSmallestShrink : 1.0f)
            << "\"" << label->Text() << "\" takes " << label->PrintedSize().x << " x "
            << label->PrintedSize().y << " in the " << label->Width() << " x " << label->Height() << " label "
            << label->gameObject()->Name();
    }

    if (entry.making == ui::PopupMaking::Stacked) {
        EXPECT_TRUE(base->BackgroundObject && base->BackgroundObject->ActiveInHierarchy()) << "no background";
        const std::string tried = CloseByHand(popup);
        ASSERT_TRUE(tried.empty()) << "no way to close it: tried " << tried;
    } else {
        ASSERT_TRUE(Until([&] { return Closing(popup); }, kClosesItself)) << "it does not close by itself";
    }
    EXPECT_TRUE(Until([&] { return !popup && LiveObjects() == before; }, kGone))
        << LiveObjects() - before << " objects left behind" << (popup ? ", the popup among them" : "");
    EXPECT_EQ(Manager().PopupOpenCount(), 0);
    EXPECT_FALSE(Manager().TouchBlocked());
}

}  // namespace
