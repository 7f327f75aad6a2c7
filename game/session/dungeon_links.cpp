#include "game/session/dungeon_links.h"

#include "framework/singleton/director_base.h"
#include "game/balance/common_header.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/captain_tutorial_states.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/dungeon/dungeon_hide_reward_model.h"
#include "game/battle/hero.h"
#include "game/progression/buff_model.h"
#include "game/progression/touch_gold_model.h"
#include "game/progression/tutorial/tutorial_links.h"
#include "game/town/decoration_model.h"
#include "game/town/dungeon_deco_model.h"
#include "game/units/hero_generator.h"
#include "game/units/unit_model.h"

namespace game {

DungeonLinks::DungeonLinks() {
    UnitLinks& units = UnitModel::Instance().Links();
    m_installed += units.IsCaptainInDungeon.Install([] { return BattleModel::Dungeon().CaptainInDungeon; });
    m_installed += units.NoviceProduced.Install([](int32_t type, int32_t tier) {
        BattleModel::Dungeon().Village().AddHero(Hero::MakeNovice(type, tier));
    });
    DungeonDecoModel::SetBattle(&BattleModel::Dungeon());

    m_installed += CommonHeader::Inputs().CurrentTouchGoldPure.Install(&TouchGoldModel::CurrentTouchGoldPure);
    m_installed += DecorationModel::Instance().Links().CurrentTouchGold.Install(
        [] { return static_cast<double>(TouchGoldModel::CurrentTouchGold()); });
    m_installed += TouchGoldModel::GoldShrineBonus().Install([](double worth) {
        return DungeonDecoModel::IsOpened(DungeonDecoTypes::GoldShrine)
                   ? DungeonDecoModel::EffectRatio(DungeonDecoTypes::GoldShrine).Get(worth)
                   : 0.0;
    });
    m_installed += BuffModel::TouchGoldChanged().Install(&TouchGoldModel::NotifyTouchGoldIsChanged);

    TutorialLinks& tutorial = TutorialLinks::Instance();
    m_installed += tutorial.startCaptainIntroduction.Install(&CaptainStateTutorial::StartIntroduction);
    m_installed += tutorial.exitTutorialFight.Install([] { BattleModel::Dungeon().ExitTutorialMode(); });
}

DungeonLinks::~DungeonLinks() {
    m_installed.RemoveAll();
    DungeonDecoModel::SetBattle(nullptr);
    // The battle ends with the game that built it: its monster points into this game's floor
    // table, which the next game reads anew.
    BattleModel::Dungeon().Reset();
    // So do the dungeon's clocks and stocks: the stores' production, tap gold, the decorations.
    HeroGenerator::Reset();
    TouchGoldModel::Reset();
    DungeonDecoModel::Reset();
    // A game left on another screen stopped the buff timers and counted hidden time; the next
    // game starts with the timers running and nothing counted.
    BuffModel::SetActive(true);
    DungeonHideRewardModel::Reset();
}

void DungeonLinks::StartOn(framework::DirectorBase& director) {
    director.StartRoutine(BattleModel::Dungeon().Run());
}

}  // namespace game
