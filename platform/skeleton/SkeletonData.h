#pragma once
// Set-up data of one skeleton, as read from its JSON: bones, slots, skins
// with their attachments, events and animations (names and lengths; the
// stand-in poses nothing).
#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton/Attachment.h"

struct spBoneData {
    int index = 0;
    std::string name;
    spBoneData* parent = nullptr;
    float length = 0.f, x = 0.f, y = 0.f, rotation = 0.f;
    float scaleX = 1.f, scaleY = 1.f, shearX = 0.f, shearY = 0.f;
};

struct spSlotData {
    int index = 0;
    std::string name;
    spBoneData* boneData = nullptr;
    std::string attachmentName;  // shown at set-up ("" for none)
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    std::string blendMode = "normal";
};

struct spSkinEntry {
    int slotIndex = 0;
    std::string name;
    std::unique_ptr<spAttachment> attachment;
};

struct spSkin {
    std::string name;
    std::vector<spSkinEntry> entries;
};

struct spEventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0.f;
    std::string stringValue;
    std::string audioPath;
};

struct spAnimation {
    std::string name;
    float duration = 0.f;   // time of its last key
    int timelineCount = 0;  // key lists it holds
};

struct spSkeletonData {
    std::string version;
    std::string hash;
    std::string source;  // file it was read from ("" from memory)
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    std::vector<std::unique_ptr<spBoneData>> bones;
    std::vector<std::unique_ptr<spSlotData>> slots;
    std::vector<std::unique_ptr<spSkin>> skins;
    spSkin* defaultSkin = nullptr;
    std::vector<std::unique_ptr<spEventData>> events;
    std::vector<std::unique_ptr<spAnimation>> animations;
};

spBoneData* spSkeletonData_findBone(const spSkeletonData* data, const char* name);
spSlotData* spSkeletonData_findSlot(const spSkeletonData* data, const char* name);
spSkin* spSkeletonData_findSkin(const spSkeletonData* data, const char* name);
spEventData* spSkeletonData_findEvent(const spSkeletonData* data, const char* name);
spAnimation* spSkeletonData_findAnimation(const spSkeletonData* data, const char* name);
void spSkeletonData_dispose(spSkeletonData* data);

spAttachment* spSkin_getAttachment(const spSkin* skin, int slotIndex, const char* name);
