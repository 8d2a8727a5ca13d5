/*
 * Follows skeleton data through its life in the preload pool: loaded by name, shared by nodes,
 * then unloaded by name, by pointer or all at once. A name is turned into a key that starts with
 * spine/ and has no file ending or root. Nodes borrow pooled data when the key is found; otherwise
 * they read the files and own the result. SkeletonRecorder notes creations and disposals in order,
 * so tests clear it just before the step whose disposals they examine.
 */
#include <gtest/gtest.h>

#include "platform/engine/base/Log.h"
#include "platform/engine/base/Ref.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonRecorder.h"
#include "services/TavioRes.h"
#include "tests/services/ResTestEnv.h"

using namespace engine;

namespace {

// An atlas with one page and one region, body, which the skeleton below refers to. The page
// picture hero.png is not written by these tests, so they say nothing about textures.
const char kAtlasText[] =
    "hero.png\nsize: 32,32\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
    "body\n  rotate: false\n  xy: 0, 0\n  size: 16, 16\n  orig: 16, 16\n  offset: 0, 0\n  index: -1\n";

// The root bone sits at x = 10 so that the load scale can be read back from it: 0.5 gives 5 and 2
// gives 20.
const char kSkeletonText[] = R"({
  "skeleton": {"spine": "3.8.99", "width": 16, "height": 16},
  "bones": [{"name": "root", "x": 10}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
  "skins": {"default": {"body": {"body": {"width": 16, "height": 16}}}},
  "animations": {"wave": {"bones": {"root": {"rotate": [{"time": 0.5, "angle": 5}]}}}}
})";

// The part of the log line that does not depend on the skeleton's name. It marks a node that had
// to read its own files.
const char kWithoutPreload[] = "created without preload";

class TavioResSkeletonTest : public restest::ResTestEnv {
protected:
    void writeSkeleton(const std::string& folder, const std::string& name) {
        writeText(folder + "spine/" + name + ".json", kSkeletonText);
        writeText(folder + "spine/" + name + ".atlas", kAtlasText);
    }
    // Lists the names of the disposed objects in the order they went, leaving creations out. It
    // covers everything since the recorder was last cleared.
    static std::vector<std::string> disposals() {
        std::vector<std::string> out;
        for (const SkeletonEvent& e : SkeletonRecorder::events())
            if (!e.created) out.push_back(skeletonObjectName(e.kind));
        return out;
    }
};

TEST_F(TavioResSkeletonTest, EveryNameFormGivesTheSameKey) {
    writeSkeleton("", "hero");
    const char* forms[] = {"hero", "spine/hero", "hero.json", "hero.atlas", "spine/hero.json", "spine/hero.atlas"};
    for (const char* form : forms) {
        SCOPED_TRACE(form);
        spSkeletonData* data = TavioRes::preloadSkeletonData(form, 1.f);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(TavioRes::preloadPool.back().name, "spine/hero");
        for (const char* lookup : forms) EXPECT_NE(TavioRes::getPreloadedSkeletonDataByName(lookup), nullptr) << lookup;
        // The pool is emptied in each round, so the next lookups cannot be answered by an entry
        // from an earlier form.
        TavioRes::unloadAllSkeletonData();
    }
}

TEST_F(TavioResSkeletonTest, ShortNamesKeepTheirEndings) {
    writeText("spine/.json.json", kSkeletonText);
    writeText("spine/.json.atlas", kAtlasText);
    // ".json" alone is too short to lose its ending; "spine/" goes in front first.
    ASSERT_NE(TavioRes::preloadSkeletonData(".json.json", 1.f), nullptr);
    // One ending is removed and no more: .json.json becomes spine/.json, and the files read are
    // that key plus .json and .atlas.
    EXPECT_EQ(TavioRes::preloadPool.back().name, "spine/.json");
}

// The root is used to open files but is left out of the key, so lookups use the same name whatever
// the root is.
TEST_F(TavioResSkeletonTest, PreloadReadsRootedFilesAndKeysWithoutTheRoot) {
    writeSkeleton("R1/", "hero");
    writeText("R1/spine/other.atlas", kAtlasText);
    TavioRes::respath = "R1/";
    // The two-name form takes the skeleton first and the atlas second, and the key follows the
    // skeleton.
    ASSERT_NE(TavioRes::preloadSkeletonData("hero", "other", 1.f), nullptr);
    EXPECT_EQ(TavioRes::preloadPool.back().name, "spine/hero");
    std::vector<std::string> sources;
    // Skeleton data is filtered out here, as its source is checked on the pool entry below. What
    // remains must be the one atlas.
    for (const SkeletonEvent& e : SkeletonRecorder::events())
        if (e.created && !e.source.empty() && e.kind != SkeletonObject::SkeletonData) sources.push_back(e.source);
    EXPECT_EQ(sources, std::vector<std::string>{"R1/spine/other.atlas"});
    EXPECT_EQ(TavioRes::preloadPool.back().skeletonData->source, "R1/spine/hero.json");
}

TEST_F(TavioResSkeletonTest, NodesShareThePooledDataAndLogNothing) {
    writeSkeleton("", "hero");
    spSkeletonData* data = TavioRes::preloadSkeletonData("hero", 0.5f);
    ASSERT_NE(data, nullptr);
    // Noted before the nodes are made; an equal count afterwards proves that neither node read an
    // atlas again.
    const size_t atlasesBefore = SkeletonRecorder::createdCount(SkeletonObject::Atlas);
    LogCapture capture;
    // The scale and atlas arguments have no effect on pooled data. The bone stays at 10 * 0.5 = 5.
    SkeletonAnimation* a = TavioRes::createSkeletonByDataName("hero", 2.f, "samadenganjson");
    SkeletonAnimation* b = TavioRes::createSkeletonByDataName("spine/hero.json");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->getSkeletonData(), data);
    EXPECT_EQ(b->getSkeletonData(), data);
    EXPECT_FALSE(a->ownsSkeletonData());
    EXPECT_FLOAT_EQ(a->getSkeleton()->bones[0]->x, 5.f);  // the preload scale, not 2
    EXPECT_EQ(capture.count(kWithoutPreload), 0u);
    EXPECT_EQ(SkeletonRecorder::createdCount(SkeletonObject::Atlas), atlasesBefore);
    // Draining releases the two nodes. They do not own the data, so one live skeleton data object
    // must remain.
    PoolManager::drain();  // the nodes go; the pooled data stays
    EXPECT_EQ(SkeletonRecorder::liveCount(SkeletonObject::SkeletonData), 1u);
    EXPECT_EQ(TavioRes::getPreloadedSkeletonDataByName("hero"), data);
}

TEST_F(TavioResSkeletonTest, UnpooledNodeReadsItsFilesAndLogsOnce) {
    writeSkeleton("R2/", "bird");
    writeText("R2/spine/birdsheet.atlas", kAtlasText);
    TavioRes::respath = "R2/";
    LogCapture capture;
    // The atlas name may carry its ending and is looked up below the root and spine/, as the
    // skeleton is.
    SkeletonAnimation* node = TavioRes::createSkeletonByDataName("bird", 2.f, "birdsheet.atlas");
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->ownsSkeletonData());
    EXPECT_EQ(node->getSkeletonData()->source, "R2/spine/bird.json");
    EXPECT_FLOAT_EQ(node->getSkeleton()->bones[0]->x, 20.f);
    EXPECT_EQ(capture.texts(),
              std::vector<std::string>{"Info : TavioRes::createSkeletonByDataName : R2/spine/bird created without preload"});
    // Making a node does not fill the pool, so a second node of this name would read the files
    // again.
    EXPECT_TRUE(TavioRes::preloadPool.empty());
    // Creations are dropped from the record here, so that the list below holds just what the
    // node's release disposes.
    SkeletonRecorder::clear();
    PoolManager::drain();
    // Users go before what they use: the state refers to the skeleton, the skeleton to its data,
    // and the data's attachments to the loader, which works on the atlas.
    EXPECT_EQ(disposals(), (std::vector<std::string>{"animation state", "skeleton", "skeleton data",
                                                     "attachment loader", "atlas"}));
}

TEST_F(TavioResSkeletonTest, InitOnAnExistingNodeUsesThePoolQuietly) {
    writeSkeleton("", "hero");
    writeSkeleton("", "bird");
    SkeletonAnimation* node = TavioRes::createSkeletonByDataName("bird");
    ASSERT_NE(node, nullptr);
    spSkeletonData* pooled = TavioRes::preloadSkeletonData("hero");
    LogCapture capture;
    // The node gives up the data it owned and borrows the pooled data from now on.
    TavioRes::initSkeletonByDataName(node, "hero");
    EXPECT_EQ(node->getSkeletonData(), pooled);
    EXPECT_FALSE(node->ownsSkeletonData());
    // bird is not pooled, so the node owns its data again. No atlas file called samadenganjson is
    // written, and the load still succeeds with the skeleton's own files. Unlike
    // createSkeletonByDataName, this call logs nothing.
    TavioRes::initSkeletonByDataName(node, "bird", 1.f, "samadenganjson");
    EXPECT_TRUE(node->ownsSkeletonData());
    TavioRes::initSkeletonByDataName(nullptr, "hero");
    EXPECT_EQ(capture.count(kWithoutPreload), 0u);
}

// Loading the same name twice adds a second entry instead of reusing the first. Lookup and unload
// by name both take the oldest entry, so each load needs its own unload.
TEST_F(TavioResSkeletonTest, UnloadByNameTakesTheFirstOfTheExactKey) {
    writeSkeleton("", "hero");
    spSkeletonData* first = TavioRes::preloadSkeletonData("hero");
    spSkeletonData* second = TavioRes::preloadSkeletonData("hero");
    ASSERT_EQ(TavioRes::preloadPool.size(), 2u);
    TavioRes::unloadSkeletonDataByName("hero.json");  // endings are not removed here
    TavioRes::unloadSkeletonDataByName("spine/hero.atlas");
    TavioRes::unloadSkeletonDataByName("villain");
    ASSERT_EQ(TavioRes::preloadPool.size(), 2u);
    EXPECT_EQ(TavioRes::getPreloadedSkeletonDataByName("hero"), first);
    TavioRes::unloadSkeletonDataByName("hero");
    ASSERT_EQ(TavioRes::preloadPool.size(), 1u);
    EXPECT_EQ(TavioRes::getPreloadedSkeletonDataByName("hero"), second);
    TavioRes::unloadSkeletonDataByName("spine/hero");
    EXPECT_TRUE(TavioRes::preloadPool.empty());
}

TEST_F(TavioResSkeletonTest, UnloadDisposesDataThenLoaderThenAtlas) {
    writeSkeleton("", "hero");
    writeSkeleton("", "bird");
    spSkeletonData* hero = TavioRes::preloadSkeletonData("hero");
    TavioRes::preloadSkeletonData("bird");
    SkeletonRecorder::clear();
    TavioRes::unloadSkeletonData(nullptr);
    // The address of the local variable serves as a pointer that matches no pool entry. The call
    // must do nothing with it, as the empty record shows.
    TavioRes::unloadSkeletonData(reinterpret_cast<spSkeletonData*>(&hero));  // not in the pool
    EXPECT_TRUE(SkeletonRecorder::events().empty());
    TavioRes::unloadSkeletonData(hero);
    // The data goes first and the atlas last, because attachments depend on the loader and the
    // loader on the atlas.
    EXPECT_EQ(disposals(), (std::vector<std::string>{"skeleton data", "attachment loader", "atlas"}));
    ASSERT_EQ(TavioRes::preloadPool.size(), 1u);
    EXPECT_EQ(TavioRes::preloadPool[0].name, "spine/bird");
}

TEST_F(TavioResSkeletonTest, UnloadAllGoesInPoolOrder) {
    writeSkeleton("", "hero");
    writeSkeleton("", "bird");
    spSkeletonData* hero = TavioRes::preloadSkeletonData("hero");
    spSkeletonData* bird = TavioRes::preloadSkeletonData("bird");
    SkeletonRecorder::clear();
    TavioRes::unloadAllSkeletonData();
    std::vector<const void*> data;
    for (const SkeletonEvent& e : SkeletonRecorder::events())
        if (e.kind == SkeletonObject::SkeletonData) data.push_back(e.object);
    // The addresses are compared as plain values; the objects behind them are already gone.
    EXPECT_EQ(data, (std::vector<const void*>{hero, bird}));
    // Two entries with data, loader and atlas each make six disposals.
    EXPECT_EQ(disposals().size(), 6u);
    EXPECT_TRUE(TavioRes::preloadPool.empty());
    EXPECT_EQ(SkeletonRecorder::liveCount(SkeletonObject::Atlas), 0u);
}

// A preload can fail before or after its atlas was read. In both cases an entry without data stays
// in the pool, lookups treat it as absent, and unloading must free what it still holds.
TEST_F(TavioResSkeletonTest, FailedPreloadCountsAsNotPreloaded) {
    writeText("spine/broken.json", "{ not json");
    writeText("spine/broken.atlas", kAtlasText);
    struct Case {
        const char* name;
        size_t liveAtlases;  // what the failed entry still holds
    };
    // For missing neither file exists, so no atlas is held. For broken the atlas loads and the
    // JSON does not, which leaves one atlas alive.
    const Case cases[] = {{"missing", 0}, {"broken", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TavioRes::preloadSkeletonData(c.name), nullptr);
        ASSERT_EQ(TavioRes::preloadPool.size(), 1u);  // the entry is kept all the same
        EXPECT_EQ(TavioRes::getPreloadedSkeletonDataByName(c.name), nullptr);
        EXPECT_EQ(SkeletonRecorder::liveCount(SkeletonObject::Atlas), c.liveAtlases);
        LogCapture capture;
        EXPECT_EQ(TavioRes::createSkeletonByDataName(c.name), nullptr);  // the files are tried, and fail
        EXPECT_EQ(capture.count(kWithoutPreload), 1u);
        // Cleared after the failed node attempt, so its own disposals do not mix with those of the
        // pool entry.
        SkeletonRecorder::clear();
        TavioRes::unloadAllSkeletonData();
        // The loader exists in both cases and the atlas only in the second. No skeleton data
        // appears, since none was made.
        std::vector<std::string> expected{"attachment loader"};
        if (c.liveAtlases) expected.push_back("atlas");
        EXPECT_EQ(disposals(), expected);
        EXPECT_TRUE(TavioRes::preloadPool.empty());
    }
}

TEST_F(TavioResSkeletonTest, AGoodEntryBehindAFailedOneIsFound) {
    // The files do not exist yet, so this leaves a failed entry at the front of the pool. The
    // lookup must step over it to the good entry with the same key behind it.
    EXPECT_EQ(TavioRes::preloadSkeletonData("hero"), nullptr);
    writeSkeleton("", "hero");
    spSkeletonData* data = TavioRes::preloadSkeletonData("hero");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(TavioRes::getPreloadedSkeletonDataByName("hero"), data);
    LogCapture capture;
    SkeletonAnimation* node = TavioRes::createSkeletonByDataName("hero");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getSkeletonData(), data);
    EXPECT_EQ(capture.count(kWithoutPreload), 0u);
}

}  // namespace
