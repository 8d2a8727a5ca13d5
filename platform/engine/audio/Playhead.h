#pragma once
// How far one sound has played in engine time, across pauses. A looping
// sound never runs out; the others run out after length / rate seconds of
// unpaused time.
namespace engine {

class Playhead {
public:
    Playhead(double length, bool loop, float rate, double startedAt);

    void pause(double now);
    void resume(double now);
    bool isPaused() const { return _paused; }

    // Engine time at which the sound runs out (never for a loop).
    bool endsAt(double& at) const;

private:
    double _length;
    bool _loop;
    double _rate;
    double _playedBefore = 0.0;  // seconds of sound played before `_resumedAt`
    double _resumedAt;
    bool _paused = false;
};

}  // namespace engine
