#pragma once
// What a rune, equipment or pet draw made (kind 21, one open at a time), revealed in time: one
// card alone for a single item (the start sound, 0.5 s, the opening effect, 0.8 s, the card with
// the open sound and the family's effect, 0.5 s, its move, 0.3 s, then the close button), or one
// card after another 0.1 s apart for several (up to ten: the close button 2.3 s after the start).
// The timings count unscaled time.

#include <array>
#include <memory>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "ui/popup/singleton_popup_base.h"

namespace game {
class Equipment;
class Pet;
class Rune;
}  // namespace game

namespace ui {

class GotchaResultCellRuneSlot : public engine::Behaviour {
public:
    engine::Ref<engine::Sprite> Image;
    engine::Ref<engine::Label> Level;
    engine::Ref<engine::Label> BaseAttr;
    engine::Ref<engine::Label> ExtraAttr;
};

// What the equipment and pet slots share: the picture, the target hero's tier and name, the level.
class GotchaResultCellHeroItemSlot : public engine::Behaviour {
public:
    engine::Ref<engine::Sprite> Image;
    engine::Ref<engine::Sprite> TierImage;
    engine::Ref<engine::Label> HeroName;
    engine::Ref<engine::Label> Level;
    engine::Ref<engine::Label> ATT;

    // The target hero's tier sprite and name.
    void SetTargetHero(int32_t heroIndex);
};

class GotchaResultCellEquipSlot : public GotchaResultCellHeroItemSlot {
public:
    engine::Ref<engine::Label> HP;
};

class GotchaResultCellPetSlot : public GotchaResultCellHeroItemSlot {
public:
    engine::Ref<engine::Label> DoubleAttack;
    engine::Ref<engine::Label> TripleAttack;
};

// One card: the slot of the first item given, in the order rune, equipment, pet.
class GotchaResultCell : public engine::Behaviour {
public:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 250;
    // The widest a pet's picture is shown.
    static constexpr int kPetWidth = 100;

    engine::Ref<GotchaResultCellRuneSlot> Rune;
    engine::Ref<GotchaResultCellEquipSlot> Equip;
    engine::Ref<GotchaResultCellPetSlot> Pet;

    void Set(const game::Rune* rune, const game::Equipment* equip, const game::Pet* pet);

    static GotchaResultCell* Build(engine::GameObject* parent, const std::string& name, float x, float y);
};

class GotchaResultPopup : public SingletonPopupBase<GotchaResultPopup> {
public:
    static constexpr int kMostCards = 10;
    static constexpr float kStartWait = 0.5f;
    static constexpr float kEffectWait = 0.8f;
    static constexpr float kAppearWait = 0.5f;
    static constexpr float kMoveWait = 0.3f;
    static constexpr float kCardStep = 0.1f;

    engine::Ref<engine::GameObject> SingleEffect;
    engine::Ref<engine::GameObject> SingleResult;
    engine::Ref<engine::GameObject> MultiResults;
    engine::Ref<engine::TweenScale> SingleUnitAppear;
    engine::Ref<engine::TweenPosition> SingleUnitMover;
    engine::Ref<GotchaResultCell> SingleReward;
    std::array<engine::Ref<GotchaResultCell>, kMostCards> MultiRewards;
    std::array<engine::Ref<engine::TweenScale>, kMostCards> MultiRewardAppears;
    engine::Ref<engine::GameObject> CloseButton;

    static void Show(const std::vector<std::shared_ptr<game::Rune>>& runes);
    static void Show(const std::vector<std::shared_ptr<game::Equipment>>& equipments);
    static void Show(const std::vector<std::shared_ptr<game::Pet>>& pets);
    // The items shown, one family's entry at each place.
    size_t Count() const { return m_runes.size(); }

    void StartPopup() override;

    static void BuildTemplate(engine::GameObject& root);

private:
    static void Open(std::vector<std::shared_ptr<game::Rune>> runes,
                     std::vector<std::shared_ptr<game::Equipment>> equipments,
                     std::vector<std::shared_ptr<game::Pet>> pets);
    engine::Routine SingleReveal();
    engine::Routine MultipleReveal();
    void Fill(GotchaResultCell& cell, size_t item) const;
    void MakeEffect(GotchaResultCell& cell, size_t item) const;

    // The draw's items, kept by the popup rather than by the class, so none outlives its game.
    std::vector<std::shared_ptr<game::Rune>> m_runes;
    std::vector<std::shared_ptr<game::Equipment>> m_equipments;
    std::vector<std::shared_ptr<game::Pet>> m_pets;
};

}  // namespace ui
