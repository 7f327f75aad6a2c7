/*
 * Draws a ranker's heroes grouped by tier: each row shows averages and a strip where that tier's
 * heroes wander about. Show wraps the ranker's data in a shared pointer, TierRows makes one data
 * object per tier around it, and the grid's cells turn those into labels and figures. Each figure
 * is run by its own coroutine, which places it, fades it in and then walks it until ClearRow stops
 * it. ClearRow has to run before a cell is reused or hidden, because it ends the routines and
 * returns the views. The row data must outlive the grid's use of it.
 */
#include "ui/popups/ranker_stat_view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/text/format.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/battle/hero.h"
#include "game/battle/unit_view_makers_port.h"
#include "game/units/unit_model.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popups/list_layout.h"

namespace ui {

namespace {

// Indexed by tier, so the order matters and there must be one name per tier.
constexpr std::array<const char*, 5> kRoads = {"road_0", "road_10", "road_12", "road_14", "road_19"};
// The averages in two columns of three lines at the row's top.
constexpr int kLineFont = 20;
constexpr int kLineHeight = 25;
constexpr int kLineWidth = 245;
constexpr std::array<float, 2> kColumnsX = {-110.0f, 148.0f};
constexpr float kFirstLineY = 68.0f;
// The area the figures stand in: the row's lower part.
constexpr float kAreaLeft = -260.0f;
// With the bottom left corner at (-260, -84) and a size of 520 by 24, the strip spans x from -260
// to 260 and y from -84 to -60.
constexpr float kAreaBottom = -84.0f;
constexpr int kAreaWidth = 520;
constexpr int kAreaHeight = 24;
// The hero-battle level badge beside a figure.
constexpr engine::Vector3 kBadgeAt{-40.0f, 4.0f, 0.0f};
// Drawn at the figure's scale: its number still readable.
constexpr int kBadgeWidth = 50;
constexpr int kBadgeHeight = 36;
constexpr int kBadgeFont = 28;
// The figures' wait between walks: whole seconds from 1 to 9.
constexpr int32_t kShortestWait = 1;
constexpr int32_t kLongestWait = 10;
// These scale a walk's duration, not its speed, so the larger number is the slower walk.
constexpr float kSlowest = 1.2f;
constexpr float kFastest = 0.8f;

// Null when the view has no transform or no skeleton beneath it; the caller then skips the sorting
// setup.
engine::SkeletonAnimation* FigureSkeleton(game::UnitViewPort& view) {
    engine::Transform* figure = view.ViewTransform();
    return figure != nullptr ? figure->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true)
                             : nullptr;
}

void SetAlpha(game::UnitViewPort& view, float alpha) {
    if (game::UnitSkeletonView* skeleton = view.SkeletonView()) {
        skeleton->SetAlpha(alpha);
    }
}

// The ranker's hero-battle level of the hero's type, over the figure.
void LevelBadge(game::UnitViewPort& view, int32_t level) {
    engine::Transform* figure = view.ViewTransform();
    if (figure == nullptr) {
        return;
    }
    // A child of the figure, so it moves and scales along with it.
    auto* badge = engine::GameObject::Create("HBLevel", figure->gameObject());
    badge->transform()->SetLocalPosition(kBadgeAt);
    dialog::Icon(badge, "Frame", "button_yellow", 0, 0, kBadgeWidth, kBadgeHeight, 6)->type =
        engine::SpriteType::Sliced;
    engine::Label* label =
        dialog::OutlinedLabel(badge, dialog::LabelAt("Level", 0, 0, kBadgeWidth, kBadgeHeight, kBadgeFont, 7),
                              dialog::kButtonOutline);
    label->SetText(std::to_string(level));
}

}  // namespace

RankerStatPopupCellData::RankerStatPopupCellData(int32_t tier, int32_t targetUid,
                                                 std::shared_ptr<game::HeroSerializer> serial)
    : TargetUID(targetUid), m_tier(tier), m_serial(std::move(serial)) {}

// Worked out on the first call and kept, so later calls return the same object. With no data, or
// no average for this tier, a default set is kept instead.
const game::HeroSerializer::AverageStats& RankerStatPopupCellData::Stats() {
    if (!m_stats) {
        m_stats = (m_serial ? m_serial->AverageStat(m_tier) : std::nullopt)
                      .value_or(game::HeroSerializer::AverageStats{});
    }
    return *m_stats;
}

const std::vector<std::shared_ptr<game::Hero>>& RankerStatPopupCellData::GetCatList() {
    if (!m_heros) {
        // Filled in even when there is no data: the optional tells "not gathered yet" from
        // "gathered, but empty", so an empty tier isn't searched again.
        m_heros.emplace();
        if (m_serial) {
            for (const std::shared_ptr<game::Hero>& hero : m_serial->GetHeroList()) {
                if (hero != nullptr && hero->Tier() == m_tier) {
                    m_heros->push_back(hero);
                }
            }
        }
    }
    return *m_heros;
}

std::string RankerStatPopupCellData::BGSprite(int32_t tier) {
    // The sign is tested before the cast, as a negative tier would turn into a huge index. With
    // five roads, tiers 0 to 4 are valid and others give an empty name.
    return tier >= 0 && tier < static_cast<int32_t>(kRoads.size()) ? kRoads[static_cast<size_t>(tier)] : "";
}

int32_t RankerStatPopupCellData::GetEvolutionStep(const game::Hero& hero) const {
    return m_serial ? m_serial->GetEvolutionStep(hero.HeroIndex()) : 0;
}

bool RankerStatPopupCellData::IsPetted(const game::Hero& hero) {
    return m_serial && m_serial->IsPetted(hero);
}

int32_t RankerStatPopupCellData::HeroBattleLevel(int32_t type) {
    return m_serial ? m_serial->HeroBattleLevel(type) : 0;
}

std::string RankerStatPopupCellData::AmountLine(const char* key, int64_t value) {
    return framework::TextManager::Get(key) + " : " + framework::Util::ToAmountString(value);
}

// The value is in tenths of a percent: 125 is shown as 12.5%. Dividing by 10.0 rather than 10
// keeps the decimal.
std::string RankerStatPopupCellData::PercentLine(const char* key, int64_t tenths) {
    return framework::TextManager::Get(key) + " : " +
           engine::Format("{0:0.0}", static_cast<double>(tenths) / 10.0) + "%";
}

void RankerStatPopupCell::UpdateData() {
    // A refresh with the same tier and ranker leaves the row alone, so its figures walk on instead
    // of fading in again. Only these two values are compared; to redraw changed data under the
    // same pair, call ClearRow first.
    if (m_data == nullptr || (m_data->Tier() == m_tier && m_data->TargetUID == m_TargetUID)) {
        return;
    }
    // Comes before the two assignments because it resets both fields.
    ClearRow();
    m_tier = m_data->Tier();
    m_TargetUID = m_data->TargetUID;
    for (const std::shared_ptr<game::Hero>& hero : m_data->GetCatList()) {
        auto actor = std::make_unique<Actor>();
        // The routine gets the address of the heap object, which stays put when the vector grows
        // and moves its unique_ptrs.
        Actor* placed = actor.get();
        m_actors.push_back(std::move(actor));
        placed->routine = StartRoutine(Act(placed, hero));
    }
    if (BGImage) {
        BGImage->SetSpriteName(RankerStatPopupCellData::BGSprite(m_tier));
    }
    if (Tier) {
        Tier->SetSpriteName(game::UnitModel::TierSprite(m_tier));
    }
    using Data = RankerStatPopupCellData;
    const game::HeroSerializer::AverageStats& stats = m_data->Stats();
    // The six labels are used unchecked, unlike the two images above, so a template must supply
    // them all.
    AvgATT->SetText(Data::AmountLine("AVGATT", stats[Data::ATT]));
    AvgHP->SetText(Data::AmountLine("AVGHP", stats[Data::HP]));
    AvgDPS->SetText(Data::AmountLine("AVGDPS", stats[Data::DPS]));
    LvRunes->SetText(Data::AmountLine("SumOfRuneLevel", stats[Data::SumOfRuneLevels]));
    EquipsDamage->SetText(Data::PercentLine("AVGEquipDamage", stats[Data::EquipmentATT]));
    EquipsHp->SetText(Data::PercentLine("AVGEquipHP", stats[Data::EquipmentHP]));
}

// Gives up all figures and forgets which row was shown. Calling it on an empty row is harmless, as
// there are no actors to go through.
void RankerStatPopupCell::ClearRow() {
    for (const std::unique_ptr<Actor>& actor : m_actors) {
        // The routine holds a plain pointer to the view, so it has to stop before the view is
        // handed back; otherwise it would go on moving a figure this row no longer owns.
        StopRoutine(actor->routine);
        if (actor->view) {
            actor->view->SetActive(false);
            actor->view->Return();
        }
    }
    m_actors.clear();
    // With these values the next UpdateData no longer matches its data and builds the row anew,
    // even for the same ranker.
    m_tier = kNoTier;
    m_TargetUID = -1;
}

std::vector<game::HeroUnitViewPort*> RankerStatPopupCell::Figures() const {
    std::vector<game::HeroUnitViewPort*> figures;
    for (const std::unique_ptr<Actor>& actor : m_actors) {
        // Entries can be null, for a hero that has no view. The pointers are borrowed and hold
        // only until ClearRow.
        figures.push_back(actor->view.get());
    }
    return figures;
}

// A point relative to the area's bottom left corner. Without an area, or with a zero side, that
// coordinate is 0.
engine::Vector3 RankerStatPopupCell::RandomPoint() const {
    const float width = Area ? static_cast<float>(Area->Width()) : 0.0f;
    const float height = Area ? static_cast<float>(Area->Height()) : 0.0f;
    const float x = width > 0 ? engine::Random::Range(0.0f, width) : 0.0f;
    const float y = height > 0 ? engine::Random::Range(0.0f, height) : 0.0f;
    // Keeps the point strictly inside, even if the random range returns its upper end: for a width
    // of 520 the largest x is the float just below it, about 519.99994. For a width of 0,
    // nextafter gives 0 and x stays 0.
    return {std::min(x, std::nextafter(width, 0.0f)), std::min(y, std::nextafter(height, 0.0f)), 0.0f};
}

// Makes the hero's view and sets its starting look. If no view can be made, actor.view stays null
// and Act ends at once.
void RankerStatPopupCell::Place(Actor& actor, const game::Hero& hero) {
    actor.view =
        game::UnitViewMakers::Current().MakeHero(hero.Data().GetSkin(m_data->GetEvolutionStep(hero)));
    game::HeroUnitViewPort* view = actor.view.get();
    if (view == nullptr) {
        return;
    }
    if (Area) {
        view->SetParent(Area->transform());
    }
    view->PetVisible(m_data->IsPetted(hero));
    // The ranker's heroes in their own colours: what the player has opened says nothing of them.
    view->SetTint(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Vector3 at = RandomPoint();
    // Depth follows height, so figures standing at different heights get different depths; the
    // walk keeps to the same rule.
    at.z = at.y;
    view->SetPosition(at);
    view->SetLocalScale({kFigureScale, kFigureScale, 0.0f});
    view->WaitingMotion();
    if (engine::SkeletonAnimation* skeleton = FigureSkeleton(*view)) {
        skeleton->SetSortingLayerName(kFigureLayer);
        skeleton->SetSortingOrder(kFigureOrder);
    }
    SetAlpha(*view, kStartAlpha);
    // Draws 0 to 9: 5 to 9 face right and 0 to 4 face left, an even chance.
    view->SetDirection(engine::Random::Range(0, 10) > 4 ? game::UnitDirection::Right
                                                        : game::UnitDirection::Left);
    // Level 0 means there is nothing to show, which is also the answer when the row has no ranker
    // data.
    if (const int32_t level = m_data->HeroBattleLevel(hero.Type()); level > 0) {
        LevelBadge(*view, level);
    }
}

// Runs until ClearRow stops it. The hero is taken by value so the coroutine's frame keeps it alive
// across its waits; the actor is only borrowed from m_actors.
engine::Routine RankerStatPopupCell::Act(Actor* actor, std::shared_ptr<game::Hero> hero) {
    Place(*actor, *hero);
    game::HeroUnitViewPort* view = actor->view.get();
    if (view == nullptr) {
        co_return;
    }
    for (float passed = 0.0f; passed < kAppearSeconds; passed += engine::Time::DeltaTime()) {
        // The fade starts at kStartAlpha rather than 0: the first frames, where the elapsed share
        // is still smaller, are held at that value.
        SetAlpha(*view, std::max(kStartAlpha, passed / kAppearSeconds));
        co_await engine::NextFrame{};
    }
    // The loop ends without having set exactly 1, so the last step is made here.
    SetAlpha(*view, 1.0f);
    for (;;) {
        view->WaitingMotion();
        co_await engine::WaitForSeconds{
            static_cast<float>(engine::Random::Range(kShortestWait, kLongestWait))};
        const engine::Vector3 from = view->Position();
        engine::Vector3 to = RandomPoint();
        // Depth is left out of the step, since it only mirrors y and would make the distance too
        // long.
        const engine::Vector3 step{to.x - from.x, to.y - from.y, 0.0f};
        view->SetDirection(step.x < 0 ? game::UnitDirection::Left : game::UnitDirection::Right);
        view->MovingMotion();
        const float distance = std::sqrt(step.x * step.x + step.y * step.y);
        // Time is distance over speed, varied by 0.8 to 1.2: a walk of 200 takes between 160 and
        // 240 divided by kWalkSpeed.
        const float duration = engine::Random::Range(kFastest, kSlowest) * distance / kWalkSpeed;
        // If the new point equals the old one, the duration is 0 and the body is skipped, so the
        // division by duration never sees 0.
        for (float passed = 0.0f; passed < duration; passed += engine::Time::DeltaTime()) {
            const float progress = passed / duration;
            const float y = from.y + step.y * progress;
            view->SetPosition({from.x + step.x * progress, y, y});
            co_await engine::NextFrame{};
        }
        // The last frame in the loop falls short of the target, so the figure is put exactly on it
        // before it rests.
        view->SetPosition({to.x, to.y, to.y});
    }
}

void RankerStatPopupCell::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::GameObject* content = layout::CellBody(root, kWidth, kHeight, "frame_light");
        auto* cell = root.AddComponent<RankerStatPopupCell>();
        engine::Sprite* road =
            dialog::Icon(content, "BGImage", kRoads[0], 0, 0, kWidth - 4, kHeight - 4, 1, dialog::kTownAtlas);
        road->SetAlpha(0.85f);
        cell->BGImage = road;
        cell->Tier = dialog::Icon(content, "Tier", game::UnitModel::TierSprite(0), -258, 62, 36, 36, 3);
        // Targets and names are matched by position, so both arrays have to keep the same order;
        // the first three fill the left column.
        const std::array<engine::Ref<engine::Label>*, 6> lines = {
            &cell->AvgATT, &cell->AvgHP, &cell->AvgDPS, &cell->LvRunes, &cell->EquipsDamage, &cell->EquipsHp};
        const std::array<const char*, 6> names = {"AvgATT",  "AvgHP",        "AvgDPS",
                                                  "LvRunes", "EquipsDamage", "EquipsHp"};
        for (size_t i = 0; i < lines.size(); ++i) {
            engine::Label* label =
                dialog::OutlinedLabel(content,
                                      dialog::LabelAt(names[i], kColumnsX[i / 3],
                                                      kFirstLineY - kLineHeight * static_cast<float>(i % 3),
                                                      kLineWidth, kLineHeight, kLineFont, 4),
                                      dialog::kButtonOutline);
            label->alignment = engine::LabelAlignment::Left;
            *lines[i] = label;
        }
        auto* area = engine::GameObject::Create("Area", content);
        area->transform()->SetLocalPosition({kAreaLeft, kAreaBottom, 0.0f});
        // Only its rectangle counts.
        auto* widget = area->AddComponent<engine::Sprite>();
        // Invisible but kept, because RandomPoint reads its width and height.
        widget->SetAlpha(0.0f);
        // Puts the area's origin at its corner, so that points from 0 up to the width and height
        // fall inside it.
        widget->SetPivot(engine::Pivot::BottomLeft);
        widget->SetDimensions(kAreaWidth, kAreaHeight);
        cell->Area = widget;
    });
}

// The list is as wide as one cell, and the caller fills the grid it gets back.
UIReuseGrid* MakeTierRowList(engine::GameObject* parent, float y, int height) {
    layout::ListSpec rows;
    rows.name = "Grid";
    rows.y = y;
    rows.width = RankerStatPopupCell::kWidth;
    rows.height = height;
    rows.cellWidth = RankerStatPopupCell::kWidth;
    rows.cellHeight = RankerStatPopupCell::kHeight;
    rows.cellTemplate = RankerStatPopupCell::kTemplate;
    return layout::MakeList(parent, rows);
}

// Makes a row for each tier even when the data is null, so the list keeps its length. The rows
// share the one serial, and the caller owns them.
std::vector<std::unique_ptr<RankerStatPopupCellData>> TierRows(
    int32_t uid, const std::shared_ptr<game::HeroSerializer>& serial) {
    std::vector<std::unique_ptr<RankerStatPopupCellData>> rows;
    for (int32_t tier = 0; tier < game::HeroSerializer::kTierCount; ++tier) {
        rows.push_back(std::make_unique<RankerStatPopupCellData>(tier, uid, serial));
    }
    return rows;
}

void RankerStatView::Init() {
    m_bInitialized = false;
    gameObject()->SetActive(false);
    // With no ranker remembered, the next Show isn't taken for a repeat.
    m_uid = kNone;
}

void RankerStatView::Hide() {
    if (Grid) {
        // The figures go before the object is switched off, so none is left held by a hidden row.
        Grid->IterateAction<RankerStatPopupCell>([](RankerStatPopupCell& cell) { cell.ClearRow(); });
    }
    gameObject()->SetActive(false);
    m_uid = kNone;
}

void RankerStatView::Show(int32_t uid, std::shared_ptr<const framework::ZrJson> targetInfo,
                          std::optional<game::HeroSerializer> serial) {
    // Asking again for the ranker on show changes nothing, so the figures aren't restarted.
    if (uid == m_uid) {
        return;
    }
    if (!m_bInitialized) {
        m_bInitialized = true;
        if (Grid) {
            Grid->InitData(nullptr);
        }
    }
    // Without data the view stays as it was, including any ranker already shown. Since m_uid isn't
    // set yet, a later call for the same ranker with data still goes through.
    if (!serial || !serial->HasData()) {
        return;
    }
    m_serial = std::make_shared<game::HeroSerializer>(std::move(*serial));
    m_targetInfo = std::move(targetInfo);
    m_uid = uid;
    gameObject()->SetActive(true);
    if (RankerInfo) {
        // A nickname is the server's text: shown as written, markup and all.
        RankerInfo->SetText(m_targetInfo ? m_targetInfo->GetString("n") : std::string());
    }
    // Counts only the calls that really rebuild the view; the early returns above don't reach it.
    ++m_rebuilds;
    if (Grid) {
        // Must come before the next line, which destroys the old rows the grid was given pointers
        // to. Until then those rows keep the former serial alive through their own share.
        Grid->ClearItem(false);
        m_items = TierRows(uid, m_serial);
        for (const std::unique_ptr<RankerStatPopupCellData>& item : m_items) {
            Grid->AddItem(item.get(), false);
        }
        Grid->UpdateAllCellBound();
    }
}

}  // namespace ui
