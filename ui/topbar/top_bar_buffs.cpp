/*
 * Shows the active timed buffs in a fixed row of slots, the longest remaining time first. Fill
 * does the work: it takes the sorted list from ActiveBuffs, gives the first slots one buff each
 * and hides the others. It runs from prepare, from each FixedUpdate once prepared, and from the
 * static Refresh. A slot remembers its buff type, so the frequent refills change its sprite only
 * when the type changes.
 */
#include "ui/topbar/top_bar_buffs.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/text/format.h"
#include "game/progression/buff_model.h"
#include "ui/text/label_text.h"

namespace ui {

namespace {

constexpr const char* kAtlas = "Art/UI";
// The index is the buff type's number, so the order must match game::BuffTypes. The slot's kNone
// is 6, just past the last index; a seventh icon would turn kNone into a real type unless it moves
// too.
constexpr std::array<const char*, 6> kIcons = {"ui_buff_touchgold", "ui_buff_autotouch",
                                               "ui_buff_att",       "ui_buff_barrier",
                                               "ui_buff_shopgold",  "ui_buff_ticket_key"};

}  // namespace

const char* TopBarBuffSlot::IconOf(int32_t type) {
    return type >= 0 && type < static_cast<int32_t>(kIcons.size()) ? kIcons[static_cast<size_t>(type)]
                                                                   : nullptr;
}

std::string TopBarBuffSlot::RemainText(int32_t seconds) {
    // Minutes are not wrapped into hours: 3725 seconds give 62 and 5, shown as "62:05".
    return engine::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

void TopBarBuffSlot::Set(int32_t type) {
    // Comes before the type check because Hide leaves m_curType as it was: a slot hidden and then
    // given the same buff again must reappear although its sprite needs no change.
    gameObject()->SetActive(true);
    if (type == m_curType) {
        return;
    }
    m_curType = type;
    const char* icon = IconOf(type);
    if (icon == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    if (Icon) {
        Icon->SetSprite(kAtlas, icon);
    }
}

void TopBarBuffSlot::Hide() {
    gameObject()->SetActive(false);
}

void TopBarBuffSlot::UpdateRemainTime() {
    // A slot that never got a buff still holds kNone, for which IconOf gives null, so BuffModel is
    // not asked about a type outside its range.
    if (RemainTime && IconOf(m_curType) != nullptr) {
        RemainTime->SetText(RemainText(game::BuffModel::RemainTime(static_cast<game::BuffTypes>(m_curType))));
    }
}

std::vector<std::pair<int32_t, int32_t>> TopBarBuffs::ActiveBuffs() {
    std::vector<std::pair<int32_t, int32_t>> active;
    for (int32_t type = 0; type < static_cast<int32_t>(kIcons.size()); ++type) {
        const auto buff = static_cast<game::BuffTypes>(type);
        if (game::BuffModel::IsActivated(buff)) {
            active.emplace_back(game::BuffModel::RemainTime(buff), type);
        }
    }
    // The loop above adds types in rising order and the stable sort keeps that order for equal
    // times. With 90, 300 and 90 seconds for types 0, 1 and 2 the result is types 1, 0, 2.
    std::stable_sort(active.begin(), active.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    return active;
}

void TopBarBuffs::Fill() {
    const std::vector<std::pair<int32_t, int32_t>> active = ActiveBuffs();
    for (size_t i = 0; i < Slots.size(); ++i) {
        TopBarBuffSlot* slot = Slots[i].Get();
        if (slot == nullptr) {
            continue;
        }
        if (i < active.size()) {
            slot->Set(active[i].second);
            slot->UpdateRemainTime();
        } else {
            slot->Hide();
        }
    }
}

engine::Routine TopBarBuffs::prepare() {
    m_instance = this;
    Fill();
    SetPrepared();
    co_return;
}

void TopBarBuffs::FixedUpdate() {
    if (IsPrepared()) {
        Fill();
    }
}

void TopBarBuffs::OnDestroy() {
    // A newer bar that has already prepared itself keeps its place when an older one is destroyed.
    if (m_instance.Get() == this) {
        m_instance = nullptr;
    }
    StartupObject::OnDestroy();
}

void TopBarBuffs::Refresh() {
    if (TopBarBuffs* bar = Instance()) {
        bar->Fill();
    }
}

TopBarBuffs* TopBarBuffs::Build(engine::GameObject* parent) {
    auto* object = engine::GameObject::Create("TopBarBuffs", parent);
    auto* bar = object->AddComponent<TopBarBuffs>();
    // One slot for each icon, so even with every buff active none is left without a slot.
    for (size_t i = 0; i < kIcons.size(); ++i) {
        auto* slotObject = engine::GameObject::Create("Slot" + std::to_string(i), object);
        slotObject->transform()->SetLocalPosition({static_cast<float>(i) * 64.0f, 0.0f, 0.0f});
        auto* icon = slotObject->AddComponent<engine::Sprite>();
        icon->SetDimensions(48, 48);
        icon->SetDepth(2);
        LabelSpec spec;
        spec.name = "RemainTime";
        spec.y = -34.0f;
        spec.width = 64;
        spec.height = 24;
        spec.fontSize = 18;
        spec.depth = 3;
        engine::Label* label = MakeLabel(slotObject, spec);
        label->SetEffect(engine::LabelEffect::Outline, engine::Color(0, 0, 0, 0.8f), 2);
        auto* slot = slotObject->AddComponent<TopBarBuffSlot>();
        slot->Icon = icon;
        slot->RemainTime = label;
        // Slots start hidden; the first Fill shows those it needs.
        slotObject->SetActive(false);
        bar->Slots.emplace_back(slot);
    }
    return bar;
}

}  // namespace ui
