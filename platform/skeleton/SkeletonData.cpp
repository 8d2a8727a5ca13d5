/*
 * Finds parts of a skeleton's set-up data by name and frees the whole set. The finders over the
 * data share one linear search and answer null for missing data, a null name or no match. Results
 * point to objects the data owns, so they die with spSkeletonData_dispose.
 */
#include "platform/skeleton/SkeletonData.h"

#include "platform/skeleton/SkeletonRecorder.h"

using engine::SkeletonObject;
using engine::SkeletonRecorder;

namespace {
template <class T>
T* findByName(const std::vector<std::unique_ptr<T>>& items, const char* name) {
    if (!name) return nullptr;
    // The match is exact and case-sensitive; among duplicate names the earliest item wins.
    for (const auto& item : items)
        if (item->name == name) return item.get();
    return nullptr;
}
}  // namespace

spBoneData* spSkeletonData_findBone(const spSkeletonData* data, const char* name) {
    return data ? findByName(data->bones, name) : nullptr;
}

spSlotData* spSkeletonData_findSlot(const spSkeletonData* data, const char* name) {
    return data ? findByName(data->slots, name) : nullptr;
}

spSkin* spSkeletonData_findSkin(const spSkeletonData* data, const char* name) {
    return data ? findByName(data->skins, name) : nullptr;
}

spEventData* spSkeletonData_findEvent(const spSkeletonData* data, const char* name) {
    return data ? findByName(data->events, name) : nullptr;
}

spAnimation* spSkeletonData_findAnimation(const spSkeletonData* data, const char* name) {
    return data ? findByName(data->animations, name) : nullptr;
}

void spSkeletonData_dispose(spSkeletonData* data) {
    if (!data) return;
    // Recorded before the delete, while the pointer still names a live object.
    SkeletonRecorder::recordDispose(SkeletonObject::SkeletonData, data);
    delete data;
}

spAttachment* spSkin_getAttachment(const spSkin* skin, int slotIndex, const char* name) {
    if (!skin || !name) return nullptr;
    // entry.name is the key within the skin, which can differ from the name the attachment was
    // loaded under.
    for (const spSkinEntry& entry : skin->entries)
        if (entry.slotIndex == slotIndex && entry.name == name) return entry.attachment.get();
    return nullptr;
}
