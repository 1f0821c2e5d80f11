// The session's entry point to the free chest: its cooldown; completed by the chests work.
#pragma once

class FreeChest {
public:
    static void UpdateCooldown(float timePassed);
    static float TimeLeft() { return timeLeft; }
    static void SetTimeLeft(float seconds) { timeLeft = seconds; }
    static void ClearAll() { timeLeft = 0.0f; }

private:
    static inline float timeLeft = 0.0f;
};
