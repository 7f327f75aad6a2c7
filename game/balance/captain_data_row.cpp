/*
 * Builds the captain's hero data from one costume row and the fixed numbers below, then answers
 * skill and description queries from it. The costume supplies the texts, skins and pet sprite; the
 * stat lines and traits come from the constants. All fields are const, so a different costume
 * means a different row object.
 */
#include "game/balance/captain_data_row.h"

#include "framework/text/text_manager.h"

#include "engine/text/format.h"

namespace game {

namespace {
using framework::SecValueInt32;

// N is taken from the argument, so a list whose length differs from its field in the header does
// not compile.
template <size_t N>
std::array<SecValueInt32, N> Line(const std::array<int32_t, N>& values) {
    std::array<SecValueInt32, N> line;
    for (size_t i = 0; i < N; ++i) {
        line[i] = SecValueInt32::Single(values[i]);
    }
    return line;
}

// The captain's numbers, the same for every costume.
constexpr std::array<int32_t, 5> kAtt{200, 20, 100, 90, 0};
// Reads as StatIncrease 5, PriceInit 20, PriceIncrease 2, in the order of SoulLine.
constexpr std::array<int32_t, 3> kAttGem{5, 20, 2};
constexpr std::array<int32_t, 5> kHp{2000, 250, 100, 90, 0};
constexpr std::array<int32_t, 3> kHpGem{5, 20, 10};
// Follows the order of ReinforceLine: attack and health increase 50 each, piece price 15 rising by
// 15, gold price 10000 rising by 40000, then the adjustment 180.
constexpr std::array<int32_t, 7> kReinforce{50, 50, 15, 15, 10000, 40000, 180};
// Converted to float before dividing, 900 ms becomes 0.9 seconds; an integer division would give
// 0.
constexpr int32_t kAttackIntervalMs = 900;
constexpr int32_t kCriticalRate = 15000;
constexpr int32_t kCriticalDamage = 130;
constexpr int32_t kEvade = 15;
constexpr int32_t kRange = 2;
constexpr int32_t kMoveSpeed = 150;
constexpr int32_t kDefence = 25;
constexpr int32_t kPieceGotchaWeight = 3000;
constexpr int32_t kPieceDropWeight = 20000;
}  // namespace

// Texts and skins are copied, so the costume table may be destroyed once the rows are built. The
// missile name adds 1 to the costume number: Costume1, number 0, gives "Cap01". It has to write
// game::Index, because the field Index hides the function of that name inside this class.
CaptainDataRow::CaptainDataRow(CaptainCostumeTypes costumeType, const CaptainCostumeDataRow& costume,
                               int32_t availableSkills)
    : NameKey(costume.NameKey),
      DescKey(costume.DescKey),
      AttackRange(SecValueInt32::Single(kRange)),
      OpenGrade(SecValueInt32::Single(0)),
      Defence(kDefence, 100, false, true),
      Skins(costume.Skin),
      MoveSpeed(SecValueInt32::Single(kMoveSpeed)),
      BuildTime(SecValueInt32::Single(0)),
      AttackSpeed(static_cast<float>(kAttackIntervalMs) / 1000.0f),
      WeaponName("captain_weapon1"),
      PetName(costume.PetSprite),
      AttStat(Line(kAtt)),
      ATTSoulStat(Line(kAttGem)),
      HPStat(Line(kHp)),
      HPSoulStat(Line(kHpGem)),
      ReinforceStat(Line(kReinforce)),
      CriticalRate(SecValueInt32::Single(kCriticalRate)),
      CriticalDamageRatio(SecValueInt32::Single(kCriticalDamage)),
      EvadeRate(SecValueInt32::Single(kEvade)),
      GenTimeIncreaseByReinforce(SecValueInt32::Single(0)),
      OpenDecoScore(SecValueInt32::Single(0)),
      OpenConditions{SecValueInt32::Single(0), SecValueInt32::Single(0)},
      PieceGotchaProbability(kPieceGotchaWeight),
      PieceDropProbability(kPieceDropWeight),
      MissileEffect(engine::Format("Cap{0:D2}", game::Index(costumeType) + 1)),
      AvailableSkills(SecValueInt32::Single(availableSkills)),
      CostumeType(costumeType) {}

bool CaptainDataRow::IsAvailable(int32_t skillType) const {
    // Only the low five bits count, which keeps the shift within 0 to 31 as a 32-bit value
    // requires; 33 tests bit 1. With a mask of 5 (binary 101), skills 0 and 2 are available and
    // skill 1 is not.
    const auto bit = static_cast<uint32_t>(skillType) & 31u;
    return (static_cast<uint32_t>(AvailableSkills.Value()) >> bit & 1u) != 0;
}

std::string CaptainDataRow::GetDescString(const engine::FormatArg& param) const {
    // The text is looked up at each call and not stored in the row; param fills its placeholder.
    return framework::TextManager::Get(DescKey, param);
}

}  // namespace game
