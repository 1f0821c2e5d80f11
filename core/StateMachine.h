// The one small state machine behind every modal behaviour: game state, menus, player input, touches, panels.
//
// States are not owned by the machine: their owners keep them alive while they are registered or current.
#pragma once
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "core/Event.h"

namespace Corvex::StateMachine {

class IStateMachine;

class IState {
public:
    virtual ~IState() = default;
    // Unique within a machine's table.
    virtual std::string StateKey() const = 0;
    // The machine that entered the state; none while it is not current.
    virtual IStateMachine* StateMachine() const = 0;
    virtual void In(IStateMachine* machine) = 0;
    virtual void Out() = 0;
    // Called every update before UpdateState; may transition the machine. The result is not used.
    virtual bool CheckTransitions() = 0;
    virtual void UpdateState() = 0;
};

// Updated before the current state on every update, whatever state is current.
class IAnyState {
public:
    virtual ~IAnyState() = default;
    virtual IStateMachine* StateMachine() const = 0;
    virtual bool CheckTransitions() = 0;
    virtual void UpdateAnyState() = 0;
};

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual void TransitionTo(IState* nextState) = 0;
    virtual bool TransitionTo(const std::string& nextStateKey) = 0;
    virtual IState* Current() const = 0;
    virtual IAnyState* AnyState() const = 0;
};

// Raised by a transition by key to a key that has no state; nothing has changed when it is thrown.
class KeyNotFoundException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

template <class T>
class StateMachine : public IStateMachine {
public:
    // Handlers receive (previousState, nextState); a state that is not a T, or no state, is passed as null.
    using TransitionEventHandler = Event<T*, T*>;

    // The entry state is entered before the any-state is set and before anyone can listen to transitions.
    explicit StateMachine(IState* entryState = nullptr, IAnyState* anyStateUpdate = nullptr) {
        if (entryState) StateMachine::TransitionTo(entryState);
        if (anyStateUpdate) anyState = anyStateUpdate;
    }
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Registers a state under its key; false (and no change) when the key is taken.
    bool Add(IState* state) { return States.try_emplace(state->StateKey(), state).second; }

    // The state does not need to be registered; null leaves the machine idle. Re-entering the current state
    // runs its Out and then its In again.
    void TransitionTo(IState* nextState) override {
        IState* previous = current;
        if (current) current->Out();
        current = nextState;
        if (current) current->In(this);
        RaiseTransition(previous, current);
    }

    // The empty key leaves the machine idle. Always true when it returns.
    bool TransitionTo(const std::string& stateKey) override {
        IState* next = nullptr;
        if (!stateKey.empty()) {
            auto found = States.find(stateKey);
            if (found == States.end())
                throw KeyNotFoundException("StateMachine.TransitionTo(string StateKey) States[" + stateKey +
                                           "] not found.");
            next = found->second;
        }
        IState* previous = current;
        if (current) current->Out();
        current = next;
        if (current) current->In(this);
        RaiseTransition(previous, current);
        return true;
    }

    // Once per frame: the any-state's check and update, then the current state's check, then the update of
    // whichever state is current after that check.
    void Update() {
        if (anyState) anyState->CheckTransitions();
        if (anyState) anyState->UpdateAnyState();
        if (current) {
            current->CheckTransitions();
            if (current) current->UpdateState();
        }
    }

    IState* Current() const override { return current; }
    IAnyState* AnyState() const override { return anyState; }
    // Writing these runs no In or Out.
    void SetCurrent(IState* state) { current = state; }
    void SetAnyState(IAnyState* state) { anyState = state; }

    std::unordered_map<std::string, IState*> States;
    TransitionEventHandler TransitionEvent;

private:
    void RaiseTransition(IState* previous, IState* next) {
        if (!TransitionEvent.HasHandlers()) return;
        TransitionEvent.Raise(AsT(previous), AsT(next));
    }
    static T* AsT(IState* state) {
        if constexpr (std::is_same_v<T, IState>)
            return state;
        else
            return dynamic_cast<T*>(state);
    }

    IState* current = nullptr;
    IAnyState* anyState = nullptr;
};

} // namespace Corvex::StateMachine
