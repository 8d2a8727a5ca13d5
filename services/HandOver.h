#pragma once
// A screen hands over to the next screen once. The first decision to leave
// wins; from then on the screen's handlers, sound steps and self-running
// successors do nothing, so nothing of a left screen sounds over the next one.
class HandOver {
public:
    // True for the first caller only: that caller leaves now.
    bool claim() {
        if (_left) return false;
        _left = true;
        return true;
    }
    // The screen has been left (or is being left).
    bool isLeft() const { return _left; }

private:
    bool _left = false;
};
