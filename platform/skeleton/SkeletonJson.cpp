/*
 * Wraps the JSON reader in a C-style interface whose object carries the scale, the attachment
 * loader and the last error. Callers create it, set the scale, read from text or a file, and look
 * at error before disposing of it when a read answers null. A successful read hands over new data,
 * which the caller frees with spSkeletonData_dispose.
 */
#include "platform/skeleton/SkeletonJson.h"

#include <rapidjson/document.h>

#include <memory>

#include "platform/skeleton/AttachmentLoader.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonFiles.h"
#include "platform/skeleton/SkeletonJsonReader.h"
#include "platform/skeleton/SkeletonRecorder.h"

using engine::SkeletonObject;
using engine::SkeletonRecorder;

spSkeletonJson* spSkeletonJson_createWithLoader(spAttachmentLoader* loader) {
    auto* json = new spSkeletonJson();
    json->attachmentLoader = loader;
    SkeletonRecorder::recordCreate(SkeletonObject::SkeletonJson, json);
    return json;
}

spSkeletonJson* spSkeletonJson_create(spAtlas* atlas) {
    spSkeletonJson* json = spSkeletonJson_createWithLoader(spEngineAttachmentLoader_create(atlas));
    // This loader was made here and has no other owner, so dispose must free it; one passed to
    // createWithLoader stays the caller's.
    json->ownsLoader = true;
    return json;
}

spSkeletonData* spSkeletonJson_readSkeletonData(spSkeletonJson* json, const char* text) {
    if (!json) return nullptr;
    // Cleared first, so a message from an earlier read is not taken for this one's.
    json->error.clear();
    if (!text) {
        json->error = "no skeleton text";
        return nullptr;
    }
    std::unique_ptr<spSkeletonData> data = engine::SkeletonJsonReader(*json).read(text);
    if (!data) return nullptr;
    // Recorded only on success: data from a failed read is freed by its unique_ptr without passing
    // through spSkeletonData_dispose, so it must not leave a create without its dispose.
    SkeletonRecorder::recordCreate(SkeletonObject::SkeletonData, data.get(), data->source);
    return data.release();
}

spSkeletonData* spSkeletonJson_readSkeletonDataFile(spSkeletonJson* json, const char* path) {
    if (!json) return nullptr;
    json->error.clear();
    std::string text;
    if (!path || !engine::SkeletonFiles::read(path, text)) {
        json->error = std::string("Unable to read skeleton file: ") + (path ? path : "");
        return nullptr;
    }
    std::unique_ptr<spSkeletonData> data = engine::SkeletonJsonReader(*json).read(text.c_str());
    if (!data) return nullptr;
    // The reader sees only text, so the path is added here; data read from memory keeps an empty
    // source.
    data->source = path;
    SkeletonRecorder::recordCreate(SkeletonObject::SkeletonData, data.get(), path);
    return data.release();
}

void spSkeletonJson_dispose(spSkeletonJson* json) {
    if (!json) return;
    if (json->ownsLoader) spAttachmentLoader_dispose(json->attachmentLoader);
    SkeletonRecorder::recordDispose(SkeletonObject::SkeletonJson, json);
    delete json;
}
