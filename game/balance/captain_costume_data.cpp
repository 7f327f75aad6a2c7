/*
 * Loads the captain's costume rows and works out the bonus and the gem price of a costume level.
 * ReadAll empties the list and walks the table, readRow turns the columns of one row into a
 * CaptainCostumeDataRow, and GetData then finds a row by its position. Before ReadAll has run,
 * GetData has nothing to return.
 */
#include "game/balance/captain_costume_data.h"

#include "engine/platform/resources.h"
#include "framework/values/wrapping.h"

namespace game {

// The look is copied into both slots; moving it into one would leave nothing for the other.
CaptainCostumeDataRow::CaptainCostumeDataRow(int64_t openPrice, std::string nameKey, std::string descKey,
                                             HeroSkin skin, std::string petSprite, int32_t statInit,
                                             int32_t statIncrease, int32_t statMax, int32_t upgradePriceInit,
                                             int32_t upgradePriceIncrease)
    : OpenPrice(ZrResourceTypes::Gem, openPrice),
      NameKey(std::move(nameKey)),
      DescKey(std::move(descKey)),
      Skin{skin, skin},
      PetSprite(std::move(petSprite)),
      StatInit(statInit),
      StatIncrease(statIncrease),
      StatMax(statMax),
      UpgradePriceInit(upgradePriceInit),
      UpgradePriceIncrease(upgradePriceIncrease) {}

int64_t CaptainCostumeDataRow::GetStat(int32_t level) const {
    // Without this case the line below would give StatInit - StatIncrease for a costume that has
    // no level yet.
    if (level == 0) {
        return 0;
    }
    using framework::wrapping::Add;
    using framework::wrapping::Mul;
    // With StatInit 1000 and StatIncrease 500, level 3 gives 1000 + 500 x 2 = 2000. Add and Mul
    // work in int32_t here, so a large result wraps at 32 bits before it is widened. StatMax is
    // not applied.
    return Add(StatInit.Value(), Mul(StatIncrease.Value(), level - 1));
}

ZrResource CaptainCostumeDataRow::UpgradePrice(int32_t level) const {
    using framework::wrapping::Add;
    using framework::wrapping::Mul;
    // Levels count from 1: with an initial price of 100 and an increase of 50, level 1 costs 100
    // and level 4 costs 100 + 50 x 3 = 250.
    return ZrResource(ZrResourceTypes::Gem,
                      Add(UpgradePriceInit.Value(), Mul(UpgradePriceIncrease.Value(), level - 1)));
}

CaptainCostumeDataFile::CaptainCostumeDataFile()
    : DataFile(FileName, [](const std::string& path) { return engine::Resources::Load(path); }) {}

CaptainCostumeDataFile::CaptainCostumeDataFile(Loader loader) : DataFile(FileName, std::move(loader)) {}

void CaptainCostumeDataFile::readRow(framework::RowReader& reader, bool) {
    // The id is not kept, since a row is found by its position, but it must be read to move on to
    // the next column.
    reader.getInt();  // row id
    const int64_t openPrice = reader.getLong();
    std::string nameKey = reader.getString().value_or("");
    std::string descKey = reader.getString().value_or("");
    std::string prefab = reader.getString().value_or("");
    std::string skin = reader.getString().value_or("");
    std::string petSprite = reader.getString().value_or("");
    // The order is StatInit, StatIncrease, StatMax, UpgradePriceInit, UpgradePriceIncrease,
    // matching the constructor's last five parameters.
    const std::vector<int32_t> stats = reader.getIntArray(5);
    m_data.emplace_back(openPrice, std::move(nameKey), std::move(descKey),
                        HeroSkin{std::move(prefab), std::move(skin), 0}, std::move(petSprite), stats[0],
                        stats[1], stats[2], stats[3], stats[4]);
}

void CaptainCostumeDataFile::ReadAll() {
    // Keeps a second read from appending the same costumes again; it also ends the life of
    // pointers that GetData gave out.
    m_data.clear();
    prepare();
    gotoRow(Length() - 1);
}

// The pointer refers into m_data, so it must not outlive this object or the next ReadAll.
const CaptainCostumeDataRow* CaptainCostumeDataFile::GetData(CaptainCostumeTypes cosType) const {
    const int32_t index = Index(cosType);
    return index >= 0 && index < Count() ? &m_data[static_cast<size_t>(index)] : nullptr;
}

}  // namespace game
