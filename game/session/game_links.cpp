/*
 * Connects the models to one another by filling hook tables: the unit links, the balance inputs,
 * the director's hooks, the save services' views and the fame coin ledger. The asking side knows
 * only its hook, and this code chooses the model that answers, so models that need each other do
 * not have to include each other. Each helper takes one table and returns the handles of what it
 * put there. InstallGameLinks runs the helpers and returns the merged set, which GameRoot keeps as
 * m_links.
 */
#include "game/session/game_links.h"

#include "framework/native/analytics.h"
#include "framework/savepage/save_services.h"
#include "game/balance/common_header.h"
#include "game/battle/hero.h"
#include "game/core/common_status.h"
#include "game/core/macro_monitor.h"
#include "game/items/item_links.h"
#include "game/items/item_owners.h"
#include "game/ports/dialog_port.h"
#include "game/ports/popup_port.h"
#include "game/progression/buff_model.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/session/director.h"
#include "game/session/economy_links.h"
#include "game/skills/hero_research_model.h"
#include "game/skills/hero_skill_model.h"
#include "game/town/decoration_status.h"
#include "game/town/dungeon_deco_model.h"
#include "game/town/land_status.h"
#include "game/town/village_upgrade_model.h"
#include "game/units/captain_model.h"
#include "game/units/hero_generator.h"
#include "game/units/unit_model.h"

namespace game {

namespace {

// Static functions whose signature fits the hook are installed directly; the lambdas are there
// where an instance must be fetched, a result wrapped or a type converted.
framework::HookHandles InstallHeroLinks(UnitLinks& links) {
    framework::HookHandles installed;
    installed += links.ResearchIncrease.Install(&HeroResearchModel::IncreaseOf);
    installed += links.EquippedSkill.Install(&HeroSkillModel::EquippedSkillOf);
    installed += links.CaptainHeroATTIncrease.Install(
        [] { return std::optional(CaptainModel::GetHeroATTIncrease()); });
    // StatIncreases is filled by position, ATT before HP, so the order of these two calls decides
    // which figure is which.
    installed += links.CaptainOwnIncrease.Install([] {
        return StatIncreases{CaptainModel::GetCaptainATTIncrease(), CaptainModel::GetCaptainHPIncrease()};
    });
    // The instance is fetched again on every call, so the answer follows upgrades bought after the
    // link was installed.
    installed +=
        links.VillageUpgrade.Install([] { return VillageUpgradeModel::Instance().CurrentIncreases(); });
    installed += links.DecorationPoint.Install(&DecorationStatus::GetDecorationPoint);
    installed += links.AddTowerToLand.Install([](int32_t type) { LandStatus::AddTower(type); });
    // The written return type makes the lambda hand out a HeroBase pointer, so the units' side can
    // create heroes without including the battle code's Hero.
    installed += links.MakeHero.Install(
        [](int32_t type, int32_t tier) -> std::shared_ptr<HeroBase> { return Hero::Make(type, tier); });
    installed += links.PrepareViews.Install(&Hero::PrepareViews);
    return installed;
}

// CommonHeader gets the opened pieces, the costume and the active buffs through these inputs,
// asking the models at the time of use, so its results can change without the links being
// installed again.
framework::HookHandles InstallBalanceInputs(CommonHeaderInputs& inputs) {
    framework::HookHandles installed;
    installed += inputs.OpenedHeroPieceTypes.Install(&UnitModel::OpenedHeroPieces);
    installed += inputs.CurrentCostume.Install(&CaptainModel::CurrentCostume);
    installed += inputs.IsBuffActivated.Install(&BuffModel::IsActivated);
    return installed;
}

// These models have no scene object of their own here: they advance when the director calls its
// hooks, and stand still once the handles are removed.
framework::HookHandles InstallModelTicks(DirectorHooks& hooks) {
    framework::HookHandles installed;
    installed += hooks.heroGeneratorAddTime.Install(&HeroGenerator::AddTime);
    installed += hooks.buffTick.Install(&BuffModel::Tick);
    installed += hooks.macroSpendTime.Install(&MacroMonitor::SpendTime);
    installed += hooks.captainUpdate.Install(&CaptainModel::Update);
    installed += hooks.dungeonDecoUpdate.Install(&DungeonDecoModel::Update);
    return installed;
}

// The tutorial's gates of the director (hero generation, the back key) and the analytics service.
framework::HookHandles InstallDirectorTutorialAndAnalytics(DirectorHooks& hooks) {
    framework::HookHandles installed;
    // The tutorial's state crosses as a plain number, which spares the director the tutorial's
    // enum; renumbering that enum changes what the director receives.
    installed += hooks.tutorialState.Install([] { return static_cast<int32_t>(TutorialModel::State()); });
    installed += hooks.tutorialFinished.Install(&TutorialModel::Finished);
    installed += hooks.setAnalyticsUserId.Install(
        [](const std::string& id) { framework::Analytics::Current().SetUserId(id); });
    installed +=
        hooks.setAnalyticsUserProperty.Install([](const std::string& name, const std::string& value) {
            framework::Analytics::Current().SetUserProperty(name, value);
        });
    return installed;
}

// The data manager's notice that ends the app and its start-up views.
framework::HookHandles InstallSaveViews(framework::SaveServices::ViewHooks& views) {
    framework::HookHandles installed;
    // This text, like the start-up views below, goes to whichever port is current when the data
    // manager calls.
    installed +=
        views.quitNotice.Install([](const std::string& text) { DialogPort::Current().ShowQuitNotice(text); });
    installed += views.prepareStartupViews.Install([] { PopupPort::Current().PrepareStartupViews(); });
    return installed;
}

}  // namespace

// Needs no scene: Director::Hooks() is static, and GameRoot calls this while it is being
// constructed, before StartMainScene creates the director, whose hooks are therefore filled from
// its first step. Dropping the returned handles would undo the links.
framework::HookHandles InstallGameLinks() {
    framework::HookHandles installed;
    UnitLinks& links = UnitModel::Instance().Links();
    installed += ItemOwners::InstallHeroModel();
    installed += InstallItemLinks(links);
    installed += InstallHeroLinks(links);
    installed += InstallBalanceInputs(CommonHeader::Inputs());
    // This hook sits on the player record's ledger, so a change of fame coins makes the research
    // model check its notice again, whichever code paid or spent them.
    installed +=
        CommonStatus::Instance().LedgerHooks().FameCoinChanged.Install(&HeroResearchModel::CheckNoti);
    installed += InstallModelTicks(Director::Hooks());
    installed += InstallDirectorTutorialAndAnalytics(Director::Hooks());
    installed += InstallSaveViews(framework::SaveServices::Views());
    // Adds two more of the director's hooks, for coupons and the free generators, beside those
    // filled above.
    installed += InstallEconomyLinks();
    return installed;
}

}  // namespace game
