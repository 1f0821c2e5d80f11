// Holds player input in its limited state while a game-flow message is open, and returns it to play afterwards.
#pragma once

namespace GameFlowInput {
void Limit();
void Play();
// How many times input was limited and returned (for the headless flow and its tests).
int LimitCount();
int PlayCount();
} // namespace GameFlowInput
