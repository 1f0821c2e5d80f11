// The session's entry point to the inventory: reset at a reload; completed by the inventory work.
#pragma once

class Inventory {
public:
    static void ClearAll() { ++clears; }
    static int ClearCount() { return clears; }

private:
    static inline int clears = 0;
};
