// The one list of the process-wide states and how each is reset. A reload, the console's restart and the test
// fixtures all reset through it, so that no state is reset by one of them and forgotten by another.
//
// Model: the static model classes and the scripts' statics that hold game state (a reload leaves them so).
// Interface: what the interface keeps across scenes (open notifications, the chest opening, pick-up flights,
// menu selections), dropped without running any callback.
// Process: both, and what a fresh process starts without (the world, the map, the session's flags, the
// engine's frame state, the settings read again).
#pragma once
#include <functional>
#include <string>

namespace StateResets {

enum class Scope { Model, Interface, Process };

// Adds a reset of another area to the list, run after the built-in ones of its scope, in the order added.
// Adding a name again replaces that entry.
void Add(Scope scope, const std::string& name, std::function<void()> reset);

void ResetModel();
void ResetInterface();
// Model, interface, then the process's own states.
void ResetProcess();

} // namespace StateResets
