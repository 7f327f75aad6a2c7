#pragma once

#include <cstdint>

namespace game {

// The packed key of a skill and of its books: hero type, hero tier, skill type and skill tier in
// bytes 0 to 3 (the captain's skills carry hero type and tier 100).
class SkillBookIndex {
public:
    explicit SkillBookIndex(int32_t index = 0) : Index(index) {}
    SkillBookIndex(int32_t heroType, int32_t heroTier, int32_t skillType, int32_t skillTier) : Index(0) {
        SetHeroType(heroType);
        SetHeroTier(heroTier);
        SetSkillType(skillType);
        SetSkillTier(skillTier);
    }

    int32_t HeroType() const { return Byte(0); }
    int32_t HeroTier() const { return Byte(1); }
    int32_t SkillType() const { return Byte(2); }
    int32_t SkillTier() const { return Byte(3); }
    // Each keeps the low byte of the value.
    void SetHeroType(int32_t value) { SetByte(0, value); }
    void SetHeroTier(int32_t value) { SetByte(1, value); }
    void SetSkillType(int32_t value) { SetByte(2, value); }
    void SetSkillTier(int32_t value) { SetByte(3, value); }

    bool operator==(const SkillBookIndex& other) const { return Index == other.Index; }

    int32_t Index;

private:
    int32_t Byte(int32_t n) const {
        return static_cast<int32_t>(static_cast<uint32_t>(Index) >> (8 * n) & 0xFF);
    }
    void SetByte(int32_t n, int32_t value) {
        const uint32_t shift = static_cast<uint32_t>(8 * n);
        const uint32_t cleared = static_cast<uint32_t>(Index) & ~(0xFFu << shift);
        Index = static_cast<int32_t>(cleared | (static_cast<uint32_t>(value) & 0xFFu) << shift);
    }
};

}  // namespace game
