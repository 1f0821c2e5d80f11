// The session's entry point to the tutorial: whether it is complete and its scene start; completed by the tutorial work.
#pragma once

class TutorialHandler {
public:
    // "tutWelcome" above 0 in the settings store.
    static bool TutorialComplete();
    // Records the call and, while the tutorial is not complete, starts its welcome music (the tutorial's
    // steps come with the tutorial).
    static void StartScene();
    static int StartSceneCalls() { return startSceneCalls; }
    static void ClearAll() { startSceneCalls = 0; }

private:
    static inline int startSceneCalls = 0;
};
