/*
 * Runs the second world's map: opening it, moving between map and battle, making pets and throwing
 * won pieces to their slots. Show is the centre of it, as it puts every part back in order both on
 * opening and, through ExitBattle, after a battle. The scroll position lives in the battle status:
 * LateUpdate writes it there and Show reads it back. EnterBattle hides only the map and its
 * interface, so the controller itself stays active behind the battle.
 */
#include "screens/worlds/second_world_view_controller.h"

#include "battleview/effects/reward_throw.h"
#include "battleview/worlds/world_battle_result.h"
#include "battleview/worlds/world_battle_view.h"
#include "engine/scene/game_object.h"
#include "engine/skeleton/skeleton_drawing.h"
#include "engine/ui/panel.h"
#include "game/balance/common_header.h"
#include "game/balance/common_header_game_modes.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/second_world_battle_status.h"
#include "game/battle/worlds/second_world_battle_model.h"
#include "game/items/pet_gotcha_model.h"
#include "game/items/pet_status.h"
#include "screens/worlds/menu_fold.h"
#include "screens/worlds/second_world_map_layout.h"
#include "ui/popup/toast_popup.h"
#include "ui/root/screen_changes.h"
#include "ui/units/gotcha_result_popup.h"

namespace screens {

namespace {

engine::Ref<SecondWorldViewController>& Shown() {
    static engine::Ref<SecondWorldViewController> shown;
    return shown;
}

game::SecondWorldBattleStatus& Status() {
    return game::SecondWorldBattleStatus::Instance();
}

void SetActive(const engine::Ref<engine::GameObject>& part, bool active) {
    if (part) {
        part->SetActive(active);
    }
}

}  // namespace

SecondWorldViewController* SecondWorldViewController::Instance() {
    return Shown().Get();
}

engine::Vector3 SecondWorldViewController::TopLeftOffset(float w, float h) {
    const float half = kMapSize / 2.0f;
    // The content moves opposite to the corner wanted. On a 1280 x 720 view this gives (1408,
    // -1688): the map's corner at (-2048, 2048) then lands on (-640, 360), the top left of the
    // view.
    return {half - w / 2.0f, -(half - h / 2.0f), 0.0f};
}

void SecondWorldViewController::ScrollTo(const engine::Vector3& offset) {
    if (!WorldMapScrollView) {
        return;
    }
    const engine::Vector3 at = WorldMapScrollView->transform()->LocalPosition();
    // MoveRelative takes a step, not a place, so the present position is subtracted: from x = 100
    // to 1408 it moves by 1308.
    WorldMapScrollView->MoveRelative({offset.x - at.x, offset.y - at.y, 0.0f});
}

void SecondWorldViewController::Show() {
    // From here on Instance gives this map, which is how a slot's take button finds it.
    Shown() = this;
    // The pet pieces' atlas loads on its first use and stays.
    engine::SkeletonAtlas(kPetPieceAtlas);
    gameObject()->SetActive(true);
    if (BattleViewController) {
        BattleViewController->gameObject()->SetActive(false);
    }
    SetActive(UI, true);
    SetActive(WorldMap, true);
    game::SecondWorldBattleStatus& status = Status();
    // Applied on each Show, the return from a battle included; on a save's first opening the
    // corner below replaces it.
    ScrollTo({status.MapPosition[0], status.MapPosition[1], 0.0f});
    if (ResultView) {
        ResultView->gameObject()->SetActive(false);
    }
    for (size_t type = 0; type < RewardView.size(); ++type) {
        if (RewardView[type]) {
            // Besides binding the slot, this refreshes its bar and buttons at once.
            RewardView[type]->SetType(static_cast<int32_t>(type));
        }
    }
    if (Flags) {
        Flags->Build(game::BattleModel::SecondWorld().LastStage());
        for (const engine::Ref<SecondWorldVillage>& village : Flags->Flags) {
            if (village) {
                // The villages all get the same flag, so what one of them sets there the others
                // see. This has to follow Build, which fills the list.
                village->asking = m_asking;
            }
        }
    }
    if (ClearedStages) {
        // Comes after Build because the counter works from the same villages.
        ClearedStages->UpdateData();
    }
    // The first opening of a save shows the map's top-left corner.
    if (!status.MapPositionApplied() && WorldMapScrollView) {
        if (engine::Panel* panel = WorldMapScrollView->GetPanel()) {
            ScrollTo(TopLeftOffset(panel->baseClipRegion.w, panel->baseClipRegion.h));
        }
        status.SetMapPositionApplied(true);
    }
}

void SecondWorldViewController::Close() {
    gameObject()->SetActive(false);
}

bool SecondWorldViewController::EnterBattle(int32_t stage) {
    if (ResultView) {
        ResultView->gameObject()->SetActive(false);
    }
    // Hidden before the battle screen is asked, and brought back below if there is no such screen
    // or it refuses the stage.
    SetActive(UI, false);
    SetActive(WorldMap, false);
    if (BattleViewController && BattleViewController->EnterBattle(stage)) {
        return true;
    }
    // Nothing prepared: the map stays.
    SetActive(UI, true);
    SetActive(WorldMap, true);
    return false;
}

void SecondWorldViewController::ExitBattle() {
    if (BattleViewController && BattleViewController->BossEffect) {
        // Show hides the battle screen only as a whole; an effect left on would still be on
        // beneath it at the next battle.
        BattleViewController->BossEffect->gameObject()->SetActive(false);
    }
    Show();
}

void SecondWorldViewController::DoGeneratePet(int32_t type) {
    framework::SecValueInt32* pieces = game::PetStatus::Instance().GetPieces(type);
    const framework::SecValueInt32* price = game::CommonHeader::WorldBattle().NeedPetPiece(type);
    // The stock is checked here again, so a call that comes while the pieces fall short ends
    // without cost or message.
    if (pieces == nullptr || price == nullptr || pieces->Value() < price->Value()) {
        return;
    }
    // The pet is made before anything is paid, so when no pet can be made the pieces stay
    // untouched.
    std::shared_ptr<game::Pet> pet = game::PetGotchaModel::MakePetForGenerateType(type);
    if (!pet) {
        ui::ToastPopup::Show("NoExistsTargetHero");
        return;
    }
    ui::GotchaResultPopup::Show(std::vector<std::shared_ptr<game::Pet>>{std::move(pet)});
    // Only the price goes and the surplus stays: 45 pieces at a price of 40 leave 5.
    pieces->SetValue(pieces->Value() - price->Value());
    // A negative type turns into a huge number in the cast, so this one comparison rejects both
    // ends of the range.
    if (static_cast<size_t>(type) < RewardView.size() && RewardView[static_cast<size_t>(type)]) {
        RewardView[static_cast<size_t>(type)]->UpdateData();
    }
}

void SecondWorldViewController::OnTouchExit() {
    ui::ScreenChanges::Instance().secondWorldToLobby();
}

void SecondWorldViewController::OnTouchToWorld1() {
    ui::ScreenChanges::Instance().secondToFirstWorld();
}

void SecondWorldViewController::OnTouchMenuFlip() {
    FlipMenu(MenuFlipTweens, FlipButton, m_bMenuShowing);
}

void SecondWorldViewController::ThrowStageRewards(int32_t stage, const std::vector<int32_t>& types) {
    SecondWorldVillage* village = Flags ? Flags->Of(stage) : nullptr;
    engine::Transform* layer = UI ? UI->transform() : nullptr;
    if (village == nullptr || !village->RewardAmount || layer == nullptr) {
        return;
    }
    // The village lies in the scrolled map and the icons fly in the fixed interface, so the start
    // is converted into the layer's own coordinates.
    const engine::Vector3 from = layer->InverseTransformPoint(village->RewardAmount->transform()->Position());
    for (const int32_t type : types) {
        if (type < 0 || static_cast<size_t>(type) >= RewardView.size() ||
            !RewardView[static_cast<size_t>(type)] || !RewardView[static_cast<size_t>(type)]->Title) {
            // A type with no slot or target is passed over and the rest still fly; a type listed
            // twice is thrown twice.
            continue;
        }
        RewardView[static_cast<size_t>(type)]->UpdateData();
        battleview::VariousThrow::Throw(layer, from, RewardView[static_cast<size_t>(type)]->Title.Get(),
                                        [type](engine::Sprite& icon) {
                                            icon.SetSprite(kPetPieceAtlas, PetPieceSprite(type));
                                            icon.MakePixelPerfect();
                                            icon.transform()->SetLocalEulerAngles({});
                                        });
    }
}

void SecondWorldViewController::LateUpdate() {
    if (WorldMapScrollView) {
        const engine::Vector3 at = WorldMapScrollView->transform()->LocalPosition();
        // Stored continuously, so drags and ScrollTo need no saving of their own and the next Show
        // finds the last place.
        Status().MapPosition = {at.x, at.y};
    }
}

}  // namespace screens
