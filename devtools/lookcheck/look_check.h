#pragma once
// The game's own checks of how a screen looks, over everything the cameras draw now (drawn once
// by the given renderer first, so every label has laid out its text and every sprite has been
// looked up):
// - a label's text is no wider than its label, is not broken inside a word (in languages that
//   part words with spaces) and is not shrunk below a readable size;
// - no label or button is drawn partly outside the screen;
// - no button is covered by another widget that takes its touches (a popup over the screen or
//   over another popup, a full-screen blocker, or the tutorial's mask, counts as intended);
// - no battle figure, damage number or fight's effect is drawn over a popup, a toast or the
//   main menu's button row;
// - no sprite, drawn or hidden, names one its atlas lacks.
// Each problem is one line naming the objects ("Root/Child/Label") and what is wrong.

#include <string>
#include <vector>

namespace engine {
class Renderer;
}

namespace devtools {

class LookCheck {
public:
    // Screen pixels a text's letters may shrink to at least.
    static constexpr float kSmallestTextPixels = 14.0f;
    // Pixels a widget may reach past the screen's edge (rounding).
    static constexpr float kEdgeSlack = 1.5f;
    // A touch area this share of the screen or larger is a blocker put there on purpose.
    static constexpr float kBlockerShare = 0.6f;

    // Draws the cameras once into the renderer and checks what they drew.
    static std::vector<std::string> Check(engine::Renderer& renderer);

    // The pieces, over the draw as it stands.
    static std::vector<std::string> CheckLabels();
    static std::vector<std::string> CheckEdges();
    static std::vector<std::string> CheckCoveredButtons();
    static std::vector<std::string> CheckPopupsOverBattles();
    static std::vector<std::string> CheckSprites();

    // A word broken over two lines: line by line, the text the label shows (markup taken out),
    // true when a line ends and the next begins inside one word of letters.
    static bool BreaksInsideAWord(const std::string& text, const std::vector<std::string>& lines);
};

}  // namespace devtools
