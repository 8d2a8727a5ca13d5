#pragma once
// A scene-graph node showing one skeleton with its animation tracks. It is
// made either over shared skeleton data (which it does not own) or from a
// skeleton file and an atlas file (whose data, loader and atlas it owns and
// disposes). It draws nothing; the tracks advance with the node's update.
#include <string>

#include "platform/engine/scene/Node.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"

struct spAtlas;
struct spAttachmentLoader;

namespace engine {

class SkeletonAnimation : public Node {
public:
    // Both answer nothing when there is no data or the files cannot be read.
    static SkeletonAnimation* createWithData(spSkeletonData* data, bool ownsSkeletonData = false);
    static SkeletonAnimation* createWithJsonFile(const std::string& skeletonJsonFile, const std::string& atlasFile,
                                                 float scale = 1.f);

    // Replace whatever the node showed before; false leaves it empty.
    bool initWithData(spSkeletonData* data, bool ownsSkeletonData = false);
    bool initWithJsonFile(const std::string& skeletonJsonFile, const std::string& atlasFile, float scale = 1.f);

    spSkeleton* getSkeleton() const { return _skeleton; }
    spAnimationState* getState() const { return _state; }
    spSkeletonData* getSkeletonData() const { return _data; }
    bool ownsSkeletonData() const { return _ownsData; }
    // The reader's or the atlas's complaint when a file init failed.
    const std::string& getLoadError() const { return _loadError; }

    spTrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    spTrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0.f);
    spTrackEntry* getCurrent(int trackIndex = 0) const;
    void clearTracks();
    void clearTrack(int trackIndex = 0);
    bool setSkin(const std::string& skinName);
    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    void update(float dt) override;
    ~SkeletonAnimation() override;

protected:
    SkeletonAnimation() = default;

private:
    void releaseAll();
    bool build(spSkeletonData* data, bool ownsData);

    spSkeletonData* _data = nullptr;
    bool _ownsData = false;
    spAttachmentLoader* _loader = nullptr;  // owned with file-made data
    spAtlas* _atlas = nullptr;              // owned with file-made data
    spSkeleton* _skeleton = nullptr;
    spAnimationState* _state = nullptr;
    float _timeScale = 1.f;
    std::string _loadError;
};

}  // namespace engine
