/*
 * Keeps one completion flag per research type, seeded with false from the tech tree whenever the
 * table is empty. Changes go through SetResearchState, which stores first and raises the event
 * afterwards, so handlers can query the new state. Load swaps in saved states silently.
 */
#include "progression/Researches.h"

#include "core/Log.h"
#include "persistence/Serializer.h"
#include "progression/ResearchesData.h"

using Corvex::Serialization::Serializer;

// Looks up with find because operator[] would insert the missing type, and a table that is no
// longer empty is not seeded by FillIfEmpty.
bool Researches::IsComplete(const std::string& type) {
    auto it = completedResearches.find(type);
    return it != completedResearches.end() && it->second;
}

bool Researches::IsComplete(const std::vector<std::string>& types) {
    for (const std::string& type : types)
        if (!IsComplete(type)) return false;
    return true;
}

// Works on an empty table or not at all; a tree entry absent from a filled table gets no flag and
// reads as incomplete.
void Researches::FillIfEmpty() {
    if (!completedResearches.empty()) return;
    for (const Research& r : ResearchesData::ResearchList()) completedResearches.emplace(r.Type(), false);
}

void Researches::Init() { FillIfEmpty(); }

void Researches::SetResearchState(const std::string& research, bool completionStatus) {
    // Must precede the store: a single stored entry would make the table non-empty and block the
    // seeding.
    FillIfEmpty();
    auto it = completedResearches.find(research);
    if (it != completedResearches.end()) {
        it->second = completionStatus;
    } else {
        completedResearches.emplace(research, completionStatus);
        Log::PrintError("(Researches.SetResearch) Research '" + research + "' is not a known research!");
    }
    // The old state is not compared, so handlers can receive a state that was already set.
    if (ResearchEvent.HasHandlers()) ResearchEvent.Raise(ResearchEventArgs{research, completionStatus});
}

void Researches::Save(std::ostream& stream) {
    auto lock = Serializer::Lock();
    // The flag tells Load whether a dictionary follows; both sides must keep this order.
    const bool any = !completedResearches.empty();
    Serializer::Serialize(stream, any);
    if (any) Serializer::SerializeDictionary(stream, completedResearches, Serializer::Write{}, Serializer::Write{});
}

void Researches::Load(std::istream& stream) {
    auto lock = Serializer::Lock();
    if (Serializer::DeserializeToBool(stream)) {
        auto states =
            Serializer::DeserializeToDict(stream, &Serializer::DeserializeToString, &Serializer::DeserializeToBool);
        std::map<std::string, bool> table;
        // A null dictionary leaves the new table empty, and the FillIfEmpty call below then seeds
        // it.
        if (states)
            for (auto& [key, value] : *states) table.emplace(key.value_or(""), value);
        completedResearches = std::move(table);
    }
    FillIfEmpty();
}

void Researches::ClearAll() {
    completedResearches = {};
    ResearchEvent.Clear();
}
