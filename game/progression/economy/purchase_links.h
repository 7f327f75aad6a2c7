#pragma once
// What a grant tells the rest of the game: the open popups and views that show what it changed,
// the save after a real-money purchase and the town's part of some goods. The composition root
// installs the entries that exist; an entry not installed is skipped.

#include <cstdint>

#include "framework/hooks/hook.h"
#include "framework/native/purchase_store.h"

namespace game {

struct PurchaseLinks {
    static PurchaseLinks& Links();

    // Views refreshed after a grant.
    framework::Hook<void()> updateShopTab;
    framework::Hook<void()> updateMainMenuInfo;
    framework::Hook<void()> updateHeroStoreCells;
    framework::Hook<void()> updateDecorationPointView;
    framework::Hook<void()> updateStoreUpgradeCells;
    framework::Hook<void()> checkPieceIsEnough;
    framework::Hook<void()> updateAttendancePremium;
    framework::Hook<void()> freeGeneratorPremiumPurchased;
    framework::Hook<void()> updateFreeGenerator;
    framework::Hook<void()> closeBattlePassGuide;
    framework::Hook<void()> refreshBattlePass;
    // Views refreshed after a reward text: the dungeon's decorations, the village's macro mark.
    framework::Hook<void()> refreshDungeonDecorations;
    framework::Hook<void()> hideMacroBlock;

    // Saves the page after a real-money grant; true when a page was stored (false until the
    // data manager is installed).
    framework::Hook<bool()> savePage{false};
    // Starts a cloud copy whose result nobody waits for.
    framework::Hook<void()> cloudSave;

    // The store the money buttons buy through; none until the composition root installs it.
    framework::Hook<framework::PurchaseStore*()> store;
};

}  // namespace game
