/*
 * Counts the cooldown down to exactly 0, the value Available compares with; GiveChest does not
 * check Available itself, so that is up to its caller.
 */
#include "progression/FreeChest.h"

#include <algorithm>

#include "persistence/Serializer.h"
#include "progression/Inventory.h"

using Corvex::Serialization::Serializer;

void FreeChest::UpdateCooldown(float timePassed) { timeLeft = std::max(timeLeft - timePassed, 0.0f); }

void FreeChest::GiveChest() {
    timeLeft = Cooldown;
    Inventory::Add("chest2");
}

void FreeChest::Save(std::ostream& stream) { Serializer::Serialize(stream, timeLeft); }

void FreeChest::Load(std::istream& stream) { timeLeft = Serializer::DeserializeToFloat(stream); }
