/*
 * Builds a posable skeleton from shared skeleton data and looks up or changes its bones, slots and
 * attachments. Bones and slots point back into the data, which must outlive the skeleton.
 * Attachments are resolved through the current skin and then the default skin, both for the setup
 * pose and for single changes.
 */
#include "platform/skeleton/Skeleton.h"

#include "platform/skeleton/SkeletonRecorder.h"

using engine::SkeletonObject;
using engine::SkeletonRecorder;

spSkeleton* spSkeleton_create(spSkeletonData* data) {
    if (!data) return nullptr;
    auto* skeleton = new spSkeleton();
    skeleton->data = data;
    for (const auto& boneData : data->bones) {
        auto bone = std::make_unique<spBone>();
        bone->data = boneData.get();
        // The parent is looked up among the bones made so far, so the data must list every parent
        // before its children, with each index equal to its position in the list.
        if (boneData->parent) bone->parent = skeleton->bones[static_cast<size_t>(boneData->parent->index)].get();
        skeleton->bones.push_back(std::move(bone));
    }
    for (const auto& slotData : data->slots) {
        auto slot = std::make_unique<spSlot>();
        slot->data = slotData.get();
        // Slots refer to bones by index, so the bone list has to be complete first.
        slot->bone = skeleton->bones[static_cast<size_t>(slotData->boneData->index)].get();
        skeleton->slots.push_back(std::move(slot));
    }
    // Needs the finished bone and slot lists, because it copies the starting values into them.
    spSkeleton_setToSetupPose(skeleton);
    SkeletonRecorder::recordCreate(SkeletonObject::Skeleton, skeleton, data->source);
    return skeleton;
}

void spSkeleton_dispose(spSkeleton* skeleton) {
    if (!skeleton) return;
    SkeletonRecorder::recordDispose(SkeletonObject::Skeleton, skeleton);
    delete skeleton;
}

void spSkeleton_setToSetupPose(spSkeleton* skeleton) {
    spSkeleton_setBonesToSetupPose(skeleton);
    spSkeleton_setSlotsToSetupPose(skeleton);
}

void spSkeleton_setBonesToSetupPose(spSkeleton* skeleton) {
    if (!skeleton) return;
    for (auto& bone : skeleton->bones) {
        bone->x = bone->data->x;
        bone->y = bone->data->y;
        bone->rotation = bone->data->rotation;
        bone->scaleX = bone->data->scaleX;
        bone->scaleY = bone->data->scaleY;
    }
}

// Restores colour as well as attachment. A setup attachment that neither skin has leaves the slot
// empty.
void spSkeleton_setSlotsToSetupPose(spSkeleton* skeleton) {
    if (!skeleton) return;
    for (auto& slot : skeleton->slots) {
        const spSlotData& d = *slot->data;
        slot->r = d.r; slot->g = d.g; slot->b = d.b; slot->a = d.a;
        slot->attachment = d.attachmentName.empty()
                               ? nullptr
                               : spSkeleton_getAttachmentForSlotIndex(skeleton, d.index, d.attachmentName.c_str());
    }
}

int spSkeleton_setSkinByName(spSkeleton* skeleton, const char* skinName) {
    if (!skeleton) return 0;
    spSkin* skin = spSkeletonData_findSkin(skeleton->data, skinName);
    if (!skin) return 0;
    skeleton->skin = skin;
    // Attachments of the previous skin would otherwise stay in the slots. This also undoes single
    // attachment and colour changes, while the bones keep their pose.
    spSkeleton_setSlotsToSetupPose(skeleton);
    return 1;
}

spBone* spSkeleton_findBone(const spSkeleton* skeleton, const char* name) {
    if (!skeleton || !name) return nullptr;
    for (const auto& bone : skeleton->bones)
        if (bone->data->name == name) return bone.get();
    return nullptr;
}

spSlot* spSkeleton_findSlot(const spSkeleton* skeleton, const char* name) {
    if (!skeleton || !name) return nullptr;
    for (const auto& slot : skeleton->slots)
        if (slot->data->name == name) return slot.get();
    return nullptr;
}

spAttachment* spSkeleton_getAttachmentForSlotIndex(const spSkeleton* skeleton, int slotIndex, const char* name) {
    if (!skeleton || !name) return nullptr;
    // The current skin wins, so it can replace some attachments and leave the rest to the default
    // skin.
    if (spAttachment* found = spSkin_getAttachment(skeleton->skin, slotIndex, name)) return found;
    return spSkin_getAttachment(skeleton->data->defaultSkin, slotIndex, name);
}

int spSkeleton_setAttachment(spSkeleton* skeleton, const char* slotName, const char* attachmentName) {
    spSlot* slot = spSkeleton_findSlot(skeleton, slotName);
    if (!slot) return 0;
    // A null or empty name empties the slot and counts as success. An unknown name further down
    // returns 0 and leaves the slot as it was.
    if (!attachmentName || !*attachmentName) {
        slot->attachment = nullptr;
        return 1;
    }
    spAttachment* attachment = spSkeleton_getAttachmentForSlotIndex(skeleton, slot->data->index, attachmentName);
    if (!attachment) return 0;
    slot->attachment = attachment;
    return 1;
}
