// FreeChest: the bronze chest the shop gives every two hours, its cooldown and save record.
#pragma once
#include <istream>
#include <ostream>

class FreeChest {
public:
    static constexpr float Cooldown = 7200.0f;

    static void UpdateCooldown(float timePassed);
    // Starts the cooldown and adds one bronze chest ("chest2") to the inventory.
    static void GiveChest();
    static float TimeLeft() { return timeLeft; }
    static void SetTimeLeft(float seconds) { timeLeft = seconds; }
    static bool Available() { return timeLeft == 0.0f; }
    // A new game starts with the free chest available.
    static void ClearAll() { timeLeft = 0.0f; }

    static void Save(std::ostream& stream);
    static void Load(std::istream& stream);

private:
    static inline float timeLeft = 0.0f;
};
