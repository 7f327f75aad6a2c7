/*
 * Supplies the look that damage numbers have in common. BuildDamageNumber makes the parts once for
 * a template and returns references to them, so that the effect classes need not search by name.
 * SetDamageColors and AmountText are then applied at each showing, since colours and text depend
 * on the hit.
 */
#include "battleview/effects/damage_number_look.h"

#include "battleview/effects/effect_templates.h"
#include "engine/ui/sprite.h"

namespace battleview {

DamageNumberParts BuildDamageNumber(engine::GameObject& root) {
    DamageNumberParts parts;
    auto* label = engine::GameObject::Create("Damage", &root)->AddComponent<engine::Label>();
    label->SetDimensions(200, 40);
    label->SetFontSize(36);
    label->SetDepth(2);
    label->SetEffect(engine::LabelEffect::Outline, engine::Color::White(), 2);
    label->SetGradient(true, engine::Color(0, 0, 1), engine::Color(0, 0.6196f, 1));
    parts.Damage = label;
    engine::GameObject* critical = engine::GameObject::Create("Critical", &root);
    critical->transform()->SetLocalPosition({0.0f, 4.0f, 0.0f});
    auto* mark = critical->AddComponent<engine::Sprite>();
    mark->SetSprite(kEffectsAtlas, "fx_burst");
    mark->SetDimensions(72, 72);
    mark->SetDepth(1);
    mark->SetColor(engine::Color(1.0f, 0.85f, 0.3f, 0.9f));
    // Off by default; whoever shows the number switches the mark on for a critical hit.
    critical->SetActive(false);
    parts.Critical = critical;
    auto* position = root.AddComponent<engine::TweenPosition>();
    position->SetEnabled(false);
    parts.Position = position;
    auto* alpha = root.AddComponent<engine::TweenAlpha>();
    alpha->SetEnabled(false);
    parts.Alpha = alpha;
    root.SetActive(false);
    return parts;
}

void SetDamageColors(engine::Label& label, game::PetAttackType pet, bool red) {
    const engine::Color white = engine::Color::White();
    // The pet's kind is tested first, so red has no effect on a pet strike.
    if (pet != game::PetAttackType::None) {
        // The gradient stays on the label between uses, so this start value may stem from an
        // earlier hit.
        engine::Color top = label.Gradient().top;
        if (pet == game::PetAttackType::DoubleAttack) {
            top = engine::Color(0.0f, 1.0f, 0.332f);
        } else if (pet == game::PetAttackType::TripleAttack) {
            top = engine::Color(1.0f, 0.0f, 0.925f);
        }
        label.SetGradient(true, top, white);
        label.SetEffectColor(engine::Color::Black());
    } else if (red) {
        label.SetGradient(true, engine::Color(1.0f, 0.0f, 0.0f), engine::Color(1.0f, 0.63137f, 0.0f));
        label.SetEffectColor(white);
    } else {
        label.SetGradient(true, engine::Color(0.0f, 0.0f, 1.0f), engine::Color(0.0f, 0.6196f, 1.0f));
        label.SetEffectColor(white);
    }
}

std::string_view AmountText(int64_t amount, bool grouped, char (&buffer)[32], char prefix) {
    // Written from the end: digits, a comma before every further group of three, the sign.
    char* end = buffer + sizeof(buffer);
    // The longest result fits: 19 digits, 6 commas, a sign and a prefix make 27 of the 32
    // characters.
    char* at = end;
    // Negating in unsigned arithmetic also works for the smallest int64_t, whose positive
    // counterpart does not fit the signed type.
    uint64_t rest = amount < 0 ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
    int digits = 0;
    // The body runs at least once, so that 0 gives "0" and not an empty text.
    do {
        // For 1234567 the comma is written before the digits 4 and 1, counted from the right as
        // the fourth and seventh: "1,234,567". The test on digits > 0 prevents a comma at the very
        // end.
        if (grouped && digits > 0 && digits % 3 == 0) {
            *--at = ',';
        }
        *--at = static_cast<char>('0' + rest % 10);
        rest /= 10;
        ++digits;
    } while (rest != 0);
    if (amount < 0) {
        *--at = '-';
    }
    if (prefix != 0) {
        *--at = prefix;
    }
    // The view points into the caller's buffer, usually not at its start, and has no terminating
    // zero; it is valid only as long as the buffer is.
    return {at, static_cast<size_t>(end - at)};
}

}  // namespace battleview
