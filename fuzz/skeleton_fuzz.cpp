// The skeleton runtime's readers on any bytes: atlas text, then skeleton
// JSON whose attachments are looked up in that atlas. Input: the atlas, a
// zero byte, the JSON (without a zero byte both readers get the whole
// input). Data that reads is put to use: a skeleton in its set-up pose with
// each skin, and each animation run on a track.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzScratch.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/skeleton/SkeletonRecorder.h"

using engine::SkeletonObject;
using engine::SkeletonRecorder;

namespace {

constexpr size_t kMaxUsed = 8;  // skins and animations put to use per input

void useData(spSkeletonData* data) {
    spSkeleton* skeleton = spSkeleton_create(data);
    if (!skeleton) lkfuzz::fail("no skeleton over read data");
    for (size_t i = 0; i < data->skins.size() && i < kMaxUsed; ++i) {
        spSkeleton_setSkinByName(skeleton, data->skins[i]->name.c_str());
        spSkeleton_setToSetupPose(skeleton);
    }
    for (const auto& slot : data->slots)
        spSkeleton_setAttachment(skeleton, slot->name.c_str(), slot->attachmentName.c_str());
    spAnimationState* state = spAnimationState_create(data);
    for (size_t i = 0; i < data->animations.size() && i < kMaxUsed; ++i) {
        spAnimationState_setAnimationByName(state, static_cast<int>(i % 2), data->animations[i]->name.c_str(), 1);
        spAnimationState_update(state, 0.5f);
    }
    spAnimationState_dispose(state);
    spSkeleton_dispose(skeleton);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string input(reinterpret_cast<const char*>(bytes), size);
    const size_t cut = input.find('\0');
    const std::string atlasText = cut == std::string::npos ? input : input.substr(0, cut);
    const std::string jsonText = cut == std::string::npos ? input : input.substr(cut + 1);

    spAtlas* atlas = spAtlas_create(atlasText.data(), static_cast<int>(atlasText.size()), "atlas/", nullptr);
    spSkeletonJson* json = spSkeletonJson_create(atlas);
    spSkeletonData* data = spSkeletonJson_readSkeletonData(json, jsonText.c_str());
    if (data) useData(data);
    spSkeletonData_dispose(data);
    spSkeletonJson_dispose(json);
    spAtlas_dispose(atlas);
    if (SkeletonRecorder::liveCount(SkeletonObject::SkeletonData) != 0 ||
        SkeletonRecorder::liveCount(SkeletonObject::Atlas) != 0)
        lkfuzz::fail("runtime objects outlived their dispose");
    SkeletonRecorder::clear();
    return 0;
}
