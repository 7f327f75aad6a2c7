/*
 * Lists the purchased hero stores as rows of a reused grid and counts down to the daily reset.
 * StartPopup tests for a changed day before it fills the list, so the rows are built from the new
 * day's tries. The popup owns the row data and the grid holds raw pointers to it, while each row
 * looks its progress up afresh. Two paths redraw a row: the fixed step refreshes its status block,
 * and a grid update also compares the level with the last one seen and may play the upgrade
 * effect.
 */
#include "ui/popups/store_upgrade_battle_popup.h"

#include "engine/scene/templates.h"
#include "engine/text/format.h"
#include "game/battle/store_upgrade_status.h"
#include "game/battle/storeupgrade/store_upgrade_model.h"
#include "game/ports/battle_effect_port.h"
#include "game/ports/main_menu_port.h"
#include "game/progression/daily_mission_model.h"
#include "game/units/hero_store_status.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popups/list_layout.h"
#include "ui/popups/store_upgrade_parts.h"
#include "ui/widgets/package_button.h"

namespace ui {

namespace {

constexpr int kWindowWidth = 1200;
constexpr int kWindowHeight = 640;
constexpr int kListWidth = StoreUpgradeBattlePopupCell::kWidth;
constexpr int kListHeight = 480;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr int32_t kHeroTypes = game::StoreUpgradeStatus::NumberOfStores;
constexpr float kTowerScale = 0.8f;

}  // namespace

// Looked up on each call and not cached; the result can be null, which the row treats as level 0
// and an empty status block.
game::StoreUpgradeProgress* StoreUpgradeBattlePopupCellData::Progress() const {
    return game::store_upgrade::Get(Type());
}

void StoreUpgradeBattlePopupCellData::SetTowerImage(engine::Sprite& sprite) const {
    sprite.SetSpriteName(m_heroStore.SpriteName());
    // Takes its size from the sprite just named, so it has to follow the name change.
    sprite.MakePixelPerfect();
}

// Rows are reused for different stores, so a changed level counts as an upgrade only if the row
// showed the same store before. A row of store 2 last seen at level 3 and now at level 4 plays the
// effect; the same row scrolled on to store 5 just remembers the new store.
void StoreUpgradeBattlePopupCell::UpdateData() {
    if (m_data == nullptr) {
        return;
    }
    m_data->SetTowerImage(*TowerImage);
    game::StoreUpgradeProgress* progress = m_data->Progress();
    UpgradeParts->Show(progress);
    const int32_t level = progress != nullptr ? progress->Level.Value() : 0;
    if (m_data->Type() == m_prevHeroType) {
        if (level != m_prevGrade) {
            game::BattleEffectPort::Current().MakeEffect(game::EffectType::HeroBattleUpgrade, {0, 0, 0},
                                                         TowerImage->transform());
        }
    } else {
        m_prevHeroType = m_data->Type();
    }
    // Stored in both cases: after a switch of store this is the base for the next comparison,
    // which would otherwise run against the former store's level.
    m_prevGrade = level;
}

// Keeps tries, damage and price current between grid updates. It leaves the remembered level
// alone, so a rise during a battle still plays its effect at the next UpdateData.
void StoreUpgradeBattlePopupCell::FixedUpdate() {
    if (m_data != nullptr && UpgradeParts) {
        UpgradeParts->Show(m_data->Progress());
    }
}

void StoreUpgradeBattlePopupCell::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::GameObject* body = layout::CellBody(root, kWidth, kHeight, "frame_light");
        auto* cell = root.AddComponent<StoreUpgradeBattlePopupCell>();
        // The store's picture keeps its own size, shown smaller to stand inside the row.
        auto* holder = engine::GameObject::Create("Tower", body);
        holder->transform()->SetLocalPosition({-450, 0, 0});
        // The scale sits on the holder because SetTowerImage later resizes the sprite itself to
        // its picture's own size.
        holder->transform()->SetLocalScale({kTowerScale, kTowerScale, 1});
        cell->TowerImage = dialog::Icon(holder, "TowerImage", "", 0, 0, 150, 150, 3, dialog::kTownAtlas);
        cell->UpgradeParts = StoreUpgradeParts::Build(body);
    });
}

StoreUpgradeBattlePopup* StoreUpgradeBattlePopup::Show() {
    return PopupManager::Create<StoreUpgradeBattlePopup>(ZrPopupType::StoreUpgradeBattlePopup);
}

// The popup is only deactivated, not closed, so its list and each row's remembered level survive
// the battle. Without an open popup the touch blocker is left as it is.
void StoreUpgradeBattlePopup::SetVisible(bool show) {
    StoreUpgradeBattlePopup* popup = Instance();
    if (popup == nullptr) {
        return;
    }
    popup->gameObject()->SetActive(show);
    if (PopupManager* manager = PopupManager::Instance()) {
        if (manager->TouchBlockingObject) {
            manager->TouchBlockingObject->SetActive(show);
        }
    }
}

void StoreUpgradeBattlePopup::UpgradeBattleFinished() {
    SetVisible(true);
    StoreUpgradeBattlePopup* popup = Instance();
    if (popup != nullptr && popup->Grid) {
        // This is the grid's own update, not this class's method of the same name, which would
        // empty and refill the list. The upgrade effect needs a row to meet the same store again
        // with a different level.
        popup->Grid->UpdateAllCellData();
    }
}

void StoreUpgradeBattlePopup::StartPopup() {
    // Has to come before the rows are built, or they would first show yesterday's tries.
    game::store_upgrade::TestDateChangedAndReset();
    SingletonPopupBase::StartPopup();
    UpdateAllCellData();
    game::MainMenuPort::Current().SetEnabled(false);
    PackageButton::Show();
    // Fills the label at once instead of leaving the template's text until the first fixed step.
    ShowRemainTime();
}

// Undoes what StartPopup switched: the main menu is enabled again and the package button hidden.
void StoreUpgradeBattlePopup::ClosePopup() {
    SingletonPopupBase::ClosePopup();
    game::MainMenuPort::Current().SetEnabled(true);
    PackageButton::Hide();
}

void StoreUpgradeBattlePopup::UpdateAllCellData() {
    if (!Grid) {
        return;
    }
    if (!Grid->IsInit()) {
        Grid->InitData(nullptr);
    }
    // The grid lets go of its item pointers before m_items destroys the objects they point to; the
    // other order would leave it with dangling pointers.
    Grid->ClearItem(false);
    m_items.clear();
    // Rows follow the type order with the gaps closed: with stores 0 and 2 purchased, the list has
    // two rows, 0 and then 2.
    for (int32_t type = 0; type < kHeroTypes; ++type) {
        if (game::HeroStoreStatus::IsPurchased(type)) {
            m_items.push_back(std::make_unique<StoreUpgradeBattlePopupCellData>(type));
            Grid->AddItem(m_items.back().get(), false);
        }
    }
    Grid->UpdateAllCellBound();
}

// 3725 seconds give 1 hour, 125 / 60 = 2 minutes and 3725 % 60 = 5 seconds, so "01:02:05". Zero is
// a valid time and reads "00:00:00"; a negative value means that no time is known.
std::string StoreUpgradeBattlePopup::RemainTimeText(int32_t seconds) {
    if (seconds < 0) {
        return "--:--:--";
    }
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", seconds / kSecondsPerHour,
                          (seconds % kSecondsPerHour) / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

void StoreUpgradeBattlePopup::ShowRemainTime() {
    if (RemainTime) {
        RemainTime->SetText(RemainTimeText(game::DailyMissionModel::GetRemainTime()));
    }
}

void StoreUpgradeBattlePopup::FixedUpdate() {
    ShowRemainTime();
}

void StoreUpgradeBattlePopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<StoreUpgradeBattlePopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, kWindowWidth, kWindowHeight);
    dialog::DarkLabel(window, "Title", -300, 275, 500, 50, 36, "MenuHeroBattle");
    dialog::DarkLabel(window, "RemainTitle", 140, 275, 260, 36, 22, "HeroBattleResetIn");
    popup->RemainTime = dialog::DarkLabel(window, "RemainTime", 340, 275, 160, 36, 26);
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 500, 275, [popup] { popup->ClosePopup(); },
        "ClosePopup");
    layout::ListSpec list;
    list.name = "List";
    list.y = -30;
    list.width = kListWidth;
    // At 480 against a row height of 170, fewer than three rows fit, and the rest are reached by
    // scrolling.
    list.height = kListHeight;
    list.cellWidth = StoreUpgradeBattlePopupCell::kWidth;
    list.cellHeight = StoreUpgradeBattlePopupCell::kHeight;
    // The same constant that RegisterTemplate registers under, so the list and the row template
    // cannot drift apart.
    list.cellTemplate = StoreUpgradeBattlePopupCell::kTemplate;
    popup->Grid = layout::MakeList(window, list);
}

namespace {

// The showcase's stores: one untried at level 0, one part-way with paid tries, one at the top.
void ShowHeroBattleSample() {
    constexpr int32_t kShownStores = 3;
    // The pictures' showcase runs without the game's models: the levels' table is read here.
    game::StoreUpgradeModel& model = game::StoreUpgradeModel::Instance();
    if (model.Table() == nullptr) {
        model.LoadTables();
        model.ParseTables();
    }
    for (int32_t type = 0; type < kShownStores; ++type) {
        if (game::HeroStoreStatusData* store = game::HeroStoreStatus::Instance().Get(type)) {
            store->Open(0);
        }
    }
    if (game::StoreUpgradeProgress* partWay = game::store_upgrade::Get(1)) {
        partWay->Level.SetValue(3);
        partWay->TryCount.SetValue(2);
        if (auto row = game::store_upgrade::Data(*partWay)) {
            // Two fifths of the level's enemy HP are entered as dealt, which leaves the bar
            // part-way. The two tries set above bring up the paid button.
            partWay->accumulatedDamage.SetValue(row->EnemyHP.Value() * 2 / 5);
        }
    }
    if (game::StoreUpgradeProgress* top = game::store_upgrade::Get(2)) {
        top->Level.SetValue(game::StoreUpgradeModel::MaxLevel());
    }
    // Comes last, so that the rows are first drawn from the levels and tries set above.
    StoreUpgradeBattlePopup::Show();
}

// Constructed during static initialization. The parts function registers the row template that the
// list made by the build function refers to by name.
const PopupRegistration kRegistration{{.kind = ZrPopupType::StoreUpgradeBattlePopup,
                                       .parts = &StoreUpgradeBattlePopupCell::RegisterTemplate,
                                       .samples = {{"hero_battle", &ShowHeroBattleSample}},
                                       .build = &StoreUpgradeBattlePopup::BuildTemplate}};

}  // namespace

}  // namespace ui
