#pragma once
// The work behind spSkeletonJson_readSkeletonData: one reader per document,
// filling skeleton data section by section and stopping at the first fault
// (whose text goes to the spSkeletonJson's error).
#include <rapidjson/document.h>

#include <memory>
#include <string>

#include "platform/skeleton/SkeletonData.h"

struct spSkeletonJson;

namespace engine {

class SkeletonJsonReader {
public:
    explicit SkeletonJsonReader(spSkeletonJson& json) : _json(json) {}
    std::unique_ptr<spSkeletonData> read(const char* text);

private:
    using Value = rapidjson::Value;
    bool fail(const std::string& message);
    bool readHeader(const Value& root);
    bool readBones(const Value& root);
    bool readSlots(const Value& root);
    bool readSkins(const Value& root);
    bool readSkin(const std::string& name, const Value& slots);
    bool readAttachment(spSkin& skin, int slotIndex, const std::string& key, const Value& map);
    bool readEvents(const Value& root);
    bool readAnimations(const Value& root);
    bool readAnimation(const std::string& name, const Value& map);
    bool checkNamedKeys(const Value& map, const char* section);

    spSkeletonJson& _json;
    std::unique_ptr<spSkeletonData> _data;
};

}  // namespace engine
