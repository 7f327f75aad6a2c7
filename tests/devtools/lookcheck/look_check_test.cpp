// The look checks on a small screen of planted faults: a button under another that takes its
// touches, a label too narrow for its word, letters too small to read, a label off the screen's
// edge and a sprite the atlas lacks; each is reported by name and goes once mended.
#include "devtools/lookcheck/look_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/sdl_renderer.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "tests/screens/screens_fixture.h"
#include "ui/text/label_text.h"

namespace {

using devtools::LookCheck;

// The atlases remember missing sprites beyond one test. They are cleared on both sides, so no
// earlier miss is reported here and the one planted here does not reach a later test.
class LookCheckTest : public screenstest::ScreensFixture {
protected:
    LookCheckTest() { engine::Atlases::ForgetMisses(); }
    ~LookCheckTest() override { engine::Atlases::ForgetMisses(); }

    engine::Sprite* PlantButton(const char* name, float x, float y, int depth) {
        auto* object = engine::GameObject::Create(name, uiRoot);
        object->transform()->SetLocalPosition({x, y, 0});
        auto* face = object->AddComponent<engine::Sprite>();
        face->SetSprite("Art/UI", "button_blue");
        face->SetDimensions(120, 60);
        face->SetDepth(depth);
        object->AddComponent<engine::BoxCollider>();
        // The size was set before the collider existed, so the collider is fitted by hand once;
        // without its 120 by 60 area the button could not cover another one's touches.
        face->autoResizeBoxCollider = true;
        face->ResizeCollider();
        object->AddComponent<engine::Button>();
        return face;
    }
    // Every label sits on the same line, 200 below the middle, so x alone keeps them apart. The
    // text is set after the overflow mode, which holds it to the given box.
    engine::Label* PlantLabel(const char* name, const char* text, int width, int fontSize, float x = 0) {
        ui::LabelSpec spec;
        spec.name = name;
        spec.x = x;
        spec.y = -200;
        spec.width = width;
        spec.height = 60;
        spec.fontSize = fontSize;
        spec.depth = 20;
        engine::Label* label = ui::MakeLabel(uiRoot, spec);
        label->overflow = engine::Overflow::ClampContent;
        label->SetText(text);
        return label;
    }
    // A frame runs first so that objects just planted, moved or resized are up to date when the
    // check draws them.
    std::vector<std::string> Check() {
        Frame();
        return LookCheck::Check(*renderer);
    }
    // Looks for a part of a message, so a test names the object and the fault without fixing the
    // rest of the wording.
    static bool Says(const std::vector<std::string>& problems, const std::string& part) {
        for (const std::string& problem : problems) {
            if (problem.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
};

TEST_F(LookCheckTest, PlantedFaultsAreReportedByNameAndGoOnceMended) {
    ASSERT_NE(renderer, nullptr);
    PlantButton("Under", 0, 100, 1);
    // Both buttons are 120 wide and stand only 30 apart at the same height, so they share a strip
    // 90 wide; depth 5 over 1 puts this one on top.
    engine::Sprite* over = PlantButton("Over", 30, 100, 5);
    engine::Label* narrow = PlantLabel("Narrow", "Laboratory", 70, 20);
    engine::Label* tiny = PlantLabel("Tiny", "Rank 1", 200, 10, -300);
    // Half of the 1280-wide screen is 640, so a label placed at 660 lies over the right edge.
    engine::Label* edge = PlantLabel("Edge", "Gold", 200, 24, 660);
    auto* missing = engine::GameObject::Create("Missing", uiRoot)->AddComponent<engine::Sprite>();
    missing->SetSprite("Art/UI", "no_such_picture");
    missing->SetDimensions(40, 40);

    const std::vector<std::string> problems = Check();
    for (const std::string& problem : problems) {
        // Printed whether or not the checks below pass, so a failed one can be compared with the
        // wording that was really reported.
        std::printf("look check: %s\n", problem.c_str());
    }
    EXPECT_TRUE(Says(problems, "UIRoot/Under: button covered by UIRoot/Over")) << "a planted overlap";
    EXPECT_TRUE(Says(problems, "UIRoot/Narrow \"Laboratory\": broken inside a word"));
    EXPECT_TRUE(Says(problems, "UIRoot/Tiny \"Rank 1\": letters"));
    EXPECT_TRUE(Says(problems, "UIRoot/Edge \"Gold\": drawn outside the screen"));
    EXPECT_TRUE(Says(problems, "no sprite Art/UI: no_such_picture")) << "a planted missing sprite";

    // Moves the upper button 200 below the other; at 60 tall they no longer meet. Each line that
    // follows undoes one more of the planted faults.
    over->transform()->SetLocalPosition({0, -100, 0});
    narrow->SetWidth(200);
    tiny->SetFontSize(22);
    edge->transform()->SetLocalPosition({300, -200, 0});
    engine::Destroy(missing->gameObject());
    // The miss is remembered apart from the object that caused it, so destroying the sprite is not
    // enough to end its report.
    engine::Atlases::ForgetMisses();
    // Comparing with an empty list makes a failure print the problems that are left.
    EXPECT_EQ(Check(), std::vector<std::string>{});
}

// Each case gives a text and the lines it was broken into. "Laboratory" split as "Laborato" and
// "ry" is broken, while "Hero battle" parts at its space. Colour tags stand in the text but not in
// the lines, so they must be looked past, and a newline in the text is a proper place to break.
// Korean parts words with spaces and is judged like English; the Japanese line may break between
// its characters.
TEST(LookCheckWords, ALineBreaksInsideAWordOnlyInScriptsThatPartWordsWithSpaces) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
        bool broken;
    };
    const Case cases[] = {
        {"Laboratory", {"Laborato", "ry"}, true},
        {"Hero battle", {"Hero", "battle"}, false},
        {"[FFD700]Achieve[-]ments", {"Achieve", "ments"}, true},
        {"Deco points\n+10", {"Deco points", "+10"}, false},
        {"연구소", {"연구", "소"}, true},
        {"영웅 전투", {"영웅", "전투"}, false},
        {"英雄の塔に挑戦", {"英雄の塔", "に挑戦"}, false},
        {"One line", {"One line"}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LookCheck::BreaksInsideAWord(c.text, c.lines), c.broken) << c.text;
    }
}

}  // namespace
