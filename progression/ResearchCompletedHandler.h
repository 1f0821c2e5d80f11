// ResearchCompletedHandler: the effects of completing a research (explorability redrawn, efficiency
// modifiers, explore-point cap) and the announcement of buildings it makes constructible.
#pragma once
#include "progression/ResearchEventArgs.h"

class ResearchCompletedHandler {
public:
    // The component's creation: subscribes to ResearchEvent (once).
    static void Create();
    static void Destroy();
    static void OnResearchComplete(const ResearchEventArgs& args);
};
