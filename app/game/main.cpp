// skerry: the game.
#include "core/Log.h"

int main() {
    Log::Print("Skerry");
    return 0;
}
