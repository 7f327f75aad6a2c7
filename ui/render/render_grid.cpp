/*
 * Places views in the cells of a grid that is drawn into one texture, and points texture widgets
 * at the part belonging to a cell. Jobs form a stack: StartJob pushes an owner, Set tags views
 * with the top job, and a view of another job in the way is hidden and remembered. EndJob returns
 * the job's own views and brings back those it hid where the cell is free. The object is active
 * only while it has work, and Awake must have sized the cell list before views are placed.
 */
#include "ui/render/render_grid.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/sprite.h"

namespace ui {

namespace {

// The part of the texture a row shows is 820 texture pixels of the row's height, from its bottom.
constexpr float kShownRowPixels = 820.0f;

}  // namespace

void RenderGrid::Awake() {
    m_unitList.assign(static_cast<size_t>(CellCount()), Slot{});
    if (!TargetTexture) {
        TargetTexture = GetComponent<engine::RenderTextureCamera>();
    }
    if (!AreaGuide) {
        AreaGuide = GetComponentInChildren<engine::Widget>(true);
    }
    // The guide's size wins over the preset one and is passed on to the texture, so cell positions
    // and texture agree.
    if (AreaGuide) {
        Width = AreaGuide->Width();
        Height = AreaGuide->Height();
    }
    if (TargetTexture) {
        TargetTexture->width = Width;
        TargetTexture->height = Height;
    }
    gameObject()->SetActive(false);
}

engine::Vector3 RenderGrid::UnitScale() {
    // A scale of 0 counts as unset and would make the views vanish.
    if (m_scale == 0) {
        m_scale = 1;
    }
    return {m_scale, m_scale, 0};
}

// For 5 columns and 4 rows on 1000 x 1024, column 0 of row 0 gets x = (0 - 2) * 1000 / 5 = -400
// and top = 2 * 1024 / 4 = 512. A view standing on the cell's bottom goes 256 lower, to y = 256.
engine::Vector3 RenderGrid::CellPosition(int cell) const {
    Point p = CellPoint(cell);
    float x =
        static_cast<float>(p.Col - m_cellX / 2) * static_cast<float>(Width) / static_cast<float>(m_cellX);
    float top =
        static_cast<float>(m_cellY / 2 - p.Row) * static_cast<float>(Height) / static_cast<float>(m_cellY);
    float y = m_standing == Standing::FromCellTop ? top : top - static_cast<float>(Height / m_cellY);
    return {x, y, 0};
}

void RenderGrid::StartJob(const void* owner) {
    // A repeated start by the top owner joins its running job instead of pushing another.
    if (m_jobs.empty() || m_jobs.back().owner != owner) {
        m_jobs.push_back(Job{owner, ++m_lastJobId, {}});
    }
    gameObject()->SetActive(true);
}

void RenderGrid::EndJob(const void* owner) {
    if (m_jobs.empty()) {
        // With no job running, the cells before the index offset keep their views.
        for (size_t n = static_cast<size_t>(std::max(IndexOffset(), 0)); n < m_unitList.size(); ++n) {
            ReturnSlot(m_unitList[n]);
        }
        gameObject()->SetActive(false);
        return;
    }
    // Searches from the top, so an owner with several jobs ends its latest one.
    for (size_t n = m_jobs.size(); n-- > 0;) {
        if (m_jobs[n].owner == owner) {
            EndJobAt(n);
            break;
        }
    }
    if (m_jobs.empty()) {
        gameObject()->SetActive(false);
    }
}

void RenderGrid::EndJobAt(size_t job) {
    const int id = m_jobs[job].id;
    for (Slot& slot : m_unitList) {
        if (slot.job == id) {
            ReturnSlot(slot);
        }
    }
    // Its views hidden by the jobs above go back too.
    for (Job& other : m_jobs) {
        std::erase_if(other.hidden, [this, id](Hidden& h) {
            if (h.slot.job != id) {
                return false;
            }
            // Shown again before it is handed back, since VacateForTopJob had switched it off.
            if (h.slot.Live() != nullptr) {
                h.slot.object->SetActive(true);
            }
            ReturnSlot(h.slot);
            return true;
        });
    }
    // Moved out first, because erasing the job destroys its list.
    std::vector<Hidden> hidden = std::move(m_jobs[job].hidden);
    m_jobs.erase(m_jobs.begin() + static_cast<std::ptrdiff_t>(job));
    // Newest first, so a cell taken twice ends with the view placed first.
    for (auto h = hidden.rbegin(); h != hidden.rend(); ++h) {
        Slot& slot = m_unitList[static_cast<size_t>(h->cell)];
        if (h->slot.Live() == nullptr || slot.Live() != nullptr) {
            continue;
        }
        slot = h->slot;
        slot.object->SetActive(true);
    }
}

// Another job's view is hidden for later; a view of the top job itself, or any view when no job
// runs, is returned for good.
void RenderGrid::VacateForTopJob(int cell) {
    Slot& slot = m_unitList[static_cast<size_t>(cell)];
    if (slot.Live() != nullptr && !m_jobs.empty() && slot.job != TopJobId()) {
        slot.object->SetActive(false);
        m_jobs.back().hidden.push_back(Hidden{cell, slot});
        slot = Slot{};
        return;
    }
    ReturnSlot(slot);
}

void RenderGrid::ReturnSlot(Slot& slot) {
    IReturnable* view = slot.Live();
    // Emptied before Return, so the grid no longer lists the view while that call runs.
    slot = Slot{};
    if (view != nullptr) {
        view->Return();
    }
}

void RenderGrid::Set(IReturnable* unit, int index, const engine::Vector3& offet) {
    int n = index + IndexOffset();
    if (n < 0 || n >= CellCount() || unit == nullptr) {
        return;
    }
    Slot& slot = m_unitList[static_cast<size_t>(n)];
    // Placing the same view in its cell again just refreshes its position and job.
    if (slot.Live() != unit) {
        VacateForTopJob(n);
    }
    // A view moved here from another cell leaves that cell, so it is never returned while shown.
    for (Slot& other : m_unitList) {
        if (&other != &slot && other.Live() == unit) {
            other = Slot{};
        }
    }
    engine::Transform* t = unit->GetTransform();
    t->SetParent(transform(), false);
    t->SetLocalScale(UnitScale());
    t->SetLocalPosition(CellPosition(n) + offet);
    slot = Slot{unit, TopJobId(), unit->GetSceneObject()};
    AfterPlaced(*unit);
}

// Takes raw cell numbers without the index offset, with last excluded, and returns views of any
// job.
void RenderGrid::ReturnCells(int first, int last) {
    const int end = std::min(last, static_cast<int>(m_unitList.size()));
    for (int n = std::max(first, 0); n < end; ++n) {
        ReturnSlot(m_unitList[static_cast<size_t>(n)]);
    }
}

bool RenderGrid::Holds(const IReturnable* unit) const {
    // Without the null test an empty cell would count as a match.
    return unit != nullptr && std::any_of(m_unitList.begin(), m_unitList.end(),
                                          [unit](const Slot& slot) { return slot.Live() == unit; });
}

void RenderGrid::Set(engine::TextureWidget* tex, int index) {
    if (tex == nullptr) {
        return;
    }
    Point p = CellPoint(index + IndexOffset());
    float rowHeight = 1.0f / static_cast<float>(m_cellY);
    float shown = kShownRowPixels / static_cast<float>(Height);
    // Texture coordinates run from the bottom up. Row 0 of 4 at height 1024 gives y = 0.75 and h =
    // 0.25 * 820 / 1024, about 0.2.
    float y = 1.0f - static_cast<float>(p.Row + 1) * rowHeight;
    float h = rowHeight * shown;
    if (m_standing == Standing::FromCellTop) {
        // Half a row in a grid of two rows, which moves the rectangle to the row's upper half.
        y += 0.25f;
        h = rowHeight * 0.5f * shown;
    }
    tex->uvRect = {static_cast<float>(p.Col) / static_cast<float>(m_cellX), y,
                   1.0f / static_cast<float>(m_cellX), h};
    tex->SetRenderTexture(TargetTexture.Get());
}

engine::GameObject* BuildRenderGridObject(const char* name, engine::GameObject* parent, int width,
                                          int height) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->AddComponent<engine::RenderTextureCamera>();
    // The guide is invisible and serves to carry the size that Awake reads.
    auto* guide = engine::GameObject::Create("AreaGuide", object)->AddComponent<engine::Sprite>();
    guide->SetDimensions(width, height);
    guide->SetAlpha(0);
    return object;
}

}  // namespace ui
