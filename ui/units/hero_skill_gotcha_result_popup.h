#pragma once
// What a skill-book draw made (kind 58, one open at a time): the hero the books belong to standing
// as a figure (black when not opened yet; the captain without its magic circle), its tier and
// name, the number of books, the skill's picture and description, and two buttons to draw the
// same kind again, by gems (or a ticket while one is held) and by black gold; both are off for
// the premium daily kind. A confirmed draw replaces this popup. Made without a draw it shows no
// hero and closes as any other.

#include <memory>
#include <optional>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/balance/balance_types.h"
#include "game/skills/hero_skill_book.h"
#include "ui/units/hero_result_popup.h"
#include "ui/units/hero_skill_slot_image.h"
#include "ui/widgets/zr_button.h"

namespace game {
class HeroBase;
class HeroUnitViewPort;
}  // namespace game

namespace ui {

class HeroSkillGotchaResultPopup : public HeroResultPopup<HeroSkillGotchaResultPopup> {
public:
    engine::Ref<engine::Sprite> Tier;
    engine::Ref<engine::Label> HeroName;
    engine::Ref<engine::Label> RewardAmount;
    engine::Ref<engine::Label> SkillDesc;
    engine::Ref<engine::GameObject> PositionGuide;
    engine::Ref<engine::GameObject> NeedPrice;
    engine::Ref<engine::Label> GemPrice;
    engine::Ref<engine::Label> ForFreeLabel;
    engine::Ref<engine::Label> BlackGoldPrice;
    engine::Ref<HeroSkillSlotImage> SkillSlot;
    engine::Ref<ZrButton> ByGem;
    engine::Ref<ZrButton> ByBlackGold;

    static void Show(game::SkillBookGotchaType kind, const game::HeroSkillBook& reward);

    void StartPopup() override;

    void OnTouchPurhaseByGem();
    void OnTouchPurhaseByBlackGold();

    game::HeroBase* ShownHero() const { return m_hero.get(); }
    const std::optional<game::HeroSkillBook>& Reward() const { return m_reward; }

    static void BuildTemplate(engine::GameObject& root);

private:
    std::shared_ptr<game::HeroBase> m_hero;
    game::SkillBookGotchaType m_type = game::SkillBookGotchaType::Normal;
    std::optional<game::HeroSkillBook> m_reward;
};

}  // namespace ui
