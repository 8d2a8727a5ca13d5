/*
 * Ties a skeleton and an animation state to skeleton data, given or read from files, for as long
 * as a scene node shows it. Both create functions allocate a node and run the matching init, which
 * lets go of the earlier contents and ends in build, where skeleton and state are made over the
 * data. From then on update feeds scaled time to the state, while the track and skin calls pass
 * straight through. File-made data stands on a loader and an atlas, so the three are held and
 * disposed together.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/AttachmentLoader.h"
#include "platform/skeleton/SkeletonJson.h"

namespace engine {

SkeletonAnimation* SkeletonAnimation::createWithData(spSkeletonData* data, bool ownsSkeletonData) {
    auto* node = new SkeletonAnimation();
    if (!node->initWithData(data, ownsSkeletonData)) {
        // autorelease has not run for a failed node, so its reference is given up by hand.
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& skeletonJsonFile,
                                                         const std::string& atlasFile, float scale) {
    auto* node = new SkeletonAnimation();
    if (!node->initWithJsonFile(skeletonJsonFile, atlasFile, scale)) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool SkeletonAnimation::initWithData(spSkeletonData* data, bool ownsSkeletonData) {
    if (data && data == _data) {
        // The data the node already shows: keep it and what it stands on.
        spAnimationState_dispose(_state);
        spSkeleton_dispose(_skeleton);
        _state = nullptr;
        _skeleton = nullptr;
        // Ownership once taken is kept: for file-made data _ownsData is already true, and a false
        // argument must not drop it, or releaseAll would leave data, loader and atlas undisposed.
        return build(data, _ownsData || ownsSkeletonData);
    }
    releaseAll();
    _loadError.clear();
    if (!Node::init()) return false;
    if (!data) {
        _loadError = "no skeleton data";
        return false;
    }
    return build(data, ownsSkeletonData);
}

bool SkeletonAnimation::initWithJsonFile(const std::string& skeletonJsonFile, const std::string& atlasFile,
                                         float scale) {
    releaseAll();
    _loadError.clear();
    if (!Node::init()) return false;
    spAtlas* atlas = spAtlas_createFromFile(atlasFile.c_str(), nullptr);
    if (!atlas) {
        _loadError = spAtlas_getLastError();
        return false;
    }
    spAttachmentLoader* loader = spEngineAttachmentLoader_create(atlas);
    // createWithLoader leaves ownsLoader false, so disposing of json below spares the loader,
    // which the node keeps on success and this method disposes on failure.
    spSkeletonJson* json = spSkeletonJson_createWithLoader(loader);
    json->scale = scale;
    spSkeletonData* data = spSkeletonJson_readSkeletonDataFile(json, skeletonJsonFile.c_str());
    // Copied now because the message lives in json, which is deleted next.
    if (!data) _loadError = json->error;
    spSkeletonJson_dispose(json);
    if (!data) {
        spAttachmentLoader_dispose(loader);
        spAtlas_dispose(atlas);
        return false;
    }
    _atlas = atlas;
    _loader = loader;
    return build(data, true);
}

bool SkeletonAnimation::build(spSkeletonData* data, bool ownsData) {
    _data = data;
    _ownsData = ownsData;
    _skeleton = spSkeleton_create(data);
    _state = spAnimationState_create(data);
    setContentSize(Size(data->width, data->height));
    scheduleUpdate();
    return true;
}

void SkeletonAnimation::releaseAll() {
    // State and skeleton go before the data, since the skeleton's bones and slots point into it.
    spAnimationState_dispose(_state);
    spSkeleton_dispose(_skeleton);
    if (_ownsData) {
        // The data holds attachments over the atlas: it goes first.
        spSkeletonData_dispose(_data);
        spAttachmentLoader_dispose(_loader);
        spAtlas_dispose(_atlas);
    }
    // Cleared fields let a later init or the destructor come here again without disposing of
    // anything twice.
    _state = nullptr;
    _skeleton = nullptr;
    _data = nullptr;
    _ownsData = false;
    _loader = nullptr;
    _atlas = nullptr;
}

SkeletonAnimation::~SkeletonAnimation() { releaseAll(); }

spTrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    return spAnimationState_setAnimationByName(_state, trackIndex, name.c_str(), loop ? 1 : 0);
}

spTrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    return spAnimationState_addAnimationByName(_state, trackIndex, name.c_str(), loop ? 1 : 0, delay);
}

spTrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const {
    return spAnimationState_getCurrent(_state, trackIndex);
}

void SkeletonAnimation::clearTracks() { spAnimationState_clearTracks(_state); }

void SkeletonAnimation::clearTrack(int trackIndex) { spAnimationState_clearTrack(_state, trackIndex); }

bool SkeletonAnimation::setSkin(const std::string& skinName) {
    return spSkeleton_setSkinByName(_skeleton, skinName.c_str()) != 0;
}

void SkeletonAnimation::update(float dt) {
    Node::update(dt);
    // Only the tracks feel the time scale: at 0.5 a dt of 0.02 advances them by 0.01, while
    // Node::update gets the full 0.02.
    spAnimationState_update(_state, dt * _timeScale);
}

}  // namespace engine
