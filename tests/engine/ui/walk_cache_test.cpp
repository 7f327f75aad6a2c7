// The UI walk keeps what it found on each object between frames; a component added or removed
// since (even one swapped for another in the same frame, the count unchanged) shows in the next
// frame's draws.

#include "tests/engine/ui/ui_fixture.h"

namespace {

using uitest::UiFixture;

class WalkCache : public UiFixture {
protected:
    // Each draw's colour under the object's tag, in draw order.
    std::vector<engine::Color> DrawnColours(const std::string& tag) {
        Frame();
        Draw();
        std::vector<engine::Color> colours;
        for (const engine::RecordedDraw& draw : renderer.DrawsTagged(tag)) {
            colours.push_back(draw.color);
        }
        return colours;
    }
};

TEST_F(WalkCache, ComponentsAddedOrRemovedBetweenFramesShowInTheNextFrame) {
    engine::Sprite* first = AddSprite("Figure", root, 0, 0, 40, 40);
    first->SetColor(engine::Color(1, 0, 0, 1));
    engine::GameObject* figure = first->gameObject();
    ASSERT_EQ(DrawnColours("Figure"), (std::vector{engine::Color(1, 0, 0, 1)}));

    auto* second = figure->AddComponent<engine::Sprite>();
    second->SetDimensions(40, 40);
    second->SetColor(engine::Color(0, 1, 0, 1));
    EXPECT_EQ(DrawnColours("Figure"), (std::vector{engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1)}));

    // Swapped in one frame: as many components as before, but another one.
    engine::Destroy(first);
    Frame();
    auto* third = figure->AddComponent<engine::Sprite>();
    third->SetDimensions(40, 40);
    third->SetColor(engine::Color(0, 0, 1, 1));
    EXPECT_EQ(DrawnColours("Figure"), (std::vector{engine::Color(0, 1, 0, 1), engine::Color(0, 0, 1, 1)}));

    // A panel added later tints what is below it.
    auto* panel = figure->AddComponent<engine::Panel>();
    panel->SetAlpha(0.5f);
    EXPECT_EQ(DrawnColours("Figure"),
              (std::vector{engine::Color(0, 1, 0, 0.5f), engine::Color(0, 0, 1, 0.5f)}));

    engine::Destroy(panel);
    EXPECT_EQ(DrawnColours("Figure"), (std::vector{engine::Color(0, 1, 0, 1), engine::Color(0, 0, 1, 1)}));
}

}  // namespace
