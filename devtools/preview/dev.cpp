/*
 * Lays out the skins of each row next to each other and runs an endless attack between one hero
 * and one monster. Start fills the rows; setup must end before ShowHero or ShowMonster can look
 * anything up. Show puts up the new hero view and makes the attack timer, LateUpdate feeds that
 * timer, the timer calls Attack, and AttackEnded tells it to count again. The monster has no timer
 * of its own and moves along with the hero's attacks.
 */
#include "devtools/preview/dev.h"

#include <algorithm>
#include <utility>

#include "battleview/units/unit_skeleton_templates.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/vector3.h"
#include "engine/scene/game_object.h"
#include "game/balance/captain_data_row.h"
#include "game/balance/common_header.h"
#include "game/balance/common_header_captain.h"
#include "game/battle/unit_missile_view_port.h"
#include "game/units/hero_data_row.h"
#include "game/units/monster_data_row.h"
#include "game/units/unit_model.h"

namespace devtools {

namespace {

// The label's look on a new label under the parent, at scale 1.
engine::Label* CopyLabel(const engine::Label& model, engine::Transform* parent) {
    // The copy is a fresh object rather than a clone, so a property that is not set here keeps its
    // default. Of the effects, an outline is carried over, with its colour.
    auto* object = engine::GameObject::Create(model.gameObject()->Name(), parent);
    auto* label = object->AddComponent<engine::Label>();
    label->SetFont(model.Font());
    label->SetFontSize(model.FontSize());
    label->SetDimensions(model.Width(), model.Height());
    label->SetPivot(model.GetPivot());
    label->SetDepth(model.Depth());
    label->SetColor(model.GetColor());
    label->overflow = model.overflow;
    if (model.Effect() == engine::LabelEffect::Outline) {
        label->SetEffect(engine::LabelEffect::Outline, model.EffectColor());
    }
    return label;
}

// Every second name in the first two rows is raised, so neighbours on the same height are two
// steps apart. In row 0, n = 0, 1, 2 gives -25, 200, -25; in row 1 the raised height is 117; later
// rows stay at -25.
int LabelHeight(size_t row, int n) {
    if (n % 2 == 0) {
        return Dev::kLabelBelow;
    }
    switch (row) {
        case 0:
            return Dev::kFirstRowLabelAbove;
        case 1:
            return Dev::kSecondRowLabelAbove;
        default:
            return Dev::kLabelBelow;
    }
}

}  // namespace

void Dev::Start() {
    for (size_t row = 0; row < Rows.size(); ++row) {
        LayOutRow(row);
    }
}

void Dev::LayOutRow(size_t row) {
    // The four lists are read by the same index. A list that is too short counts as a missing
    // part, which the check below reports, instead of being read past its end.
    battleview::SkeletonView* skeleton = row < Skeletons.size() ? Skeletons[row].Get() : nullptr;
    engine::Label* label = row < Labels.size() ? Labels[row].Get() : nullptr;
    const std::string path = row < SkeletonPaths.size() ? SkeletonPaths[row] : std::string();
    // The order matters: the pointers are tested before Skeleton() and HasData() are called
    // through them. A row that fails is left as it was and the other rows are still laid out.
    if (skeleton == nullptr || label == nullptr || !Rows[row] || skeleton->Skeleton() == nullptr ||
        !skeleton->Skeleton()->HasData()) {
        engine::Log::Error("preview: skin row {} lacks its widget, template skeleton or label", row);
        return;
    }
    const std::vector<engine::Skin>& skins = skeleton->Skeleton()->Data().skins;
    // The count includes "default", which is why one is taken off. With 8 skins and a width of
    // 1000 the step is 1000 / 7 = 142, and the seven figures stand at 0, 142, up to 852.
    const int count = static_cast<int>(skins.size());
    // With only "default" nothing is laid out, and there is no width to divide.
    const int width = count > 1 ? Rows[row]->Width() / (count - 1) : 0;
    engine::Transform* skeletonParent = skeleton->transform()->Parent();
    engine::Transform* labelParent = label->transform()->Parent();
    int n = 0;
    for (const engine::Skin& skin : skins) {
        if (skin.name == "default") {
            continue;
        }
        const float x = static_cast<float>(width * n);
        // A copy starts from the resource path, so the template's scale has to be set on it by
        // hand. The parent is set first, so that scale and position are local to it.
        if (battleview::SkeletonView* copy = battleview::InstantiateUnitSkeleton(path)) {
            copy->transform()->SetParent(skeletonParent, false);
            copy->transform()->SetLocalScale(skeleton->transform()->LocalScale());
            copy->transform()->SetLocalPosition({x, 0, 0});
            copy->SetSkin(skin.name);
            copy->SetAnimation("idle", true);
        } else {
            engine::Log::Error("preview: no copy of the skeleton {}", path);
        }
        // The name is placed even when the figure could not be made, and n still advances, so the
        // gap shows which skin is missing and the others keep their places.
        engine::Label* name = CopyLabel(*label, labelParent);
        name->SetText(skin.name);
        name->transform()->SetLocalPosition({x, static_cast<float>(LabelHeight(row, n)), 0});
        ++n;
    }
    // The templates are switched off, not destroyed: the skin list used above belongs to the
    // template's data.
    skeleton->gameObject()->SetActive(false);
    label->gameObject()->SetActive(false);
}

engine::Routine Dev::setup() {
    game::UnitModel& model = game::UnitModel::Instance();
    co_await model.loadDataFile();
    co_await model.parseData();
    // Set after both steps have ended; until then the Show methods log and return, so they don't
    // read half-filled tables.
    m_setUp = true;
}

void Dev::ShowHero(int32_t type, int32_t tier) {
    if (!m_setUp) {
        engine::Log::Error("preview: hero {} of tier {} asked for before the tables were read", type, tier);
        return;
    }
    const game::HeroDataRow* row = game::UnitModel::Instance().GetData(type, tier);
    // The row is compared with what was asked for, so a lookup that answered with a different hero
    // is reported rather than shown.
    if (row == nullptr || row->Type != type || row->Tier != tier) {
        engine::Log::Error("preview: the hero table has no hero {} of tier {}", type, tier);
        return;
    }
    const game::UnitMissileDataFile* missiles = game::UnitModel::Instance().missileDataFile();
    // Without a missile file the hero is still shown, with an empty list of rows.
    Show(row->GetSkin(0),
         missiles != nullptr ? missiles->GetData(type, tier) : std::vector<game::UnitMissileDataRow>{});
}

void Dev::ShowHero(game::CaptainCostumeTypes costume) {
    const int32_t index = static_cast<int32_t>(costume);
    if (!m_setUp) {
        engine::Log::Error("preview: costume {} asked for before the tables were read", index);
        return;
    }
    // NumberOfCostumes stands for the costume worn now, not a costume.
    const game::CaptainDataRow* row = index >= 0 && costume < game::CaptainCostumeTypes::NumberOfCostumes
                                          ? game::CommonHeader::Captain().GetData(costume)
                                          : nullptr;
    if (row == nullptr) {
        engine::Log::Error("preview: the captain has no costume {}", index);
        return;
    }
    const game::UnitMissileDataFile* missiles = game::UnitModel::Instance().missileDataFile();
    Show(row->GetSkin(0),
         missiles != nullptr ? missiles->GetData(index) : std::vector<game::UnitMissileDataRow>{});
}

void Dev::Show(const game::HeroSkin& skin, std::vector<game::UnitMissileDataRow> missiles) {
    // The new view is made before the old one is dropped. If it fails, the method returns here and
    // the hero on show goes on attacking.
    std::shared_ptr<battleview::HeroUnitView> view = battleview::HeroUnitView::Make(skin);
    if (!view || !UnitPosition) {
        engine::Log::Error("preview: no figure for the look {}/{}", skin.Prefab, skin.Skin);
        return;
    }
    // The view on show goes with its object and skeleton; its attack never finishes, so its
    // timer goes too.
    m_currentView.reset();
    ReturnTimer();
    view->SetParent(UnitPosition->transform());
    view->SetPosition(engine::Vector3::Zero());
    view->SetDirection(game::UnitDirection::Right);
    view->WaitingMotion();
    m_currentView = std::move(view);
    // Attack hands the view a pointer to this vector, so the old view is released before the
    // contents are replaced.
    m_currentMissileData = std::move(missiles);
    // The timer is made last because its callback uses the view and the missile rows set above. It
    // holds a plain pointer to this object, which is why ReturnTimer has to run before the object
    // goes.
    m_attackControl = game::UnitAttackControl::Make(kAttackPeriod, [this] { Attack(); });
}

void Dev::ShowMonster(int32_t idx) {
    if (!m_setUp) {
        engine::Log::Error("preview: monster {} asked for before the tables were read", idx);
        return;
    }
    const game::MonsterDataRow* row = game::UnitModel::Instance().GetMonsterData(idx);
    if (row == nullptr) {
        engine::Log::Error("preview: the monster table has no monster {}", idx);
        return;
    }
    std::shared_ptr<battleview::MonsterUnitView> view = battleview::MonsterUnitView::Make(*row);
    if (!view || !TargetPosition) {
        engine::Log::Error("preview: no figure for monster {}", idx);
        return;
    }
    // The monster can be swapped in the middle of an attack: missiles are aimed at TargetPosition,
    // not at the view, and the hero's timer is left alone.
    m_monsterView.reset();
    view->SetParent(TargetPosition->transform());
    view->SetPosition(engine::Vector3::Zero());
    view->SetDirection(game::UnitDirection::Left);
    view->WaitingMotion();
    m_monsterView = std::move(view);
}

void Dev::Attack() {
    if (m_monsterView) {
        // The monster plays its motion with no missile rows and empty callbacks; the end of the
        // hero's attack brings it back to waiting.
        m_monsterView->AttackMotion(
            game::BattleStage::Dungeon, 1.0f, nullptr, [](game::UnitMissileViewPort*) {}, [] {}, false, 0);
    }
    const bool started =
        m_currentView && m_currentView->AttackMotion(
                             game::BattleStage::Dungeon, 1.0f, &m_currentMissileData,
                             [this](game::UnitMissileViewPort* missile) {
                                 // The callback runs during the attack, when the scene's objects
                                 // may already be gone. A missile that has nowhere to fly is
                                 // handed back with Return instead of being fired.
                                 if (missile == nullptr) {
                                     return;
                                 }
                                 if (!EffectPanel || !TargetPosition) {
                                     missile->Return();
                                     return;
                                 }
                                 missile->Fire(EffectPanel->transform(), TargetPosition->transform(), nullptr,
                                               engine::Vector3::Zero());
                             },
                             [this] { AttackEnded(); }, false, 0);
    // When no attack started, AttackEnded will not be called, so the timer is told here. Otherwise
    // it would go on waiting for an end that does not come.
    if (!started && m_attackControl) {
        // Tried again at the timer's pace.
        m_attackControl->AttackFinished();
    }
}

void Dev::AttackEnded() {
    // A view stays in its attack until its next motion: both wait again, so the next attack
    // can start.
    if (m_currentView) {
        m_currentView->WaitingMotion();
    }
    if (m_monsterView) {
        m_monsterView->WaitingMotion();
    }
    if (m_attackControl) {
        m_attackControl->AttackFinished();
    }
}

void Dev::LateUpdate() {
    if (m_attackControl) {
        m_attackControl->Update(engine::Time::DeltaTime());
    }
}

void Dev::ReturnTimer() {
    if (m_attackControl) {
        // Return ends the timer's work, then the reference is dropped. The null check lets Show
        // call this for the first hero and OnDestroy call it when nothing was shown.
        m_attackControl->Return();
        m_attackControl.reset();
    }
}

void Dev::OnDestroy() {
    // The timer goes first, so it cannot start another attack on views that are being released.
    ReturnTimer();
    m_currentView.reset();
    m_monsterView.reset();
}

}  // namespace devtools
