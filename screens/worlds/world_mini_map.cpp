#include "screens/worlds/world_mini_map.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/scroll_view.h"

namespace screens {

namespace {

void Fade(engine::TweenAlpha* alpha, bool in) {
    if (alpha == nullptr) {
        return;
    }
    alpha->SetEnabled(true);
    alpha->Play(in);
}

}  // namespace

void WorldMiniMap::Start() {
    m_bIsShowing = false;
    movedTime = 0.0;
    if (DragScrollView) {
        engine::Ref<WorldMiniMap> self(this);
        DragScrollView->DragEventDelegate = [self] {
            if (WorldMiniMap* map = self.Get()) {
                map->OnDragMap();
            }
        };
    }
}

void WorldMiniMap::OnDragMap() {
    if (!m_bIsShowing) {
        Fade(Alpha.Get(), true);
    }
    m_bIsShowing = true;
    movedTime = engine::Time::RealtimeSinceStartup();
    UpdateRect();
}

void WorldMiniMap::UpdateRect() {
    if (!Screen || !WholeWorld || !ScrollObject || !MinimapArea || !MinimapRect) {
        return;
    }
    const float screenW = Screen->baseClipRegion.w;
    const float screenH = Screen->baseClipRegion.h;
    const auto wholeW = static_cast<float>(WholeWorld->Width());
    const auto wholeH = static_cast<float>(WholeWorld->Height());
    const auto areaW = static_cast<float>(MinimapArea->Width());
    const auto areaH = static_cast<float>(MinimapArea->Height());
    if (screenW <= 0.0f || screenH <= 0.0f || wholeW <= 0.0f || wholeH <= 0.0f) {
        return;
    }
    // Both sides divide by the rectangle's x scale.
    const float scaleX = MinimapRect->transform()->LocalScale().x;
    if (scaleX != 0.0f) {
        MinimapRect->SetDimensions(static_cast<int>(areaW / (wholeW / screenW) / scaleX),
                                   static_cast<int>(areaH / (wholeH / screenH) / scaleX));
    }
    const engine::Vector3 scrolled = ScrollObject->LocalPosition();
    WorldPos = {scrolled.x / (wholeW * 0.5f), scrolled.y / (wholeH * 0.5f), scrolled.z};
    MinimapRect->transform()->SetLocalPosition(
        {-(WorldPos.x * areaW * 0.5f), -(WorldPos.y * areaH * 0.5f), kRectZ});
}

void WorldMiniMap::LateUpdate() {
    if (!m_bIsShowing) {
        return;
    }
    engine::ScrollView* scroll = DragScrollView ? DragScrollView->scrollView.Get() : nullptr;
    if (scroll != nullptr && scroll->CurrentMomentum().Magnitude() > 0.0f) {
        OnDragMap();
        return;
    }
    if (engine::Time::RealtimeSinceStartup() - movedTime >= kHideAfterSeconds) {
        m_bIsShowing = false;
        Fade(Alpha.Get(), false);
    }
}

}  // namespace screens
