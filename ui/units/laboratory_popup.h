#pragma once
// The laboratory (kind 6, the main menu's laboratory button): the hub of the rune, equipment and
// pet popups (each with equipping, inventory and combining), hero research and the village
// upgrade. Four notice dots tell where something can be done; they are worked out when the popup
// starts and again only when UpdateNoti is called (the popups opened from here and the research
// model call it). A button whose popup is not in the game yet shows a lock and answers
// "Preparing". The captain stands on the research button, without a pet.

#include <memory>

#include "ui/popup/popup_base.h"
#include "ui/popup/zr_popup_type.h"

namespace game {
class HeroUnitViewPort;
}

namespace ui {

class LaboratoryPopup : public PopupBase {
public:
    engine::Ref<engine::GameObject> RuneNoti;
    engine::Ref<engine::GameObject> EquipNoti;
    engine::Ref<engine::GameObject> PetNoti;
    engine::Ref<engine::GameObject> ResearchNoti;
    // Where the captain stands on the research button.
    engine::Ref<engine::GameObject> CharacterButtonSkeleton;

    static void Show();
    static LaboratoryPopup* Instance() { return m_instance.Get(); }
    // The dots shown or hidden anew; nothing while the laboratory is closed.
    static void UpdateNoti();

    void InitializePopup() override;
    void StartPopup() override;
    void ClosePopup() override;

    void RuneEquipment() { Open(ZrPopupType::RuneEquipmentPopup); }
    void RuneInventory() { Open(ZrPopupType::RuneInventoryPopup); }
    void RuneCombine() { Open(ZrPopupType::RuneCombinePopup); }
    void EquipmentInventory() { Open(ZrPopupType::EquipmentInventoryPopup); }
    void EquipmentEquip() { Open(ZrPopupType::EquipmentEquipPopup); }
    void EquipmentCombine() { Open(ZrPopupType::EquipmentCombinePopup); }
    void PetInventory() { Open(ZrPopupType::PetInventoryPopup); }
    void PetEquip() { Open(ZrPopupType::PetEquipPopup); }
    void PetCombine() { Open(ZrPopupType::PetCombinePopup); }
    void HeroResearch() { Open(ZrPopupType::HeroResearchPopup); }
    void VillageUpgrade() { Open(ZrPopupType::VillageUpdradePopup); }

    // The captain shown on the research button, none before the popup starts or without views.
    const game::HeroUnitViewPort* Character() const { return m_character.get(); }

    static void BuildTemplate(engine::GameObject& root);

protected:
    void OnDestroy() override;

private:
    static void Open(ZrPopupType kind);
    void PlaceCharacter();

    std::shared_ptr<game::HeroUnitViewPort> m_character;
    static inline engine::Ref<LaboratoryPopup> m_instance;
};

}  // namespace ui
