/*
 * Builds the skeleton data of one figure template from the looks that share it. BuildFigure picks
 * a builder by the first look's kind; the builder lays out bones and slots, attaches one skin per
 * look where looks differ, adds the animations and moves the finished data out of its RigBuilder.
 * Bones, slots and animations belong to the whole template, and only the attachments vary by skin.
 * The names tie the steps together: attachments and keys refer to slots and bones by the strings
 * used when those were made. Figures face left, so negative x is forward.
 */
#include "data/art/generator/figures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/art/generator/rig_builder.h"

namespace artgen {

namespace {

using engine::Rgba;

Rgba Hsv(float hue, float saturation, float value, float alpha = 1.0f) {
    hue = std::fmod(std::fmod(hue, 1.0f) + 1.0f, 1.0f) * 6.0f;
    const int sector = static_cast<int>(hue);
    const float f = hue - static_cast<float>(sector);
    const float p = value * (1 - saturation), q = value * (1 - saturation * f),
                t = value * (1 - saturation * (1 - f));
    switch (sector % 6) {
        case 0:
            return {value, t, p, alpha};
        case 1:
            return {q, value, p, alpha};
        case 2:
            return {p, value, t, alpha};
        case 3:
            return {p, q, value, alpha};
        case 4:
            return {t, p, value, alpha};
        default:
            return {value, p, q, alpha};
    }
}

// Scales the colour and keeps the alpha. A factor above 1 brightens instead, which BuildDragon
// uses for the neck.
Rgba Darker(Rgba c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

const Rgba kSkinTone{0.96f, 0.80f, 0.66f, 1};
const Rgba kShadow{0, 0, 0, 0.35f};
const Rgba kGold{1.0f, 0.84f, 0.25f, 1};
const Rgba kSteel{0.82f, 0.85f, 0.9f, 1};

// Tier colours C, B, A, S, SS: grey, green, blue, purple, gold.
const std::array<Rgba, 5> kTierColors = {Rgba{0.62f, 0.58f, 0.52f, 1}, Rgba{0.32f, 0.72f, 0.34f, 1},
                                         Rgba{0.28f, 0.50f, 0.92f, 1}, Rgba{0.66f, 0.34f, 0.86f, 1},
                                         Rgba{0.96f, 0.74f, 0.18f, 1}};

// The strings are names of regions in the part atlas and go straight to Attach, so they must match
// the names there.
struct HeroStyle {
    const char* weapon;
    const char* headgear;
    bool ranged;
};

// One look per hero type: weapon, headgear, and whether it shoots.
const std::array<HeroStyle, 13> kHeroStyles = {{{"sword", "helmet", false},
                                                {"bow", "hat", true},
                                                {"staff", "hat", true},
                                                {"axe", "helmet", false},
                                                {"spear", "helmet", false},
                                                {"hammer", "box", false},
                                                {"dagger", "triangle", false},
                                                {"orb", "crown", true},
                                                {"sword", "helmet", false},
                                                {"bow", "triangle", true},
                                                {"spear", "hat", false},
                                                {"staff", "star", true},
                                                {"dagger", "horn", false}}};

// The shared biped: bones, slots and the default skin's shadow and pets.
void BuildBipedRig(RigBuilder& rig, bool armsForward) {
    // Offsets are relative to the parent, and each parent is made before its children. With the
    // arm hanging straight the hand is at 24 + 0 + 22 - 17 = 29 above the root.
    rig.Bone("root", "", 0, 0);
    rig.Bone("hip", "root", 0, 24);
    rig.Bone("torso", "hip", 0, 0);
    rig.Bone("head", "torso", 0, 27);
    // The last number is the bone's resting angle; zombies hold both arms out in front of them.
    rig.Bone("arm_back", "torso", 12, 22, armsForward ? -70.0f : 0.0f);
    rig.Bone("arm_front", "torso", -12, 22, armsForward ? -70.0f : 0.0f);
    rig.Bone("hand", "arm_front", 0, -17);
    rig.Bone("leg_back", "hip", 7, 2);
    rig.Bone("leg_front", "hip", -7, 2);
    rig.Bone("pet_bone", "root", -34, 10);
    rig.Bone("pet2_bone", "root", 30, 40);

    // The slots run from back to front: the far leg and arm and the cape come before the body, and
    // the weapon comes before the front arm, so the arm covers the grip. Moving a line changes
    // which part hides which.
    rig.Slot("shadow", "root", "shadow");
    rig.Slot("aura", "root", "aura");
    rig.Slot("pet2", "pet2_bone", "pet2");
    rig.Slot("leg_back", "leg_back", "leg_back");
    rig.Slot("arm_back", "arm_back", "arm_back");
    rig.Slot("shield", "arm_back", "shield");
    rig.Slot("cape", "torso", "cape");
    rig.Slot("body", "torso", "body");
    rig.Slot("leg_front", "leg_front", "leg_front");
    rig.Slot("head", "head", "head");
    rig.Slot("eye", "head", "eye");
    rig.Slot("hat", "head", "hat");
    rig.Slot("weapon", "hand", "weapon");
    rig.Slot("arm_front", "arm_front", "arm_front");
    rig.Slot("pet", "pet_bone", "pet");

    // These parts do not depend on the look, so they go into the "default" skin once and not into
    // every skin. BuildEnemies takes the pets out again.
    rig.Attach("default", "shadow", {"shadow", 0, 0, 64, 16}, kShadow);
    rig.Attach("default", "pet", {"blob", 0, 10, 22, 20}, Rgba{1.0f, 0.62f, 0.3f, 1});
    rig.Attach("default", "pet2", {"wing", 0, 0, 20, 18}, Rgba{0.55f, 0.85f, 1.0f, 1});
}

// What one skin of the biped looks like. A null hatRegion or weapon means the part is absent, and
// capeColor and auraColor count only when their flag is set. Body and limbs have no colour by
// default, so each builder must set them.
struct BipedLook {
    Rgba body;
    Rgba limbs;
    Rgba head = kSkinTone;
    Rgba hat;
    const char* hatRegion = nullptr;
    const char* bodyRegion = "tall_box";
    const char* headRegion = "circle";
    const char* weapon = nullptr;
    Rgba weaponColor = kSteel;
    bool shield = false;
    bool cape = false;
    Rgba capeColor;
    bool aura = false;
    Rgba auraColor;
    // Scales the attached pictures, not the bones, because the bones are shared by all skins of
    // the template.
    float size = 1.0f;
    float weaponSize = 1.0f;
};

// Adds one look's parts to its skin. Offsets and sizes are multiplied by the look's size while the
// joints stay put, so large and small skins play the same animations. A captain at 1.15 gets a
// body of 41.4 by 39.1.
void AttachBiped(RigBuilder& rig, const std::string& skin, const BipedLook& look) {
    const float s = look.size;
    rig.Attach(skin, "body", {look.bodyRegion, 0, 12 * s, 36 * s, 34 * s}, look.body);
    rig.Attach(skin, "head", {look.headRegion, 0, 14 * s, 38 * s, 36 * s}, look.head);
    rig.Attach(skin, "eye", {"eye", -9 * s, 15 * s, 8 * s, 8 * s}, Rgba{0.1f, 0.1f, 0.15f, 1});
    // The far leg and arm are darker than the near ones, which keeps them apart when they cross in
    // the walk.
    rig.Attach(skin, "leg_back", {"limb", 0, -10 * s, 14 * s, 26 * s}, Darker(look.limbs, 0.8f));
    rig.Attach(skin, "leg_front", {"limb", 0, -10 * s, 14 * s, 26 * s}, look.limbs);
    rig.Attach(skin, "arm_back", {"limb", 0, -8 * s, 12 * s, 24 * s}, Darker(look.limbs, 0.8f));
    rig.Attach(skin, "arm_front", {"limb", 0, -8 * s, 12 * s, 24 * s}, look.limbs);
    if (look.hatRegion != nullptr) {
        rig.Attach(skin, "hat", {look.hatRegion, 0, 32 * s, 36 * s, 26 * s}, look.hat);
    }
    if (look.weapon != nullptr) {
        // The weapon is drawn in a square that follows both the figure's size and its own: for a
        // captain 50 * 1.15 * 1.2 = 69.
        const float w = 50 * s * look.weaponSize;
        rig.Attach(skin, "weapon", {look.weapon, -4 * s, 14 * s, w, w, 20}, look.weaponColor);
    }
    if (look.shield) {
        rig.Attach(skin, "shield", {"shield", 4 * s, -12 * s, 30 * s, 32 * s}, Darker(look.body, 0.9f));
    }
    if (look.cape) {
        rig.Attach(skin, "cape", {"cape", 8 * s, 6 * s, 38 * s, 46 * s, -8}, look.capeColor);
    }
    if (look.aura) {
        rig.Attach(skin, "aura", {"ring", 0, 0, 90 * s, 26 * s}, look.auraColor);
    }
}

// The biped's animations. `attackName` is "attack1" for heroes and "attack" for enemies.
void AnimateBiped(RigBuilder& rig, const std::string& attackName, bool ranged, float attackLength,
                  const std::string& walkName, float walkLength, const std::string& deathName) {
    {
        // Every track ends on the value it starts with, so the animation can repeat without a
        // jump. The walk keeps the same rule.
        auto& idle = rig.Animation("idle", 1.0f);
        rig.Translate(idle, "torso", {{0, 0, 0}, {0.5f, 0, -1.5f}, {1.0f, 0, 0}});
        rig.Rotate(idle, "head", {{0, 0}, {0.5f, 3}, {1.0f, 0}});
        rig.Rotate(idle, "arm_front", {{0, 0}, {0.5f, 6}, {1.0f, 0}});
        rig.Rotate(idle, "arm_back", {{0, 0}, {0.5f, -5}, {1.0f, 0}});
        rig.Translate(idle, "pet_bone", {{0, 0, 0}, {0.5f, 0, 4}, {1.0f, 0, 0}});
        rig.Translate(idle, "pet2_bone", {{0, 0, 0}, {0.5f, 0, -3}, {1.0f, 0, 0}});
    }
    {
        const float t = walkLength;
        auto& walk = rig.Animation(walkName, t);
        // The legs are half a cycle apart, and each arm swings against the leg on its own side.
        // The first and last keys must stay equal when the angles are changed.
        rig.Rotate(walk, "leg_front", {{0, 28}, {t / 2, -28}, {t, 28}});
        rig.Rotate(walk, "leg_back", {{0, -28}, {t / 2, 28}, {t, -28}});
        rig.Rotate(walk, "arm_front", {{0, -22}, {t / 2, 22}, {t, -22}});
        rig.Rotate(walk, "arm_back", {{0, 22}, {t / 2, -22}, {t, 22}});
        // The hip rises twice per cycle, at a quarter and three quarters, when the legs pass each
        // other, and is lowest when they are furthest apart.
        rig.Translate(walk, "hip", {{0, 0, 0}, {t / 4, 0, 3}, {t / 2, 0, 0}, {3 * t / 4, 0, 3}, {t, 0, 0}});
        // Equal keys at both ends hold a lean of 4 degrees for the whole walk.
        rig.Rotate(walk, "torso", {{0, 4}, {t, 4}});
    }
    {
        // Key times are fractions of the length, so a longer attack slows the wind-up, blow and
        // event together.
        const float t = attackLength;
        auto& attack = rig.Animation(attackName, t);
        if (ranged) {
            rig.Rotate(attack, "arm_front", {{0, 0}, {0.35f * t, -85}, {0.6f * t, -70}, {t, 0}});
            rig.Rotate(attack, "torso", {{0, 0}, {0.35f * t, 6}, {0.6f * t, -4}, {t, 0}});
            // The shot falls between the raised arm at 0.35 and its lowering at 0.6; for a hero's
            // 0.8 seconds that is at 0.44.
            rig.Event(attack, 0.55f * t, "impact");
        } else {
            rig.Rotate(attack, "arm_front", {{0, 0}, {0.3f * t, 150}, {0.5f * t, -60}, {t, 0}});
            rig.Rotate(attack, "torso", {{0, 0}, {0.3f * t, -10}, {0.5f * t, 14}, {t, 0}});
            rig.Translate(attack, "hip", {{0, 0, 0}, {0.5f * t, -6, 0}, {t, 0, 0}});
            // The event shares its time with the keys where the arm comes down and the hip is
            // furthest forward, so the blow is reported as it is seen to land. Move them together.
            // A 1.2 second attack reports at 0.6.
            rig.Event(attack, 0.5f * t, "impact");
        }
    }
    {
        // Unlike the other animations this one does not return to its start: the figure ends lying
        // on its side, turned by 90 degrees about the root.
        auto& die = rig.Animation(deathName, 0.8f);
        rig.Rotate(die, "root", {{0, 0}, {0.5f, -80}, {0.8f, -90}});
        rig.Translate(die, "root", {{0, 0, 0}, {0.5f, 10, 6}, {0.8f, 16, 0}});
        rig.Rotate(die, "head", {{0, 0}, {0.8f, 20}});
    }
}

// Puts novices, captains and ordinary heroes of one template on a single biped, one skin for each
// look. The template's name is taken from the first look.
engine::SkeletonData BuildHeroes(const std::vector<Look>& looks) {
    RigBuilder rig(looks.front().templateName, kPartAtlas);
    BuildBipedRig(rig, false);
    bool ranged = false;
    for (const auto& look : looks) {
        BipedLook biped;
        if (look.kind == FigureKind::Novice) {
            biped.body = Rgba{0.72f, 0.66f, 0.56f, 1};
            biped.limbs = Rgba{0.55f, 0.48f, 0.40f, 1};
        } else if (look.kind == FigureKind::Captain) {
            // Spreads types 0 to 10 evenly round the colour wheel; type 11 would come back to the
            // hue of type 0.
            const float hue = static_cast<float>(look.type) / 11.0f;
            biped.body = Hsv(hue, 0.65f, 0.85f);
            biped.limbs = Hsv(hue, 0.45f, 0.45f);
            biped.hat = kGold;
            biped.hatRegion = "crown";
            biped.weapon = "sword";
            biped.weaponColor = kGold;
            biped.cape = true;
            biped.capeColor = Hsv(hue + 0.5f, 0.7f, 0.6f);
            biped.size = 1.15f;
            biped.weaponSize = 1.2f;
        } else {
            // Clamping keeps an unexpected type or tier inside the tables: type 20 gets the last
            // style, a dagger and a horn, and tier 7 gets gold.
            const auto& style = kHeroStyles[static_cast<size_t>(std::clamp(look.type, 0, 12))];
            const Rgba tierColor = kTierColors[static_cast<size_t>(std::clamp(look.tier, 0, 4))];
            // The attack animation belongs to the template, not to a skin, so a single ranged look
            // makes all looks in the list use the shooting motion.
            ranged = ranged || style.ranged;
            biped.body = tierColor;
            biped.limbs = Darker(tierColor, 0.55f);
            biped.hat = Hsv(static_cast<float>(look.type) / 13.0f, 0.75f, 0.95f);
            // The top tier wears a crown in place of its type's own headgear.
            biped.hatRegion = look.tier == 4 ? "crown" : style.headgear;
            biped.weapon = style.weapon;
            // Type 8 has the same sword and helmet as type 0, and the shield tells them apart.
            biped.shield = look.type == 8;
            // Runs from 0.9 at tier 0 to 1.14 at tier 4, just below a captain's 1.15.
            biped.size = 0.9f + 0.06f * static_cast<float>(look.tier);
            // Comes after the hat and tier colours are chosen, because the cape is a darker hat
            // colour and the aura is the tier colour made partly transparent.
            if (look.evolution >= 1) {
                biped.cape = true;
                biped.capeColor = Darker(biped.hat, 0.7f);
                biped.aura = true;
                biped.auraColor = Rgba{tierColor.r, tierColor.g, tierColor.b, 0.7f};
                biped.weaponColor = kGold;
                biped.weaponSize = 1.25f;
            }
        }
        AttachBiped(rig, look.skin, biped);
    }
    AnimateBiped(rig, "attack1", ranged, 0.8f, "walking", 0.6f, "die");
    // Data() gives access to the builder's own object, so without the move the whole skeleton
    // would be copied. The builder must not be used after this.
    return std::move(rig.Data());
}

// As with the heroes the strings are atlas region names, and null leaves out the weapon or hat.
// The hue is the starting point that BuildEnemies shifts for each skin.
struct MonsterStyle {
    const char* body;
    const char* head;
    const char* weapon;
    const char* hat;
    bool limbs;
    float hue;
};

const std::array<MonsterStyle, 8> kMonsterStyles = {{{"blob", "eye", nullptr, nullptr, false, 0.30f},
                                                     {"box", "circle", "dagger", "horn", true, 0.25f},
                                                     {"tall_box", "box", "axe", "horn", true, 0.05f},
                                                     {"tall_box", "circle", "sword", "helmet", true, 0.60f},
                                                     {"blob", "circle", nullptr, "wing", false, 0.75f},
                                                     {"box", "box", "hammer", nullptr, true, 0.10f},
                                                     {"triangle", "circle", "staff", "horn", true, 0.90f},
                                                     {"blob", "circle", nullptr, "hat", true, 0.45f}}};

// The 32-bit FNV-1a hash. Unlike std::hash its result is the same with every standard library, so
// a skin keeps its colour wherever the art is generated. Unsigned overflow wraps by definition,
// and reading the bytes as unsigned char avoids sign differences.
unsigned NameHash(const std::string& text) {
    unsigned hash = 2166136261u;
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 16777619u;
    }
    return hash;
}

// Builds zombies, bosses and every other kind that BuildFigure does not name. The first look
// decides between zombie, boss and ordinary for the whole list, so these kinds must not be mixed
// in one template.
engine::SkeletonData BuildEnemies(const std::vector<Look>& looks) {
    const Look& first = looks.front();
    const bool zombie = first.kind == FigureKind::Zombie;
    const bool boss = first.kind == FigureKind::Boss;
    RigBuilder rig(first.templateName, kPartAtlas);
    BuildBipedRig(rig, zombie);
    for (const auto& look : looks) {
        BipedLook biped;
        const unsigned variant = NameHash(look.skin);
        if (zombie) {
            const bool big = look.templateName == "BigZombie";
            // Types step through three nearby greens, with hues 0.28, 0.33 and 0.38.
            biped.body = Hsv(0.28f + 0.05f * static_cast<float>(look.type % 3), 0.35f, 0.5f);
            biped.limbs = Hsv(0.30f, 0.4f, 0.62f);
            biped.head = Hsv(0.27f, 0.45f, 0.7f);
            // Even types get no hat at all, since AttachBiped skips a null region; odd ones grow a
            // horn.
            biped.hatRegion = look.type % 2 == 0 ? nullptr : "horn";
            biped.hat = Rgba{0.5f, 0.45f, 0.4f, 1};
            biped.size = big ? 1.45f : 0.95f + 0.05f * static_cast<float>(look.type % 3);
        } else {
            // The absolute value and the remainder keep any ordinary type inside the table: 9 uses
            // style 1 and -3 uses style 3.
            const auto& style =
                kMonsterStyles[static_cast<size_t>(std::abs(look.type)) % kMonsterStyles.size()];
            // The "default" skin keeps the style's own hue, and the others are shifted by 0 to 6
            // steps of 0.07 taken from the name. A remainder of 3 moves 0.30 to 0.51. Two names
            // with the same remainder get the same shift.
            const float hue =
                style.hue + static_cast<float>(variant % 7) * 0.07f * (look.skin == "default" ? 0.0f : 1.0f);
            biped.body = Hsv(hue, 0.7f, 0.8f);
            // A monster without limbs still gets them attached, but fully transparent, so every
            // skin fills the same slots.
            biped.limbs = style.limbs ? Hsv(hue, 0.6f, 0.5f) : Rgba{0, 0, 0, 0};
            biped.head = Hsv(hue + 0.05f, 0.5f, 0.9f);
            biped.bodyRegion = style.body;
            biped.headRegion = style.head;
            biped.weapon = style.weapon;
            biped.hatRegion = style.hat;
            biped.hat = Hsv(hue + 0.5f, 0.6f, 0.9f);
            biped.size = 1.2f + 0.1f * static_cast<float>(look.type % 3);
            if (!style.limbs) {
                biped.size *= 1.3f;  // a body without limbs fills the figure's height
            }
            // Comes last because it replaces values set above: the size, including the factor for
            // limbless bodies, and the hat. Boss sizes run from 1.9 to 2.38.
            if (boss) {
                biped.size = 1.9f + 0.12f * static_cast<float>(look.type % 5);
                biped.hatRegion = "crown";
                biped.hat = kGold;
                biped.cape = true;
                biped.capeColor = Hsv(hue + 0.5f, 0.8f, 0.45f);
                biped.aura = true;
                biped.auraColor = Rgba{0.9f, 0.2f, 0.2f, 0.6f};
            }
        }
        AttachBiped(rig, look.skin, biped);
    }
    // Enemies carry no pets.
    for (auto& skin : rig.Data().skins) {
        // BuildBipedRig put the pets into the "default" skin. Only the pictures are removed; the
        // slots and the pet bones stay, because the idle animation has keys for those bones.
        skin.attachments.erase(rig.Data().FindSlot("pet"));
        skin.attachments.erase(rig.Data().FindSlot("pet2"));
    }
    if (zombie) {
        // Zombies use other names than the rest: "running" for the quick walk and "dead" for the
        // death. Whatever plays these animations has to ask for the name that fits the kind.
        AnimateBiped(rig, "attack", false, 1.0f, "running", 0.45f, "dead");
        auto& walking = rig.Animation("walking", 0.9f);  // the big zombie lumbers
        rig.Rotate(walking, "leg_front", {{0, 18}, {0.45f, -18}, {0.9f, 18}});
        rig.Rotate(walking, "leg_back", {{0, -18}, {0.45f, 18}, {0.9f, -18}});
        rig.Rotate(walking, "torso", {{0, -6}, {0.45f, 6}, {0.9f, -6}});
    } else {
        // The longer boss attack moves its impact from 0.5 to 0.6 seconds, giving a slower blow.
        AnimateBiped(rig, "attack", false, boss ? 1.2f : 1.0f, "walking", 0.7f, "die");
    }
    return std::move(rig.Data());
}

// The dragon has a skeleton and animations of its own and shares nothing with the biped but the
// builder and the atlas.
engine::SkeletonData BuildDragon(const std::vector<Look>& looks) {
    RigBuilder rig(looks.front().templateName, kPartAtlas);
    rig.Bone("root", "", 0, 0);
    rig.Bone("body", "root", 0, 70);
    // The neck is turned by 20 degrees and the head by -20, so the head rests level while still
    // following the neck when it moves.
    rig.Bone("neck", "body", -46, 26, 20);
    rig.Bone("head", "neck", -30, 6, -20);
    rig.Bone("wing_back", "body", 14, 36);
    rig.Bone("wing_front", "body", 4, 30);
    rig.Bone("tail", "body", 52, -6);
    rig.Bone("leg_back", "body", 26, -30);
    rig.Bone("leg_front", "body", -22, -30);
    // From back to front again: the far wing, tail and far leg lie behind the body, and the near
    // wing covers everything else.
    rig.Slot("shadow", "root", "shadow");
    rig.Slot("wing_back", "wing_back", "wing_back");
    rig.Slot("tail", "tail", "tail");
    rig.Slot("leg_back", "leg_back", "leg_back");
    rig.Slot("body", "body", "body");
    rig.Slot("leg_front", "leg_front", "leg_front");
    rig.Slot("neck", "neck", "neck");
    rig.Slot("head", "head", "head");
    rig.Slot("horn", "head", "horn");
    rig.Slot("eye", "head", "eye");
    rig.Slot("wing_front", "wing_front", "wing_front");
    rig.Attach("default", "shadow", {"shadow", 0, 0, 190, 34}, kShadow);
    // Red, purple, green, black.
    const std::array<Rgba, 4> colors = {Rgba{0.85f, 0.2f, 0.15f, 1}, Rgba{0.6f, 0.25f, 0.8f, 1},
                                        Rgba{0.25f, 0.7f, 0.3f, 1}, Rgba{0.22f, 0.22f, 0.28f, 1}};
    for (const auto& look : looks) {
        // Types past the table start over, so type 5 is purple like type 1.
        const Rgba color = colors[static_cast<size_t>(std::abs(look.type)) % colors.size()];
        const Rgba belly = Darker(color, 1.25f);
        // Odd types are a tenth larger: the body grows from 120 by 84 to 132 by 92.4. The bones
        // stay where they are.
        const float s = 1.0f + 0.1f * static_cast<float>(look.type % 2);
        rig.Attach(look.skin, "body", {"blob", 0, 0, 120 * s, 84 * s}, color);
        rig.Attach(look.skin, "neck", {"limb", -14, 0, 26 * s, 50 * s, 90}, belly);
        rig.Attach(look.skin, "head", {"box", -12, 2, 46 * s, 34 * s}, color);
        rig.Attach(look.skin, "horn", {"horn", 0, 24 * s, 22 * s, 26 * s, 20}, Rgba{0.95f, 0.9f, 0.75f, 1});
        rig.Attach(look.skin, "eye", {"eye", -20 * s, 8 * s, 8, 8}, Rgba{1.0f, 0.9f, 0.2f, 1});
        rig.Attach(look.skin, "tail", {"tail", 40 * s, 6, 100 * s, 44 * s, 10}, Darker(color, 0.85f));
        rig.Attach(look.skin, "wing_back", {"wing", 20, 40 * s, 110 * s, 90 * s, -10}, Darker(color, 0.6f));
        rig.Attach(look.skin, "wing_front", {"wing", 10, 44 * s, 120 * s, 96 * s, 8}, Darker(color, 0.8f));
        rig.Attach(look.skin, "leg_back", {"limb", 0, -18, 22 * s, 46 * s}, Darker(color, 0.7f));
        rig.Attach(look.skin, "leg_front", {"limb", 0, -18, 22 * s, 46 * s}, Darker(color, 0.9f));
    }
    {
        auto& idle = rig.Animation("idle", 1.6f);
        rig.Rotate(idle, "wing_front", {{0, 0}, {0.8f, 14}, {1.6f, 0}});
        rig.Rotate(idle, "wing_back", {{0, 0}, {0.8f, 10}, {1.6f, 0}});
        rig.Translate(idle, "body", {{0, 0, 0}, {0.8f, 0, 4}, {1.6f, 0, 0}});
        rig.Rotate(idle, "tail", {{0, 0}, {0.8f, -8}, {1.6f, 0}});
        rig.Rotate(idle, "neck", {{0, 0}, {0.8f, 4}, {1.6f, 0}});
    }
    {
        auto& attack = rig.Animation("attack", 1.4f);
        // The neck draws back until 0.4, strikes forward at 0.7 and stays nearly there until 1.0
        // before it returns.
        rig.Rotate(attack, "neck", {{0, 0}, {0.4f, 25}, {0.7f, -25}, {1.0f, -20}, {1.4f, 0}});
        rig.Rotate(attack, "head", {{0, 0}, {0.4f, 10}, {0.7f, -15}, {1.4f, 0}});
        rig.Rotate(attack, "wing_front", {{0, 0}, {0.4f, 30}, {0.7f, -10}, {1.4f, 0}});
        // The head stays enlarged from 0.7 to 1.0, which spans both impact events.
        rig.Scale(attack, "head", {{0, 1, 1}, {0.7f, 1.15f, 1.15f}, {1.0f, 1.15f, 1.15f}, {1.4f, 1, 1}});
        // One attack raises two impacts, 0.25 seconds apart, so a listener that deals damage on
        // each event acts twice. Both must stay within the time the neck is held forward.
        rig.Event(attack, 0.7f, "impact");
        rig.Event(attack, 0.95f, "impact");
    }
    {
        auto& walking = rig.Animation("walking", 1.0f);
        rig.Rotate(walking, "leg_front", {{0, 20}, {0.5f, -20}, {1.0f, 20}});
        rig.Rotate(walking, "leg_back", {{0, -20}, {0.5f, 20}, {1.0f, -20}});
        rig.Rotate(walking, "wing_front", {{0, 0}, {0.5f, 20}, {1.0f, 0}});
    }
    {
        // Each track ends away from its start, so the last pose is the fallen dragon: neck and
        // wing lowered and the body 30 units down.
        auto& die = rig.Animation("die", 1.2f);
        rig.Rotate(die, "neck", {{0, 0}, {1.2f, -50}});
        rig.Translate(die, "body", {{0, 0, 0}, {1.2f, 0, -30}});
        rig.Rotate(die, "wing_front", {{0, 0}, {1.2f, -40}});
    }
    return std::move(rig.Data());
}

// The parts go into the "default" skin only, so the looks supply nothing but the template name of
// the first one.
engine::SkeletonData BuildMagicCircle(const std::vector<Look>& looks) {
    RigBuilder rig(looks.front().templateName, kPartAtlas);
    rig.Bone("root", "", 0, 0);
    rig.Bone("ring", "root", 0, 0);
    rig.Bone("star", "root", 0, 0);
    rig.Slot("ring", "ring", "ring");
    rig.Slot("star", "star", "star");
    // Much wider than high, so that the round ring looks as if it lies flat on the ground.
    rig.Attach("default", "ring", {"ring", 0, 0, 96, 30}, Rgba{0.45f, 0.85f, 1.0f, 0.8f});
    rig.Attach("default", "star", {"star", 0, 0, 60, 18}, Rgba{0.7f, 0.95f, 1.0f, 0.5f});
    auto& idle = rig.Animation("idle", 2.0f);
    rig.Scale(idle, "ring", {{0, 1, 1}, {1.0f, 1.12f, 1.12f}, {2.0f, 1, 1}});
    // The star narrows to 0.8 while the ring widens to 1.12, so the two pulse against each other,
    // and both are back at 1 when the loop restarts.
    rig.Scale(idle, "star", {{0, 1, 1}, {1.0f, 0.8f, 1.1f}, {2.0f, 1, 1}});
    return std::move(rig.Data());
}

}  // namespace

// The list must not be empty, since the first look is read without a check. Its kind selects the
// builder for all of them, so the caller has to group looks by template first.
engine::SkeletonData BuildFigure(const std::vector<Look>& looks) {
    switch (looks.front().kind) {
        case FigureKind::Hero:
        case FigureKind::Captain:
        case FigureKind::Novice:
            return BuildHeroes(looks);
        case FigureKind::MagicCircle:
            return BuildMagicCircle(looks);
        case FigureKind::Dragon:
            return BuildDragon(looks);
        default:
            return BuildEnemies(looks);
    }
}

}  // namespace artgen
