#pragma once
// The resource service: asset names to paths below the resources root,
// node factories, and unpacking of the resource archive on a worker thread.
// Static members only.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/base/Types.h"

struct spAtlas;
struct spAttachmentLoader;
struct spSkeletonData;

namespace engine {
enum class TextHAlignment;
enum class TextVAlignment;
struct TTFConfig;
class Label;
class MenuItemSprite;
class Mesh;
class ParticleSystem;
class Ref;
class SkeletonAnimation;
class Sprite;
class Sprite3D;
class SpriteFrame;
}  // namespace engine

class TavioRes {
public:
    TavioRes() = delete;

    // --- Resources root ---------------------------------------------------
    // The root put in front of every asset path ("" in the running system).
    static std::string respath;
    // A copy of the root; while it has 4 characters or fewer it is first
    // loaded again from the user-data store ("resourcespath").
    static std::string getResourcesPath();
    // The part of `path` before its last '/' or '\\'; the whole path when it
    // has neither.
    static std::string basename(const std::string& path);

    // --- Resource-archive unpacking ---------------------------------------
    // Main thread: sets and stores the root (writable folder + "Resources/")
    // when none is stored, removes the marker from "internal/data/tavio.app",
    // writes it as "dat.zip" in the writable folder and unpacks it on a
    // detached worker. Refused (returns without effect) while a worker runs.
    static void unzipResources();
    // Unpacks every entry into the folder of `zipPath`; true when every entry
    // was written. Runs on the worker (may be called directly).
    static bool unzipFile(const std::string& zipPath, bool removeAfter, std::string password);
    // "(done)" when unzTotal > 0 and equals unzProcessed, else "(%d/%d)".
    static std::string getUnzipProgress();
    static bool getUnzIsDone();
    // True while an unpacking worker started by unzipResources runs.
    static bool isUnzipRunning();

    static std::atomic<int> unzTotal;
    static std::atomic<int> unzProcessed;
    static std::atomic<bool> unzDone;

    // Asset names of the packed archive and the password text.
    static const char* const kPackedArchive;  // "internal/data/tavio.app"
    static const char* const kPasswordAsset;  // "internal/data/log_xs.bdc"
    static const char* const kTempArchive;    // "dat.zip"
    static const char* const kResourcesDir;   // "Resources/"

    // --- Picture source --------------------------------------------------
    // 0: picture files; 1: frames of loaded texture packs; other: nothing.
    static int mode;
    // Puts "hd_res/" ("sd_res/" on devices reporting capability 1) in front
    // of picture names. Off in the running system.
    static bool USING_DOUBLE_RESOURCES;

    // --- Pictures --------------------------------------------------------
    // root + "gfx/" + name (root + name with rawPath). A missing file logs
    // "HILANG <path>", stores "assetLoaded" = false and gives no picture.
    static engine::Sprite* createSprite(std::string name, bool rawPath = false);
    // Same path; re-initialises `picture` from it (no test, no log).
    static void initSprite(engine::Sprite* picture, std::string name, bool rawPath = false);

    // --- Buttons ---------------------------------------------------------
    // The click handler gets the clicked item.
    using ButtonCallback = std::function<void(engine::Ref*)>;
    // Normal, selected and disabled pictures of one name; selected and
    // disabled grey, selected also 0.9 and placed by positionType. No button
    // when the normal picture is missing.
    static engine::MenuItemSprite* createButton(std::string name, const ButtonCallback& callback,
                                                int positionType = 0, int rawPath = 0);
    // The same with a click handler that does nothing (toggle states).
    static engine::MenuItemSprite* createButton(std::string name, int positionType = 0, int rawPath = 0);
    // name1 twice, then name2 as the disabled picture; `invert` puts the
    // pressed look on the normal picture instead.
    static engine::MenuItemSprite* createButton(std::string name1, std::string name2, const ButtonCallback& callback,
                                                int positionType, bool rawPath, bool invert);
    // Three pictures used as they are.
    static engine::MenuItemSprite* createButton(std::string name1, std::string name2, std::string name3,
                                                const ButtonCallback& callback, int positionType, bool rawPath);
    // As the matching createButton on an existing button (one-name form:
    // the disabled picture keeps its colour). Nothing when the normal
    // picture is missing.
    static void initButton(engine::MenuItemSprite* button, std::string name, const ButtonCallback& callback,
                           int positionType, bool rawPath);
    static void initButton(engine::MenuItemSprite* button, std::string name1, std::string name2,
                           const ButtonCallback& callback, int positionType, bool rawPath, bool invert);
    // Where a 0.9-scaled picture's lower-left corner goes inside a button of
    // the picture's size.
    static engine::Vec2 getButtonPosition(engine::Sprite* picture, int positionType);

    // --- Labels ----------------------------------------------------------
    // The engine's labels with the root in front of the font file or name;
    // no label when the engine makes none.
    static engine::Label* createLabelTTF(std::string text, std::string fontFile, float fontSize,
                                         const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                                         engine::TextVAlignment vAlignment);
    static engine::Label* createLabelTTF(const engine::TTFConfig& config, std::string text,
                                         engine::TextHAlignment hAlignment, int maxLineWidth);
    static engine::Label* createLabelSystemFont(std::string text, std::string fontName, float fontSize,
                                                const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                                                engine::TextVAlignment vAlignment);

    // --- Frames and texture packs ----------------------------------------
    // A new frame over the texture of root + name, cut to `rect`; nothing
    // when the file is missing.
    static engine::SpriteFrame* getSpriteFrameWithAdditionalRect(std::string name, const engine::Rect& rect);
    // Mode 1 only: frames of root + "tpack/" + name + ".plist" with its ".png".
    static void loadTexturePack(std::string name);
    static void unloadTexturePack(std::string name);

    // --- 3D models -------------------------------------------------------
    // root + name (no "gfx/"; `raw` only keeps the resolution folder out). A
    // missing file logs "HILANG <path>" and writes the plain setting
    // "assetLoaded" = false.
    static engine::Sprite3D* createSprite3D(std::string name, bool raw = false);
    static void initSprite3D(engine::Sprite3D* model, std::string name, bool raw = false);
    // The texture of root + name, from the texture cache.
    static void setSprite3DTexture(engine::Sprite3D* model, std::string name);
    static void setMeshTexture(engine::Mesh* mesh, std::string name);

    // --- Particles -------------------------------------------------------
    // The system's texture becomes the picture of `name` (path as in
    // createSprite), from the texture cache.
    static void setParticleTexture(engine::ParticleSystem* particles, std::string name, bool rawPath = false);

    // --- Skeleton-data pool ----------------------------------------------
    // One pooled skeleton: the key ("spine/" + name without extension, no
    // root) and what the runtime made for it, owned by the entry.
    struct preloadedSkeletonData {
        std::string name;
        spSkeletonData* skeletonData = nullptr;
        spAttachmentLoader* attachmentLoader = nullptr;
        spAtlas* atlas = nullptr;
    };
    // In preloading order; a name may stand more than once (the first counts).
    static std::vector<preloadedSkeletonData> preloadPool;

    // Reads root + "spine/<data>.json" with root + "spine/<atlas>.atlas" and
    // appends an entry (also when reading failed). Answers the data or nothing.
    static spSkeletonData* preloadSkeletonData(std::string dataName, std::string atlasName, float scale = 1.f);
    static spSkeletonData* preloadSkeletonData(std::string dataName, float scale = 1.f);
    // The data of the first entry under the name that holds data.
    static spSkeletonData* getPreloadedSkeletonDataByName(std::string name);
    // From the pooled data when preloaded (not owned, `scale` unused), else
    // from the two files (logged as made without preload). Atlas name
    // "samadenganjson" stands for the data name.
    static engine::SkeletonAnimation* createSkeletonByDataName(std::string dataName, float scale = 1.f,
                                                               std::string atlasName = "samadenganjson");
    static void initSkeletonByDataName(engine::SkeletonAnimation* skeleton, std::string dataName, float scale = 1.f,
                                       std::string atlasName = "samadenganjson");
    // Dispose and remove the first entry holding the data / under the key.
    static void unloadSkeletonData(spSkeletonData* data);
    static void unloadSkeletonDataByName(std::string name);
    static void unloadAllSkeletonData();

private:
    static std::atomic<bool> unzRunning;
    // The user-data name of the stored root, and whether `respath` is short
    // enough (4 characters or fewer) to count as not set.
    static const char* const kRootKey;  // "resourcespath"
    static bool _isRootUnset();

    // The file a picture name stands for (root, "gfx/", resolution folder).
    static std::string _picturePath(const std::string& name, bool rawPath);
    // "HILANG <path>" in the log and "assetLoaded" = false in the store.
    static void _reportMissing(const std::string& path);
    // The resolution folder ("" unless double resolution is on).
    static std::string _resolutionFolder();

    // Skeleton-name forms shared by every pool member.
    static std::string _setSpineDirIfNotExist(std::string name);
    static std::string _removeSpExtensionIfExist(std::string name);
    // Data, then loader, then atlas; members that are missing are skipped.
    static void _unloadSkeletonData(preloadedSkeletonData& entry);
};
