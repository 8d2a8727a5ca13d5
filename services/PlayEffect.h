#pragma once
// An instant action that plays a sound when an action sequence reaches it.
#include <string>

#include "platform/engine/scene/Action.h"

class PlayEffect : public engine::ActionInstant {
public:
    // A new, auto-released action.
    static PlayEffect* create(const std::string& name, bool loop, bool skipCheck);

    ~PlayEffect() override;
    PlayEffect* clone() const override;
    PlayEffect* reverse() const override;  // the same sound again
    void update(float t) override;

    bool initData(const std::string& name, bool loop, bool skipCheck);

    const std::string& getName() const { return _name; }

private:
    PlayEffect() = default;

    std::string _name;
    bool loop = false;
    bool skipCheck = false;
};

// TavioAudio::playEffect(name, 1.0, loop, skipCheck).
unsigned int playEffect(std::string name, bool loop, bool skipCheck);
