// Keys go by SDL's names in the frame's input ("Home", "H", "Escape", "Return", "Up"): the desktop gets them
// from SDL; the browser's keyboard events name keys their own way, turned into the same names here.
#pragma once
#include <string>
#include <string_view>

namespace engine {

// The input name of a browser KeyboardEvent's `key` ("h" and "H" give "H", "ArrowUp" gives "Up", "Enter"
// gives "Return", " " gives "Space"); empty for a key that has no name (a dead key, "Unidentified").
std::string KeyNameOfBrowserKey(std::string_view key);

} // namespace engine
