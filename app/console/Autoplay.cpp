#include "app/console/Autoplay.h"

Autoplay::Autoplay(Settings settings, std::function<void(const std::string&)> print)
    : settings(std::move(settings)), print(std::move(print)) {}

Autoplay::Result Autoplay::Run() { return {}; }
