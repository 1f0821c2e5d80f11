// The session's entry point to the objectives: reset at a reload; completed by the objectives work.
#pragma once

class Objectives {
public:
    static void ClearAll() { ++clears; }
    static int ClearCount() { return clears; }

private:
    static inline int clears = 0;
};
