/*
 * Keeps the queue of unclaimed boss rewards as one text in the preferences. Every call loads and
 * parses the whole text, and a change writes the whole list back, so no copy is held in memory
 * between calls. Offer appends at the back, while Pending and Choose both work on the front, which
 * keeps the index the player picked valid for Choose.
 */
#include "game/battle/dungeon/dungeon_boss_reward_offer.h"

#include <charconv>
#include <string_view>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "game/balance/common_header.h"

namespace game {
namespace {

using Offers = std::vector<std::vector<DungeonBossReward>>;

// The whole text must be the number: "12x" stops before the end and fails, as do an empty text and
// a value too large for int32_t.
bool ParseInt(std::string_view text, int32_t& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
}

// "type:grade" of a type and grade the reward tables know.
std::optional<DungeonBossReward> ParseReward(std::string_view text) {
    const size_t colon = text.find(':');
    int32_t type = 0;
    int32_t grade = 0;
    if (colon == std::string_view::npos || !ParseInt(text.substr(0, colon), type) ||
        !ParseInt(text.substr(colon + 1), grade)) {
        return std::nullopt;
    }
    // The range is checked before the cast, with RedStone as the highest kind accepted.
    if (type < 0 || type > static_cast<int32_t>(DungeonBossRewardType::RedStone)) {
        return std::nullopt;
    }
    const auto kind = static_cast<DungeonBossRewardType>(type);
    // Grades count from 0, so a kind with 5 grades accepts 0 to 4.
    if (grade < 0 || grade >= CommonHeader::DungeonBoss().NumberOfGrade(kind)) {
        return std::nullopt;
    }
    return DungeonBossReward{kind, grade};
}

// The parts are views into text, which must outlive them. Empty parts are kept: "a;" gives "a" and
// an empty part, because a start equal to the size still passes the loop test.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find(separator, start);
        const size_t stop = end == std::string_view::npos ? text.size() : end;
        parts.push_back(text.substr(start, stop - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return parts;
}

}  // namespace

// Two offers come out as "0:2,1:0;0:1", for example; the numbers are the enum values, so
// renumbering the kinds would change the meaning of saved offers.
std::string DungeonBossRewardOffer::ToText(const Offers& offers) {
    std::string text;
    for (const std::vector<DungeonBossReward>& offer : offers) {
        if (!text.empty()) {
            text += ';';
        }
        for (size_t i = 0; i < offer.size(); ++i) {
            if (i > 0) {
                text += ',';
            }
            text +=
                std::to_string(static_cast<int32_t>(offer[i].Type)) + ":" + std::to_string(offer[i].Grade);
        }
    }
    return text;
}

Offers DungeonBossRewardOffer::FromText(const std::string& text) {
    Offers offers;
    // Without this return Split would give one empty part, which would be logged as an unreadable
    // offer.
    if (text.empty()) {
        return offers;
    }
    for (std::string_view part : Split(text, ';')) {
        std::vector<DungeonBossReward> offer;
        bool readable = !part.empty();
        for (std::string_view entry : Split(part, ',')) {
            const std::optional<DungeonBossReward> reward = ParseReward(entry);
            if (!reward) {
                // One bad entry rejects the offer as a whole; the offers before and after it are
                // still read.
                readable = false;
                break;
            }
            offer.push_back(*reward);
        }
        if (readable) {
            offers.push_back(std::move(offer));
        } else {
            // The entry leaves only the returned list here; the saved text keeps it until the next
            // Store.
            engine::Log::Error("A waiting boss reward could not be read and is dropped: \"{}\"", part);
        }
    }
    return offers;
}

Offers DungeonBossRewardOffer::Load() {
    return FromText(engine::Preferences::GetString(PreferenceKey, ""));
}

// An empty list removes the key instead of saving an empty text. A failed save is logged and not
// reported to the caller.
void DungeonBossRewardOffer::Store(const Offers& offers) {
    if (offers.empty()) {
        engine::Preferences::DeleteKey(PreferenceKey);
    } else {
        engine::Preferences::SetString(PreferenceKey, ToText(offers));
    }
    if (!engine::Preferences::Save()) {
        engine::Log::Error("The waiting boss rewards could not be written to the preferences");
    }
}

void DungeonBossRewardOffer::Offer(const std::vector<DungeonBossReward>& rewards) {
    if (rewards.empty()) {
        return;
    }
    Offers offers = Load();
    offers.push_back(rewards);
    Store(offers);
}

std::vector<DungeonBossReward> DungeonBossRewardOffer::Pending() {
    Offers offers = Load();
    return offers.empty() ? std::vector<DungeonBossReward>{} : offers.front();
}

int32_t DungeonBossRewardOffer::WaitingOffers() {
    return static_cast<int32_t>(Load().size());
}

// Both the empty queue and the index are checked before anything changes, so a refused call leaves
// the saved text as it was.
std::optional<ZrResource> DungeonBossRewardOffer::Choose(int32_t index) {
    Offers offers = Load();
    if (offers.empty() || index < 0 || index >= static_cast<int32_t>(offers.front().size())) {
        return std::nullopt;
    }
    // Taken by value before the erase; afterwards front() would be the next offer, or nothing at
    // all.
    const std::optional<ZrResource> reward = offers.front()[static_cast<size_t>(index)].GetReward();
    // The offer ends before the payment, so nothing can pay it a second time.
    offers.erase(offers.begin());
    Store(offers);
    if (!reward) {
        return std::nullopt;
    }
    ZrResource paid = reward->Clone();
    paid.Earn();
    return paid;
}

}  // namespace game
