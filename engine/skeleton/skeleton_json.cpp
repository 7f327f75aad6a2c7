/*
 * Converts skeleton data to and from JSON text. In the file, bones, slots and events are referred
 * to by name; in memory they are indices into the data's vectors, so reading looks names up and
 * writing turns indices back into names. The readers run in order of dependency, each filling the
 * same data, and signal a bad file by throwing; ReadSkeletonData catches this and returns a
 * message without data. Missing numbers take neutral defaults, while duplicate names and unknown
 * references are refused.
 */
#include "engine/skeleton/skeleton_json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Thrown for a breach of this format's own rules. A separate type lets ReadSkeletonData pass its
// message on unchanged, while the JSON library's errors get a prefix.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Each pair of hex digits becomes a channel from 0 to 1: "ff8000ff" gives 1, 128/255 (about
// 0.502), 0 and 1. The length is checked as well because sscanf would ignore anything after the
// eighth digit. A value that is not a string throws the JSON library's exception.
Rgba ParseColor(const Json& value, std::string_view where) {
    const std::string text = value.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 0;
    if (text.size() != 8 || std::sscanf(text.c_str(), "%2x%2x%2x%2x", &r, &g, &b, &a) != 4) {
        throw FormatError(fmt::format("{}: colour \"{}\" is not rrggbbaa", where, text));
    }
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

// The inverse of ParseColor. Adding 0.5 rounds to the nearest step instead of cutting off, so a
// channel read from "80" is written as "80" again. Clamping keeps a channel above 1 from needing a
// third digit; other values lose whatever is finer than 1/255.
std::string ColorText(const Rgba& color) {
    const auto byte = [](float v) {
        return static_cast<unsigned>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a));
}

// The fallback stands in for a missing key only; a string or null under the key throws the JSON
// library's exception.
float Number(const Json& object, const char* key, float fallback) {
    const auto it = object.find(key);
    return it == object.end() ? fallback : it->get<float>();
}

// Refuses a missing, non-string or empty name, so the parts that are looked up by name later
// always have one.
std::string Name(const Json& object, std::string_view where) {
    const auto it = object.find("name");
    if (it == object.end() || !it->is_string() || it->get<std::string>().empty()) {
        throw FormatError(fmt::format("{}: missing \"name\"", where));
    }
    return it->get<std::string>();
}

// A missing list reads as an empty one, so optional sections need no test at the call. The
// reference leads into the given object or to the static empty array, which is why that array must
// outlive the call.
const Json& List(const Json& object, const char* key) {
    static const Json empty = Json::array();
    const auto it = object.find(key);
    if (it == object.end()) {
        return empty;
    }
    if (!it->is_array()) {
        throw FormatError(fmt::format("\"{}\" must be a list", key));
    }
    return *it;
}

// A stable sort: keys with equal times keep their order in the file.
template <typename Key>
void SortKeys(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// A parent is looked up among the bones already read, so its index is smaller than the child's and
// neither a cycle nor a bone that is its own parent can arise. World transforms can therefore be
// worked out in one pass from front to back.
void ReadBones(const Json& root, SkeletonData& data) {
    for (const auto& item : List(root, "bones")) {
        BoneData bone;
        bone.name = Name(item, "bone");
        // Lookups by name give the first match, so a second bone of the same name could never be
        // referred to.
        if (data.FindBone(bone.name) >= 0) {
            throw FormatError(fmt::format("bone \"{}\" appears twice", bone.name));
        }
        // Without this key the bone keeps parent -1 and is a root. With "root" stored at index 0,
        // a bone naming it as parent gets 0.
        if (const auto parent = item.find("parent"); parent != item.end()) {
            bone.parent = data.FindBone(parent->get<std::string>());
            if (bone.parent < 0) {
                throw FormatError(fmt::format("bone \"{}\": parent \"{}\" must come before it", bone.name,
                                              parent->get<std::string>()));
            }
        }
        bone.x = Number(item, "x", 0.0f);
        bone.y = Number(item, "y", 0.0f);
        bone.rotation = Number(item, "rotation", 0.0f);
        bone.scaleX = Number(item, "scaleX", 1.0f);
        bone.scaleY = Number(item, "scaleY", 1.0f);
        data.bones.push_back(std::move(bone));
    }
    // Slots need a bone to hang on, and a missing list arrives here as an empty one.
    if (data.bones.empty()) {
        throw FormatError("a skeleton needs at least one bone");
    }
}

// Needs the bones read first. The order of the list is kept, since it is the draw order.
void ReadSlots(const Json& root, SkeletonData& data) {
    for (const auto& item : List(root, "slots")) {
        SlotData slot;
        slot.name = Name(item, "slot");
        if (data.FindSlot(slot.name) >= 0) {
            throw FormatError(fmt::format("slot \"{}\" appears twice", slot.name));
        }
        const std::string bone = item.value("bone", std::string());
        slot.bone = data.FindBone(bone);
        if (slot.bone < 0) {
            throw FormatError(fmt::format("slot \"{}\": unknown bone \"{}\"", slot.name, bone));
        }
        if (const auto color = item.find("color"); color != item.end()) {
            slot.color = ParseColor(*color, "slot " + slot.name);
        }
        // Null and a missing key both mean that the setup pose shows nothing in this slot. The
        // name is not checked against the skins, which are read later.
        if (const auto attachment = item.find("attachment");
            attachment != item.end() && !attachment->is_null()) {
            slot.attachment = attachment->get<std::string>();
        }
        data.slots.push_back(std::move(slot));
    }
}

// Needs the slots read first, because attachments are filed under their slot's index.
void ReadSkins(const Json& root, SkeletonData& data) {
    for (const auto& item : List(root, "skins")) {
        Skin skin;
        skin.name = Name(item, "skin");
        if (data.FindSkin(skin.name) != nullptr) {
            throw FormatError(fmt::format("skin \"{}\" appears twice", skin.name));
        }
        for (const auto& entry : List(item, "attachments")) {
            const std::string where = "skin " + skin.name;
            RegionAttachment attachment;
            attachment.name = Name(entry, where);
            const std::string slotName = entry.value("slot", std::string());
            const int slot = data.FindSlot(slotName);
            if (slot < 0) {
                throw FormatError(fmt::format("{}: attachment \"{}\" in unknown slot \"{}\"", where,
                                              attachment.name, slotName));
            }
            // The attachment's name doubles as the picture's name in the atlas unless a region is
            // given.
            attachment.region = entry.value("region", attachment.name);
            attachment.x = Number(entry, "x", 0.0f);
            attachment.y = Number(entry, "y", 0.0f);
            attachment.rotation = Number(entry, "rotation", 0.0f);
            attachment.scaleX = Number(entry, "scaleX", 1.0f);
            attachment.scaleY = Number(entry, "scaleY", 1.0f);
            attachment.width = Number(entry, "width", 1.0f);
            attachment.height = Number(entry, "height", 1.0f);
            if (const auto color = entry.find("color"); color != entry.end()) {
                attachment.color = ParseColor(*color, where);
            }
            // The move is only a cast until the assignment runs, so the name is still whole when
            // it serves as the key. Within a skin, a later attachment with the same slot and name
            // replaces the earlier one; the same name in another slot is a separate entry.
            skin.attachments[slot][attachment.name] = std::move(attachment);
        }
        data.skins.push_back(std::move(skin));
    }
}

// Declares the events that animations may fire; it has to run before ReadAnimations, which refuses
// undeclared ones. The three values are optional.
void ReadEvents(const Json& root, SkeletonData& data) {
    for (const auto& item : List(root, "events")) {
        EventData event;
        event.name = Name(item, "event");
        if (data.FindEvent(event.name) >= 0) {
            throw FormatError(fmt::format("event \"{}\" appears twice", event.name));
        }
        event.intValue = item.value("int", 0);
        event.floatValue = item.value("float", 0.0f);
        event.stringValue = item.value("string", std::string());
        data.events.push_back(std::move(event));
    }
}

// Resolves each timeline's bone to an index and gathers its keys. Two entries for the same bone
// stay two timelines and are not merged.
void ReadAnimationBones(const Json& item, const SkeletonData& data, Animation& animation) {
    for (const auto& entry : List(item, "bones")) {
        BoneTimeline timeline;
        const std::string bone = entry.value("bone", std::string());
        timeline.bone = data.FindBone(bone);
        if (timeline.bone < 0) {
            throw FormatError(fmt::format("animation \"{}\": unknown bone \"{}\"", animation.name, bone));
        }
        // A key without a time sits at 0. The other defaults change nothing in the setup pose:
        // angle and offset 0 are added, scale 1 is multiplied.
        for (const auto& key : List(entry, "rotate")) {
            timeline.rotate.push_back({Number(key, "time", 0.0f), Number(key, "angle", 0.0f)});
        }
        for (const auto& key : List(entry, "translate")) {
            timeline.translate.push_back(
                {Number(key, "time", 0.0f), Number(key, "x", 0.0f), Number(key, "y", 0.0f)});
        }
        for (const auto& key : List(entry, "scale")) {
            timeline.scale.push_back(
                {Number(key, "time", 0.0f), Number(key, "x", 1.0f), Number(key, "y", 1.0f)});
        }
        // The file may list keys in any order; after this they run forward in time.
        SortKeys(timeline.rotate);
        SortKeys(timeline.translate);
        SortKeys(timeline.scale);
        animation.bones.push_back(std::move(timeline));
    }
}

void ReadAnimationSlots(const Json& item, const SkeletonData& data, Animation& animation) {
    for (const auto& entry : List(item, "slots")) {
        SlotTimeline timeline;
        const std::string slot = entry.value("slot", std::string());
        timeline.slot = data.FindSlot(slot);
        if (timeline.slot < 0) {
            throw FormatError(fmt::format("animation \"{}\": unknown slot \"{}\"", animation.name, slot));
        }
        // A colour has no default here: at() throws when the key lacks one, and the whole read
        // fails.
        for (const auto& key : List(entry, "color")) {
            timeline.color.push_back(
                {Number(key, "time", 0.0f), ParseColor(key.at("color"), animation.name)});
        }
        for (const auto& key : List(entry, "attachment")) {
            AttachmentKey attachment{Number(key, "time", 0.0f), std::nullopt};
            // A null or missing name leaves the key without one, which hides the slot from that
            // time on.
            if (const auto name = key.find("name"); name != key.end() && !name->is_null()) {
                attachment.name = name->get<std::string>();
            }
            timeline.attachment.push_back(std::move(attachment));
        }
        SortKeys(timeline.color);
        SortKeys(timeline.attachment);
        animation.slots.push_back(std::move(timeline));
    }
}

// Runs last, since its timelines and event keys refer to bones, slots and events.
void ReadAnimations(const Json& root, SkeletonData& data) {
    for (const auto& item : List(root, "animations")) {
        Animation animation;
        animation.name = Name(item, "animation");
        if (data.FindAnimation(animation.name) != nullptr) {
            throw FormatError(fmt::format("animation \"{}\" appears twice", animation.name));
        }
        // A missing duration is 0. It is not compared with the key times, so a key may lie beyond
        // the animation's end.
        animation.duration = Number(item, "duration", 0.0f);
        if (animation.duration < 0.0f) {
            throw FormatError(fmt::format("animation \"{}\": negative duration", animation.name));
        }
        ReadAnimationBones(item, data, animation);
        ReadAnimationSlots(item, data, animation);
        for (const auto& key : List(item, "events")) {
            const std::string name = key.value("name", std::string());
            const int event = data.FindEvent(name);
            if (event < 0) {
                throw FormatError(
                    fmt::format("animation \"{}\": undeclared event \"{}\"", animation.name, name));
            }
            animation.events.push_back({Number(key, "time", 0.0f), event});
        }
        // Must come before the animation is moved into the data; users of the event list rely on
        // it being sorted by time.
        SortKeys(animation.events);
        data.animations.push_back(std::move(animation));
    }
}

// The indices are used without a check, so the animation must belong to the given data.
OrderedJson WriteAnimation(const Animation& animation, const SkeletonData& data) {
    OrderedJson out;
    out["name"] = animation.name;
    out["duration"] = animation.duration;
    OrderedJson bones = OrderedJson::array();
    for (const auto& timeline : animation.bones) {
        OrderedJson entry;
        entry["bone"] = data.bones[static_cast<size_t>(timeline.bone)].name;
        // The "rotate" entry comes into being with its first key, so a timeline without rotation
        // keys writes none; List reads that back as empty. The same holds for the other key lists.
        for (const auto& key : timeline.rotate) {
            entry["rotate"].push_back({{"time", key.time}, {"angle", key.angle}});
        }
        for (const auto& key : timeline.translate) {
            entry["translate"].push_back({{"time", key.time}, {"x", key.x}, {"y", key.y}});
        }
        for (const auto& key : timeline.scale) {
            entry["scale"].push_back({{"time", key.time}, {"x", key.x}, {"y", key.y}});
        }
        bones.push_back(std::move(entry));
    }
    out["bones"] = std::move(bones);
    OrderedJson slots = OrderedJson::array();
    for (const auto& timeline : animation.slots) {
        OrderedJson entry;
        entry["slot"] = data.slots[static_cast<size_t>(timeline.slot)].name;
        for (const auto& key : timeline.color) {
            entry["color"].push_back({{"time", key.time}, {"color", ColorText(key.color)}});
        }
        for (const auto& key : timeline.attachment) {
            OrderedJson k{{"time", key.time}};
            // A hiding key is written as an explicit null, which ReadAnimationSlots turns back
            // into no name.
            k["name"] = key.name ? OrderedJson(*key.name) : OrderedJson(nullptr);
            entry["attachment"].push_back(std::move(k));
        }
        slots.push_back(std::move(entry));
    }
    out["slots"] = std::move(slots);
    OrderedJson events = OrderedJson::array();
    for (const auto& key : animation.events) {
        events.push_back({{"time", key.time}, {"name", data.events[static_cast<size_t>(key.event)].name}});
    }
    out["events"] = std::move(events);
    return out;
}

}  // namespace

SkeletonDataResult ReadSkeletonData(std::string_view text) {
    // With exceptions switched off, malformed text yields a discarded value instead of a throw, so
    // it is tested here, outside the try block.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return {nullptr, "skeleton file is not a JSON object"};
    }
    try {
        auto data = std::make_shared<SkeletonData>();
        data->name = root.value("skeleton", std::string());
        data->atlas = root.value("atlas", std::string());
        // Each step looks up names stored by the ones before it: slots need bones, skins need
        // slots, and animations need bones, slots and events. Moving a step forward would make
        // valid files fail with unknown names.
        ReadBones(root, *data);
        ReadSlots(root, *data);
        ReadSkins(root, *data);
        ReadEvents(root, *data);
        ReadAnimations(root, *data);
        return {std::move(data), {}};
    } catch (const FormatError& e) {
        // The half-filled data is dropped with the try block, so a caller gets either complete
        // data or a message.
        return {nullptr, e.what()};
    } catch (const Json::exception& e) {
        return {nullptr, fmt::format("skeleton file: {}", e.what())};
    }
}

// Writes text that ReadSkeletonData understands. The ordered JSON type keeps keys in the order
// they are set, so equal data gives equal text. Bone and slot indices must be valid, as they are
// used unchecked.
std::string WriteSkeletonData(const SkeletonData& data) {
    OrderedJson root;
    root["skeleton"] = data.name;
    root["atlas"] = data.atlas;
    for (const auto& bone : data.bones) {
        OrderedJson item{{"name", bone.name}};
        // A root bone gets no parent key, since ReadBones would look up any name found there.
        if (bone.parent >= 0) {
            item["parent"] = data.bones[static_cast<size_t>(bone.parent)].name;
        }
        item["x"] = bone.x;
        item["y"] = bone.y;
        item["rotation"] = bone.rotation;
        item["scaleX"] = bone.scaleX;
        item["scaleY"] = bone.scaleY;
        root["bones"].push_back(std::move(item));
    }
    // Set up as an empty array first, so that the key is present even without slots; the sections
    // below do the same.
    root["slots"] = OrderedJson::array();
    for (const auto& slot : data.slots) {
        OrderedJson item{{"name", slot.name}, {"bone", data.bones[static_cast<size_t>(slot.bone)].name}};
        item["color"] = ColorText(slot.color);
        item["attachment"] = slot.attachment ? OrderedJson(*slot.attachment) : OrderedJson(nullptr);
        root["slots"].push_back(std::move(item));
    }
    root["skins"] = OrderedJson::array();
    for (const auto& skin : data.skins) {
        OrderedJson item{{"name", skin.name}, {"attachments", OrderedJson::array()}};
        // The maps are sorted, so attachments come out by slot index and then by name, not in the
        // order of the file they were read from. Reading them back fills the same maps.
        for (const auto& [slot, byName] : skin.attachments) {
            for (const auto& [name, a] : byName) {
                item["attachments"].push_back({{"slot", data.slots[static_cast<size_t>(slot)].name},
                                               {"name", name},
                                               {"region", a.region},
                                               {"x", a.x},
                                               {"y", a.y},
                                               {"rotation", a.rotation},
                                               {"scaleX", a.scaleX},
                                               {"scaleY", a.scaleY},
                                               {"width", a.width},
                                               {"height", a.height},
                                               {"color", ColorText(a.color)}});
            }
        }
        root["skins"].push_back(std::move(item));
    }
    root["events"] = OrderedJson::array();
    for (const auto& event : data.events) {
        root["events"].push_back({{"name", event.name},
                                  {"int", event.intValue},
                                  {"float", event.floatValue},
                                  {"string", event.stringValue}});
    }
    root["animations"] = OrderedJson::array();
    for (const auto& animation : data.animations) {
        root["animations"].push_back(WriteAnimation(animation, data));
    }
    // Breaks the text into lines, indented by one space per level.
    return root.dump(1);
}

}  // namespace engine
