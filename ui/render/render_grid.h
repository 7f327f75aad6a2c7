#pragma once
// An off-screen picture board: views placed in a regular grid of cells under an off-screen
// camera, so a list cell shows a live unit or decoration by showing one cell of the texture
// instead of carrying a skeleton of its own. Cells count left to right, top row first.
//
// The grids are shared by every popup. Each popup runs its own job on it, named by an owner:
// a job started over another one keeps the lower job's views (hiding those whose cells it takes)
// and ending it gives back only its own views and shows the lower job's again.

#include <vector>

#include "engine/core/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/render_texture_camera.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/widget.h"
#include "ui/render/returnable.h"

namespace ui {

class RenderGrid : public engine::Behaviour {
public:
    // Where a placed view stands in its cell, and so which part of the row a texture shows.
    enum class Standing { OnCellBottom, FromCellTop };

    struct Point {
        int Row = 0;
        int Col = 0;
    };

    // Both default to the object's own camera and the first widget below it.
    engine::Ref<engine::RenderTextureCamera> TargetTexture;
    engine::Ref<engine::Widget> AreaGuide;  // its size fixes the texture's
    int Width = 0;
    int Height = 0;
    float m_scale = 0;  // scale of placed views; 0 reads as 1

    engine::Vector3 UnitScale();
    int CellCount() const { return m_cellX * m_cellY; }
    Point CellPoint(int cell) const { return {cell / m_cellX, cell % m_cellX}; }
    // The cell's anchor in the grid's local space: its centre line, at its bottom or top edge.
    engine::Vector3 CellPosition(int cell) const;

    // The grid's camera renders from now on, for the owner's job; the owner's job already on top
    // goes on.
    void StartJob(const void* owner = nullptr);
    // Gives back the views of the owner's job, shows the views it hid of the jobs below and stops
    // rendering once no job is left. With no job running, returns every view from the first cell
    // in use (the offset) on.
    void EndJob(const void* owner = nullptr);
    // How many jobs run on the grid.
    int JobCount() const { return static_cast<int>(m_jobs.size()); }
    // Places a view into a cell (after the offset); the view it replaces goes back to its pool.
    void Set(IReturnable* unit, int index, const engine::Vector3& offet);
    // Makes the texture widget show the cell.
    void Set(engine::TextureWidget* tex, int index);
    // Whether the view stands in one of the cells (it has not been given back).
    bool Holds(const IReturnable* unit) const;
    // Returns the views of the cells first to last - 1 (after no offset); the job goes on.
    void ReturnCells(int first, int last);

protected:
    RenderGrid(int cellX, int cellY, Standing standing)
        : m_cellX(cellX), m_cellY(cellY), m_standing(standing) {}
    void Awake() override;
    // Added to every cell number (the unit grid's pushed state).
    virtual int IndexOffset() const { return 0; }
    // Unit views also take a fixed scale on their scene object.
    virtual void AfterPlaced(IReturnable& unit) { (void)unit; }

private:
    struct Slot {
        IReturnable* view = nullptr;
        int job = 0;  // the job that placed the view
        // The view's object: a view destroyed elsewhere (its object going, even before the end of
        // the frame) is never touched again.
        engine::Ref<engine::GameObject> object;
        IReturnable* Live() const { return object && !object->IsDestroyRequested() ? view : nullptr; }
    };
    // A view of a lower job whose cell a job took: hidden until that job ends.
    struct Hidden {
        int cell = 0;
        Slot slot;
    };
    struct Job {
        const void* owner = nullptr;
        int id = 0;
        std::vector<Hidden> hidden;
    };
    void ReturnSlot(Slot& slot);
    int TopJobId() const { return m_jobs.empty() ? 0 : m_jobs.back().id; }
    // Gives the cell's view back, or hides it for the top job when a lower job placed it.
    void VacateForTopJob(int cell);
    void EndJobAt(size_t job);

    int m_cellX;
    int m_cellY;
    Standing m_standing;
    std::vector<Slot> m_unitList;
    std::vector<Job> m_jobs;
    int m_lastJobId = 0;
};

// One grid kind: its cell counts and its single scene object. Create builds that object (a
// camera, an area guide of width x height and the grid), which switches itself off at once;
// the kind names the object and its usual size.
template <typename T, int X, int Y, RenderGrid::Standing S>
class RenderGridOf : public RenderGrid {
public:
    static constexpr int CellX = X;
    static constexpr int CellY = Y;

    static T* Instance() { return m_inst.Get(); }
    static T* Create(engine::GameObject* parent, int width = T::kWidth, int height = T::kHeight);

protected:
    RenderGridOf() : RenderGrid(X, Y, S) {}
    void Awake() override {
        m_inst = static_cast<T*>(this);
        RenderGrid::Awake();
    }

private:
    static inline engine::Ref<T> m_inst;
};

// Builds a grid object under the parent: a camera of width x height and an invisible area guide.
engine::GameObject* BuildRenderGridObject(const char* name, engine::GameObject* parent, int width,
                                          int height);

template <typename T, int X, int Y, RenderGrid::Standing S>
T* RenderGridOf<T, X, Y, S>::Create(engine::GameObject* parent, int width, int height) {
    engine::GameObject* object = BuildRenderGridObject(T::kName, parent, width, height);
    return object->AddComponent<T>();
}

}  // namespace ui
