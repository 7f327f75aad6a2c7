// Class-wide properties of the player record: each reads or writes the single instance.
#include "engine/platform/preferences.h"
#include "game/core/common_status.h"

namespace game {

namespace {
// Bits of preferenceValues, whose initial value 3 has both set, so music and effects start
// switched on.
constexpr int32_t kMusicBit = 1;
constexpr int32_t kEffectsBit = 2;
constexpr char kMusicPreference[] = "BGM";

CommonStatus& Record() {
    return CommonStatus::Instance();
}

// Changes only the given bits: switching bit 1 off in the value 3 leaves 2, so the effects stay
// on.
void SetBits(framework::SecValueInt32& word, int32_t bits, bool on) {
    word.SetValue(on ? (word.Value() | bits) : (word.Value() & ~bits));
}
}  // namespace

bool CommonStatus::IsLoaded() {
    return s_isLoaded;
}
// Changes the flag alone; no data is loaded or cleared.
void CommonStatus::SetIsLoaded(bool loaded) {
    s_isLoaded = loaded;
}

int64_t CommonStatus::CurrGem() {
    return Record().Gem.Value();
}
int64_t CommonStatus::CurrGold() {
    return Record().Gold.Value();
}
int64_t CommonStatus::TotalPlayTimeInSecond() {
    return Record().TotalPlayTime.Value();
}

bool CommonStatus::BGM() {
    return (Record().preferenceValues.Value() & kMusicBit) != 0;
}

void CommonStatus::SetBGM(bool on) {
    // The record's bit is what BGM() reads; the preference is a second copy, so both must be
    // written together.
    SetBits(Record().preferenceValues, kMusicBit, on);
    // The title screen decides on its music before the save page is loaded.
    engine::Preferences::SetInt(kMusicPreference, on ? 1 : 0);
}

bool CommonStatus::SFX() {
    return (Record().preferenceValues.Value() & kEffectsBit) != 0;
}
// Kept in the record alone, with no preference copy as for the music.
void CommonStatus::SetSFX(bool on) {
    SetBits(Record().preferenceValues, kEffectsBit, on);
}

bool CommonStatus::IsPurchasedUser() {
    // Exactly 1 counts as purchased; another non-zero value would read as false.
    return Record().isPurchasedUser.Value() == 1;
}
void CommonStatus::SetIsPurchasedUser(bool purchased) {
    Record().isPurchasedUser.SetValue(purchased ? 1 : 0);
}

bool CommonStatus::GetState(int32_t bit) {
    // The bit number is taken modulo 32, so 32 addresses bit 0 again. Shifting an unsigned 1 keeps
    // bit 31 well defined, where shifting a signed 1 might not be.
    const auto mask = static_cast<int32_t>(uint32_t{1} << (static_cast<uint32_t>(bit) & 31u));
    return (Record().m_extraStates.Value() & mask) != 0;
}

void CommonStatus::SetState(int32_t bit, bool value) {
    // Must build the same mask as GetState, or a flag would be written to one bit and read from
    // another.
    const auto mask = static_cast<int32_t>(uint32_t{1} << (static_cast<uint32_t>(bit) & 31u));
    SetBits(Record().m_extraStates, mask, value);
}

// The enum's values are saved bit positions, so renumbering them would change the meaning of flags
// in existing saves.
bool CommonStatus::GetState(ExtraStatsTypes type) {
    return GetState(static_cast<int32_t>(type));
}
void CommonStatus::SetState(ExtraStatsTypes type, bool value) {
    SetState(static_cast<int32_t>(type), value);
}

bool CommonStatus::SecondaryAdsBannerBlocked() {
    return GetState(ExtraStatsTypes::SecondaryAdsBannerBlocked);
}
void CommonStatus::SetSecondaryAdsBannerBlocked(bool value) {
    SetState(ExtraStatsTypes::SecondaryAdsBannerBlocked, value);
}
bool CommonStatus::ReviewRequestFinished() {
    return GetState(ExtraStatsTypes::ReviewRequestFinished);
}
void CommonStatus::SetReviewRequestFinished(bool value) {
    SetState(ExtraStatsTypes::ReviewRequestFinished, value);
}
// The three skin notices sit at bits 10, 11 and 12 in the order C, B, A, so setting the one for A
// ors in 4096.
bool CommonStatus::HeroSkinNotiC() {
    return GetState(ExtraStatsTypes::HeroSkinNotiC);
}
void CommonStatus::SetHeroSkinNotiC(bool value) {
    SetState(ExtraStatsTypes::HeroSkinNotiC, value);
}
bool CommonStatus::HeroSkinNotiB() {
    return GetState(ExtraStatsTypes::HeroSkinNotiB);
}
void CommonStatus::SetHeroSkinNotiB(bool value) {
    SetState(ExtraStatsTypes::HeroSkinNotiB, value);
}
bool CommonStatus::HeroSkinNotiA() {
    return GetState(ExtraStatsTypes::HeroSkinNotiA);
}
void CommonStatus::SetHeroSkinNotiA(bool value) {
    SetState(ExtraStatsTypes::HeroSkinNotiA, value);
}

namespace {
// Step 0 maps to bit 1 and step 1 to bit 2. Any other step, negative ones included, shares bit 3.
ExtraStatsTypes ReviewBit(int32_t step) {
    if (step == 0) {
        return ExtraStatsTypes::ReviewRequested1;
    }
    return step == 1 ? ExtraStatsTypes::ReviewRequested2 : ExtraStatsTypes::ReviewRequested3;
}
}  // namespace

bool CommonStatus::ReviewRequestedStep(int32_t step) {
    return GetState(ReviewBit(step));
}
// Can only set a step's flag; clearing one takes SetState with the matching type.
void CommonStatus::SetReviewRequestedStep(int32_t step) {
    SetState(ReviewBit(step), true);
}

}  // namespace game
