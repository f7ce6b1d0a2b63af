#pragma once
// Turns a state number into a new state object. The numbers and the classes they create are
// fixed in the table (StateTable.cpp); a state class fills its row's creator when it exists.
// A number whose row creates nothing (or a failed allocation) gives no state.
#include <functional>

class IState;

using StateCreator = IState* (*)();

struct CStateTableRow {
    int number;
    const char* className; // null: the number creates nothing
    StateCreator create;   // null until the state is built
};

template <class TState>
IState* CreateState()
{
    return new TState();
}

class CStateFactory {
public:
    static constexpr int kFirstState = 1;
    static constexpr int kLastState = 32;

    // A new state for the number, or null.
    static IState* Create(int number);
    // True when the number makes a state (its row's creator or a registered one).
    static bool CanCreate(int number);
    // The table row of a number (null outside 1 to 32).
    static const CStateTableRow* GetRow(int number);
    // Replaces the creator of a number (tests and tools); an empty function restores the table.
    static void Register(int number, std::function<IState*()> create);
    static void ClearRegistered();
};
