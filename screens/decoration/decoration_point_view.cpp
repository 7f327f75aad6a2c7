/*
 * Compares the current points and need with the values last counted to on each fixed step, then
 * either redraws the bar or starts a count from the old pair to the new one. The count, its start
 * pair (bef) and its target pair (to) are static, so they belong to the class and not to one view;
 * drawing goes through whichever view m_instance holds at that moment. Build assembles the
 * widgets, and a separate behaviour moves an arrow by real time.
 */
#include "screens/decoration/decoration_point_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "framework/util/util.h"
#include "game/town/decoration_model.h"
#include "game/town/decoration_status.h"
#include "ui/text/label_text.h"

namespace screens {

namespace {

constexpr const char* kAtlas = "Art/UI";
constexpr float kCountTime = 1.0f;

int32_t CurrentPoints() {
    return game::DecorationStatus::GetDecorationPoint();
}

// Without tables the need is 0, which the ratio code turns into an empty bar instead of dividing
// by it.
int32_t CurrentNeed() {
    game::DecorationModel& model = game::DecorationModel::Instance();
    return model.HasTables() ? model.CurrentNeedDecoPoint() : 0;
}

}  // namespace

void DecorationPointView::OnDestroy() {
    ui::StartupObject::OnDestroy();
    // The shared count is cleared only by the view still registered; if a newer view has started
    // meanwhile, its count goes on undisturbed.
    if (m_instance.Get() == this) {
        Reset();
        m_instance = nullptr;
    }
}

void DecorationPointView::Reset() {
    if (m_animate) {
        m_animate->Stop();
        m_animate.reset();
    }
    befDecoPoint = befNeedDeco = toDecoPoint = toNeedDeco = 0;
}

engine::Routine DecorationPointView::prepare() {
    // Has to come before updateView, which returns at once on a view that is not prepared.
    SetPrepared();
    updateView();
    co_return;
}

void DecorationPointView::FixedUpdate() {
    if (IsPrepared()) {
        UpdateView();
    }
}

void DecorationPointView::updateView() {
    if (!IsPrepared() || IsAnimating()) {
        return;
    }
    const int32_t cur = CurrentPoints();
    const int32_t need = CurrentNeed();
    // Points beyond the need fill the bar and no further: 500 of 400 gives 1.0, 100 of 400 gives
    // 0.25.
    const float ratio =
        need >= 1 ? std::clamp(static_cast<float>(cur) / static_cast<float>(need), 0.0f, 1.0f) : 0.0f;
    Draw(cur, need, ratio);
    befDecoPoint = cur;
    befNeedDeco = need;
    toDecoPoint = cur;
    // The target of the count is the need itself, so that an unchanged bar starts no count.
    toNeedDeco = need;
}

void DecorationPointView::Draw(int32_t points, int32_t need, float ratio) {
    if (Progress && Frame) {
        // The share applies to the width beyond the minimum: in a 300 wide frame at ratio 0.5 the
        // bar is 26 + 137 = 163 wide, and at 0 it is still 26.
        Progress->SetWidth(kMinimumWidth +
                           static_cast<int>(static_cast<float>(Frame->Width() - kMinimumWidth) * ratio));
    }
    if (DecoPoint) {
        DecoPoint->SetText(framework::Util::ToAmountString(points) + " / " +
                           framework::Util::ToAmountString(need));
    }
    if (Percentage) {
        // Cut, not rounded: 0.3125 shows as 31%.
        Percentage->SetText(std::to_string(static_cast<int>(ratio * 100.0f)) + "%");
    }
}

void DecorationPointView::UpdateView() {
    const int32_t cur = CurrentPoints();
    const int32_t need = CurrentNeed();
    if (cur == toDecoPoint && need == toNeedDeco) {
        if (DecorationPointView* view = m_instance.Get()) {
            view->updateView();
        }
        return;
    }
    if (m_animate) {
        m_animate->Stop();
    }
    // The targets are stored before the count starts, so the next fixed step finds them equal and
    // does not start the count again.
    toDecoPoint = cur;
    toNeedDeco = need;
    // Counted from what the bar showed last to the values of now.
    m_animate = framework::SafeCoroutine::Progressive(kCountTime, [cur, need](float p) {
        // Looked up at each step, so a count whose view is gone draws nothing.
        if (DecorationPointView* view = m_instance.Get()) {
            view->CountStep(p, cur, need);
        }
        if (p >= 1.0f) {
            befDecoPoint = cur;
            befNeedDeco = need;
            m_animate.reset();
        }
    });
}

void DecorationPointView::CountStep(float p, int32_t cur, int32_t need) {
    // The start pair stays fixed during the count, so p alone decides the number: from 100 to 200
    // at p 0.25 this gives 125. The need is counted the same way, and the ratio uses the two shown
    // numbers, not the final ones.
    const int32_t points = befDecoPoint + static_cast<int32_t>(p * static_cast<float>(cur - befDecoPoint));
    const int32_t shownNeed = befNeedDeco + static_cast<int32_t>(p * static_cast<float>(need - befNeedDeco));
    const float ratio =
        shownNeed >= 1
            ? std::min(1.0f, static_cast<float>(std::min(points, shownNeed)) / static_cast<float>(shownNeed))
            : 0.0f;
    Draw(points, shownNeed, ratio);
}

void DecorationPointView::SetNotEnoughPoint(bool visible) {
    if (DecorationPointView* view = m_instance.Get(); view != nullptr && view->NotEnoughPoint) {
        view->NotEnoughPoint->SetActive(visible);
    }
}

DecorationPointView* DecorationPointView::Build(engine::GameObject* parent, float x, float y) {
    auto* object = engine::GameObject::Create("DecorationPointView", parent);
    object->transform()->SetLocalPosition({x, y, 0});
    object->SetActive(false);
    auto* view = object->AddComponent<DecorationPointView>();
    auto* frameObject = engine::GameObject::Create("Frame", object);
    auto* frame = frameObject->AddComponent<engine::Sprite>();
    frame->SetSprite(kAtlas, "ui_hp_frame");
    frame->type = engine::SpriteType::Sliced;
    frame->SetPivot(engine::Pivot::Left);
    frame->SetDimensions(300, 30);
    frame->SetDepth(1);
    view->Frame = frame;
    auto* barObject = engine::GameObject::Create("Progress", object);
    auto* bar = barObject->AddComponent<engine::Sprite>();
    bar->SetSprite(kAtlas, "ui_hp_blue");
    bar->type = engine::SpriteType::Sliced;
    // With its pivot on the left the bar grows to the right when Draw changes its width.
    bar->SetPivot(engine::Pivot::Left);
    bar->SetDimensions(kMinimumWidth, 30);
    bar->SetDepth(2);
    view->Progress = bar;
    // The points and their share both inside the bar.
    const ui::LabelSpec points{
        .name = "DecoPoint", .x = 115, .width = 210, .height = 28, .fontSize = 20, .depth = 3};
    view->DecoPoint = ui::MakeLabel(object, points);
    ui::LabelSpec percentage = points;
    percentage.name = "Percentage";
    percentage.x = 255;
    percentage.width = 80;
    view->Percentage = ui::MakeLabel(object, percentage);
    auto* marker = engine::GameObject::Create("NotEnoughPoint", object);
    ui::LabelSpec warning = points;
    warning.name = "Label";
    warning.x = 150;
    warning.y = -30;
    warning.width = 300;
    warning.fontSize = 18;
    warning.color = engine::Color(1.0f, 0.21f, 0.21f, 1);
    warning.textKey = "DecoPointShort";
    ui::MakeLabel(marker, warning);
    marker->SetActive(false);
    view->NotEnoughPoint = marker;
    object->SetActive(true);
    return view;
}

float DecoGuideArrow::YAt(double realTime, int32_t from, int32_t to) {
    const double whole = std::floor(realTime);
    const auto n = static_cast<int64_t>(whole);
    // Even seconds run towards to and odd seconds back, which joins without a jump: with from 0
    // and to 10, time 2.25 gives 2.5, 3.0 gives 10 and 3.25 gives 7.5.
    const double f = realTime - whole;
    const double s = n % 2 == 0 ? f : 1.0 - f;
    return static_cast<float>(from + s * (to - from));
}

void DecoGuideArrow::LateUpdate() {
    if (m_trans == nullptr) {
        return;
    }
    const engine::Vector3 at = m_trans->LocalPosition();
    m_trans->SetLocalPosition({at.x, YAt(engine::Time::RealtimeSinceStartup(), From, To), at.z});
}

}  // namespace screens
