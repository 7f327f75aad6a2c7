#pragma once
// The differences between the item kinds the equip and select popups show: equipment, pets and
// runes. The popups are one code over these families: which popups they are, what a hero wears,
// which items may be offered, how an item's picture is sized and which texts it shows, how a
// tier is equipped automatically and which marks tell that something can be worn. The item texts
// are the item kinds' (item_kinds.h).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/items/equipment_status.h"
#include "game/items/pet_status.h"
#include "game/items/rune.h"
#include "ui/popup/zr_popup_type.h"
#include "ui/units/item_kinds.h"
#include "ui/widgets/zr_toggle.h"

namespace engine {
class Sprite;
}

namespace game {
class HeroBase;
}

namespace ui {

// How an item's picture is sized: its natural size, cut to a width (the height following the
// aspect) when wider than `widerThan`, then scaled.
struct ItemImageFit {
    int widerThan = 0;
    int width = 0;
    float scale = 1.0f;

    void Apply(engine::Sprite& image, const std::string& spriteName) const;
};

struct EquipmentItems {
    using Item = game::Equipment;
    using Kind = EquipmentKind;
    static constexpr ZrPopupType kEquipKind = ZrPopupType::EquipmentEquipPopup;
    static constexpr ZrPopupType kSelectKind = ZrPopupType::EquipmentEquipSelectPopup;
    static constexpr ZrToggleGroup kTabGroup = ZrToggleGroup::EquipmentResearchPopup;
    static constexpr const char* kEquipTitle = "LabEquipmentEquip";
    static constexpr const char* kSelectTitle = "EquipmentSelectTitle";
    static constexpr const char* kEquipCell = "Prefab/Cell/EquipmentEquipPopupCell";
    static constexpr const char* kSelectCell = "Prefab/Cell/EquipmentEquipSelectCell";
    static constexpr const char* kEquipSample = "equip";
    static constexpr const char* kSelectSample = "equip-select";
    // The item's stat lines: ATT and HP raises.
    static constexpr int kStats = 2;
    static constexpr bool kForHero = true;
    // A touch selects and the equip button chooses (pets) rather than a touch choosing.
    static constexpr bool kTwoTouches = false;
    static constexpr ItemImageFit kEquipFit{};
    static constexpr ItemImageFit kSelectFit{.scale = 0.8f};
    // The select popup's scale below 1.6 (none: kept) and below 1.77.
    static constexpr float kSelectNarrowScale = 0.75f;
    static constexpr float kSelectMiddleScale = 0.9f;

    static std::shared_ptr<Item> Worn(const game::HeroBase& hero);
    static void Wear(game::HeroBase& hero, Item* item);
    static std::vector<std::shared_ptr<Item>> Candidates(int32_t heroIndex);
    static void AutoEquip(game::HeroBase& hero);
    static void Analyze(int32_t tier);
    static bool TierMark(int32_t tier);
    static bool CaptainMark();
    // What closing the equip popup refreshes besides the laboratory: nothing.
    static void Closed() {}
};

struct PetItems {
    using Item = game::Pet;
    using Kind = PetKind;
    static constexpr ZrPopupType kEquipKind = ZrPopupType::PetEquipPopup;
    static constexpr ZrPopupType kSelectKind = ZrPopupType::PetEquipSelectPopup;
    static constexpr ZrToggleGroup kTabGroup = ZrToggleGroup::PetEquipmentPopup;
    static constexpr const char* kEquipTitle = "LabPetEquip";
    static constexpr const char* kSelectTitle = "PetSelectTitle";
    static constexpr const char* kEquipCell = "Prefab/Cell/PetEquipPopupCell";
    static constexpr const char* kSelectCell = "Prefab/Cell/PetEquipSelectCell";
    static constexpr const char* kEquipSample = "pet-equip";
    static constexpr const char* kSelectSample = "pet-select";
    // Damage ratio, double and triple attack.
    static constexpr int kStats = 3;
    static constexpr bool kForHero = true;
    static constexpr bool kTwoTouches = true;
    static constexpr ItemImageFit kEquipFit{.widerThan = 100, .width = 75, .scale = 0.8f};
    static constexpr ItemImageFit kSelectFit{.widerThan = 100, .width = 100};
    static constexpr float kSelectNarrowScale = 0.75f;
    static constexpr float kSelectMiddleScale = 0.9f;

    static std::shared_ptr<Item> Worn(const game::HeroBase& hero);
    static void Wear(game::HeroBase& hero, Item* item);
    static std::vector<std::shared_ptr<Item>> Candidates(int32_t heroIndex);
    static void AutoEquip(game::HeroBase& hero);
    static void Analyze(int32_t tier);
    static bool TierMark(int32_t tier);
    static bool CaptainMark();
    // The pets drawn on the heroes of the village and of the dungeon follow the change.
    static void Closed();
};

struct RuneItems {
    using Item = game::Rune;
    using Kind = RuneKind;
    static constexpr ZrPopupType kSelectKind = ZrPopupType::RuneEquipSelectPopup;
    static constexpr const char* kSelectTitle = "RuneSelectTitle";
    static constexpr const char* kSelectCell = "Prefab/Cell/RuneEquipSelectPopupCell";
    static constexpr const char* kSelectSample = "rune-select";
    // Base and extra attribute.
    static constexpr int kStats = 2;
    // Any rune goes to any hero.
    static constexpr bool kForHero = false;
    static constexpr bool kTwoTouches = false;
    static constexpr ItemImageFit kSelectFit{.scale = 0.8f};
    // Kept below 1.6; 0.9 below 1.77.
    static constexpr float kSelectNarrowScale = 0.9f;
    static constexpr float kSelectMiddleScale = 0.9f;

    static std::vector<std::shared_ptr<Item>> Candidates(int32_t heroIndex);
};

}  // namespace ui
