#pragma once
// Reads skeleton JSON (the export format of the skeletal-animation editor)
// into skeleton data, making attachments through an attachment loader.
#include <string>

struct spAtlas;
struct spAttachmentLoader;
struct spSkeletonData;

struct spSkeletonJson {
    float scale = 1.f;  // applied to bone offsets and lengths and to attachment geometry
    spAttachmentLoader* attachmentLoader = nullptr;
    bool ownsLoader = false;
    std::string error;  // why the last read answered nothing
};

spSkeletonJson* spSkeletonJson_createWithLoader(spAttachmentLoader* loader);
// With an engine attachment loader of its own over the atlas.
spSkeletonJson* spSkeletonJson_create(spAtlas* atlas);
spSkeletonData* spSkeletonJson_readSkeletonData(spSkeletonJson* json, const char* text);
spSkeletonData* spSkeletonJson_readSkeletonDataFile(spSkeletonJson* json, const char* path);
void spSkeletonJson_dispose(spSkeletonJson* json);
