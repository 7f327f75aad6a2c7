/*
 * Lays out the bands of the village landscape. Heights and positions are set once in prepare,
 * while widths come through UpdateWidth, which the store list calls when it is rebuilt. The static
 * calls reach the view through the reference set in Awake and do nothing before that.
 */
#include "screens/village/landscape_view.h"

#include "engine/text/format.h"
#include "game/town/decoration_status.h"
#include "screens/village/resolution_helper.h"

namespace screens {

void LandscapeView::Awake() {
    StartupObject::Awake();
    m_instance = this;
}

void LandscapeView::OnDestroy() {
    // Leaves the reference alone if another view has taken it over.
    if (m_instance.Get() == this) {
        m_instance = nullptr;
    }
    StartupObject::OnDestroy();
}

std::string LandscapeView::RoadSprite(int32_t index) {
    return engine::Format("road_{0}", index);
}

void LandscapeView::SetRoadImage(int32_t index) {
    LandscapeView* view = Instance();
    if (view != nullptr && view->Road) {
        view->Road->SetSprite(kAtlas, RoadSprite(index));
    }
}

void LandscapeView::UpdateWidth(int32_t width) {
    LandscapeView* view = Instance();
    if (view == nullptr) {
        return;
    }
    // Ten stores of 222 after a 650 header need 2220 + 650 plus the trailing width.
    const int32_t full = width + ResolutionHelper::CatTowerStartPositionX + kTrailingWidth;
    for (engine::Widget* band :
         {view->LandscapeViewArea.Get(), view->BackSky.Get(), view->CatTowerGround.Get(),
          static_cast<engine::Widget*>(view->Road.Get()), view->Bottom.Get(), view->Mountain.Get()}) {
        if (band != nullptr) {
            band->SetWidth(full);
        }
    }
}

engine::Routine LandscapeView::prepare() {
    // Without the area widget the height is 0, which also leaves the sky with no height.
    const int32_t height = LandscapeViewArea ? LandscapeViewArea->Height() : 0;
    if (Bottom) {
        Bottom->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        Bottom->SetHeight(ResolutionHelper::BottomHeight);
    }
    if (Road) {
        Road->transform()->SetLocalPosition({0.0f, static_cast<float>(ResolutionHelper::BottomHeight), 0.0f});
        Road->SetHeight(ResolutionHelper::RoadHeight);
    }
    if (CatTowerGround) {
        CatTowerGround->transform()->SetLocalPosition(ResolutionHelper::CatTowerGroundPosition());
        CatTowerGround->SetHeight(ResolutionHelper::StoreGroundHeight);
    }
    if (BackSky) {
        // The sky starts at the area's full height and is half as tall: for 1000 it sits at y 1000
        // and is 500 high.
        BackSky->transform()->SetLocalPosition({0.0f, static_cast<float>(height), 0.0f});
        BackSky->SetHeight(height / 2);
    }
    SetRoadImage(game::DecorationStatus::Instance().CurrentRoad.Value());
    // Reported last, when the bands and the road image are in place.
    SetPrepared();
    co_return;
}

}  // namespace screens
