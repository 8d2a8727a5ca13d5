/*
 * Wraps one sound request as an instant action: create() stores the name and flags, and the sound
 * starts when update() runs. The returned sound id is not kept, so a looping sound cannot be
 * stopped through the action.
 */
#include "services/PlayEffect.h"

#include <new>

#include "services/TavioAudio.h"

PlayEffect* PlayEffect::create(const std::string& name, bool loop, bool skipCheck) {
    auto* action = new (std::nothrow) PlayEffect();
    if (!action) return nullptr;
    action->initData(name, loop, skipCheck);
    // The caller does not own the result; a sequence or node must retain it to keep it.
    action->autorelease();
    return action;
}

PlayEffect::~PlayEffect() = default;

bool PlayEffect::initData(const std::string& name, bool loop_, bool skipCheck_) {
    _name = name;
    loop = loop_;
    skipCheck = skipCheck_;
    return true;
}

PlayEffect* PlayEffect::clone() const { return create(_name, loop, skipCheck); }

PlayEffect* PlayEffect::reverse() const { return create(_name, loop, skipCheck); }

void PlayEffect::update(float) { playEffect(_name, loop, skipCheck); }

unsigned int playEffect(std::string name, bool loop, bool skipCheck) {
    return TavioAudio::playEffect(name, 1.0f, loop, skipCheck);
}
