/*
 * Builds the damage and HP a hero or the captain fights with: a pure value with a ratio set for
 * each stage that applies. The constructors fill the stages from the hero and the unit model's
 * links, and the Apply methods can be run again later because each writes only its own stage.
 * Damage is reduced on reading and the result kept until the staged value changes, while HP is
 * read as staged. Tower and store-upgrade enemies carry no hero, so re-running stages on them
 * changes nothing.
 */
#include "game/battle/hero_stat.h"

#include "game/balance/common_header.h"
#include "game/units/unit_model.h"

namespace game {

namespace {
using framework::SecValueRatio;
using framework::StatValue;

constexpr int32_t kBase = static_cast<int32_t>(HeroStatStage::Base);
constexpr int32_t kRevision = static_cast<int32_t>(HeroStatStage::Revision);
constexpr int32_t kBuff = static_cast<int32_t>(HeroStatStage::Buff);
constexpr int32_t kSkill = static_cast<int32_t>(HeroStatStage::Skill);

const UnitLinks& Links() {
    return UnitModel::Instance().Links();
}

// An absent bonus adds nothing, so callers can pass a link's answer without checking it first.
void AddTo(SecValueRatio& sum, const std::optional<SecValueRatio>& ratio) {
    if (ratio) {
        sum.Add(*ratio);
    }
}

// A revision replaces the stage only when it is new or differs in thousandths, so re-running it
// with the same bonuses keeps the cached value.
void SetIfChanged(StatValue& value, const SecValueRatio& ratio) {
    const std::optional<SecValueRatio> current = value.Get(kRevision);
    if (!current || current->Value(1000) != ratio.Value(1000)) {
        value.Set(kRevision, ratio);
    }
}

// Reinforce and soul lines, shared by heroes and the captain; the village upgrade on top.
void BaseRatios(HeroBase& hero, SecValueRatio& damage, SecValueRatio& hp) {
    std::unique_ptr<ReinforceUpgradable> reinforce = hero.ReinforceUpgradable();
    damage.Add(reinforce->ATTRatio());
    damage.Add(hero.ATTSoulUpgradable()->EffectRatio());
    hp.Add(reinforce->HPRatio());
    hp.Add(hero.HPSoulUpgradable()->EffectRatio());
    const StatIncreases village = Links().VillageUpgrade();
    AddTo(damage, village.ATT);
    AddTo(hp, village.HP);
}

// Writes the skill stage from the skill equipped in this content. Without a skill, or with a type
// numbered above ActiveATTInc, the stage stays as it was.
void ApplySkill(HeroBase& hero, HeroSkillContents content, StatValue& damage, StatValue& hp) {
    if (content == HeroSkillContents::NumberOfTypes) {
        return;
    }
    const std::optional<EquippedSkillEffect> skill = Links().EquippedSkill(hero.Type(), hero.Tier(), content);
    if (!skill || static_cast<int32_t>(skill->Type) > static_cast<int32_t>(HeroSkillType::ActiveATTInc)) {
        return;
    }
    const CommonHeader_HeroSkill& constants = CommonHeader::HeroSkill();
    switch (skill->Type) {
        case HeroSkillType::PassiveATTIncHPDec:
            damage.Set(kSkill, skill->MainEffect);
            hp.Set(kSkill, constants.Skill0ConstValue);
            break;
        // Taking less damage is expressed as HP: the main effect goes to the HP stage and the
        // constant to the damage stage.
        case HeroSkillType::PassiveDamageDecATTDec:
            damage.Set(kSkill, constants.Skill1ConstValue);
            hp.Set(kSkill, skill->MainEffect);
            break;
        case HeroSkillType::PassiveATTIncrease:
        case HeroSkillType::PassiveATTIncSingleEnemy:
        case HeroSkillType::PassiveATTIncMultiEnemy:
            damage.Set(kSkill, skill->MainEffect);
            break;
        case HeroSkillType::PassiveHPIncrease:
            hp.Set(kSkill, skill->MainEffect);
            break;
        case HeroSkillType::ActiveATTInc:
            // The active skill counts only while the hero has it running. A re-run after it ended
            // has to clear the stage, or the bonus would stay.
            if (hero.ActivatedSkill == HeroSkillType::ActiveATTInc) {
                damage.Set(kSkill, skill->MainEffect);
            } else {
                damage.Clear(kSkill);
            }
            break;
        default:
            break;
    }
}

// Caches the reduction: a first read of 400 differs from the starting -1, so it is reduced and
// stored, and further reads of 400 return the stored result without asking DamageManipulation.
int64_t Reduced(int64_t staged, int64_t& prev, framework::SecValueInt64& reduced) {
    if (staged != prev) {
        prev = staged;
        reduced.SetValue(CommonHeader::Hero().DamageManipulation.Get(staged));
    }
    return reduced.Value();
}
}  // namespace

std::unique_ptr<UnitStat> HeroStat::Make(HeroBase& hero, BattleStage stage) {
    if (hero.IsCaptain()) {
        return std::make_unique<CaptainStat>(hero, stage);
    }
    return std::make_unique<HeroStat>(hero, stage);
}

std::unique_ptr<UnitStat> HeroStat::MakeTowerEnemy(const HeroBase& enemy, BattleStage stage,
                                                   const SecValueRatio& attManip,
                                                   const SecValueRatio& hpManip) {
    // Only the base stage is set. m_hero stays null, so runes, equipment, buff and skills stay out
    // even when the stages are re-run.
    std::unique_ptr<HeroStat> stat(new HeroStat(stage, enemy.PureDamage(), enemy.PureHP()));
    stat->m_damage.Set(kBase, attManip);
    stat->m_hp.Set(kBase, hpManip);
    return stat;
}

std::unique_ptr<UnitStat> HeroStat::MakeStoreUpgradeEnemy(const HeroBase& hero, int32_t enemyATT,
                                                          int64_t enemyHP) {
    if (hero.IsCaptain()) {
        return nullptr;
    }
    return std::unique_ptr<HeroStat>(new HeroStat(BattleStage::StoreUpgradeBattle, enemyATT, enemyHP));
}

HeroStat::HeroStat(BattleStage stage, int64_t damage, int64_t hp)
    : UnitStat(stage), m_damage(damage), m_hp(hp) {}

HeroStat::HeroStat(HeroBase& hero, BattleStage stage) : HeroStat(stage, hero.PureDamage(), hero.PureHP()) {
    // Has to come before the Apply calls, which return at once while m_hero is null.
    m_hero = &hero;
    ApplyBaseUpgrades();
    ApplyRevisions();
    ApplyBuff();
    ApplySkills();
}

void HeroStat::ApplyBaseUpgrades() {
    if (m_hero == nullptr) {
        return;
    }
    SecValueRatio damage = SecValueRatio::Identity();
    SecValueRatio hp = SecValueRatio::Identity();
    BaseRatios(*m_hero, damage, hp);
    StoreUpgradeApplied = false;
    // The store upgrade adds to HP only. Its ratio is added at any level, but the flag is set only
    // above level 0.
    if (std::optional<StoreUpgradeProgressView> progress = Links().StoreUpgrade(m_hero->Type())) {
        hp.Add(progress->CurrentIncreaseRatio);
        StoreUpgradeApplied = progress->Level > 0;
    }
    m_damage.Set(kBase, damage);
    m_hp.Set(kBase, hp);
}

void HeroStat::ApplyRevisions() {
    if (m_hero == nullptr || m_stage == BattleStage::None) {
        return;
    }
    const int32_t index = m_hero->HeroIndex();
    // Both sums start afresh on each run, so running this again replaces the bonuses instead of
    // stacking them.
    SecValueRatio damage = SecValueRatio::Identity();
    SecValueRatio hp = SecValueRatio::Identity();
    const StatIncreases runes = Links().RuneIncrease(index);
    AddTo(damage, runes.ATT);
    AddTo(hp, runes.HP);
    // Equipment counts only when its target index is this hero's own.
    if (const HeroEquipmentItem* equipment = m_hero->Status().Equipment();
        equipment != nullptr && equipment->TargetHeroIndex() == index) {
        damage.Add(equipment->ATTIncrease());
        hp.Add(equipment->HPIncrease());
    }
    const StatIncreases research = Links().ResearchIncrease(index);
    AddTo(damage, research.ATT);
    AddTo(hp, research.HP);
    // The captain's bonus applies in every stage but the dungeon, where it needs the captain to be
    // present.
    const bool captainReaches = m_stage != BattleStage::Dungeon || Links().IsCaptainInDungeon();
    if (captainReaches) {
        AddTo(damage, Links().CaptainHeroATTIncrease());
    }
    SetIfChanged(m_damage, damage);
    SetIfChanged(m_hp, hp);
}

void HeroStat::ApplyBuff() {
    if (m_hero == nullptr || m_stage != BattleStage::Dungeon) {
        return;
    }
    const bool running = CommonHeader::Inputs().IsBuffActivated(BuffTypes::HeroDamage);
    // Damage calls this on each read, so the stage is written only when the buff starts or ends:
    // 50/100 on start, 0/100 on end.
    if (running != m_bWasATTBuffActivated) {
        m_bWasATTBuffActivated = running;
        m_damage.Set(kBuff, running ? SecValueRatio(50, 100) : SecValueRatio(0, 100));
    }
}

void HeroStat::ApplySkills() {
    if (m_hero == nullptr) {
        return;
    }
    ApplySkill(*m_hero, SkillContent(), m_damage, m_hp);
}

int64_t HeroStat::Damage() {
    // Brings the buff up to date first, so one that started or ran out since the last read shows
    // in this value.
    ApplyBuff();
    return Reduced(m_damage.Value(), m_prevDamage, m_manipulatedDamage);
}

CaptainStat::CaptainStat(HeroBase& captain, BattleStage stage)
    : UnitStat(stage), m_damage(captain.PureDamage()), m_hp(captain.PureHP()), m_hero(&captain) {
    ApplyBaseUpgrades();
    ApplyRevisions();
    ApplySkills();
}

void CaptainStat::ApplyBaseUpgrades() {
    SecValueRatio damage = SecValueRatio::Identity();
    SecValueRatio hp = SecValueRatio::Identity();
    BaseRatios(*m_hero, damage, hp);
    m_damage.Set(kBase, damage);
    m_hp.Set(kBase, hp);
}

void CaptainStat::ApplyRevisions() {
    if (m_stage == BattleStage::None) {
        return;
    }
    const int32_t index = m_hero->HeroIndex();
    SecValueRatio damage = SecValueRatio::Identity();
    SecValueRatio hp = SecValueRatio::Identity();
    const StatIncreases runes = Links().RuneIncrease(index);
    AddTo(damage, runes.ATT);
    AddTo(hp, runes.HP);
    // Unlike a hero's, the captain's equipment is added without comparing its target index.
    if (const HeroEquipmentItem* equipment = m_hero->Status().Equipment()) {
        damage.Add(equipment->ATTIncrease());
        hp.Add(equipment->HPIncrease());
    }
    const StatIncreases research = Links().ResearchIncrease(index);
    AddTo(damage, research.ATT);
    AddTo(hp, research.HP);
    const StatIncreases own = Links().CaptainOwnIncrease();
    AddTo(damage, own.ATT);
    AddTo(hp, own.HP);
    SetIfChanged(m_damage, damage);
    SetIfChanged(m_hp, hp);
}

void CaptainStat::ApplySkills() {
    ApplySkill(*m_hero, SkillContent(), m_damage, m_hp);
}

int64_t CaptainStat::Damage() {
    return Reduced(m_damage.Value(), m_prevDamage, m_manipulatedDamage);
}

}  // namespace game
