// The skeleton-data pool of TavioRes: skeleton JSON and atlas read once
// below "spine/" and shared by every skeleton node made from them.
#include <algorithm>

#include "platform/engine/base/Log.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/AttachmentLoader.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonJson.h"
#include "services/TavioRes.h"

// Owns the atlas, attachment loader and skeleton data of its entries; skeleton nodes only borrow
// the data.
std::vector<TavioRes::preloadedSkeletonData> TavioRes::preloadPool;

namespace {
const char kSpineDir[] = "spine/";
const char kJsonExt[] = ".json";
const char kAtlasExt[] = ".atlas";
// Passed as the atlas name, this word means that the atlas shares the JSON's base name.
const char kSameAsJson[] = "samadenganjson";

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

// Comparing at most six characters also works for names shorter than the prefix: "hero" becomes
// "spine/hero", and "spine/hero" stays as it is.
std::string TavioRes::_setSpineDirIfNotExist(std::string name) {
    if (name.compare(0, 6, kSpineDir) == 0) return name;
    return kSpineDir + name;
}

// Strips one extension at most. The size tests keep a name that is nothing but ".json" or ".atlas"
// from becoming empty.
std::string TavioRes::_removeSpExtensionIfExist(std::string name) {
    if (name.size() > 5 && endsWith(name, kJsonExt)) return name.substr(0, name.size() - 5);
    if (name.size() > 6 && endsWith(name, kAtlasExt)) return name.substr(0, name.size() - 6);
    return name;
}

// Both names are normalised first, so "hero", "hero.json" and "spine/hero.json" all give the pool
// key "spine/hero". No check is made for an existing entry: preloading a name twice adds a second
// one, and lookups by name return the first whose data was read.
spSkeletonData* TavioRes::preloadSkeletonData(std::string dataName, std::string atlasName, float scale) {
    const std::string key = _removeSpExtensionIfExist(_setSpineDirIfNotExist(dataName));
    const std::string atlasKey = _removeSpExtensionIfExist(_setSpineDirIfNotExist(atlasName));
    const std::string jsonFile = respath + key + kJsonExt;
    const std::string atlasFile = respath + atlasKey + kAtlasExt;

    preloadedSkeletonData entry;
    entry.name = key;
    entry.atlas = spAtlas_createFromFile(atlasFile.c_str(), nullptr);
    entry.attachmentLoader = spEngineAttachmentLoader_create(entry.atlas);
    spSkeletonJson* json = spSkeletonJson_createWithLoader(entry.attachmentLoader);
    // The scale is applied while the JSON is parsed, so it must be set before the read and is then
    // fixed in the pooled data.
    json->scale = scale;
    entry.skeletonData = spSkeletonJson_readSkeletonDataFile(json, jsonFile.c_str());
    // The reader serves this one parse; the atlas and loader stay alive in the entry because the
    // skeleton data depends on them.
    spSkeletonJson_dispose(json);
    // The entry is pooled even when reading gave null, so that unloadAllSkeletonData() can still
    // release its atlas and loader. The caller sees the failure as a null result.
    preloadPool.push_back(entry);
    return entry.skeletonData;
}

spSkeletonData* TavioRes::preloadSkeletonData(std::string dataName, float scale) {
    return preloadSkeletonData(dataName, dataName, scale);
}

// Normalises the name just as preloadSkeletonData() does, so any spelling accepted there finds the
// same entry.
spSkeletonData* TavioRes::getPreloadedSkeletonDataByName(std::string name) {
    const std::string key = _removeSpExtensionIfExist(_setSpineDirIfNotExist(name));
    // An entry whose reading failed holds nothing to share: it counts as not preloaded.
    for (const preloadedSkeletonData& entry : preloadPool)
        if (entry.name == key && entry.skeletonData) return entry.skeletonData;
    return nullptr;
}

// Prefers pooled data and reads the files only when there is none. On the pooled path scale and
// atlasName have no effect: the node gets the scale and atlas chosen at preload.
engine::SkeletonAnimation* TavioRes::createSkeletonByDataName(std::string dataName, float scale,
                                                              std::string atlasName) {
    if (atlasName == kSameAsJson) atlasName = dataName;
    // The false keeps ownership with the pool: many nodes may share this data, and a node must not
    // dispose of it when it dies.
    if (spSkeletonData* pooled = getPreloadedSkeletonDataByName(dataName))
        return engine::SkeletonAnimation::createWithData(pooled, false);
    const std::string dataPath = respath + _removeSpExtensionIfExist(_setSpineDirIfNotExist(dataName));
    const std::string atlasPath = respath + _removeSpExtensionIfExist(_setSpineDirIfNotExist(atlasName));
    engine::SkeletonAnimation* node =
        engine::SkeletonAnimation::createWithJsonFile(dataPath + kJsonExt, atlasPath + kAtlasExt, scale);
    engine::log("Info : TavioRes::createSkeletonByDataName : %s created without preload", dataPath.c_str());
    return node;
}

// Follows the same choice as createSkeletonByDataName(), but sets up a node the caller already
// has; a null node is ignored.
void TavioRes::initSkeletonByDataName(engine::SkeletonAnimation* skeleton, std::string dataName, float scale,
                                      std::string atlasName) {
    if (!skeleton) return;
    if (atlasName == kSameAsJson) atlasName = dataName;
    if (spSkeletonData* pooled = getPreloadedSkeletonDataByName(dataName)) {
        skeleton->initWithData(pooled, false);
        return;
    }
    const std::string dataPath = respath + _removeSpExtensionIfExist(_setSpineDirIfNotExist(dataName));
    const std::string atlasPath = respath + _removeSpExtensionIfExist(_setSpineDirIfNotExist(atlasName));
    skeleton->initWithJsonFile(dataPath + kJsonExt, atlasPath + kAtlasExt, scale);
}

// Releases in reverse order of creation: the skeleton data's attachments came from the loader, and
// the loader works on the atlas. Clearing the pointers makes a second call on the same entry do
// nothing.
void TavioRes::_unloadSkeletonData(preloadedSkeletonData& entry) {
    if (entry.skeletonData) spSkeletonData_dispose(entry.skeletonData);
    if (entry.attachmentLoader) spAttachmentLoader_dispose(entry.attachmentLoader);
    if (entry.atlas) spAtlas_dispose(entry.atlas);
    entry.skeletonData = nullptr;
    entry.attachmentLoader = nullptr;
    entry.atlas = nullptr;
}

// Nodes built from this data must no longer use it, since they hold the pool's pointer and not a
// copy. Data that the pool does not hold is left alone.
void TavioRes::unloadSkeletonData(spSkeletonData* data) {
    if (!data) return;  // no entry holds "nothing"
    auto it = std::find_if(preloadPool.begin(), preloadPool.end(),
                           [data](const preloadedSkeletonData& e) { return e.skeletonData == data; });
    if (it == preloadPool.end()) return;
    _unloadSkeletonData(*it);
    preloadPool.erase(it);
}

void TavioRes::unloadSkeletonDataByName(std::string name) {
    const std::string key = _setSpineDirIfNotExist(name);
    auto it = std::find_if(preloadPool.begin(), preloadPool.end(),
                           [&key](const preloadedSkeletonData& e) { return e.name == key; });
    if (it == preloadPool.end()) return;
    _unloadSkeletonData(*it);
    preloadPool.erase(it);
}

// The entries hold raw pointers, so each must be released before clear() drops them. The rule
// about nodes still using the data applies here to the whole pool.
void TavioRes::unloadAllSkeletonData() {
    for (preloadedSkeletonData& entry : preloadPool) _unloadSkeletonData(entry);
    preloadPool.clear();
}
