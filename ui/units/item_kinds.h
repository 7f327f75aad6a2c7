#pragma once
// The three item kinds the inventory, combine and village popups list: runes, equipment and pets.
// Each kind names its item, where its items are held, its prices and rewards, its texts, and what
// is told after items of it are sold, disassembled or combined. The popups are one design over
// these.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/values/sec_value_dice.h"
#include "framework/values/sec_value_int32.h"
#include "game/balance/common_header_items.h"
#include "game/core/zr_resource.h"
#include "game/items/equipment_status.h"
#include "game/items/pet_status.h"
#include "game/items/rune.h"

namespace ui {

// The constants of a kind, one specialisation an item.
template <typename T>
struct ItemKindLook;

template <>
struct ItemKindLook<game::Rune> {
    static constexpr const char* kName = "Rune";
    static constexpr const char* kDisassemKey = "AskRuneDisassem";
    static constexpr const char* kSellKey = "AskRuneSell";
    static constexpr const char* kLevelPrefix = "Lv. ";
    static constexpr bool kHasOwner = false;
    static constexpr int kAttributeCount = 2;
    static constexpr std::array<const char*, 3> kAttributeNames = {"BaseAttribute", "ExtraAttribute", ""};
    // The combine list's items a row.
    static constexpr int kCombineColumns = 5;
    // A picture wider than this is made narrower (0: pictures keep their size).
    static constexpr int kWideImage = 0;
    // The inventory's window on screens narrower than 1.6 and than 1.77.
    static constexpr float kInventoryNarrowScale = 0.9f;
    static constexpr float kInventoryMiddleScale = 1.0f;
};

template <>
struct ItemKindLook<game::Equipment> {
    static constexpr const char* kName = "Equipment";
    static constexpr const char* kDisassemKey = "AskEquipDisassem";
    static constexpr const char* kSellKey = "AskEquipSell";
    static constexpr const char* kLevelPrefix = "★ ";
    static constexpr bool kHasOwner = true;
    static constexpr int kAttributeCount = 2;
    static constexpr std::array<const char*, 3> kAttributeNames = {"ATTAttribute", "HPAttribute", ""};
    static constexpr int kCombineColumns = 5;
    static constexpr int kWideImage = 0;
    // The inventory's window on screens narrower than 1.6 and than 1.77.
    static constexpr float kInventoryNarrowScale = 0.9f;
    static constexpr float kInventoryMiddleScale = 1.0f;
};

template <>
struct ItemKindLook<game::Pet> {
    static constexpr const char* kName = "Pet";
    static constexpr const char* kDisassemKey = "AskPetDisassem";
    static constexpr const char* kSellKey = "AskPetSell";
    static constexpr const char* kLevelPrefix = "★ ";
    static constexpr bool kHasOwner = true;
    static constexpr int kAttributeCount = 3;
    static constexpr std::array<const char*, 3> kAttributeNames = {"AttackIncrease", "DoubleAttack",
                                                                   "TripleAttack"};
    static constexpr int kCombineColumns = 4;
    static constexpr int kWideImage = 100;
    static constexpr float kInventoryNarrowScale = 0.75f;
    static constexpr float kInventoryMiddleScale = 0.9f;
};

template <typename T>
struct ItemKind : ItemKindLook<T> {
    using Item = T;
    using ItemPtr = std::shared_ptr<T>;
    using Items = std::vector<ItemPtr>;
    using Selection = std::function<bool(const T&)>;
    // The texts of a slot view: its attribute lines (empty ones stay hidden).
    using Attributes = std::array<std::string, 3>;

    static const game::ItemInventoryConstants& Constants();
    static framework::SecValueInt32& InventorySize();
    static bool InventoryIsFull();
    // Every item held in the inventory's list order.
    static Items Sorted();
    // The items held in stored order, those the selection accepts.
    static Items Held(const Selection& selection);
    static void Remove(const ItemPtr& item);
    static int32_t MaxLevel();
    static bool HasMoreLevel(const Item& item);
    static game::ZrResource DisassemReward(int32_t level);
    static game::ZrResource SellReward(int32_t level);
    static game::ZrResource CombinePrice(int32_t level);
    static framework::SecValueDice CombineProbability(int32_t level);
    static std::optional<Items> Combine(const Items& items);
    // What is told after a disassembly, a sale and a combination.
    static void AfterDisassembly();
    static void AfterSale();
    static void AfterCombine();
    static std::string LevelText(const Item& item);
    static Attributes AttributeTexts(const Item& item);
    static std::string SpriteName(const Item& item) { return item.SpriteName(); }
    // The owner hero's index; -1 for runes.
    static int32_t OwnerIndex(const Item& item);
};

using RuneKind = ItemKind<game::Rune>;
using EquipmentKind = ItemKind<game::Equipment>;
using PetKind = ItemKind<game::Pet>;
extern template struct ItemKind<game::Rune>;
extern template struct ItemKind<game::Equipment>;
extern template struct ItemKind<game::Pet>;

namespace item_kinds {

// The owner hero's name and its tier " (C)" .. " (SS)"; the captain's name alone; empty for no
// owner.
std::string OwnerTitle(int32_t heroIndex);

}  // namespace item_kinds

}  // namespace ui
