/*
 * Builds the laboratory window from a table of buttons and runs it while it is open. BuildTemplate
 * lays out the buttons and leaves the dots hidden; StartPopup then records the popup as the
 * current one, works out the dots and places the captain, and ClosePopup gives that record up. The
 * record is static, so outside code can ask for a refresh without holding the popup. Presses on
 * the buttons for other popups go through a member function to Open, which asks the registry
 * before creating anything.
 */
#include "ui/units/laboratory_popup.h"

#include <string>

#include "engine/skeleton/skeleton_drawing.h"
#include "game/battle/hero.h"
#include "game/battle/unit_view_makers_port.h"
#include "game/battle/unit_view_port.h"
#include "game/items/rune_equipment_monitor.h"
#include "game/skills/hero_research_model.h"
#include "game/skills/hero_skill_model.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popup/toast_popup.h"
#include "ui/units/hub_popup.h"
#include "ui/units/unit_popup_layout.h"

namespace ui {

namespace {

constexpr const char* kCharacterLayer = "Character";

// Button centres fall at x -120, 100 and 320 and at y 170, 30 and -110; with buttons of 200 by 110
// this leaves gaps of 20 across and 30 down.
constexpr float kButtonColumn0 = -120;
constexpr float kButtonColumnStep = 220;
constexpr float kButtonRow0 = 170;
constexpr float kButtonRowStep = -140;
constexpr float kResearchX = -420;
constexpr float kResearchY = -10;
constexpr float kVillageY = -250;

constexpr dialog::FaceLook kButtonLook{.width = 200,
                                       .height = 110,
                                       .captionWidth = 180,
                                       .captionHeight = 60,
                                       .fontSize = 24,
                                       .outline = dialog::kButtonOutline};
constexpr dialog::FaceLook kResearchLook{.width = 300,
                                         .height = 440,
                                         .captionWidth = 260,
                                         .captionHeight = 60,
                                         .fontSize = 28,
                                         .outline = dialog::kButtonOutline};
// 640 is three buttons of 200 and two gaps of 20, so the village button, centred on the middle
// column, ends flush with the grid on both sides. Change it together with the column step.
constexpr dialog::FaceLook kVillageLook{.width = 640,
                                        .height = 90,
                                        .captionWidth = 600,
                                        .captionHeight = 56,
                                        .fontSize = 26,
                                        .outline = dialog::kButtonOutline};
constexpr dialog::FaceLook kCloseLook{.width = 170,
                                      .height = 56,
                                      .captionWidth = 150,
                                      .captionHeight = 44,
                                      .fontSize = 22,
                                      .outline = dialog::kButtonOutline};

void SetShown(const engine::Ref<engine::GameObject>& dot, bool shown) {
    if (dot) {
        dot->SetActive(shown);
    }
}

bool ResearchHasNoti() {
    // One dot stands for three causes: any of them is enough, and the later ones are not asked
    // once one holds.
    return game::HeroResearchModel::HasNoti() || game::HeroSkillModel::EnoughSkillBooks() > 0 ||
           game::HeroSkillModel::UnEquippedSkills() > 0;
}

// A red dot at the top-right corner of a button of the given look, hidden until its notice shows.
engine::GameObject* Notice(engine::GameObject* button, const std::string& name,
                           const dialog::FaceLook& look) {
    engine::Sprite* dot = dialog::Icon(button, name, "ui_notice", look.width / 2.0f - 12,
                                       look.height / 2.0f - 12, 26, 26, look.depth + 4, dialog::kTownAtlas);
    dot->gameObject()->SetActive(false);
    return dot->gameObject();
}

// A button opening one of the laboratory's popups; locked while that popup is not in the game.
engine::GameObject* LabButton(engine::GameObject* parent, LaboratoryPopup& popup, ZrPopupType kind,
                              const std::string& name, const std::string& sprite, float x, float y,
                              const dialog::FaceLook& look, void (LaboratoryPopup::*open)()) {
    // popup is captured by reference, so it must outlive the button; it sits on the root that the
    // button is built under. The name serves three times: as object name, in the caption after
    // "Lab", and as handler name.
    ZrButton* button = dialog::Button(
        parent, name, sprite, "Lab" + name, x, y, [&popup, open] { (popup.*open)(); }, name, look);
    // Whether the lock is drawn is settled here, at build time, while Open asks the registry again
    // at each press. The button itself stays pressable.
    if (!PopupRegistry::Has(kind)) {
        dialog::Icon(button->gameObject(), "Lock", "ui_lock", -look.width / 2.0f + 16,
                     look.height / 2.0f - 16, 28, 28, look.depth + 4, dialog::kTownAtlas);
    }
    return button->gameObject();
}

}  // namespace

void LaboratoryPopup::Show() {
    PopupManager::CreatePopup(ZrPopupType::LaboratoryPopup, true, PopupAddType::Overlap);
}

void LaboratoryPopup::UpdateNoti() {
    LaboratoryPopup* popup = m_instance.Get();
    if (popup == nullptr) {
        return;
    }
    SetShown(popup->RuneNoti, game::RuneEquipmentMonitor::HasNoRuneHeros());
    SetShown(popup->EquipNoti, game::RuneEquipmentMonitor::HasCanEquipEquipmentHeros());
    SetShown(popup->PetNoti, game::RuneEquipmentMonitor::HasCanEquipPetHeros());
    SetShown(popup->ResearchNoti, ResearchHasNoti());
}

void LaboratoryPopup::InitializePopup() {
    PopupBase::InitializePopup();
    HubPopup::AdaptToScreen(*this, true);
}

void LaboratoryPopup::StartPopup() {
    PopupBase::StartPopup();
    // ClosePopup answers this with HubPopup::Closed; keep the two paired.
    HubPopup::Opened();
    // Must come before UpdateNoti, which works on m_instance and without it would return at once,
    // leaving the dots hidden as built.
    m_instance = this;
    UpdateNoti();
    PlaceCharacter();
}

void LaboratoryPopup::ClosePopup() {
    PopupBase::ClosePopup();
    HubPopup::Closed();
    // If another laboratory has started meanwhile, the record is already that one's and must stay,
    // or its dots would stop refreshing.
    if (m_instance.Get() == this) {
        m_instance = nullptr;
    }
}

void LaboratoryPopup::OnDestroy() {
    // The captain's view is kept until the popup is destroyed, not just closed. It is null when
    // StartPopup never ran or no view could be made.
    if (m_character) {
        m_character->Return();
        m_character = nullptr;
    }
    PopupBase::OnDestroy();
}

void LaboratoryPopup::PlaceCharacter() {
    // The hero is needed only for its skin and is let go at the end of this method; the view is
    // what the popup keeps.
    std::shared_ptr<game::Hero> captain = game::Hero::MakeCaptainWithCurrentCostume();
    if (!captain) {
        return;
    }
    // The bare look: no magic circle, no pet.
    m_character = game::UnitViewMakers::Current().MakeHero(captain->Skin());
    if (!m_character) {
        return;
    }
    m_character->PetVisible(false);
    m_character->SetParent(CharacterButtonSkeleton ? CharacterButtonSkeleton->transform() : nullptr);
    m_character->SetPosition({0, 0, 0});
    m_character->SetDirection(game::UnitDirection::Right);
    m_character->WaitingMotion();
    if (game::UnitSkeletonView* skeleton = m_character->SkeletonView()) {
        skeleton->SetSortingLayer(kCharacterLayer);
    }
}

void LaboratoryPopup::Open(ZrPopupType kind) {
    // Buttons drawn with a lock reach this too, so this test is what keeps an unregistered popup
    // from being created.
    if (!PopupRegistry::Has(kind)) {
        ToastPopup::Show("Preparing");
        return;
    }
    PopupManager::CreatePopup(kind, true, PopupAddType::Overlap);
}

void LaboratoryPopup::BuildTemplate(engine::GameObject& root) {
    // The locks and notice marks are on the town's atlas, loaded here when no village is shown.
    engine::SkeletonAtlas(dialog::kTownAtlas);
    auto* popup = root.AddComponent<LaboratoryPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, HubPopup::kWindowWidth, HubPopup::kWindowHeight);
    dialog::DarkLabel(window, "Title", 0, HubPopup::kTitleY, 500, 50, 32, "MenuLaboratory");
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 510, HubPopup::kTitleY,
        [popup] { popup->ClosePopup(); }, "ClosePopup", kCloseLook);

    // One line of three buttons. names, kinds and opens are matched by column: a slip would draw
    // the lock for one popup and open another. noti is a pointer to member, so the loop can fill
    // whichever dot field the row names.
    struct Row {
        const char* names[3];
        ZrPopupType kinds[3];
        void (LaboratoryPopup::*opens[3])();
        engine::Ref<engine::GameObject> LaboratoryPopup::*noti;
    };
    // The equipping entry has to stay first in each row, as the loop hangs the dot on column 0.
    const Row rows[] = {
        {{"RuneEquipment", "RuneInventory", "RuneCombine"},
         {ZrPopupType::RuneEquipmentPopup, ZrPopupType::RuneInventoryPopup, ZrPopupType::RuneCombinePopup},
         {&LaboratoryPopup::RuneEquipment, &LaboratoryPopup::RuneInventory, &LaboratoryPopup::RuneCombine},
         &LaboratoryPopup::RuneNoti},
        {{"EquipmentEquip", "EquipmentInventory", "EquipmentCombine"},
         {ZrPopupType::EquipmentEquipPopup, ZrPopupType::EquipmentInventoryPopup,
          ZrPopupType::EquipmentCombinePopup},
         {&LaboratoryPopup::EquipmentEquip, &LaboratoryPopup::EquipmentInventory,
          &LaboratoryPopup::EquipmentCombine},
         &LaboratoryPopup::EquipNoti},
        {{"PetEquip", "PetInventory", "PetCombine"},
         {ZrPopupType::PetEquipPopup, ZrPopupType::PetInventoryPopup, ZrPopupType::PetCombinePopup},
         {&LaboratoryPopup::PetEquip, &LaboratoryPopup::PetInventory, &LaboratoryPopup::PetCombine},
         &LaboratoryPopup::PetNoti},
    };
    for (int r = 0; r < 3; ++r) {
        const Row& row = rows[r];
        for (int c = 0; c < 3; ++c) {
            engine::GameObject* button =
                LabButton(window, *popup, row.kinds[c], row.names[c], "button_blue",
                          kButtonColumn0 + kButtonColumnStep * static_cast<float>(c),
                          kButtonRow0 + kButtonRowStep * static_cast<float>(r), kButtonLook, row.opens[c]);
            // The row's equipping button carries its dot.
            if (c == 0) {
                popup->*row.noti = Notice(button, "Noti", kButtonLook);
            }
        }
    }
    engine::GameObject* research =
        LabButton(window, *popup, ZrPopupType::HeroResearchPopup, "HeroResearch", "button_green", kResearchX,
                  kResearchY, kResearchLook, &LaboratoryPopup::HeroResearch);
    // Moves the caption to -440 / 2 + 40 = -180, near the lower edge and below the captain's place
    // at -60.
    if (engine::Label* caption = unit_layout::CaptionOf(research)) {
        caption->transform()->SetLocalPosition({0, -kResearchLook.height / 2.0f + 40, 0});
    }
    popup->ResearchNoti = Notice(research, "ResearchNoti", kResearchLook);
    // Left empty here: PlaceCharacter hangs the captain's view under it when the popup starts.
    // Without this object the view gets no parent.
    popup->CharacterButtonSkeleton = unit_layout::Group(research, "Character", 0, -60);
    LabButton(window, *popup, ZrPopupType::VillageUpdradePopup, "VillageUpgrade", "button_blue",
              kButtonColumn0 + kButtonColumnStep, kVillageY, kVillageLook, &LaboratoryPopup::VillageUpgrade);
}

namespace {

// Nothing here uses this constant by name; it exists to be constructed at program start, tying the
// kind to BuildTemplate and the sample "laboratory" to Show.
const PopupRegistration kRegistration{{.kind = ZrPopupType::LaboratoryPopup,
                                       .samples = {{"laboratory", &LaboratoryPopup::Show}},
                                       .build = &LaboratoryPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
