// How a new track replaces the playing one: fading it out over a second, or stopping everything at once.
#pragma once

enum class MusicPlayMode { FadeOut = 0, Instant = 1 };
