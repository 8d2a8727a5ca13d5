/*
 * Parses skeleton JSON and builds the set-up data section by section, resolving names to pointers
 * or indices on the way. Each section searches what earlier ones stored in _data: slots need
 * bones, skins need slots, and animations need bones, slots and events, so the order in read is
 * fixed. An absent section is accepted, while a malformed one stops the read through fail, which
 * leaves its message in the shared json object. The small helpers at the top make single fields
 * lenient: a missing or wrongly typed value gives the fallback instead of an error.
 */
#include "platform/skeleton/SkeletonJsonReader.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <cstdlib>

#include "platform/skeleton/AttachmentLoader.h"
#include "platform/skeleton/SkeletonJson.h"

namespace engine {
namespace {

using Value = rapidjson::Value;

// Accepts whole and fractional numbers alike; a string such as "5" is not converted and gives the
// fallback.
float number(const Value& map, const char* key, float fallback) {
    if (!map.IsObject()) return fallback;
    auto it = map.FindMember(key);
    return it != map.MemberEnd() && it->value.IsNumber() ? it->value.GetFloat() : fallback;
}

// Stricter than number: a value written 3.0 or one outside the int range gives the fallback.
int integer(const Value& map, const char* key, int fallback) {
    if (!map.IsObject()) return fallback;
    auto it = map.FindMember(key);
    return it != map.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : fallback;
}

std::string text(const Value& map, const char* key, const std::string& fallback = "") {
    if (!map.IsObject()) return fallback;
    auto it = map.FindMember(key);
    return it != map.MemberEnd() && it->value.IsString() ? it->value.GetString() : fallback;
}

// A JSON null counts as present, so "bones": null fails the list check later on, while a missing
// "bones" is accepted.
const Value* member(const Value& map, const char* key) {
    if (!map.IsObject()) return nullptr;
    auto it = map.FindMember(key);
    return it == map.MemberEnd() ? nullptr : &it->value;
}

// "rrggbbaa" (alpha optional) into 0..1 components; false for other text.
bool readColor(const std::string& hex, float out[4]) {
    // An even length is guaranteed from here on, so hex[i + 1] stays in range.
    if (hex.size() != 6 && hex.size() != 8) return false;
    for (size_t i = 0; i < hex.size(); i += 2) {
        char pair[3] = {hex[i], hex[i + 1], 0};
        char* end = nullptr;
        long v = std::strtol(pair, &end, 16);
        // strtol stops at the first character that is no hex digit, so a pair like "1g" leaves end
        // on the g. Components before the bad pair are already written, so out must not be used
        // after false.
        if (*end != '\0') return false;
        // "ff8000" gives 255 / 255 = 1, 128 / 255 = about 0.502 and 0, and the missing alpha
        // becomes 1 below.
        out[i / 2] = static_cast<float>(v) / 255.f;
    }
    if (hex.size() == 6) out[3] = 1.f;
    return true;
}

constexpr int kMaxScanDepth = 64;  // far below any export's nesting; deeper parts are not scanned

// Key lists are arrays of objects; the animation lasts until its last key.
void scanTimelines(const Value& node, float& duration, int& count, int depth = 0) {
    // The parser accepts very deep nesting, but this walk recurses on the call stack and so needs
    // a bound. Levels 0 to 64 are scanned; anything below adds neither time nor count.
    if (depth > kMaxScanDepth) return;
    if (node.IsArray()) {
        // The first element decides for the whole array, so an empty list or a list of plain
        // numbers is not counted.
        bool keys = !node.Empty() && node[0].IsObject();
        if (keys) ++count;
        for (const Value& key : node.GetArray()) {
            // Taking the maximum makes key order irrelevant: times 0, 1.5 and 1 give 1.5. A key
            // without a time counts as 0.
            if (keys) duration = std::max(duration, number(key, "time", 0.f));
            scanTimelines(key, duration, count, depth + 1);
        }
    } else if (node.IsObject()) {
        for (const auto& m : node.GetObject()) scanTimelines(m.value, duration, count, depth + 1);
    }
}

}  // namespace

// Always answers false, so a reading step can store its message and stop in one return statement.
// The callers stop at the first failure, which keeps a later message from replacing it.
bool SkeletonJsonReader::fail(const std::string& message) {
    _json.error = message;
    return false;
}

// source must not be null; both callers in the json interface see to that.
std::unique_ptr<spSkeletonData> SkeletonJsonReader::read(const char* source) {
    rapidjson::Document doc;
    // The iterative parser keeps its nesting on the heap: deeply nested text
    // cannot exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(source);
    if (doc.HasParseError()) {
        fail(std::string("Invalid skeleton JSON: ") + rapidjson::GetParseError_En(doc.GetParseError()) + " at " +
             std::to_string(doc.GetErrorOffset()));
        return nullptr;
    }
    if (!doc.IsObject()) {
        fail("Invalid skeleton JSON: not an object");
        return nullptr;
    }
    _data = std::make_unique<spSkeletonData>();
    // The && chain stops at the first failing section. The half-filled data then stays in _data
    // and is freed with the reader, so callers never receive a partial skeleton.
    bool ok = readHeader(doc) && readBones(doc) && readSlots(doc) && readSkins(doc) && readEvents(doc) &&
              readAnimations(doc);
    if (!ok) return nullptr;
    return std::move(_data);
}

bool SkeletonJsonReader::readHeader(const Value& root) {
    const Value* skeleton = member(root, "skeleton");
    if (!skeleton) return true;
    _data->version = text(*skeleton, "spine");
    _data->hash = text(*skeleton, "hash");
    _data->x = number(*skeleton, "x", 0.f);
    _data->y = number(*skeleton, "y", 0.f);
    _data->width = number(*skeleton, "width", 0.f);
    _data->height = number(*skeleton, "height", 0.f);
    return true;
}

bool SkeletonJsonReader::readBones(const Value& root) {
    const Value* bones = member(root, "bones");
    if (!bones) return true;
    if (!bones->IsArray()) return fail("Invalid skeleton JSON: bones is not a list");
    const float scale = _json.scale;
    for (const Value& map : bones->GetArray()) {
        std::string name = text(map, "name");
        if (name.empty()) return fail("Bone without a name");
        auto bone = std::make_unique<spBoneData>();
        std::string parent = text(map, "parent");
        if (!parent.empty()) {
            // Only bones already stored are searched, so a parent must be listed before its
            // children. This also rules out a bone being its own ancestor, which code walking up
            // the parents relies on to end.
            bone->parent = spSkeletonData_findBone(_data.get(), parent.c_str());
            if (!bone->parent) return fail("Parent bone not found: " + parent);
        }
        // Taken before the push, so the index equals the bone's position in the list.
        bone->index = static_cast<int>(_data->bones.size());
        bone->name = name;
        // Only lengths and offsets take the scale: a length of 50 at scale 0.5 becomes 25.
        // Rotation, shear and the bone's own scale factors are kept as written.
        bone->length = number(map, "length", 0.f) * scale;
        bone->x = number(map, "x", 0.f) * scale;
        bone->y = number(map, "y", 0.f) * scale;
        bone->rotation = number(map, "rotation", 0.f);
        bone->scaleX = number(map, "scaleX", 1.f);
        bone->scaleY = number(map, "scaleY", 1.f);
        bone->shearX = number(map, "shearX", 0.f);
        bone->shearY = number(map, "shearY", 0.f);
        _data->bones.push_back(std::move(bone));
    }
    return true;
}

bool SkeletonJsonReader::readSlots(const Value& root) {
    const Value* slots = member(root, "slots");
    if (!slots) return true;
    if (!slots->IsArray()) return fail("Invalid skeleton JSON: slots is not a list");
    for (const Value& map : slots->GetArray()) {
        std::string name = text(map, "name");
        if (name.empty()) return fail("Slot without a name");
        std::string boneName = text(map, "bone");
        // A missing bone name ends up here as "", which matches nothing because nameless bones are
        // refused above.
        spBoneData* bone = spSkeletonData_findBone(_data.get(), boneName.c_str());
        if (!bone) return fail("Slot bone not found: " + boneName);
        auto slot = std::make_unique<spSlotData>();
        slot->index = static_cast<int>(_data->slots.size());
        slot->name = name;
        slot->boneData = bone;
        // Kept as plain text without a check, since the skins that hold the attachments are read
        // after the slots.
        slot->attachmentName = text(map, "attachment");
        slot->blendMode = text(map, "blend", "normal");
        std::string color = text(map, "color");
        float c[4] = {1.f, 1.f, 1.f, 1.f};
        // A slot without a colour stays opaque white; a colour that is present but unreadable
        // fails the whole read.
        if (!color.empty() && !readColor(color, c)) return fail("Bad slot colour: " + color);
        slot->r = c[0]; slot->g = c[1]; slot->b = c[2]; slot->a = c[3];
        _data->slots.push_back(std::move(slot));
    }
    return true;
}

bool SkeletonJsonReader::readSkins(const Value& root) {
    const Value* skins = member(root, "skins");
    if (!skins) return true;
    if (skins->IsArray()) {  // later exports: [{"name": ..., "attachments": {...}}]
        for (const Value& skin : skins->GetArray()) {
            const Value* attachments = member(skin, "attachments");
            static const Value empty(rapidjson::kObjectType);
            if (!readSkin(text(skin, "name"), attachments ? *attachments : empty)) return false;
        }
        return true;
    }
    if (!skins->IsObject()) return fail("Invalid skeleton JSON: skins");
    for (const auto& m : skins->GetObject())  // earlier exports: {"name": {...}}
        if (!readSkin(m.name.GetString(), m.value)) return false;
    return true;
}

bool SkeletonJsonReader::readSkin(const std::string& name, const Value& slots) {
    if (name.empty()) return fail("Skin without a name");
    if (!slots.IsObject()) return fail("Invalid skin: " + name);
    // The skin is stored before it is filled. The reference stays good because the list holds
    // pointers to heap objects, and a failure below discards the data as a whole.
    _data->skins.push_back(std::make_unique<spSkin>());
    spSkin& skin = *_data->skins.back();
    skin.name = name;
    // Without a skin of exactly this name defaultSkin stays null.
    if (name == "default") _data->defaultSkin = &skin;
    for (const auto& slotMap : slots.GetObject()) {
        std::string slotName = slotMap.name.GetString();
        spSlotData* slot = spSkeletonData_findSlot(_data.get(), slotName.c_str());
        if (!slot) return fail("Skin slot not found: " + slotName);
        if (!slotMap.value.IsObject()) return fail("Invalid skin slot: " + slotName);
        for (const auto& entry : slotMap.value.GetObject())
            if (!readAttachment(skin, slot->index, entry.name.GetString(), entry.value)) return false;
    }
    return true;
}

bool SkeletonJsonReader::readAttachment(spSkin& skin, int slotIndex, const std::string& key, const Value& map) {
    if (!map.IsObject()) return fail("Invalid attachment: " + key);
    std::string typeName = text(map, "type");
    spAttachmentType type;
    if (!spAttachmentType_fromName(typeName, type)) return fail("Unknown attachment type: " + typeName);
    // The loader gets the name, or the key when no name is given, while the entry is stored under
    // the key. With key "head" and name "blue/head", the loader is asked for "blue/head" and
    // spSkin_getAttachment finds it as "head".
    std::string name = text(map, "name", key);
    std::unique_ptr<spAttachment> attachment =
        spAttachmentLoader_createAttachment(_json.attachmentLoader, &skin, type, name, text(map, "path"));
    if (!attachment) {
        // Checked before the loader's two error parts are read, as they can only be fetched from
        // an existing loader.
        if (!_json.attachmentLoader) return fail("No attachment loader");
        return fail(_json.attachmentLoader->error1 + _json.attachmentLoader->error2);
    }
    const float scale = _json.scale;
    attachment->x = number(map, "x", 0.f) * scale;
    attachment->y = number(map, "y", 0.f) * scale;
    attachment->rotation = number(map, "rotation", 0.f);
    attachment->scaleX = number(map, "scaleX", 1.f);
    attachment->scaleY = number(map, "scaleY", 1.f);
    // The fallback of 32 is scaled as well, so a missing width at scale 0.5 gives 16.
    attachment->width = number(map, "width", 32.f) * scale;
    attachment->height = number(map, "height", 32.f) * scale;
    const Value* uvs = member(map, "uvs");
    // uvs holds two numbers for each vertex, so 8 numbers make 4 vertices; this count takes
    // precedence over a written vertexCount.
    if (uvs && uvs->IsArray()) attachment->vertexCount = static_cast<int>(uvs->Size() / 2);
    else attachment->vertexCount = integer(map, "vertexCount", 0);
    skin.entries.push_back({slotIndex, key, std::move(attachment)});
    return true;
}

bool SkeletonJsonReader::readEvents(const Value& root) {
    const Value* events = member(root, "events");
    if (!events) return true;
    if (!events->IsObject()) return fail("Invalid skeleton JSON: events");
    for (const auto& m : events->GetObject()) {
        auto event = std::make_unique<spEventData>();
        event->name = m.name.GetString();
        // An event whose value is no object is kept with defaults, because the helpers answer
        // their fallbacks for it.
        event->intValue = integer(m.value, "int", 0);
        event->floatValue = number(m.value, "float", 0.f);
        event->stringValue = text(m.value, "string");
        event->audioPath = text(m.value, "audio");
        _data->events.push_back(std::move(event));
    }
    return true;
}

bool SkeletonJsonReader::readAnimations(const Value& root) {
    const Value* animations = member(root, "animations");
    if (!animations) return true;
    if (!animations->IsObject()) return fail("Invalid skeleton JSON: animations");
    for (const auto& m : animations->GetObject())
        if (!readAnimation(m.name.GetString(), m.value)) return false;
    return true;
}

// Bones and slots an animation keys must exist in the skeleton.
bool SkeletonJsonReader::checkNamedKeys(const Value& map, const char* section) {
    const Value* keyed = member(map, section);
    if (!keyed) return true;
    if (!keyed->IsObject()) return fail(std::string("Invalid animation ") + section);
    // section both picks the JSON member and decides the search: "bones" looks among the bones,
    // any other section among the slots.
    bool bones = std::string(section) == "bones";
    for (const auto& m : keyed->GetObject()) {
        const char* name = m.name.GetString();
        bool found = bones ? spSkeletonData_findBone(_data.get(), name) != nullptr
                           : spSkeletonData_findSlot(_data.get(), name) != nullptr;
        if (!found) return fail(std::string(bones ? "Bone not found: " : "Slot not found: ") + name);
    }
    return true;
}

bool SkeletonJsonReader::readAnimation(const std::string& name, const Value& map) {
    if (!map.IsObject()) return fail("Invalid animation: " + name);
    if (!checkNamedKeys(map, "bones") || !checkNamedKeys(map, "slots")) return false;
    const Value* events = member(map, "events");
    if (events && events->IsArray()) {
        for (const Value& key : events->GetArray()) {
            std::string eventName = text(key, "name");
            // Needs readEvents to have run, or each named event key would be refused here.
            if (!spSkeletonData_findEvent(_data.get(), eventName.c_str())) return fail("Event not found: " + eventName);
        }
    }
    auto animation = std::make_unique<spAnimation>();
    animation->name = name;
    // Scans the whole animation, whatever its sections. One bone with a "rotate" list of keys at 0
    // and 1.5 gives timelineCount 1 and duration 1.5; an empty animation keeps 0 for both.
    scanTimelines(map, animation->duration, animation->timelineCount);
    _data->animations.push_back(std::move(animation));
    return true;
}

}  // namespace engine
