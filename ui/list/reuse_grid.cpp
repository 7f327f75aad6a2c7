/*
 * Shows a long list through a small pool of cells. InitData finds the scroll view, Reposition
 * measures it and settles how many lines are needed, and CreatePool makes the cells, so these
 * steps must keep their order. The item list holds bare pointers and deletes none of them; the
 * caller keeps each item alive until it is removed or cleared. Changes to the list made with
 * Update set end in UpdateAllCellBound, which renews the scroll bounds and forces a Validate,
 * while Update calls Validate whenever the view has moved.
 */
#include "ui/list/reuse_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "engine/ui/panel.h"
#include "engine/ui/widget.h"

namespace ui {

namespace {

// Lines kept beyond those the view shows, so a line is ready before it scrolls in.
constexpr int kSpareLines = 3;

// A missing object or one without a widget counts as size zero, so a grid without header or footer
// needs no special case in the sums.
engine::Vector2 WidgetSize(engine::GameObject* object) {
    engine::Widget* widget = object != nullptr ? object->GetComponent<engine::Widget>() : nullptr;
    if (widget == nullptr) {
        return {};
    }
    return {static_cast<float>(widget->Width()), static_cast<float>(widget->Height())};
}

engine::Widget* WidgetOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<engine::Widget>() : nullptr;
}

}  // namespace

void UIReuseGrid::Awake() {
    if (!m_ReuseScrollView) {
        engine::Log::Error("m_ReuseScrollView == null");
        return;
    }
    auto movement = m_ReuseScrollView->movement;
    if (movement != engine::ScrollView::Movement::Horizontal &&
        movement != engine::ScrollView::Movement::Vertical) {
        engine::Log::Error("Check... m_ReuseScrollView.movement");
        return;
    }
    // Lets the next Reposition work out the start position and line count afresh.
    m_bInitDefaultPosition = false;
    if (m_cellWidth != 0 && m_InitCreateData) {
        // Without a create function the cells are copies of m_ScrollViewTemplate. A popup that
        // brings its own function calls InitData itself.
        InitData(nullptr);
    }
}

engine::ScrollView::Movement UIReuseGrid::Movement() const {
    // The view assigned in the template comes first, then the one InitData found; with neither,
    // the grid counts as vertical.
    if (UIReuseScrollView* view = m_ReuseScrollView ? m_ReuseScrollView.Get() : m_ScrollView.Get()) {
        return view->movement;
    }
    return engine::ScrollView::Movement::Vertical;
}

bool UIReuseGrid::IsVertical() const {
    return Movement() == engine::ScrollView::Movement::Vertical;
}

engine::Panel* UIReuseGrid::ClipPanel() const {
    return m_ScrollView ? m_ScrollView->GetPanel() : nullptr;
}

bool UIReuseGrid::CheckLineSize() const {
    // Only the size along the scroll direction matters. LinesFor divides by it, and a zero would
    // give an infinite quotient that has no valid int value.
    if (LineSize() > 0) {
        return true;
    }
    engine::Log::Error("UIReuseGrid {}: cell {} {} must be above 0; no cells are made", gameObject()->Name(),
                       IsVertical() ? "height" : "width", LineSize());
    return false;
}

int UIReuseGrid::LinesFor(int panelWidth, int panelHeight) const {
    float panel = static_cast<float>(IsVertical() ? panelHeight : panelWidth);
    // A panel of 200 with lines of 50 gives 4 + 3 = 7 lines. At 210 the part line is rounded up,
    // which gives 5 + 3 = 8.
    return static_cast<int>(std::ceil(panel / static_cast<float>(LineSize()))) + kSpareLines;
}

void UIReuseGrid::InitData(CreateFunction function) {
    // Replaced on each call, even when the pool already exists; cells added later by
    // ResizeCellSize then come from the newest function.
    create_fn = std::move(function);
    if (!m_listData) {
        m_listData = std::make_unique<std::vector<IReuseCellData*>>();
    }
    if (!m_ScrollView) {
        m_ScrollView =
            m_ReuseScrollView ? m_ReuseScrollView.Get() : GetComponentInParent<UIReuseScrollView>(true);
    }
    // Sets m_maxLine, which CreatePool sizes the pool by, so it has to run first.
    Reposition();
    // Set up once: a second call (the template's own and the popup's) keeps the pool it made.
    if (IsInit() || !CheckLineSize()) {
        return;
    }
    CreatePool();
}

void UIReuseGrid::Reposition() {
    if (!m_ScrollView) {
        return;
    }
    // The header and footer are measured on every call, as their size may have changed; the part
    // below the next check is done once.
    if (m_header) {
        m_header->transform()->SetLocalPosition({});
        m_headerSize = WidgetSize(m_header.Get());
    }
    if (m_footer) {
        m_footerSize = WidgetSize(m_footer.Get());
    }
    // Without a usable line size the flag stays false, so a later call can still do the set-up
    // once the size is known.
    if (m_bInitDefaultPosition || LineSize() <= 0) {
        return;
    }
    engine::Vector3 p = m_ScrollView->transform()->LocalPosition();
    engine::Panel* panel = ClipPanel();
    // Without a panel both sizes are 0, and LinesFor then yields just the spare lines.
    int panelWidth = panel != nullptr ? static_cast<int>(panel->baseClipRegion.w) : 0;
    int panelHeight = panel != nullptr ? static_cast<int>(panel->baseClipRegion.h) : 0;
    if (IsVertical()) {
        // One line beyond the view's own position: with the view at y 0 and cells 50 high, this is
        // -50.
        defaultPos = {p.x, p.y - static_cast<float>(m_cellHeight), p.z};
    } else {
        defaultPos = {p.x + static_cast<float>(m_cellWidth), p.y, p.z};
    }
    m_maxLine = LinesFor(panelWidth, panelHeight);
    m_bInitDefaultPosition = true;
}

engine::GameObject* UIReuseGrid::NewCellObject() {
    engine::GameObject* object =
        create_fn ? create_fn() : engine::Templates::Instantiate(m_ScrollViewTemplate, gameObject());
    if (object == nullptr) {
        return nullptr;
    }
    engine::Transform* t = object->transform();
    t->SetParent(transform(), false);
    // Scale and position are reset after the move under the grid, so whatever the template or
    // create function left there does not shift or stretch the cell.
    t->SetLocalScale(engine::Vector3::One());
    t->SetLocalPosition({});
    return object;
}

void UIReuseGrid::SizeCell(UIReuseScrollViewCell* cell, int width, int height) {
    if (engine::Widget* widget = cell != nullptr ? WidgetOf(cell->gameObject()) : nullptr) {
        widget->SetDimensions(width, height);
    }
}

UIReuseScrollViewCell* UIReuseGrid::CreateLineCell(int slot) {
    engine::GameObject* object = NewCellObject();
    if (object == nullptr) {
        return nullptr;
    }
    if (engine::Widget* widget = WidgetOf(object)) {
        widget->SetDimensions(m_cellWidth, m_cellHeight);
        // In a horizontal grid the cell takes the full height of the view in place of
        // m_cellHeight.
        if (engine::Panel* panel = ClipPanel(); panel != nullptr && !IsVertical()) {
            widget->SetHeight(static_cast<int>(panel->baseClipRegion.h));
        }
    }
    object->SetActive(false);
    auto* cell = object->GetComponent<UIReuseScrollViewCell>();
    // An object without the cell component is reported and stays as a hidden child, and its slot
    // in the pool stays empty.
    if (cell == nullptr) {
        engine::Log::Error("ScrollView item does not have UIReuseScrollViewCell component");
    } else {
        cell->ParentGrid = this;
        // The number of the slot in the pool, not of the item shown, which changes as cells are
        // reused.
        cell->CellIndex = slot;
    }
    object->SetName(fmt::format("{}: {}", object->Name(), slot));
    return cell;
}

void UIReuseGrid::CreatePool() {
    int columns = std::max(m_Column, 1);
    // All slots start empty and stay so where no cell could be made, which is why each loop over
    // the pool checks Get() for null.
    m_cellList.assign(static_cast<size_t>(columns * m_maxLine), {});
    if (!HasColumns()) {
        for (int i = 0; i < m_maxLine; ++i) {
            m_cellList[static_cast<size_t>(i)] = CreateLineCell(i);
        }
        engine::Panel* panel = ClipPanel();
        if (engine::Widget* header = WidgetOf(m_header.Get())) {
            if (IsVertical()) {
                header->SetWidth(static_cast<int>(m_headerSize.x));
            } else {
                header->SetHeight(static_cast<int>(m_headerSize.y));
            }
        }
        if (engine::Widget* footer = WidgetOf(m_footer.Get()); footer != nullptr && panel != nullptr) {
            if (IsVertical()) {
                footer->SetWidth(static_cast<int>(panel->baseClipRegion.w));
            } else {
                footer->SetHeight(static_cast<int>(panel->baseClipRegion.h));
            }
        }
        return;
    }
    size_t slot = 0;
    for (int line = 0; line < m_maxLine; ++line) {
        for (int column = 0; column < columns; ++column, ++slot) {
            engine::GameObject* object = NewCellObject();
            if (object == nullptr) {
                continue;
            }
            object->SetActive(false);
            object->SetName(fmt::format("{}: {}x{}", object->Name(), column, line));
            auto* cell = object->GetComponent<UIReuseScrollViewCell>();
            if (cell != nullptr) {
                cell->ParentGrid = this;
                cell->CellIndex = static_cast<int>(slot);
            }
            m_cellList[slot] = cell;
        }
    }
}

void UIReuseGrid::AddItem(IReuseCellData* ListData, bool Update) {
    // Items may be added before InitData has run; it keeps a list that already exists.
    if (!m_listData) {
        m_listData = std::make_unique<std::vector<IReuseCellData*>>();
    }
    if (ListData == nullptr) {
        engine::Log::Error("UIReuseGrid {}: no item to add", gameObject()->Name());
        return;
    }
    // Taken before the push, so the first item gets 0 and each later one its own position.
    ListData->SetIndex(Count());
    m_listData->push_back(ListData);
    if (Update) {
        UpdateAllCellBound();
    }
    // Done without Update as well, so a run of quiet adds still carries the footer along.
    PlaceFooter();
}

void UIReuseGrid::PlaceFooter() {
    if (!m_footer || !m_ScrollView) {
        return;
    }
    engine::Vector2 header = WidgetSize(m_header.Get());
    engine::Vector3 p = m_ScrollView->transform()->LocalPosition();
    auto count = static_cast<float>(Count());
    if (IsVertical()) {
        // In a vertical grid of one column with a header of 40 and three cells of 50, the footer
        // lands at -(40 + 150) = -190.
        m_footer->transform()->SetLocalPosition(
            {0, -(header.y + static_cast<float>(m_cellHeight) * count), p.z});
    } else {
        m_footer->transform()->SetLocalPosition(
            {header.x + static_cast<float>(m_cellWidth) * count, p.y, p.z});
    }
}

void UIReuseGrid::RemoveItem(IReuseCellData* ListData, bool Update) {
    if (!m_listData) {
        return;
    }
    // Found by pointer, so another item with equal contents does not match. An item not in the
    // list is ignored, and the one removed is not deleted.
    auto it = std::find(m_listData->begin(), m_listData->end(), ListData);
    if (it == m_listData->end()) {
        return;
    }
    // The later items move up: their Index stays their position, so a later AddItem does not
    // repeat one.
    for (auto later = m_listData->erase(it); later != m_listData->end(); ++later) {
        (*later)->SetIndex(static_cast<int>(later - m_listData->begin()));
    }
    // The item may go away with the caller; no cell keeps it.
    for (const auto& ref : m_cellList) {
        if (UIReuseScrollViewCell* cell = ref.Get(); cell != nullptr && cell->Data() == ListData) {
            cell->Clear();
        }
    }
    if (Update) {
        UpdateAllCellBound();
    }
}

void UIReuseGrid::ClearItem(bool Update) {
    if (!m_listData) {
        return;
    }
    // Drops only the pointers; the items themselves remain the caller's.
    m_listData->clear();
    for (const auto& ref : m_cellList) {
        if (UIReuseScrollViewCell* cell = ref.Get()) {
            cell->Clear();
        }
    }
    if (Update) {
        UpdateAllCellBound();
    }
    if (m_ScrollView) {
        // Comes last, so that with Update set the view returns to its start with the bounds of the
        // emptied list already in place.
        m_ScrollView->ResetPosition();
    }
}

void UIReuseGrid::UpdateAllCellBound() {
    // Rounds up to whole lines: 7 items in 3 columns make (7 + 2) / 3 = 3 lines, the last one part
    // filled.
    int lines = HasColumns() ? (Count() + m_Column - 1) / m_Column : Count();
    UpdateBounds(lines);
    Reposition();
    Validate(true);
}

void UIReuseGrid::UpdateBounds(int lines) {
    if (!m_ScrollView) {
        return;
    }
    engine::Vector3 g = transform()->LocalPosition();
    engine::Vector3 centre;
    if (IsVertical()) {
        // With the grid at y 0, a header of 40, four lines of 50 and a footer of 30, the end is
        // -240 and the centre -270. The bounds then reach from -270.5 up to 0.
        float end = g.y - static_cast<float>(m_cellHeight * lines) - m_headerSize.y;
        centre = {-g.x, end - m_footerSize.y, g.z};
        if (m_footer) {
            engine::Vector3 f = m_footer->transform()->LocalPosition();
            m_footer->transform()->SetLocalPosition({f.x, end, f.z});
        }
    } else {
        float end = g.x + static_cast<float>(m_cellWidth * lines) + m_headerSize.x;
        centre = {end + m_footerSize.x, -g.y, g.z};
        if (m_footer) {
            engine::Vector3 f = m_footer->transform()->LocalPosition();
            m_footer->transform()->SetLocalPosition({end, f.y, f.z});
        }
    }
    // A unit box on the far end, grown to reach the grid's own position.
    engine::Bounds2D b{std::min(centre.x - 0.5f, g.x), std::min(centre.y - 0.5f, g.y),
                       std::max(centre.x + 0.5f, g.x), std::max(centre.y + 0.5f, g.y)};
    m_ScrollView->SetBounds(b);
}

void UIReuseGrid::UpdateAllCellData() {
    for (const auto& ref : m_cellList) {
        // Hidden cells are skipped. Neither bounds nor places change here, so this suits items
        // whose contents changed, not a list that grew or shrank.
        if (UIReuseScrollViewCell* cell = ref.Get(); cell != nullptr && cell->gameObject()->ActiveSelf()) {
            cell->UpdateData();
        }
    }
}

IReuseCellData* UIReuseGrid::GetCellData(int index) const {
    if (index < 0 || index >= Count()) {
        engine::Log::Error("UIReuseGrid {}: no item {} of {}", gameObject()->Name(), index, Count());
        return nullptr;
    }
    return (*m_listData)[static_cast<size_t>(index)];
}

// Takes a slot of the pool, not an item's index. The result can be null within the range too, for
// a slot whose cell could not be made.
UIReuseScrollViewCell* UIReuseGrid::GetCell(int index) const {
    if (index < 0 || index >= PoolSize()) {
        engine::Log::Error("UIReuseGrid {}: no cell {} of {}", gameObject()->Name(), index, PoolSize());
        return nullptr;
    }
    return m_cellList[static_cast<size_t>(index)].Get();
}

void UIReuseGrid::SetHideAllCells(bool hide) {
    // Setting the same value again costs nothing; only a real change forces all cells through
    // Validate.
    if (hide != m_bHideAllCells) {
        m_bHideAllCells = hide;
        Validate(true);
    }
}

void UIReuseGrid::ResizeCellSize(int Width, int Height, int panelWidth, int panelHeight) {
    if (HasColumns()) {
        engine::Log::Error("UIReuseGrid {}: only a grid of one column or row is resized",
                           gameObject()->Name());
        return;
    }
    // Only the size along the scroll direction is checked, the one that LinesFor divides by.
    if ((IsVertical() ? Height : Width) <= 0) {
        engine::Log::Error("UIReuseGrid {}: cell size {} x {} cannot hold a line", gameObject()->Name(),
                           Width, Height);
        return;
    }
    // Stored before the loop below, since CreateLineCell reads both sizes for the new cells.
    m_cellWidth = Width;
    m_cellHeight = Height;
    m_maxLine = LinesFor(panelWidth, panelHeight);
    // The pool only grows. Going from 7 to 9 lines adds slots 7 and 8; going down to 5 keeps all 7
    // cells and lowers just m_maxLine.
    for (int i = PoolSize(); i < m_maxLine; ++i) {
        m_cellList.emplace_back(CreateLineCell(i));
    }
    for (const auto& ref : m_cellList) {
        // Cells made before the call still have the old size; SizeCell passes over empty slots.
        SizeCell(ref.Get(), Width, Height);
    }
}

engine::Vector3 UIReuseGrid::getCellPosition(int index) const {
    // Measured along x, so it fits a horizontal grid: with a header of 40 and cells 100 wide,
    // index 3 lies at 340.
    return {m_headerSize.x + static_cast<float>(m_cellWidth * index), 0, 0};
}

void UIReuseGrid::Update() {
    if (!m_ScrollView) {
        return;
    }
    engine::Vector3 p = m_ScrollView->transform()->LocalPosition();
    float position = IsVertical() ? p.y : p.x;
    // A list at rest costs one comparison a frame. Changes to the items do not move the view, so
    // they need UpdateAllCellBound to show.
    if (position != lastPos) {
        Validate(false);
        lastPos = position;
    }
}

}  // namespace ui
