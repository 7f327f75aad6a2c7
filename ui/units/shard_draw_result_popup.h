#pragma once
// What a hero-piece draw made (kind 19, one open at a time): the hero of the pieces standing as a
// figure (dark when not opened yet), its tier and the amount, a button to draw the same kind
// again (its question and price as the shop's cell; a confirmed draw replaces this popup) and one
// to that hero's store upgrade popup (the captain's pieces: the captain upgrade popup). Without a
// figure (no views, or made without a draw) it shows no hero and closes as any other.

#include <memory>
#include <optional>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/balance/balance_types.h"
#include "game/core/zr_resource.h"
#include "ui/units/hero_result_popup.h"

namespace game {
class Hero;
class HeroUnitViewPort;
}  // namespace game

namespace ui {

class PieceGotchaResultPopup : public HeroResultPopup<PieceGotchaResultPopup> {
public:
    engine::Ref<engine::Sprite> Tier;
    engine::Ref<engine::GameObject> PositionGuide;
    engine::Ref<engine::Label> RewardAmount;
    engine::Ref<engine::GameObject> UpgradePopupButton;
    engine::Ref<engine::GameObject> NeedPrice;
    engine::Ref<engine::Label> ForFreeLabel;
    engine::Ref<engine::Label> GemPrice;

    static void Show(game::PieceGotchaType type, const game::ZrResource& piece);

    void StartPopup() override;

    void OnTouchRetry();
    void OnTouchOk() { ClosePopup(); }
    void OnTouchUpgradePopup();

    game::Hero* ShownHero() const { return m_hero.get(); }
    game::PieceGotchaType Type() const { return m_type; }
    const std::optional<game::ZrResource>& Pieces() const { return m_heroPiece; }

    static void BuildTemplate(engine::GameObject& root);

private:
    std::shared_ptr<game::Hero> m_hero;
    game::PieceGotchaType m_type = game::PieceGotchaType::Normal;
    std::optional<game::ZrResource> m_heroPiece;
};

}  // namespace ui
