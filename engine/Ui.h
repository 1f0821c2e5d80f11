// The interface toolkit (engine/ui/): elements, widgets, the canvas and the per-frame layout and presses.
#pragma once
#include "engine/ui/UiAnimator.h"
#include "engine/ui/UiBlueprint.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayoutGroup.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
