#pragma once
// One posable instance over skeleton data: bones and slots in their set-up
// pose, the current skin and the attachment each slot shows.
#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton/SkeletonData.h"

struct spBone {
    spBoneData* data = nullptr;
    spBone* parent = nullptr;
    float x = 0.f, y = 0.f, rotation = 0.f, scaleX = 1.f, scaleY = 1.f;
};

struct spSlot {
    spSlotData* data = nullptr;
    spBone* bone = nullptr;
    spAttachment* attachment = nullptr;
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
};

struct spSkeleton {
    spSkeletonData* data = nullptr;  // not owned
    std::vector<std::unique_ptr<spBone>> bones;
    std::vector<std::unique_ptr<spSlot>> slots;
    spSkin* skin = nullptr;
    float x = 0.f, y = 0.f;
    float scaleX = 1.f, scaleY = 1.f;
};

// Answers nothing without data.
spSkeleton* spSkeleton_create(spSkeletonData* data);
void spSkeleton_dispose(spSkeleton* skeleton);
void spSkeleton_setToSetupPose(spSkeleton* skeleton);
void spSkeleton_setBonesToSetupPose(spSkeleton* skeleton);
void spSkeleton_setSlotsToSetupPose(spSkeleton* skeleton);
// 0 when no skin of that name exists (the skin is then left as it was).
int spSkeleton_setSkinByName(spSkeleton* skeleton, const char* skinName);
spBone* spSkeleton_findBone(const spSkeleton* skeleton, const char* name);
spSlot* spSkeleton_findSlot(const spSkeleton* skeleton, const char* name);
// Looks in the current skin, then in the default skin.
spAttachment* spSkeleton_getAttachmentForSlotIndex(const spSkeleton* skeleton, int slotIndex, const char* name);
// 0 when the slot or the attachment is unknown; an empty name clears the slot.
int spSkeleton_setAttachment(spSkeleton* skeleton, const char* slotName, const char* attachmentName);
