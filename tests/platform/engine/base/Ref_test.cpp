/*
 * Lets reference-counted probes write their id to a list as they die, then compares that list
 * after retains, releases and pool drains. PoolManager keeps pending releases between static
 * calls, so the fixture drains it before and after each test. The list must outlive the probes,
 * which write to it through a raw pointer; the drain in TearDown runs while the fixture's members
 * still exist.
 */
#include "platform/engine/base/Ref.h"

#include <gtest/gtest.h>
#include <vector>

using engine::PoolManager;
using engine::Ref;
using engine::RefPtr;

namespace {

// Logs its destruction; may autorelease another object while it dies.
class Probe : public Ref {
public:
    explicit Probe(std::vector<int>* deaths, int id, Probe* handOff = nullptr)
        : _deaths(deaths), _id(id), _handOff(handOff) {}
    ~Probe() override {
        _deaths->push_back(_id);
        if (_handOff) _handOff->autorelease();
    }

private:
    std::vector<int>* _deaths;
    int _id;
    // Not retained: the reference this object was created with is the one the destructor hands to
    // the pool.
    Probe* _handOff;
};

class RefTest : public ::testing::Test {
protected:
    void SetUp() override { PoolManager::drain(); }
    void TearDown() override { PoolManager::drain(); }
    std::vector<int> deaths;
};

TEST_F(RefTest, DrainReleasesEachAutoreleaseOnce) {
    auto* kept = new Probe(&deaths, 1);
    auto* dropped = new Probe(&deaths, 2);
    kept->autorelease();
    kept->retain();  // an owner took it
    dropped->autorelease();
    auto* twice = new Probe(&deaths, 3);
    twice->retain();
    twice->autorelease();
    twice->autorelease();
    // One entry each for `kept` and `dropped` and two for `twice`. The drain takes `kept` from 2
    // to 1, `dropped` from 1 to 0 and `twice` from 2 to 0, so only 2 and 3 die.
    EXPECT_EQ(PoolManager::pendingCount(), 4u);
    PoolManager::drain();
    EXPECT_EQ(deaths, (std::vector<int>{2, 3}));
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_EQ(PoolManager::pendingCount(), 0u);
    kept->release();
    EXPECT_EQ(deaths, (std::vector<int>{2, 3, 1}));
}

// What a dying object autoreleases waits for the next drain.
TEST_F(RefTest, ObjectsAutoreleasedWhileDrainingWaitForTheNextDrain) {
    auto* later = new Probe(&deaths, 2);
    (new Probe(&deaths, 1, later))->autorelease();
    // Object 1 dies inside this drain and autoreleases `later`. That new entry must survive the
    // drain, which is why one is still pending.
    PoolManager::drain();
    EXPECT_EQ(deaths, (std::vector<int>{1}));
    EXPECT_EQ(PoolManager::pendingCount(), 1u);
    PoolManager::drain();
    EXPECT_EQ(deaths, (std::vector<int>{1, 2}));
}

TEST_F(RefTest, RefPtrOwnsOneReferencePerHandle) {
    auto* p = new Probe(&deaths, 1);
    {
        // The handle adds its own reference (1 to 2), and the release below drops the creator's.
        // Copying to `b` makes it 2 again, moving to `c` leaves it at 2 and empties `b`, and the
        // reset brings it back to 1.
        RefPtr<Probe> a(p);
        p->release();  // the handle is the only owner now
        RefPtr<Probe> b = a;
        EXPECT_EQ(p->getReferenceCount(), 2u);
        RefPtr<Probe> c(std::move(b));
        EXPECT_FALSE(b);
        EXPECT_EQ(p->getReferenceCount(), 2u);
        c.reset();
        // The count is 1 here, so an assignment that released before retaining would destroy the
        // object.
        a = a;  // self-assignment keeps it
        EXPECT_EQ(p->getReferenceCount(), 1u);
        EXPECT_TRUE(deaths.empty());
    }
    EXPECT_EQ(deaths, (std::vector<int>{1}));
}

TEST_F(RefTest, CreateHelpersAutoreleaseOrDelete) {
    Probe* made = engine::autoreleasedIfInit(new Probe(&deaths, 1), true);
    // The single reference now belongs to the pool, so the drain below destroys the object. The
    // failed one is deleted at once, which puts 2 before 1 in the list.
    EXPECT_EQ(made->getReferenceCount(), 1u);
    EXPECT_EQ(engine::autoreleasedIfInit(new Probe(&deaths, 2), false), nullptr);
    EXPECT_EQ(deaths, (std::vector<int>{2}));
    PoolManager::drain();
    EXPECT_EQ(deaths, (std::vector<int>{2, 1}));
}

}  // namespace
