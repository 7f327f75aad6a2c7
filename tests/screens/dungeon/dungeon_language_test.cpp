// A language change reaches the dungeon half while it shows: the floor, touch-gold, booking and
// banner texts, the top bar's counters and buff times, and the edit and boss reward popups open
// over it are written again in the new language and its font.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "framework/text/locale_manager.h"
#include "framework/text/text_manager.h"
#include "game/battle/dungeon/dungeon_boss_reward_offer.h"
#include "game/core/common_status.h"
#include "game/progression/buff_model.h"
#include "screens/dungeon/dungeon_boss_book_button.h"
#include "screens/dungeon/dungeon_hide_reward_view.h"
#include "tests/screens/dungeon/dungeon_screen_fixture.h"
#include "ui/dungeon/dungeon_boss_reward_popup.h"
#include "ui/dungeon/edit_popup.h"
#include "ui/popup/popup_manager.h"
#include "ui/topbar/resource_panel.h"
#include "ui/topbar/top_bar_buffs.h"

namespace screenstest {
namespace {

using framework::LocaleManager;
using framework::SupportedLanguages;
using framework::TextManager;

// Returns null for a missing object, path or label instead of failing on the spot. The test can
// then report which key had no label.
engine::Label* LabelAt(engine::GameObject* object, const std::string& path) {
    engine::Transform* found = object != nullptr ? object->transform()->Find(path) : nullptr;
    return found != nullptr ? found->gameObject()->GetComponent<engine::Label>() : nullptr;
}

// Restores the language in a destructor because a failed ASSERT leaves the test body early, and
// the language is global to the tests that follow.
struct EnglishAgain {
    ~EnglishAgain() { LocaleManager::ChangeLanguage(SupportedLanguages::English); }
};

// All the views and popups are opened first and their labels collected once. Since the same label
// objects are checked after each change, the texts must be rewritten in place and not merely be
// right on a newly built popup.
TEST_F(DungeonScreenTest, TheDungeonsViewsAndThePopupsOverThemFollowALanguageChange) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EnglishAgain english;
    // A running buff gives the top bar a remaining time to write.
    game::BuffModel::AddTime(game::BuffTypes::ShopGold, 600.0f);
    game::CommonStatus::Instance().DungeonFloor.SetValue(99);  // the booking button opens
    // The offer only waits here. ShowPending below opens the popup for it.
    game::DungeonBossRewardOffer::Offer({{game::DungeonBossRewardType::Gold, 0},
                                         {game::DungeonBossRewardType::Gem, 0},
                                         {game::DungeonBossRewardType::SoulStone, 0}});
    // Without this flag the banner's Show leaves its panel hidden.
    game::DungeonHideRewardModel::HasReward = true;
    screens::DungeonHideRewardView::Show();
    engine::GameObject* edit = ui::PopupManager::CreatePopup(ui::ZrPopupType::EditPopup);
    ui::DungeonBossRewardPopup::ShowPending();
    Frames(30);
    ui::DungeonBossRewardPopup* reward = ui::DungeonBossRewardPopup::Instance();
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(reward, nullptr);

    struct Keyed {
        engine::Label* label;
        std::string key;
    };
    screens::DungeonViewController& view = *screen.view;
    std::vector<Keyed> keyed = {
        {view.Floor.Get(), "Floor"},
        {screen.bookButton->RemainTime.Get(), "CanBook"},
        {LabelAt(screen.hiddenReward->Panel.Get(), "Title"), "HiddenRewardTitle"},
        {LabelAt(edit, "Window/Title"), "EditTitle"},
        {LabelAt(reward->gameObject(), "Window/Title"), "BossRewardTitle"},
        {LabelAt(reward->gameObject(), "Window/Reward0/TakeButton/Label"), "Take"},
    };
    // Each name serves twice, as the button's object name in the path and as the key of its text.
    for (const char* button : ui::EditPopup::kButtons) {
        keyed.push_back({LabelAt(edit, std::string("Window/") + button + "/Label"), button});
    }
    // These two texts contain changing values, so they cannot be compared with a plain key. They
    // are checked for their font, and the touch gold also for its beginning.
    std::vector<engine::Label*> all = {view.TouchGoldAmount.Get(), screen.buffs->Slots[0]->RemainTime.Get()};
    for (const Keyed& k : keyed) {
        ASSERT_NE(k.label, nullptr) << k.key;
        all.push_back(k.label);
    }
    // Takes in labels already listed above as well. A duplicate only has its font checked twice.
    for (engine::GameObject* holder : {screen.resources->gameObject(), edit, reward->gameObject()}) {
        for (engine::Label* label : holder->GetComponentsInChildren<engine::Label>()) {
            all.push_back(label);
        }
    }

    // Japanese and Traditional Chinese share a font, so in that step only the texts can prove the
    // change. Korean then changes the font too.
    const struct {
        SupportedLanguages language;
        const char* font;
    } cases[] = {
        {SupportedLanguages::Japanese, "NotoSansCJK"},
        {SupportedLanguages::CN_Traditional, "NotoSansCJK"},
        {SupportedLanguages::Korean, "BMDOHYEON_TTF"},
    };
    for (const auto& c : cases) {
        LocaleManager::ChangeLanguage(c.language);
        Frame();
        for (const Keyed& k : keyed) {
            // The floor text takes a number: the stored floor counts from 0, so 99 is shown as
            // 100.
            const std::string expected =
                k.key == "Floor" ? TextManager::Get("Floor", 100) : TextManager::Get(k.key);
            EXPECT_EQ(k.label->Text(), expected) << c.font << ": " << k.key;
        }
        // Searching backwards from position 0 can only match at the start, so this asks whether
        // the text begins with the translated words, whatever amount follows.
        EXPECT_EQ(view.TouchGoldAmount->Text().rfind(TextManager::Get("TouchGold"), 0), 0u) << c.font;
        for (const engine::Label* label : all) {
            EXPECT_EQ(label->Font(), c.font) << label->gameObject()->Name();
        }
    }

    // A popup opened after the change names its rewards in the language now chosen.
    ui::DungeonBossRewardPopup::RewardTaken(0);
    // The old popup must be gone before the next offer is shown, or Instance would still return
    // the one with the gold reward.
    ASSERT_TRUE(Until([] { return ui::DungeonBossRewardPopup::Instance() == nullptr; }, 2.0f));
    game::DungeonBossRewardOffer::Offer({{game::DungeonBossRewardType::RedStone, 0}});
    ui::DungeonBossRewardPopup::ShowPending();
    Frames(30);
    ASSERT_NE(ui::DungeonBossRewardPopup::Instance(), nullptr);
    // Korean, the last language of the table, is still chosen here.
    EXPECT_EQ(ui::DungeonBossRewardPopup::Instance()->Rewards[0]->Name->Text(), TextManager::Get("RedStone"));
    // The reward popup and the edit popup are both closed, with frames for them to leave, before
    // the language is set back.
    ui::DungeonBossRewardPopup::RewardTaken(0);
    edit->GetComponent<ui::EditPopup>()->ClosePopup();
    Frames(30);
}

}  // namespace
}  // namespace screenstest
