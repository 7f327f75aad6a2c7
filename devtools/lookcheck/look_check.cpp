/*
 * Looks over the user interface as it stands on the screen and returns one line of text for each
 * problem found. Check draws a frame and then runs five separate checks, joining their messages in
 * that order. Four of them work on the flat list that Walk makes, holding either the drawn items
 * or the touch areas of the active cameras with their way to screen pixels; the sprite check goes
 * through the object tree by itself. The helpers that tell popups, the menu and battle views apart
 * decide what each check leaves out.
 */
#include "devtools/lookcheck/look_check.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string_view>

#include "battleview/effects/damage_number_look.h"
#include "engine/render/atlas.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/text_layout.h"
#include "engine/scene/game_object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/text/format.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_walk.h"
#include "screens/menu/main_menu.h"
#include "screens/tutorial/tutorial_view_controller.h"
#include "ui/popup/popup_base.h"
#include "ui/popup/popup_manager.h"

namespace devtools {

namespace {

// One drawn item of every camera, in the order the screen draws them.
struct Drawn {
    engine::WalkItem item;
    // Place in the whole walk, counted over all cameras; the item with the larger number is drawn
    // later and so lies on top.
    size_t order = 0;
};

// Goes from the object up and puts each parent's name in front, which gives a path such as
// "Root/List/Row".
std::string PathOf(const engine::GameObject* object) {
    std::string path = object->Name();
    for (const engine::Transform* t = object->transform()->Parent(); t != nullptr; t = t->Parent()) {
        path = t->gameObject()->Name() + "/" + path;
    }
    return path;
}

engine::RectF ScreenRect() {
    return {0, 0, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

// Lists either drawn items or touch areas, not both. Callers that pass false read item.drawable,
// and those that pass true read item.collider without a null test.
std::vector<Drawn> Walk(bool colliders) {
    std::vector<Drawn> out;
    const int w = engine::Screen::Width();
    const int h = engine::Screen::Height();
    for (engine::UICamera* camera : engine::UICamera::All()) {
        if (!camera->IsActiveAndEnabled()) {
            continue;
        }
        engine::WalkOptions options;
        options.draws = !colliders;
        options.colliders = colliders;
        options.screen = {0, 0, w, h};
        // Applied from right to left: first from the space of the camera object's parent to the
        // world, then from the world to screen pixels.
        const engine::Affine2D toScreen =
            camera->WorldToScreen(w, h) * engine::ParentToWorld(camera->gameObject());
        for (engine::WalkItem& item : engine::WalkUI(camera->gameObject(), toScreen, options)) {
            // The size before the push is the item's own index, so the numbering runs on from one
            // camera to the next.
            out.push_back({item, out.size()});
        }
    }
    return out;
}

float Scale(const engine::Affine2D& affine) {
    // The length of (a, b) stays the same when the item is turned: at half size and a quarter turn
    // a is 0 and b is 0.5 or -0.5, which still gives 0.5.
    return std::hypot(affine.a, affine.b);
}

// The part of the item's rectangle its clip leaves, in screen pixels.
engine::RectF Shown(const engine::WalkItem& item, const engine::RectF& local) {
    // Mapped before it is cut, because the clip is given in screen pixels and the local rectangle
    // is not.
    engine::RectF rect = item.localToScreen.MapRect(local);
    if (item.clip) {
        const engine::RectF clip{static_cast<float>(item.clip->x), static_cast<float>(item.clip->y),
                                 static_cast<float>(item.clip->w), static_cast<float>(item.clip->h)};
        rect = engine::RectF::Intersect(rect, clip);
    }
    return rect;
}

// Whether the object lies in the popups' area (a popup, or an effect a popup made there).
bool InPopupArea(const engine::GameObject* object) {
    ui::PopupManager* manager = ui::PopupManager::Instance();
    if (manager == nullptr) {
        return false;
    }
    const engine::Transform* t = object->transform();
    // Either parent may be unset, so each is tested before use. With no manager at all, everything
    // counts as belonging to the screens.
    return (manager->PopupParent && t->IsChildOf(manager->PopupParent->transform())) ||
           (manager->IngamePopupParent && t->IsChildOf(manager->IngamePopupParent->transform()));
}

// The open popup (or toast) the object belongs to; none for the screens'.
const ui::PopupBase* PopupOf(const engine::GameObject* object) {
    // The area is tested first, so a popup component that sits anywhere else does not make its
    // children part of a popup.
    return InPopupArea(object) ? object->GetComponentInParent<ui::PopupBase>() : nullptr;
}

const ui::PopupBase* PopupOf(const engine::WalkItem& item) {
    return PopupOf(item.object);
}

// The main menu's button row the object belongs to; none for the rest of the screen.
const engine::GameObject* MenuOf(const engine::GameObject* object) {
    const screens::MainMenu* menu = screens::MainMenu::Instance();
    return menu != nullptr && object->transform()->IsChildOf(menu->transform()) ? menu->gameObject()
                                                                                : nullptr;
}

// A battle figure, a damage number, or an effect of a fight (a touch's coins, a hit's sparks): a
// particle effect belongs to the fight unless a popup or the menu shows it.
bool IsBattle(const engine::WalkItem& item) {
    // A figure or an effect in the popups' area is the popups' own (the character offer's hero,
    // the purchase result's confetti), no fight.
    if (InPopupArea(item.object)) {
        return false;
    }
    // Outside the popups' area a skeleton counts as a fight wherever it sits; only particle
    // effects are also tested against the menu.
    if (dynamic_cast<engine::SkeletonAnimation*>(item.drawable) != nullptr) {
        return true;
    }
    if (dynamic_cast<engine::ParticleSystem*>(item.drawable) != nullptr && PopupOf(item) == nullptr &&
        MenuOf(item.object) == nullptr) {
        return true;
    }
    // The parts component may sit on the item's own object or on any parent, so the whole way up
    // is searched.
    for (const engine::Transform* t = item.object->transform(); t != nullptr; t = t->Parent()) {
        for (const auto& component : t->gameObject()->Components()) {
            if (dynamic_cast<const battleview::DamageNumberParts*>(component.get()) != nullptr) {
                return true;
            }
        }
    }
    return false;
}

// 0xD7 and 0xF7 are the multiplication and division signs, which stand among the accented letters
// but do not form words. Spaces and punctuation give false as well, so a break next to them is
// accepted.
bool IsWordLetter(char32_t c) {
    // Letters and digits of scripts that part words with spaces: Latin (with its accents) and
    // Hangul. Kana and CJK ideographs may break anywhere.
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0xAC00 && c <= 0xD7A3);
}

// The text without its colour markup ("[RRGGBB]" and "[-]").
std::u32string Plain(const std::string& text) {
    const std::u32string all = engine::DecodeUtf8(text);
    std::u32string out;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i] == U'[') {
            const size_t close = all.find(U']', i);
            // The distance between the brackets is 2 for "[-]" and 7 for six colour digits. So
            // "[FF0000]Hi[-]" becomes "Hi", while "[OK]" with a distance of 3, or a bracket that
            // is never closed, stays in the text.
            if (close != std::u32string::npos && (close - i == 2 || close - i == 7)) {
                const std::u32string inner = all.substr(i + 1, close - i - 1);
                const bool colour = inner == U"-" || std::all_of(inner.begin(), inner.end(), [](char32_t c) {
                                        return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'F') ||
                                               (c >= U'a' && c <= U'f');
                                    });
                if (colour) {
                    // The loop's own step then moves past the closing bracket.
                    i = close;
                    continue;
                }
            }
        }
        out.push_back(all[i]);
    }
    return out;
}

}  // namespace

// Finds each line in the plain text, in order, and looks at where it starts. A line that follows
// the last one with nothing dropped between them, and with a letter on both sides, was cut inside
// a word. "Hello world" as "Hello wo" and "rld" has the second line at 8, right where the first
// ended, between "o" and "r": true. As "Hello" and "world" the first ends at 5 and the second
// starts at 6, past the space: false.
bool LookCheck::BreaksInsideAWord(const std::string& text, const std::vector<std::string>& lines) {
    const std::u32string plain = Plain(text);
    size_t at = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::u32string line = engine::DecodeUtf8(lines[i]);
        if (line.empty()) {
            continue;
        }
        const size_t found = plain.find(line, at);
        if (found == std::u32string::npos) {
            return false;  // the lines do not follow the text (a clamped or changed label)
        }
        // Testing found > 0 keeps plain[found - 1] inside the text when the lines before this one
        // were all empty.
        if (i > 0 && found == at && found > 0 && IsWordLetter(plain[found - 1]) &&
            IsWordLetter(plain[found])) {
            return true;
        }
        // Searching on from the end of this line lets a repeated word match its next place and not
        // the same one again.
        at = found + line.size();
    }
    return false;
}

std::vector<std::string> LookCheck::Check(engine::Renderer& renderer) {
    // Drawn first, so that sprites found missing while drawing are already noted when CheckSprites
    // asks for them.
    engine::UICamera::RenderAll(renderer);
    std::vector<std::string> problems;
    // Every entry has to be a static method with no arguments and the same result type, or the
    // list has no common type to loop over.
    for (auto piece :
         {&CheckLabels, &CheckEdges, &CheckCoveredButtons, &CheckPopupsOverBattles, &CheckSprites}) {
        std::vector<std::string> found = piece();
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}

// One label can give several messages, for width, letter size and a broken word. Shrinking and
// being too wide exclude each other, since a label that shrinks is measured by its smaller letters
// instead.
std::vector<std::string> LookCheck::CheckLabels() {
    std::vector<std::string> problems;
    for (const Drawn& drawn : Walk(false)) {
        auto* label = dynamic_cast<engine::Label*>(drawn.item.drawable);
        // The two alphas multiply, so a label at 0.2 under a tint of 0.2 comes to 0.04 and is
        // passed over as good as invisible.
        if (label == nullptr || label->Text().empty() || drawn.item.tint.a * label->GetColor().a < 0.05f ||
            IsBattle(drawn.item)) {
            continue;
        }
        const std::string where = PathOf(drawn.item.object) + " \"" + label->Text() + "\"";
        const engine::PointF printed = label->PrintedSize();
        const float w = static_cast<float>(label->Width());
        const float h = static_cast<float>(label->Height());
        // How far the text is shrunk to fit; 1 means not at all. A printed size of 200 by 30 in a
        // box of 100 by 30 gives the smaller of 0.5 and 1, so letters of size 24 count as 12. The
        // tests for a printed size above 0 guard the two divisions.
        float k = 1.0f;
        if (label->overflow == engine::Overflow::ShrinkContent &&
            (printed.x > w + 0.5f || printed.y > h + 0.5f) && printed.x > 0 && printed.y > 0) {
            k = std::min(w / printed.x, h / printed.y);
        } else if (label->overflow != engine::Overflow::ResizeFreely && printed.x > w + 1.0f) {
            problems.push_back(engine::Format("{0}: text {1} wide in a label {2} wide", where,
                                              static_cast<int>(printed.x), static_cast<int>(w)));
        }
        // The font size is in the label's own units; the shrink factor and the item's scale turn
        // it into screen pixels.
        const float letters = static_cast<float>(label->FontSize()) * k * Scale(drawn.item.localToScreen);
        if (letters < kSmallestTextPixels) {
            problems.push_back(engine::Format("{0}: letters {1:0.0} pixels high, too small to read", where,
                                              static_cast<double>(letters)));
        }
        if (BreaksInsideAWord(label->Text(), label->Lines())) {
            std::string shown;
            for (const std::string& line : label->Lines()) {
                shown += (shown.empty() ? "" : "/") + line;
            }
            problems.push_back(where + ": broken inside a word as \"" + shown + "\"");
        }
    }
    return problems;
}

// Goes through the labels first and the buttons second, as buttons are measured by their touch
// areas and need the other walk. Only the part left by the clip is tested, so what a list cuts off
// does not count as outside.
std::vector<std::string> LookCheck::CheckEdges() {
    std::vector<std::string> problems;
    const engine::RectF screen = ScreenRect();
    // An empty rectangle is never outside, which leaves out an item whose clip shows nothing of
    // it. The slack allows a small overhang on each side.
    auto outside = [&screen](const engine::RectF& r) {
        return r.w > 0 && r.h > 0 &&
               (r.x < screen.x - kEdgeSlack || r.y < screen.y - kEdgeSlack ||
                r.XMax() > screen.XMax() + kEdgeSlack || r.YMax() > screen.YMax() + kEdgeSlack);
    };
    for (const Drawn& drawn : Walk(false)) {
        auto* label = dynamic_cast<engine::Label*>(drawn.item.drawable);
        if (label == nullptr || label->Text().empty() || IsBattle(drawn.item)) {
            continue;
        }
        // The text as drawn: shrunk to fit and placed by its alignment inside the label.
        engine::RectF r = label->LocalRect();
        const engine::PointF printed = label->PrintedSize();
        // Text wider than its label is taken as filling the label's width; CheckLabels deals with
        // the overflow.
        const float tw = std::min(printed.x, r.w);
        const float px = label->PivotOffset().x;
        const engine::LabelAlignment align = label->alignment;
        // Automatic alignment follows the pivot: 0 puts the text at the left, 0.5 in the middle
        // and 1 at the right.
        const bool left = align == engine::LabelAlignment::Left ||
                          (align == engine::LabelAlignment::Automatic && px < 0.25f);
        const bool right = align == engine::LabelAlignment::Right ||
                           (align == engine::LabelAlignment::Automatic && px > 0.75f);
        // Needs the label's full width, so r.w may change only afterwards. Text 80 wide in a label
        // 200 wide starts at 0 from the left edge when left, 120 when right and 60 when centred.
        // The height stays that of the label.
        r.x = left ? r.x : right ? r.XMax() - tw : r.x + (r.w - tw) * 0.5f;
        r.w = tw;
        if (outside(Shown(drawn.item, r))) {
            problems.push_back(PathOf(drawn.item.object) + " \"" + label->Text() +
                               "\": drawn outside the screen");
        }
    }
    for (const Drawn& drawn : Walk(true)) {
        if (drawn.item.object->GetComponent<engine::Button>() == nullptr) {
            continue;
        }
        const engine::BoxCollider* box = drawn.item.collider;
        // From centre and size to a corner: a centre of 0, 0 and a size of 100 by 40 start at -50,
        // -20.
        const engine::RectF local{box->center.x - box->size.x * 0.5f, box->center.y - box->size.y * 0.5f,
                                  box->size.x, box->size.y};
        if (outside(Shown(drawn.item, local))) {
            problems.push_back(PathOf(drawn.item.object) + ": button drawn outside the screen");
        }
    }
    return problems;
}

// Casts a touch at the middle of every enabled button and reports the button if something else
// takes it. Full-size blockers, the tutorial and a popup above the button are meant to do so and
// are let through.
std::vector<std::string> LookCheck::CheckCoveredButtons() {
    std::vector<std::string> problems;
    const engine::RectF screen = ScreenRect();
    const std::vector<Drawn> areas = Walk(true);
    // Touch areas by object, to tell a blocker by its size.
    std::map<const engine::GameObject*, engine::RectF> sizes;
    for (const Drawn& drawn : areas) {
        const engine::BoxCollider* box = drawn.item.collider;
        sizes[drawn.item.object] =
            drawn.item.localToScreen.MapRect({box->center.x - box->size.x * 0.5f,
                                              box->center.y - box->size.y * 0.5f, box->size.x, box->size.y});
    }
    for (const Drawn& drawn : areas) {
        engine::GameObject* object = drawn.item.object;
        auto* button = object->GetComponent<engine::Button>();
        if (button == nullptr || !button->IsEnabled()) {
            continue;
        }
        const engine::RectF rect = sizes[object];
        const engine::PointF centre{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
        // A touch could not reach the button at this point anyway, so whatever lies there says
        // nothing about a cover.
        if (!screen.Contains(centre.x, centre.y) ||
            (drawn.item.clip &&
             !drawn.item.clip->Contains(static_cast<int>(centre.x), static_cast<int>(centre.y)))) {
            continue;  // off the screen or scrolled out of its list
        }
        engine::GameObject* hit = engine::UICamera::RaycastAll(centre);
        // An object below the button in the tree counts as the button itself, and with no hit at
        // all nothing covers it.
        if (hit == nullptr || hit == object || hit->transform()->IsChildOf(object->transform())) {
            continue;
        }
        // A hit that is not among the walked areas gets an empty rectangle and so is not taken for
        // a blocker by its size.
        const engine::RectF over = sizes.count(hit) > 0 ? sizes[hit] : engine::RectF{};
        const bool blocker = over.w * over.h >= kBlockerShare * screen.w * screen.h;
        const bool tutorial = hit->GetComponentInParent<screens::TutorialViewController>() != nullptr;
        // A popup covers what lies under it on purpose; inside one popup nothing may.
        const ui::PopupBase* popup = PopupOf(hit);
        // True when the hit is in a popup and the button is on a screen or in another popup. Two
        // areas of the same popup give false, so one lying over the other is reported.
        const bool modal = popup != nullptr && PopupOf(object) != popup;
        if (!blocker && !tutorial && !modal) {
            problems.push_back(PathOf(object) + ": button covered by " + PathOf(hit) +
                               ", which takes its touches");
        }
    }
    return problems;
}

// Compares each battle item with each item of a popup or the menu, by drawing order and by the
// screen area both still show after clipping.
std::vector<std::string> LookCheck::CheckPopupsOverBattles() {
    std::vector<std::string> problems;
    // What a fight must stay under: the popups and toasts, and the main menu's button row.
    std::vector<std::pair<const Drawn*, const engine::GameObject*>> covers;
    // The covers keep pointers into this list, so it must stay alive and unchanged until the end.
    const std::vector<Drawn> drawn = Walk(false);
    for (const Drawn& d : drawn) {
        if (const ui::PopupBase* popup = PopupOf(d.item)) {
            covers.emplace_back(&d, popup->gameObject());
        } else if (const engine::GameObject* menu = MenuOf(d.item.object)) {
            covers.emplace_back(&d, menu);
        }
    }
    // A popup consists of many drawn items; remembering the pair of battle object and owner gives
    // one message for the pair instead of one for each item.
    std::set<std::pair<const engine::GameObject*, const engine::GameObject*>> told;
    for (const Drawn& d : drawn) {
        if (!IsBattle(d.item)) {
            continue;
        }
        const std::optional<engine::RectF> bounds = d.item.drawable->LocalBounds();
        if (!bounds) {
            continue;
        }
        const engine::RectF battle = Shown(d.item, *bounds);
        for (const auto& [cover, owner] : covers) {
            const std::optional<engine::RectF> pb = cover->item.drawable->LocalBounds();
            // A cover with the larger order lies on top, as it should: order 40 over a figure at
            // 30 is fine, while order 12 under that figure is reported if the two overlap.
            if (cover->order > d.order || !pb || !Shown(cover->item, *pb).Overlaps(battle)) {
                continue;
            }
            if (told.insert({d.item.object, owner}).second) {
                problems.push_back(PathOf(d.item.object) + ": battle view drawn over " + PathOf(owner));
            }
        }
    }
    return problems;
}

std::vector<std::string> LookCheck::CheckSprites() {
    std::vector<std::string> problems;
    const std::vector<std::string> misses = engine::Atlases::Misses();
    for (const std::string& miss : misses) {
        problems.push_back("no sprite " + miss + ": a stand-in shows");
    }
    // Hidden ones too: a widget that shows later asks for its sprite as well (of the atlases
    // loaded by now; one not loaded yet is caught once drawn).
    std::set<std::string> told(misses.begin(), misses.end());
    // A list of transforms still to visit replaces recursion. It starts from every camera, active
    // or not, and takes in all children.
    std::vector<const engine::Transform*> open;
    for (engine::UICamera* camera : engine::UICamera::All()) {
        open.push_back(camera->transform());
    }
    while (!open.empty()) {
        const engine::Transform* t = open.back();
        open.pop_back();
        open.insert(open.end(), t->Children().begin(), t->Children().end());
        for (const engine::Sprite* sprite : t->gameObject()->GetComponents<engine::Sprite>()) {
            const std::string& name = sprite->SpriteName();
            const engine::Atlas& atlas = engine::Atlases::Get(sprite->AtlasName());
            // An empty atlas cannot tell whether the name is wrong, and a sprite with no name asks
            // for nothing.
            if (name.empty() || atlas.Empty() || atlas.HasSprite(name)) {
                continue;
            }
            // Compared with the entries from Misses(), so the key must keep their form for a
            // sprite already reported to be left out. A name missing in many places is reported
            // once, with the first object found.
            if (told.insert(sprite->AtlasName() + ": " + name).second) {
                problems.push_back("no sprite " + sprite->AtlasName() + ": " + name + ", asked by " +
                                   PathOf(t->gameObject()));
            }
        }
    }
    return problems;
}

}  // namespace devtools
