#pragma once
// Intrusive reference counting with an autorelease pool, drained by the
// director at the end of every tick (and by tests through PoolManager::drain).
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    void retain();
    void release();       // deletes the object when the count reaches zero
    Ref* autorelease();   // one release at the next drain
    unsigned getReferenceCount() const { return _refCount; }

protected:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

public:
    virtual ~Ref();

private:
    unsigned _refCount = 1;
};

class PoolManager {
public:
    static void add(Ref* ref);
    // Releases every object added since the last drain (objects autoreleased
    // while draining wait for the next one).
    static void drain();
    static size_t pendingCount();
};

// For create() functions: the new object, autoreleased.
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// For create() functions: the new object autoreleased when its init
// succeeded; otherwise it is deleted and the answer is null.
template <class T>
T* autoreleasedIfInit(T* object, bool initialised) {
    if (!initialised) {
        delete object;
        return nullptr;
    }
    return autoreleased(object);
}

// Owning smart handle over a Ref (retains on copy, releases on destruction).
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : _p(p) { if (_p) _p->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o._p) {}
    RefPtr(RefPtr&& o) noexcept : _p(o._p) { o._p = nullptr; }
    ~RefPtr() { if (_p) _p->release(); }
    RefPtr& operator=(RefPtr o) { std::swap(_p, o._p); return *this; }
    T* get() const { return _p; }
    T* operator->() const { return _p; }
    T& operator*() const { return *_p; }
    explicit operator bool() const { return _p != nullptr; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& o) { std::swap(_p, o._p); }

private:
    T* _p = nullptr;
};

}  // namespace engine
