/*
 * Keeps the running actions of nodes, one element per node with a list of slots, and steps them on
 * update. Each filled slot holds one reference on its action. Removal first blanks the slot;
 * purgeRemoved compacts the lists separately and does nothing while an update is running. This
 * keeps indexes and element pointers valid when an action's step adds or removes others.
 */
#include "platform/engine/scene/ActionManager.h"

#include <algorithm>

#include "platform/engine/scene/Action.h"
#include "platform/engine/scene/Node.h"

namespace engine {

// Only releases the references: stop() is not called, so an unfinished Blink does not restore its
// node here.
ActionManager::~ActionManager() {
    for (Element* e : _elements) {
        for (Slot& s : e->slots) {
            if (s.action) s.action->release();
        }
        delete e;
    }
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

ActionManager::Element* ActionManager::findOrCreate(Node* target, bool paused) {
    if (Element* e = find(target)) {
        if (!e->dead) return e;
        // A dead element waits for the purge; it cannot be reused in place
        // because the destroyed node's address may come back as a new node.
        _byTarget.erase(target);
    }
    Element* e = new Element();
    e->target = target;
    // The argument counts only for a new element; an existing one keeps its own pause state.
    e->paused = paused;
    _byTarget[target] = e;
    _elements.push_back(e);
    return e;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* e = findOrCreate(target, paused);
    action->retain();
    // An action added during a tick carries that tick's number, and updateElement skips it until a
    // later tick, so it is not charged for time that passed before it started.
    e->slots.push_back(Slot{action, _inTick ? _tick : 0});
    ++e->live;
    action->startWithTarget(target);
}

void ActionManager::removeSlot(Element& element, size_t index, bool callStop) {
    Action* action = element.slots[index].action;
    if (!action) return;
    // The slot is blanked and the count lowered before stop(), so a handler that removes the same
    // action again finds nothing. The release comes last, as it may free the action.
    element.slots[index].action = nullptr;
    --element.live;
    _hasRemoved = true;
    if (callStop) action->stop();
    action->release();
}

bool ActionManager::removeFromElement(Element& element, Action* action) {
    for (size_t i = 0; i < element.slots.size(); ++i) {
        if (element.slots[i].action == action) {
            removeSlot(element, i, true);
            purgeRemoved();
            return true;
        }
    }
    return false;
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (Element* e : _elements) {
        // Must leave the loop at once after a hit: the purge may have deleted the element and
        // shortened _elements.
        if (removeFromElement(*e, action)) return;
    }
}

void ActionManager::removeActionFromTarget(Action* action, const Node* target) {
    Element* e = action ? find(target) : nullptr;
    if (e) removeFromElement(*e, action);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->slots.size(); ++i) {
        Action* a = e->slots[i].action;
        if (a && a->getTag() == tag) {
            removeSlot(*e, i, true);
            break;
        }
    }
    purgeRemoved();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->slots.size(); ++i) {
        Action* a = e->slots[i].action;
        if (a && a->getTag() == tag) removeSlot(*e, i, true);
    }
    purgeRemoved();
}

// Index loops: a stop() handler may start or stop other actions.
void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->slots.size(); ++i) removeSlot(*e, i, true);
    purgeRemoved();
}

void ActionManager::dropAllActionsFromTarget(Node* target) {
    Element* e = find(target);
    if (!e) return;
    // Unlinks the node first, so a new node at the same address gets a fresh element. The actions
    // are released without stop(), which could still touch the old node.
    _byTarget.erase(target);
    e->dead = true;
    e->target = nullptr;
    for (size_t i = 0; i < e->slots.size(); ++i) removeSlot(*e, i, false);
    // removeSlot sets this only when it blanks a slot, so an element without live actions needs it
    // set here to be purged.
    _hasRemoved = true;
    purgeRemoved();
}

void ActionManager::removeAllActions() {
    for (size_t k = 0; k < _elements.size(); ++k) {
        Element* e = _elements[k];
        for (size_t i = 0; i < e->slots.size(); ++i) removeSlot(*e, i, true);
    }
    purgeRemoved();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* e = find(target);
    if (!e) return nullptr;
    for (const Slot& s : e->slots) {
        if (s.action && s.action->getTag() == tag) return s.action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* e = find(target);
    return e ? e->live : 0;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (const Element* e : _elements) n += e->live;
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    // The flag lives in the element, so pausing a node without one has no effect, and the state is
    // lost once the element is purged.
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Element* e = find(target);
    return e && e->paused;
}

void ActionManager::beginTick() {
    ++_tick;
    _inTick = true;
}

void ActionManager::endTick() { _inTick = false; }

void ActionManager::update(float dt) {
    if (_updating) return;
    // If the caller has already opened the tick, its number is kept, so actions added earlier in
    // that tick wait too; otherwise update opens and closes its own.
    const bool ownTick = !_inTick;
    if (ownTick) beginTick();
    _updating = true;
    // Elements created during the tick only hold actions started in it.
    const size_t count = _elements.size();
    for (size_t k = 0; k < count; ++k) {
        Element* e = _elements[k];
        if (e->dead || e->paused || e->live == 0) continue;
        updateElement(*e, dt);
    }
    _updating = false;
    if (ownTick) endTick();
}

// The node is held for the whole element: a call step may remove it from
// its parent, and it must outlive its own running action.
void ActionManager::updateElement(Element& element, float dt) {
    Node* target = element.target;
    target->retain();
    const size_t count = element.slots.size();
    // Both flags are checked before every step, since a step may pause or drop this node; its
    // later actions are then left alone.
    for (size_t i = 0; i < count && !element.dead && !element.paused; ++i) {
        Action* action = element.slots[i].action;
        if (!action || element.slots[i].startTick == _tick) continue;
        // Holds the action through its own step, which may remove it and give up the manager's
        // reference.
        action->retain();
        action->step(dt);
        // Slots are looked up again: the step may have added or removed some.
        if (element.slots[i].action == action && action->isDone()) removeSlot(element, i, true);
        action->release();
    }
    target->release();
}

void ActionManager::purgeElement(Element& element) {
    element.slots.erase(std::remove_if(element.slots.begin(), element.slots.end(),
                                       [](const Slot& s) { return s.action == nullptr; }),
                        element.slots.end());
}

void ActionManager::purgeRemoved() {
    if (_updating || !_hasRemoved) return;
    _hasRemoved = false;
    size_t out = 0;
    for (size_t k = 0; k < _elements.size(); ++k) {
        Element* e = _elements[k];
        purgeElement(*e);
        if (e->dead || e->slots.empty()) {
            // A dead element has already left the map, and its old address may now belong to
            // another node's element.
            if (!e->dead) _byTarget.erase(e->target);
            delete e;
            continue;
        }
        // Moves kept elements forward over deleted ones: if the first and third of four go, the
        // others land at 0 and 1.
        _elements[out++] = e;
    }
    _elements.resize(out);
}

}  // namespace engine
