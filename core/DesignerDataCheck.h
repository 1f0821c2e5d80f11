// The checks across designer tables that no single table can make on its own: names one table uses for
// another's records. Run once the game scene starts; a failure names the file and the entry.
#pragma once

class DesignerDataCheck {
public:
    // Throws std::runtime_error for the first problem: a building whose prerequisite is no research, whose
    // terrain or feature does not exist, or a terrain table without "ocean" (the world's sea).
    static void Run();
};
