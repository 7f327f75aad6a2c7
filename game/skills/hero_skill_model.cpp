/*
 * Ties the skill tables to the player's owned skills: it loads and parses the tables, answers cost
 * and effect questions, levels skills up and makes random books. LoadTables must come before
 * ParseTables, which uses the tables it creates. Changes to a skill's books or level run as
 * callbacks inside AnalyzeHeroSkillEnough, so the notice counters stay right. The static queries
 * reach the tables through the singleton and give 0, none or false while the tables are not
 * loaded.
 */
#include "game/skills/hero_skill_model.h"

#include "engine/platform/resources.h"
#include "engine/text/format.h"
#include "framework/util/util.h"
#include "game/balance/common_header.h"
#include "game/battle/hero.h"
#include "game/skills/hero_skill_status.h"
#include "game/units/hero_base.h"
#include "game/units/hero_types.h"
#include "game/units/unit_model.h"

namespace game {

namespace {
bool AnyHero(int32_t /*type*/, int32_t /*tier*/) {
    return true;
}

constexpr int32_t kTypes = Index(HeroSkillType::NumberOfSkills);

HeroSkillModel& Model() {
    return HeroSkillModel::Instance();
}

std::string Percent(double value) {
    // Two decimals with grouped thousands, so 1234.5 becomes 1,234.50; the percent sign is not
    // added here.
    return engine::Format("{0:#,##0.00}", value);
}
}  // namespace

// The co_return makes this a coroutine, but the whole load runs in one go without yielding.
engine::Routine HeroSkillModel::loadDataFile() {
    LoadTables();
    co_return;
}

engine::Routine HeroSkillModel::parseData() {
    ParseTables();
    co_return;
}

void HeroSkillModel::LoadTables() {
    LoadTables([](const std::string& path) { return engine::Resources::Load(path); });
}

void HeroSkillModel::LoadTables(framework::DataFile::Loader loader) {
    m_skillInfos = std::make_unique<HeroSkillInfoDataFile>(loader);
    m_skillDetails = std::make_unique<HeroSkillDetail>(loader);
    // Without this the detail table has a row count of 0, and MaxLevel would be 0 too.
    m_skillDetails->Prepare();
    // Cleared first so that a second load does not append another set; a text's position must
    // equal its skill type.
    m_txtSkillDescs.clear();
    for (int32_t t = 0; t < kTypes; ++t) {
        m_txtSkillDescs.emplace_back(engine::Format("HeroSkillDesc{0}", t));
    }
}

void HeroSkillModel::ParseTables() {
    m_skillInfos->ReadAll();
    HeroSkillStatus::Instance().Analyze();
    // Comes last because counting skills that can level up needs the book costs from the tables.
    AnalyzeHeroSkillEnough();
}

std::optional<EquippedSkillEffect> HeroSkillModel::EquippedSkillOf(int32_t type, int32_t tier,
                                                                   HeroSkillContents content) {
    HeroSkillEquipStatus& slots =
        HeroSkillStatus::Instance().GetEquipStatus(HeroSkillStatus::HeroIndexOf(type, tier));
    HeroSkill* skill = slots.Get(content);
    if (skill == nullptr) {
        return std::nullopt;
    }
    // MainEffect returns a reference to the skill's cached value, which is recomputed after a
    // level change, so the caller is given its own copy.
    return EquippedSkillEffect{skill->Type(), skill->MainEffect().Clone()};
}

int32_t HeroSkillModel::MaxLevel() {
    HeroSkillDetail* details = Model().m_skillDetails.get();
    return details != nullptr ? details->RowCount() : 0;
}

int32_t HeroSkillModel::NeedSkillBooks(int32_t level, int32_t skillTier) {
    HeroSkillDetail* details = Model().m_skillDetails.get();
    if (details == nullptr || level >= MaxLevel()) {
        return 0;
    }
    return details->NeedSkillBooks(level, skillTier);
}

std::optional<framework::SecValueRatio> HeroSkillModel::SkillEffect(const HeroSkill& skill) {
    const int32_t level = skill.SkillLevel.Value();
    // Row n holds the effect of level n + 1, so level 3 reads row 2, and levels 0 and 1 both read
    // row 0.
    return SkillEffect(level >= 1 ? level - 1 : 0, skill.SkillType(), skill.SkillTier());
}

std::optional<framework::SecValueRatio> HeroSkillModel::SkillEffect(int32_t level, int32_t type,
                                                                    int32_t tier) {
    HeroSkillDetail* details = Model().m_skillDetails.get();
    if (details == nullptr || level >= MaxLevel()) {
        return std::nullopt;
    }
    return details->Effect(level, type, tier);
}

std::string HeroSkillModel::SkillDesc(HeroSkill& skill) {
    std::vector<framework::LanguageFreeText>& texts = Model().m_txtSkillDescs;
    const int32_t type = skill.SkillType();
    if (type < 0 || type >= static_cast<int32_t>(texts.size())) {
        return "";
    }
    const CommonHeader_HeroSkill& constants = CommonHeader::HeroSkill();
    // The ratio is scaled to hundredths of a percent and divided back: 0.025 gives 250, shown as
    // 2.50.
    const std::string effect = Percent(static_cast<double>(skill.MainEffect().Get(int64_t{10000})) / 100.0f);
    framework::LanguageFreeText& text = texts[static_cast<size_t>(type)];
    // The argument lists below differ by type and must match the placeholders of each text: types
    // 2 to 5 take the effect alone, 0 and 1 a constant and the effect, and the rest three values.
    if (type >= 2 && type <= 5) {
        return text.Get({effect});
    }
    if (type == 0 || type == 1) {
        const framework::SecValueRatio& constant =
            type == 0 ? constants.Skill0ConstValue : constants.Skill1ConstValue;
        // Dividing by -100 also flips the sign, so a constant of -0.05 scales to -500 and is shown
        // as 5.00.
        const std::string change =
            Percent(static_cast<double>(static_cast<float>(constant.Get(int64_t{10000})) / -100.0f));
        return text.Get({change, effect});
    }
    const framework::SecValueInt32* coolTime = skill.CoolTime();
    const int32_t value = skill.Type() == HeroSkillType::ActivePowerAttack
                              ? 1
                              : constants.ActiveSkillConstValue(skill.Type(), skill.Tier());
    return text.Get({coolTime != nullptr ? coolTime->Value() : 0, value, effect});
}

bool HeroSkillModel::CanLevelUp(const HeroSkill& skill) {
    const int32_t level = skill.SkillLevel.Value();
    // The level test is needed besides the book test: from MaxLevel on the cost is 0, which any
    // skill could pay.
    return level < MaxLevel() && skill.BookAmount.Value() >= NeedSkillBooks(level, skill.SkillTier());
}

bool HeroSkillModel::LevelUpSkill(HeroSkill* skill) {
    if (skill == nullptr || !CanLevelUp(*skill)) {
        return false;
    }
    // Taken before the change, because once the level is raised the same call would give the next
    // level's cost.
    const int32_t need = NeedSkillBooks(skill->SkillLevel.Value(), skill->SkillTier());
    // Level and books change in one callback, so the counters see only the finished state. At
    // level 3 with 12 books and a cost of 10, the skill ends at level 4 with 2 books.
    AnalyzeHeroSkillEnough(*skill, [skill, need] {
        skill->SkillLevel.Add(1);
        skill->BookAmount.Sub(need);
    });
    return true;
}

std::string HeroSkillModel::TierSprite(int32_t tier) {
    return engine::Format("ui_skill_tier_{0}", tier);
}

std::string HeroSkillModel::SkillIconSprite(int32_t type) {
    return engine::Format("ui_skill_icon_{0}", type);
}

bool HeroSkillModel::HeroSkillSupportContent(const HeroDataRow& hero, int32_t type, int32_t tier,
                                             HeroSkillContents content) {
    const HeroSkillInfoDataFile* infos = Model().m_skillInfos.get();
    const HeroSkillInfo* info = infos != nullptr ? infos->Get(hero, type, tier) : nullptr;
    return info != nullptr && info->SupportContent(content);
}

bool HeroSkillModel::HeroSkillSupportContent(const HeroSkill& skill, HeroSkillContents content) {
    // A hero without a data row supports no content.
    const HeroDataRow* row = UnitModel::Instance().GetData(skill.HeroType(), skill.HeroTier());
    return row != nullptr && HeroSkillSupportContent(*row, skill.SkillType(), skill.SkillTier(), content);
}

std::shared_ptr<HeroBase> HeroSkillModel::ChooseOpenedHero() {
    std::vector<std::shared_ptr<HeroBase>> candidates;
    if (std::shared_ptr<HeroBase> captain = HeroBase::Make(CaptainTypeValue, CaptainTypeValue)) {
        candidates.push_back(std::move(captain));
    }
    // The filter accepts every type and tier, so being opened is the only condition; a hero that
    // cannot be made is skipped.
    Hero::IterateOpenedHeros(AnyHero, [&candidates](int32_t type, int32_t tier) {
        if (std::shared_ptr<HeroBase> hero = HeroBase::Make(type, tier)) {
            candidates.push_back(std::move(hero));
        }
    });
    return framework::Util::RandomChoose(candidates);
}

int32_t HeroSkillModel::ChooseHeroSkill(const HeroBase& hero, int32_t skillTier, SKillBookGenType by) {
    // Without a table the answer is 0, which is also a valid skill type, so callers cannot tell
    // the two apart.
    if (!m_skillInfos) {
        return 0;
    }
    return m_skillInfos->ChooseHeroSkill(hero.Data(), skillTier, by);
}

HeroSkillBook HeroSkillModel::MakeSkillBookForDrop(const framework::SecValueInt32Range& bookRange) {
    std::shared_ptr<HeroBase> hero = ChooseOpenedHero();
    const int32_t tier = Index(CommonHeader::HeroSkill().ChooseTier());
    // Hero and tier have to be chosen first, since they decide which types carry weight in the
    // draw.
    const int32_t type = hero ? ChooseHeroSkill(*hero, tier, SKillBookGenType::Drop) : 0;
    const int32_t amount = bookRange.RandomChoice();
    if (!hero) {
        // With no hero to choose, the books go to the captain as skill type 0, still with the
        // drawn tier and amount.
        return HeroSkillBook(CaptainTypeValue, CaptainTypeValue, type, tier, amount);
    }
    return HeroSkillBook(*hero, type, tier, amount);
}

}  // namespace game
