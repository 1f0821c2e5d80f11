// Transition order, key look-up and update order of the state machine.
#include "core/StateMachine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Corvex::StateMachine;

namespace {

// One list shared by the states and the any-state, so that the order of calls between different
// objects can be checked. SetUp empties it before each test.
std::vector<std::string> journal;

// Writes its key and the name of the call to the journal, and holds the machine pointer from In
// until Out, which lets tests see whether the state is currently entered.
class RecordingState : public IState {
public:
    explicit RecordingState(std::string key) : key(std::move(key)) {}
    std::string StateKey() const override { return key; }
    IStateMachine* StateMachine() const override { return machine; }
    void In(IStateMachine* m) override {
        machine = m;
        journal.push_back(key + ".In");
    }
    void Out() override {
        machine = nullptr;
        journal.push_back(key + ".Out");
    }
    bool CheckTransitions() override {
        journal.push_back(key + ".Check");
        // Runs after the journal entry, so a transition made from this hook is recorded behind the
        // check that caused it. Tests use it to switch states in the middle of an update.
        if (onCheck) onCheck();
        return true;
    }
    void UpdateState() override { journal.push_back(key + ".Update"); }

    std::function<void()> onCheck;
    IStateMachine* machine = nullptr;

private:
    std::string key;
};

// Adds no behaviour. It exists as a separate type, so that a plain RecordingState is not an
// OtherState when a machine is typed on the latter.
class OtherState : public RecordingState {
public:
    using RecordingState::RecordingState;
};

class RecordingAnyState : public IAnyState {
public:
    IStateMachine* StateMachine() const override { return nullptr; }
    bool CheckTransitions() override {
        journal.push_back("Any.Check");
        // Returning false does not hold back UpdateAnyState: the update tests expect Any.Update
        // right after Any.Check.
        return false;
    }
    void UpdateAnyState() override { journal.push_back("Any.Update"); }
};

// The machines keep plain pointers to their states. As members of the fixture, a and b outlive the
// machines that the test bodies create.
class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    RecordingState a{"A"};
    RecordingState b{"B"};
};

using Events = std::vector<std::pair<IState*, IState*>>;

// Collects the transitions of a machine as pairs of previous and next state. The list is static,
// so it outlives the machine and the handler needs no capture, but there is one list for each T: a
// second call with the same T empties the list returned by the first.
template <class T>
Events* Listen(StateMachine<T>& machine) {
    static Events events;
    events.clear();
    machine.TransitionEvent.Add(&events, [](T* previous, T* next) { events.emplace_back(previous, next); });
    return &events;
}

} // namespace

TEST_F(StateMachineTest, ConstructorEntersTheEntryStateBeforeTheAnyState) {
    RecordingAnyState any;
    StateMachine<IState> machine(&a, &any);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.In"}));
    EXPECT_EQ(a.machine, &machine);
    EXPECT_EQ(machine.Current(), &a);
    EXPECT_EQ(machine.AnyState(), &any);
    // The entry state was entered without being registered, so it cannot be reached by its key
    // until Add is called for it.
    EXPECT_TRUE(machine.States.empty());
}

TEST_F(StateMachineTest, TransitionByObjectLeavesThenEntersThenRaises) {
    StateMachine<IState> machine;
    Events* events = Listen(machine);
    machine.TransitionTo(&a);
    machine.TransitionTo(&b);
    machine.TransitionTo(&b); // the current state again: Out, then In
    // The cast picks the overload that takes a state. Passing null leaves the current state and
    // enters none, which makes the machine idle.
    machine.TransitionTo(static_cast<IState*>(nullptr));
    EXPECT_EQ(journal, (std::vector<std::string>{"A.In", "A.Out", "B.In", "B.Out", "B.In", "B.Out"}));
    // Each of the four transitions raises the event once, including the re-entry of b and the step
    // to idle, where next is null.
    EXPECT_EQ(*events, (Events{{nullptr, &a}, {&a, &b}, {&b, &b}, {&b, nullptr}}));
    EXPECT_EQ(machine.Current(), nullptr);
    EXPECT_EQ(b.machine, nullptr);
}

TEST_F(StateMachineTest, TransitionByKey) {
    StateMachine<IState> machine;
    EXPECT_TRUE(machine.Add(&a));
    EXPECT_TRUE(machine.Add(&b));
    RecordingState secondA("A");
    // Keys are unique: a second state with the key "A" is refused and the first one stays
    // registered.
    EXPECT_FALSE(machine.Add(&secondA));
    EXPECT_EQ(machine.States.at("A"), &a);

    Events* events = Listen(machine);
    EXPECT_TRUE(machine.TransitionTo("")); // idle to idle: nothing left or entered
    EXPECT_TRUE(machine.TransitionTo("A"));
    EXPECT_TRUE(machine.TransitionTo(std::string("A"))); // re-entry by key
    EXPECT_TRUE(machine.TransitionTo(""));
    EXPECT_EQ(journal, (std::vector<std::string>{"A.In", "A.Out", "A.In", "A.Out"}));
    // The first pair holds two nulls, because the event is raised even when the machine was idle
    // and stays so.
    EXPECT_EQ(*events, (Events{{nullptr, nullptr}, {nullptr, &a}, {&a, &a}, {&a, nullptr}}));
}

TEST_F(StateMachineTest, UnknownKeyFailsBeforeLeavingTheCurrentState) {
    StateMachine<IState> machine;
    machine.Add(&a);
    machine.TransitionTo("A");
    Events* events = Listen(machine);
    // Removes the A.In of the set-up, so that anything found in the journal afterwards comes from
    // the failed transition.
    journal.clear();
    try {
        // The key has to be looked up before Out is called. In the other order the exception would
        // leave the machine with a state that had already been left.
        machine.TransitionTo("Missing");
        FAIL() << "no error";
    } catch (const KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "StateMachine.TransitionTo(string StateKey) States[Missing] not found.");
    }
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(events->empty());
    EXPECT_EQ(machine.Current(), &a);
    EXPECT_EQ(a.machine, &machine);
}

TEST_F(StateMachineTest, UpdateRunsAnyStateThenCheckThenTheStateCurrentAfterTheCheck) {
    RecordingAnyState any;
    StateMachine<IState> machine(&a, &any);
    // The check of a moves the machine to b, so the update must read the current state again
    // afterwards: B.Update runs and A.Update does not. The newly entered b is not checked until
    // the next update.
    a.onCheck = [&] { machine.TransitionTo(&b); };
    journal.clear();
    machine.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"Any.Check", "Any.Update", "A.Check", "A.Out", "B.In", "B.Update"}));

    // A check that leaves the machine idle ends the update.
    b.onCheck = [&] { machine.TransitionTo(""); };
    journal.clear();
    machine.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"Any.Check", "Any.Update", "B.Check", "B.Out"}));
    journal.clear();
    // With no current state left, an update still runs the any-state and nothing more.
    machine.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"Any.Check", "Any.Update"}));
}

TEST_F(StateMachineTest, WritingCurrentRunsNoInOrOut) {
    StateMachine<IState> machine;
    // Stores the pointer without telling the state, so a.machine also stays null. Code that needs
    // In and Out to run has to use TransitionTo.
    machine.SetCurrent(&a);
    machine.SetAnyState(nullptr);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine.Current(), &a);
}

TEST_F(StateMachineTest, EventPassesStatesOfAnotherTypeAsNull) {
    OtherState other("Other");
    StateMachine<OtherState> machine;
    std::vector<std::pair<OtherState*, OtherState*>> seen;
    machine.TransitionEvent.Add(&seen,
                                [&](OtherState* previous, OtherState* next) { seen.emplace_back(previous, next); });
    // a is no OtherState, so the event shows it as null although the machine really enters it.
    // Listeners therefore cannot tell such a state from idle, and the next event has a null
    // previous state for the same reason.
    machine.TransitionTo(&a);
    machine.TransitionTo(&other);
    EXPECT_EQ(seen, (std::vector<std::pair<OtherState*, OtherState*>>{{nullptr, nullptr}, {nullptr, &other}}));
}

TEST_F(StateMachineTest, ErrorsOfAStatePassThrough) {
    struct Failing : RecordingState {
        using RecordingState::RecordingState;
        // The exception comes from inside the state and not from the look-up, and it must reach
        // the caller of TransitionTo as a std::logic_error.
        void In(IStateMachine*) override { throw std::logic_error("broken"); }
    } failing("F");
    StateMachine<IState> machine;
    machine.Add(&failing);
    EXPECT_THROW(machine.TransitionTo("F"), std::logic_error);
}
