#pragma once
// A decoration slot drawn inside a hero store cell of the village strip, one family with a
// member per layer (front: three slots a store, back: two, sky: one). It shows the decoration
// that starts at its slot and, in the layer's editing states, the arrow and touch box of a slot
// that takes a touch, the faded look of a decoration the one being placed cannot replace, and
// the change or sell button with its points.

#include <cstdint>
#include <string>

#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/ports/decoration_edit_port.h"
#include "screens/decoration/village_editing.h"

namespace game {
class DecoIndexWrapper;
class DecorationDataRow;
}  // namespace game

namespace screens {

class VillageDecorationCell : public engine::Behaviour {
public:
    // The store cell's width the slots of a layer share.
    static constexpr int32_t StoreCellWidth = 222;

    engine::Ref<engine::Sprite> Image;
    engine::Ref<engine::GameObject> Arrow;
    engine::Ref<engine::BoxCollider> Collider;
    engine::Ref<engine::Sprite> BoxGuide;
    engine::Ref<engine::GameObject> SellButton;
    engine::Ref<engine::GameObject> SkeletonPosition;
    engine::Ref<engine::Label> DecoPoint;
    engine::Ref<engine::Label> ButtonTitle;

    // Shows the slot of the cell's layer for the village's state now.
    void Set(int32_t index);
    // The collider's action: the layer's slot touch.
    void OnTouch();
    // The sell or change button's action.
    void OnTouchSell();

    int32_t SlotIndex() const { return m_index; }
    const game::DecorationDataRow* ShownDecoration() const { return m_data; }
    virtual game::DecorationLayer Layer() const = 0;
    // The slot width: the store cell's width over the layer's slots a store.
    virtual int32_t BaseWidth() const = 0;
    game::DecoIndexWrapper& Indexer() const;
    bool IsPlacingDecoration() const;
    bool IsEditingDecoration() const;
    bool IsSellingDecoration() const;
    // Placing a row of the same size as the decoration starting here: the change button shows.
    bool IsChanging() const;

    // "+3P", "-2P", "0P": the points a change gains or loses.
    static std::string PointDifference(int32_t difference);

protected:
    virtual void setBoxSize(int32_t sizeInCell);
    virtual void setDecoImage() = 0;
    // The arrow's and the button's local y.
    virtual float ArrowY() const = 0;
    virtual float ButtonY() const = 0;

private:
    void setBoxAndArrow(bool visible);
    void placeMode(int32_t index);
    void setChangeButton();
    void setSellButton();
    void AskChange();
    void AskSell();

    int32_t m_index = -1;
    const game::DecorationDataRow* m_currentDeco = nullptr;
    const game::DecorationDataRow* m_data = nullptr;
};

class FrontDecorationCell : public VillageDecorationCell {
public:
    game::DecorationLayer Layer() const override { return game::DecorationLayer::Front; }
    int32_t BaseWidth() const override { return StoreCellWidth / 3; }

protected:
    void setDecoImage() override;
    float ArrowY() const override { return 190; }
    float ButtonY() const override { return 190; }
};

class BackDecorationCell : public VillageDecorationCell {
public:
    game::DecorationLayer Layer() const override { return game::DecorationLayer::Back; }
    int32_t BaseWidth() const override { return StoreCellWidth / 2; }

protected:
    void setDecoImage() override;
    float ArrowY() const override { return -65; }
    float ButtonY() const override { return -50; }
};

class SkyDecorationCell : public VillageDecorationCell {
public:
    game::DecorationLayer Layer() const override { return game::DecorationLayer::Sky; }
    int32_t BaseWidth() const override { return StoreCellWidth; }

protected:
    void setDecoImage() override;
    float ArrowY() const override { return -370; }
    float ButtonY() const override { return -350; }
};

// A slot cell of the layer under the parent (a store cell), at its slot's place in the cell.
VillageDecorationCell* MakeDecorationCell(engine::GameObject* parent, game::DecorationLayer layer,
                                          int32_t slotInStore);
// The editing look of a slot over a cell that draws the decoration itself: arrow, touch box and
// the change or sell button only, its left edge at (x, y) in the parent.
VillageDecorationCell* MakeDecorationEditCell(engine::GameObject* parent, game::DecorationLayer layer,
                                              int32_t slotInStore, float x, float y);

}  // namespace screens
