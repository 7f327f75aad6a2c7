/*
 * Drops soul stones in the dungeon and pays one for each drop collected. Check decides by time and
 * dice whether a drop is due, and Set places it beside a unit or at a random point. Instances come
 * from a template and go back through Return, so Prepare has to undo what the last collection left
 * behind. m_activeDrops holds the drops that lie uncollected: Prepare adds to it, and collecting
 * removes from it before paying.
 */
#include "battleview/drops/soul_drop.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/templates.h"
#include "engine/ui/box_collider.h"
#include "framework/values/sec_value_dice.h"
#include "game/balance/common_header.h"
#include "game/balance/common_header_dungeon.h"
#include "game/battle/unit_view_port.h"
#include "game/core/zr_resource.h"
#include "game/ports/dungeon_view_port.h"
#include "game/town/decoration_status.h"
#include "game/town/dungeon_deco_model.h"
#include "game/town/dungeon_deco_types.h"

namespace battleview {

namespace {

// Shared by the fade and the rise so that they end together; only the rise's end returns the drop,
// which would cut a longer fade short.
constexpr float kCollectSeconds = 0.6f;
constexpr const char* kAtlas = "Art/UI";

}  // namespace

// Builds the inactive pattern that drops are made from. Its tweens start disabled; Prepare starts
// the pulse, and take starts the rise and the fade.
void SoulDrop::BuildTemplate(engine::GameObject& root) {
    SoulDrop* drop = root.AddComponent<SoulDrop>();
    engine::GameObject* iconObject = engine::GameObject::Create("SoulIcon", &root);
    auto* icon = iconObject->AddComponent<engine::Sprite>();
    icon->SetSprite(kAtlas, "SoulStone");
    icon->SetDimensions(44, 44);
    icon->SetDepth(30);
    auto* box = iconObject->AddComponent<engine::BoxCollider>();
    icon->autoResizeBoxCollider = true;
    icon->ResizeCollider();
    (void)box;
    auto* touch = iconObject->AddComponent<engine::Button>();
    // The callbacks hold a Ref and check it when they run, so they do nothing once the drop is
    // gone.
    engine::Ref<SoulDrop> owner(drop);
    touch->onClick.Add(
        [owner] {
            if (SoulDrop* self = owner.Get()) {
                self->OnTouchTake();
            }
        },
        "OnTouchTake");
    auto* scale = iconObject->AddComponent<engine::TweenScale>();
    scale->from = {1.0f, 1.0f, 1.0f};
    scale->to = {1.15f, 1.15f, 1.0f};
    scale->duration = 0.6f;
    scale->style = engine::Tweener::Style::PingPong;
    scale->ignoreTimeScale = false;
    scale->SetEnabled(false);
    auto* alpha = iconObject->AddComponent<engine::TweenAlpha>();
    alpha->from = 1.0f;
    alpha->to = 0.0f;
    alpha->duration = kCollectSeconds;
    alpha->ignoreTimeScale = false;
    alpha->SetEnabled(false);
    auto* pos = root.AddComponent<engine::TweenPosition>();
    pos->duration = kCollectSeconds;
    pos->method = engine::Easing::EaseOut;
    pos->ignoreTimeScale = false;
    pos->SetEnabled(false);
    pos->onFinished.Set([owner] {
        if (SoulDrop* self = owner.Get()) {
            self->TweenFinished();
        }
    });
    engine::GameObject* twice = engine::GameObject::Create("DoubleIcon", &root);
    twice->SetActive(false);
    drop->Pos = pos;
    drop->Alpha = alpha;
    drop->Scale = scale;
    drop->SoulIcon = icon;
    drop->DoubleIcon = twice;
    drop->Touch = touch;
    root.SetActive(false);
}

// Registers the template on first use, so no caller needs a set-up step.
SoulDrop* SoulDrop::Take() {
    if (!engine::Templates::Has(TemplatePath)) {
        engine::Templates::Register(TemplatePath, &SoulDrop::BuildTemplate);
    }
    return getInstance(TemplatePath);
}

bool SoulDrop::Check() {
    const game::CommonHeader_Dungeon& rules = game::CommonHeader::Dungeon();
    const double now = engine::Time::RealtimeSinceStartup();
    // Zero means the clock has not started: the first call only starts it and never yields a drop.
    if (LastSoulDropTime == 0.0) {
        LastSoulDropTime = now;
        return false;
    }
    if (MaxExceeded()) {
        return false;
    }
    const bool waited = now - LastSoulDropTime >= static_cast<double>(rules.SoulDropTimeLimit.Value());
    // Once the time limit has passed, only SoulDropRate is rolled; before that, SoulDropBonusRate
    // must succeed first. A failed roll leaves the clock alone, so an elapsed wait still counts at
    // the next call.
    if ((waited || rules.SoulDropBonusRate.Play(0.0f)) && rules.SoulDropRate.Play(0.0f)) {
        LastSoulDropTime = now;
        return true;
    }
    return false;
}

// Set does not test this limit and can add two drops at once, so the count may go past it, hence
// the comparison with >=.
bool SoulDrop::MaxExceeded() {
    return static_cast<int64_t>(m_activeDrops.size()) >= game::CommonHeader::Dungeon().SoulDropMax.Value();
}

// Reverses the effects of take: the icon faded to 0, the touch switched off and m_taken set. The
// caller sets the parent and position first.
void SoulDrop::Prepare() {
    m_taken = false;
    transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    gameObject()->SetActive(true);
    if (engine::Sprite* icon = SoulIcon.Get()) {
        icon->SetAlpha(1.0f);
        icon->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (Pos) {
        Pos->SetEnabled(false);
    }
    if (Alpha) {
        Alpha->SetEnabled(false);
    }
    if (Scale) {
        Scale->ResetToBeginning();
        Scale->SetEnabled(true);
        Scale->PlayForward();
    }
    if (DoubleIcon) {
        DoubleIcon->SetActive(false);
    }
    if (Touch) {
        Touch->SetEnabled(true);
    }
    // From here on the drop counts towards the limit and can be collected.
    m_activeDrops.emplace_back(this);
}

// Moves the drop to the effect panel without shifting it on screen: the world position is read
// before the parent changes and converted into the panel's space. The local scale is put back as
// it was. Without a panel the drop stays where it is.
void SoulDrop::MoveUnderEffectPanel() {
    engine::Transform* panel = game::DungeonViewPort::Current().EffectPanel();
    if (panel == nullptr) {
        return;
    }
    engine::Transform* self = transform();
    const engine::Vector3 scale = self->LocalScale();
    const engine::Vector3 world = self->Position();
    self->SetParent(panel);
    self->SetLocalPosition(panel->InverseTransformPoint(world));
    self->SetLocalScale(scale);
}

SoulDrop* SoulDrop::DropAt(game::UnitViewPort& from) {
    SoulDrop* drop = Take();
    if (drop == nullptr) {
        return nullptr;
    }
    engine::Transform* figure = from.ViewTransform();
    engine::Transform* self = drop->transform();
    // The drop becomes a sibling of the figure, so the figure's local position can be used
    // directly. Without a figure, the port's own parent and position serve.
    self->SetParent(figure != nullptr ? figure->Parent() : from.Parent(), false);
    const engine::Vector3 at = figure != nullptr ? figure->LocalPosition() : from.Position();
    const float a = engine::Random::Range(0.0f, 50.0f);
    const float b = engine::Random::Range(0.0f, 50.0f);
    // With a and b between 0 and 50, the drop lands up to 25 to either side of the unit and 25 to
    // 75 above it.
    self->SetLocalPosition({at.x + a - 25.0f, at.y + b + 25.0f, 0.0f});
    drop->Prepare();
    drop->MoveUnderEffectPanel();
    // Has to follow Prepare, because OnTouchTake ignores a drop that is not in m_activeDrops.
    if (game::DecorationStatus::HasAutoCollect()) {
        drop->OnTouchTake();
    }
    return drop;
}

// With no unit the drop goes to a random point. With the HolyShrine opened, a successful roll
// leaves a second drop by the same unit; only the last one is returned.
SoulDrop* SoulDrop::Set(game::UnitViewPort* from) {
    if (from == nullptr) {
        return MakeSoulDrop();
    }
    using game::DungeonDecoTypes;
    if (game::DungeonDecoModel::IsOpened(DungeonDecoTypes::HolyShrine)) {
        // Value(1000) is in thousandths and the dice take percent: 150 becomes 15.0.
        const float percent =
            static_cast<float>(
                game::DungeonDecoModel::EffectRatio(DungeonDecoTypes::HolyShrine).Value(1000)) /
            10.0f;
        if (framework::SecValueDice::Test(percent)) {
            DropAt(*from);
        }
    }
    return DropAt(*from);
}

SoulDrop* SoulDrop::MakeSoulDrop() {
    SoulDrop* drop = Take();
    if (drop == nullptr) {
        return nullptr;
    }
    const int32_t w = static_cast<int32_t>(game::DungeonViewPort::HeroZoneWidth);
    const int32_t h = game::DungeonViewPort::HeroZoneHeight;
    // Centred half a width to the left, with a quarter of the width either way: a width of 400
    // gives about -300 to -100. The height works alike but upwards, so 200 gives about 50 to 150.
    const int32_t x = engine::Random::Range(-w / 4, w / 4) + (-w) / 2;
    const int32_t y = engine::Random::Range(-h / 4, h / 4) + h / 2;
    engine::Transform* self = drop->transform();
    game::DungeonViewPort& view = game::DungeonViewPort::Current();
    if (engine::Transform* zone = view.HeroBattleZoneTransform()) {
        self->SetParent(zone, false);
        self->SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0.0f});
    } else {
        // No zone: the point of the headless dungeon's zone, in its unit layer.
        self->SetParent(view.MonsterPosition(), false);
        self->SetLocalPosition({game::DungeonViewPort::HeroZoneNearX + static_cast<float>(x),
                                game::DungeonViewPort::HeroZoneBottomY + static_cast<float>(y), 0.0f});
    }
    drop->Prepare();
    drop->MoveUnderEffectPanel();
    return drop;
}

// Leaving the list before paying means a second touch finds nothing, so a drop pays only once.
void SoulDrop::OnTouchTake() {
    const auto it = std::find_if(m_activeDrops.begin(), m_activeDrops.end(),
                                 [this](const engine::Ref<SoulDrop>& drop) { return drop.Get() == this; });
    if (m_taken || it == m_activeDrops.end()) {
        return;
    }
    m_activeDrops.erase(it);
    take();
}

// Expects the caller to have removed the drop from m_activeDrops already.
void SoulDrop::take() {
    m_taken = true;
    if (Touch) {
        Touch->SetEnabled(false);
    }
    if (engine::TweenPosition* pos = Pos.Get()) {
        const engine::Vector3 here = transform()->LocalPosition();
        pos->from = here;
        pos->to = {here.x, here.y + kRise, here.z};
        pos->SetEnabled(true);
        pos->ResetToBeginning();
        pos->PlayForward();
    }
    if (engine::TweenAlpha* alpha = Alpha.Get()) {
        alpha->SetEnabled(true);
        alpha->ResetToBeginning();
        alpha->PlayForward();
    }
    if (Scale) {
        Scale->SetEnabled(false);
    }
    if (engine::Sprite* icon = SoulIcon.Get()) {
        // The pulse may have been stopped halfway, so the icon is set back to its plain size.
        icon->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    // Paid at once, not when the animation ends.
    game::ZrResource::Earn(game::ZrResourceTypes::SoulStone, 1);
    // Without the position tween nothing would call TweenFinished, and the drop would never be
    // returned.
    if (!Pos) {
        TweenFinished();
    }
}

void SoulDrop::TakeAll() {
    std::vector<engine::Ref<SoulDrop>> lying;
    // The list is emptied before any drop is taken, so the loop walks a private copy that nothing
    // else can change. Drops that no longer exist are skipped unpaid.
    lying.swap(m_activeDrops);
    for (const engine::Ref<SoulDrop>& drop : lying) {
        if (SoulDrop* d = drop.Get(); d != nullptr && !d->m_taken) {
            d->take();
        }
    }
}

void SoulDrop::TweenFinished() {
    Return(this);
}

// Clears only the bookkeeping; drops still in the scene are neither paid nor returned. The next
// Check starts the clock afresh.
void SoulDrop::ResetClassState() {
    m_activeDrops.clear();
    LastSoulDropTime = 0.0;
}

}  // namespace battleview
