#pragma once
// A fresh start for the hero tests: an empty player record and store record, no cached heroes,
// timers at 0, no installed links, the packaged tables read, the hero-damage buff off and the
// first captain costume worn.

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/balance/common_header.h"
#include "game/core/common_status.h"
#include "game/units/captain_status.h"
#include "game/units/hero_generator.h"
#include "game/units/hero_holder.h"
#include "game/units/hero_store_status.h"
#include "game/units/unit_model.h"
#include "tests/support/scoped_random.h"

namespace game::testing_units {

class UnitsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        CommonStatus::Instance().Initialize();
        HeroStoreStatus::Instance().Initialize();
        CaptainStatus::Instance().Initialize();
        HeroHolder::Reset();
        HeroGenerator::Reset();
        UnitModel& model = UnitModel::Instance();
        installed += CommonHeader::Inputs().IsBuffActivated.Install(
            [this](BuffTypes type) { return type == BuffTypes::HeroDamage && buffRunning; });
        if (model.heroDataFile() == nullptr || model.heroDataFile()->Count() == 0) {
            model.LoadTables();
            model.ParseTables();
        }
    }

    void TearDown() override {
        installed.RemoveAll();
        HeroHolder::Reset();
        HeroGenerator::Reset();
    }

    static UnitModel& Model() { return UnitModel::Instance(); }
    static HeroStatus& Status(int32_t type, int32_t tier) {
        return *HeroStoreStatus::Instance().Get(type, tier);
    }

    // No scripted draw outlives its test.
    testing_support::ScopedRandom random;
    bool buffRunning = false;
    // The stand-ins a test installs in the links, removed after it.
    framework::HookHandles installed;
};

}  // namespace game::testing_units
