/*
 * Builds the whole set of balance constants on the first call to an accessor and hands out
 * references into that one set. The accessors go through Built, which owns the set for the rest of
 * the process, while Inputs has its own storage and can be filled beforehand. Battle pass and war
 * tower sit behind pointers, so their setters can swap them after the build.
 */
#include "game/balance/common_header.h"

namespace game {

namespace {
// Starts as a constant 0, so it is ready even if another file's static initialiser triggers the
// build.
int32_t g_buildCount = 0;
}

// Members are built in declaration order, which is the order the constants depend on: the
// captain's rows take the captain's skill mask from the hero-skill constants.
struct CommonHeader::Objects {
    // The body runs after all members are constructed, so the count rises only for a completed
    // build.
    Objects() { ++g_buildCount; }

    // These two are held by pointer because they can be replaced; the other members are held by
    // value and keep their address.
    std::unique_ptr<CommonHeader_BattlePass> BattlePass = std::make_unique<CommonHeader_BattlePass>();
    std::unique_ptr<CommonHeader_WarTower> WarTower = std::make_unique<CommonHeader_WarTower>();
    CommonHeader_Hero Hero;
    CommonHeader_Gotcha Gotcha;
    CommonHeader_Decoration Decoration;
    CommonHeader_ChallengeTower Tower;
    CommonHeader_Rune Rune;
    CommonHeader_DungeonBoss DungeonBoss;
    CommonHeader_Dungeon Dungeon;
    CommonHeader_Raid Raid;
    CommonHeader_Equipment Equipment;
    CommonHeader_HeroSkill HeroSkill;
    // Needs HeroSkill to be complete, so it must stay declared below it; moved above, it would
    // read the mask from an unconstructed object.
    CommonHeader_Captain Captain{HeroSkill.CaptainAvailableSkill.Value()};
    CommonHeader_Products Products;
    CommonHeader_FreeGenerate FreeGen;
    CommonHeader_DailyMission DailyMission;
    CommonHeader_HouseUpgrade StoreUpgrade;
    CommonHeader_WorldBattle WorldBattle;
    CommonHeader_Pet Pet;
    CommonHeader_Attendance Attendance;
};

CommonHeader::Objects& CommonHeader::Built() {
    // The language runs this initialisation once, even when threads arrive together. A constructor
    // of a member must not call an accessor that comes back here, since re-entering the
    // initialisation is undefined behaviour.
    static Objects objects;
    return objects;
}

CommonHeaderInputs& CommonHeader::Inputs() {
    // Kept out of Objects so that constants can read the live values without starting or
    // re-entering the build.
    static CommonHeaderInputs inputs;
    return inputs;
}

// Does not start the build: the result is 0 until an accessor has run.
int32_t CommonHeader::BuildCount() {
    return g_buildCount;
}

CommonHeader_Hero& CommonHeader::Hero() {
    return Built().Hero;
}
CommonHeader_Gotcha& CommonHeader::Gotcha() {
    return Built().Gotcha;
}
CommonHeader_Decoration& CommonHeader::Decoration() {
    return Built().Decoration;
}
CommonHeader_ChallengeTower& CommonHeader::Tower() {
    return Built().Tower;
}
CommonHeader_Rune& CommonHeader::Rune() {
    return Built().Rune;
}
CommonHeader_DungeonBoss& CommonHeader::DungeonBoss() {
    return Built().DungeonBoss;
}
CommonHeader_Dungeon& CommonHeader::Dungeon() {
    return Built().Dungeon;
}
CommonHeader_Raid& CommonHeader::Raid() {
    return Built().Raid;
}
CommonHeader_Equipment& CommonHeader::Equipment() {
    return Built().Equipment;
}
CommonHeader_Captain& CommonHeader::Captain() {
    return Built().Captain;
}
CommonHeader_Products& CommonHeader::Products() {
    return Built().Products;
}
CommonHeader_FreeGenerate& CommonHeader::FreeGen() {
    return Built().FreeGen;
}
CommonHeader_DailyMission& CommonHeader::DailyMission() {
    return Built().DailyMission;
}
CommonHeader_HouseUpgrade& CommonHeader::StoreUpgrade() {
    return Built().StoreUpgrade;
}
CommonHeader_WorldBattle& CommonHeader::WorldBattle() {
    return Built().WorldBattle;
}
CommonHeader_Pet& CommonHeader::Pet() {
    return Built().Pet;
}
CommonHeader_Attendance& CommonHeader::Attendance() {
    return Built().Attendance;
}
CommonHeader_HeroSkill& CommonHeader::HeroSkill() {
    return Built().HeroSkill;
}
// The reference is valid only until the next SetBattlePass, so fetch it again instead of keeping
// it.
CommonHeader_BattlePass& CommonHeader::BattlePass() {
    return *Built().BattlePass;
}
// If nothing has been built yet, the default set is built first and its battle pass then replaced.
// The old object is destroyed here. Pass a real object, because BattlePass dereferences the
// pointer without a check.
void CommonHeader::SetBattlePass(std::unique_ptr<CommonHeader_BattlePass> battlePass) {
    Built().BattlePass = std::move(battlePass);
}
CommonHeader_WarTower& CommonHeader::WarTower() {
    return *Built().WarTower;
}
// Same rules as SetBattlePass: the previous war tower is destroyed, and null must not be passed.
void CommonHeader::SetWarTower(std::unique_ptr<CommonHeader_WarTower> warTower) {
    Built().WarTower = std::move(warTower);
}

}  // namespace game
