/*
 * Builds the shop popup's object tree under a given root: the window, the top tab buttons, the
 * close button, five list tabs and two tier bars. The product tabs and the hero tabs share one
 * list builder, and both tier bars come from one template, so the differences lie in the arguments
 * passed. Buttons call back into the popup through member pointers, and the objects the popup or
 * its tabs later switch are stored in their public fields. Build order matters, as the notice
 * marks are hung on toggles that earlier steps have stored.
 */
#include "ui/popups/shop_popup_layout.h"

#include <array>
#include <string>

#include "ui/popup/dialog_layout.h"
#include "ui/popups/list_layout.h"
#include "ui/popups/shop_hero_tabs.h"
#include "ui/popups/shop_popup.h"
#include "ui/popups/shop_product_tabs.h"

namespace ui::shop_layout {

namespace {

using Popup = ShopPopup;
using Handler = void (ShopPopup::*)();

// The five tabs stand at x -520, -320, -120, 80 and 280. The close button shares their row at 520,
// so a sixth tab at 480 would run into it.
constexpr float kTabY = 290.0f;
constexpr float kFirstTabX = -520.0f;
constexpr float kTabStep = 200.0f;
constexpr float kCloseX = 520.0f;
constexpr float kTierY = 215.0f;
constexpr float kTierStep = 160.0f;
// The hero lists sit under their tier bar; the product lists take the room up to the tabs.
constexpr float kListY = -65.0f;
// The taller list keeps the lower edge of the hero lists when both are measured from their middle:
// -30 - 490 / 2 and -65 - 420 / 2 both give -275. Change position and height together to keep that
// edge.
constexpr float kProductListY = -30.0f;
constexpr int kProductListHeight = 490;
constexpr int kListWidth = 1200;
constexpr int kListHeight = 420;
constexpr dialog::FaceLook kTierLook{.width = 140, .height = 56, .captionWidth = 120, .captionHeight = 44};

// Puts the toggle on the button's own object, so one touch target carries both the action and the
// chosen state.
ZrToggle* AddToggle(ZrButton* button, ZrToggleGroup group) {
    auto* toggle = button->gameObject()->AddComponent<ZrToggle>();
    toggle->groupType = group;
    // The group is held both as the enum and as its number; the two are set together so that they
    // agree.
    toggle->group = static_cast<int>(group);
    // A bar under the button marks the one chosen.
    engine::Sprite* mark = dialog::Icon(button->gameObject(), "Selected", "button_yellow", 0, -34, 120, 8, 6);
    toggle->activeSprite = mark;
    return toggle;
}

// A tab object with its list of rows.
template <typename Tab>
Tab* TabWithList(engine::GameObject* window, const char* name, const char* cellTemplate, int rowHeight,
                 float y = kListY, int height = kListHeight) {
    engine::GameObject* object = engine::GameObject::Create(name, window);
    auto* tab = object->AddComponent<Tab>();
    layout::ListSpec list;
    list.name = "List";
    list.y = y;
    list.width = kListWidth;
    list.height = height;
    list.cellWidth = kRowWidth;
    list.cellHeight = rowHeight;
    list.cellTemplate = cellTemplate;
    // The tab's Setup and Fill do nothing without a Grid, so it has to be set before the popup
    // uses the tab.
    tab->Grid = layout::MakeList(object, list);
    // Each tab starts hidden, so none shows its list until the popup picks one.
    object->SetActive(false);
    return tab;
}

// Hangs the empty-list text on the tab object, so it disappears with the tab, and returns it
// hidden for the tab to switch on.
engine::GameObject* NoItems(engine::GameObject* tab) {
    engine::Label* label = dialog::DarkLabel(tab, "NoItems", 0, kListY, 800, 60, 30, "NoItems");
    label->gameObject()->SetActive(false);
    return label->gameObject();
}

// The position in these arrays is the TabType value, since the toggles are stored by the same
// index. Keys, actions and enum must keep one order: index 3 is ShopTabSkin, OnTouchTab4 and
// TabType::Skin.
void TopTabs(engine::GameObject* window, Popup* popup) {
    const std::array<const char*, 5> keys = {"ShopTabGem", "ShopTabItem", "ShopTabHero", "ShopTabSkin",
                                             "ShopTabPackage"};
    // Each lambda copies its entry, because this array ends with the function while the buttons
    // live on.
    const std::array<Handler, 5> actions = {&Popup::OnTouchTab1, &Popup::OnTouchTab2, &Popup::OnTouchTab3,
                                            &Popup::OnTouchTab4, &Popup::OnTouchTab5};
    for (size_t i = 0; i < keys.size(); ++i) {
        // Names count from 1 while the index counts from 0, so index 0 gives "OnTouchTab1".
        const std::string handler = "OnTouchTab" + std::to_string(i + 1);
        ZrButton* button = dialog::Button(
            window, "Tab" + std::to_string(i + 1), "button_blue", keys[i],
            kFirstTabX + kTabStep * static_cast<float>(i), kTabY,
            [popup, action = actions[i]] { (popup->*action)(); }, handler);
        popup->ToggleTabs[i] = AddToggle(button, ZrToggleGroup::ShopPopupTopButtons);
    }
    // The notice is a child of the skin tab's button, so this has to follow the loop that fills
    // ToggleTabs.
    engine::Sprite* noti =
        dialog::Icon(popup->ToggleTabs[static_cast<size_t>(Popup::TabType::Skin)]->gameObject(),
                     "HeroSkinNoti", "ui_notice", 88, 26, 32, 32, 7, dialog::kTownAtlas);
    popup->HeroSkinNoti = noti->gameObject();
}

// A row of tier buttons, each showing its tier's frame; gives the bar.
template <size_t N>
engine::GameObject* TierBar(engine::GameObject* window, const char* name, Popup* popup,
                            const std::array<Handler, N>& actions, const std::array<const char*, N>& handlers,
                            int32_t firstTier, ZrToggleGroup group,
                            std::array<engine::Ref<ZrToggle>, N>& toggles) {
    engine::GameObject* bar = engine::GameObject::Create(name, window);
    bar->transform()->SetLocalPosition({0, kTierY, 0});
    // Centres the row on the bar: four buttons start at -240 and end at 240, three stand at -160,
    // 0 and 160.
    const float first = -kTierStep * static_cast<float>(N - 1) / 2.0f;
    for (size_t i = 0; i < N; ++i) {
        // The number picks the frame picture and has to match the tier that the handler at the
        // same index selects: hero packages count from 1, skins from 0.
        const int32_t tier = firstTier + static_cast<int32_t>(i);
        ZrButton* button = dialog::Button(
            bar, handlers[i], "button_gray", "", first + kTierStep * static_cast<float>(i), 0,
            [popup, action = actions[i]] { (popup->*action)(); }, handlers[i], kTierLook);
        dialog::Icon(button->gameObject(), "Tier", "ui_hero_tier_" + std::to_string(tier), 0, 0, 44, 44, 5);
        toggles[i] = AddToggle(button, group);
    }
    // Left on: its toggles wake with the popup, so the start can switch one on; the start hides it.
    return bar;
}

}  // namespace

engine::GameObject* Badge(engine::GameObject* parent, const char* name, const char* textKey, float x, float y,
                          const char* sprite) {
    engine::GameObject* badge = dialog::Face(parent, name, sprite, textKey, x, y,
                                             dialog::FaceLook{.width = 150,
                                                              .height = 34,
                                                              .captionWidth = 140,
                                                              .captionHeight = 28,
                                                              .fontSize = 20,
                                                              .depth = 6});
    return badge;
}

void BuildShopPopup(engine::GameObject& root) {
    auto* popup = root.AddComponent<ShopPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 1260, 680);
    TopTabs(window, popup);
    dialog::Button(
        window, "CloseButton", "button_red", "Close", kCloseX, kTabY, [popup] { popup->ClosePopup(); },
        "ClosePopup");
    // The three product tabs have no tier bar above them, so they take the higher and taller list.
    popup->IAPTab = TabWithList<ShopPopupIAPTab>(window, "IAPTab", ShopPopupIAPTabCell::kTemplate, kRowHeight,
                                                 kProductListY, kProductListHeight);
    popup->ItemTab = TabWithList<ShopPopupItemTab>(window, "ItemTab", ShopPopupItemTabCell::kTemplate,
                                                   kRowHeight, kProductListY, kProductListHeight);
    popup->PackageTab =
        TabWithList<ShopPopupPackageTab>(window, "PackageTab", ShopPopupPackageTabCell::kTemplate, kRowHeight,
                                         kProductListY, kProductListHeight);
    popup->HeroTab = TabWithList<ShopPopupHeroProductTab>(
        window, "HeroTab", ShopPopupHeroProductTabCell::kTemplate, ShopPopupHeroProductTabCell::kHeight);
    popup->HeroTab->NoItems = NoItems(popup->HeroTab->gameObject());
    popup->SkinTab = TabWithList<ShopPopupSkinTab>(window, "SkinTab", ShopPopupSkinTabCell::kTemplate,
                                                   ShopPopupSkinTabCell::kHeight);
    popup->SkinTab->NoItems = NoItems(popup->SkinTab->gameObject());
    popup->TierTab =
        TierBar<4>(window, "TierTab", popup,
                   {&Popup::OnTouchTierB, &Popup::OnTouchTierA, &Popup::OnTouchTierS, &Popup::OnTouchTierSS},
                   {"OnTouchTierB", "OnTouchTierA", "OnTouchTierS", "OnTouchTierSS"}, 1,
                   ZrToggleGroup::ShopPopup, popup->HeroPackageTierTabs);
    popup->TierTabForSkin =
        TierBar<3>(window, "TierTabForSkin", popup,
                   {&Popup::OnTouchSkinTierC, &Popup::OnTouchSkinTierB, &Popup::OnTouchSkinTierA},
                   {"OnTouchSkinTierC", "OnTouchSkinTierB", "OnTouchSkinTierA"}, 0,
                   ZrToggleGroup::ShopPopupSkinTierButtons, popup->HeroSkinTierTabs);
    // Pointers to the skin tab's own fields let the loop fill them in place. The order C, B, A
    // follows the skin toggles' indexes 0 to 2, and both SkinTab and those toggles must exist by
    // now.
    std::array<engine::Ref<engine::GameObject>*, 3> marks = {
        &popup->SkinTab->HeroSkinNotiC, &popup->SkinTab->HeroSkinNotiB, &popup->SkinTab->HeroSkinNotiA};
    for (size_t i = 0; i < marks.size(); ++i) {
        engine::Sprite* mark = dialog::Icon(popup->HeroSkinTierTabs[i]->gameObject(), "Noti", "ui_notice", 58,
                                            20, 26, 26, 7, dialog::kTownAtlas);
        *marks[i] = mark->gameObject();
    }
}

}  // namespace ui::shop_layout
