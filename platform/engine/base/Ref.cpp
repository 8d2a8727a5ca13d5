/*
 * Each object starts with a count of one and deletes itself on the last release; a pool entry is a
 * plain pointer that owes one release.
 */
#include "platform/engine/base/Ref.h"

#include <cassert>
#include <utility>

namespace engine {
namespace {
std::vector<Ref*>& pool() {
    static std::vector<Ref*> objects;
    return objects;
}
}  // namespace

Ref::~Ref() = default;

void Ref::retain() { ++_refCount; }

void Ref::release() {
    assert(_refCount > 0);
    if (--_refCount == 0) delete this;
}

Ref* Ref::autorelease() {
    PoolManager::add(this);
    return this;
}

void PoolManager::add(Ref* ref) { pool().push_back(ref); }

void PoolManager::drain() {
    std::vector<Ref*> batch;
    // Swapping first keeps the loop valid when a destructor autoreleases further objects.
    batch.swap(pool());
    for (Ref* r : batch) r->release();
}

size_t PoolManager::pendingCount() { return pool().size(); }

}  // namespace engine
