// The ten sections of the user-data file, in file order, with the version from which each is read.
#pragma once
#include <array>
#include <istream>
#include <ostream>

#include "persistence/Game.h"

struct UserDataSection {
    const char* Name;
    // Files written before this version lack the section.
    Game::Version MinimumVersion;
    void (*Save)(std::ostream& stream);
    // Reads the record and installs it in its owner.
    void (*Load)(std::istream& stream);
    // Logged (with the error) when the section fails while the file's version could not be parsed.
    const char* FailureLog;
};

// Section 1 (the resource pool's data) reads its stock amounts in the width Game::SavedVersion implies;
// the exploration record reads its version-dependent fields by it too.
const std::array<UserDataSection, 10>& UserDataSections();
