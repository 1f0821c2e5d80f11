// The theme's colour of a text tone (Config's text colours), or the display's own default colour.
#pragma once
#include "engine/Color.h"
#include "ui/TextTone.h"

engine::Color ToneColor(TextTone tone, engine::Color defaultColor);
