#pragma once
// Runs the actions of every node. A node's actions update in the order they
// were started; an action started inside a tick (from an input handler, a
// schedule, a call step or a later phase) is first stepped on the next tick.
// Actions of a node that is not running are paused. The manager keeps a node
// alive while one of its actions is being stepped.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Retains the action and starts it on the target.
    void addAction(Action* action, Node* target, bool paused);

    // These stop the actions (Action::stop) before letting them go.
    void removeAction(Action* action);  // pointer compare only
    // Only when the action is one of the target's own (pointer compare only).
    void removeActionFromTarget(Action* action, const Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    // For a node being destroyed: lets its actions go without stopping them.
    void dropAllActionsFromTarget(Node* target);

    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // The director brackets each tick with these, so that actions started
    // anywhere in it wait for the next one. update() outside such a bracket
    // counts as a tick of its own.
    void beginTick();
    void endTick();
    void update(float dt);
    // Frees slots emptied during a tick (the director's deferred phase).
    void purgeRemoved();

private:
    struct Slot {
        Action* action = nullptr;  // retained; null once removed
        uint64_t startTick = 0;    // tick it was started in (0: between ticks)
    };
    struct Element {
        Node* target = nullptr;
        std::vector<Slot> slots;
        size_t live = 0;
        bool paused = false;
        bool dead = false;
    };

    Element* find(const Node* target) const;
    Element* findOrCreate(Node* target, bool paused);
    void updateElement(Element& element, float dt);
    bool removeFromElement(Element& element, Action* action);
    void removeSlot(Element& element, size_t index, bool callStop);
    void purgeElement(Element& element);

    std::unordered_map<const Node*, Element*> _byTarget;
    std::vector<Element*> _elements;  // first-action order
    uint64_t _tick = 0;
    bool _inTick = false;
    bool _updating = false;
    bool _hasRemoved = false;
};

}  // namespace engine
