// InterfaceDump: what the current frame shows, as a script driving the real window needs it: every widget
// drawn with its screen rectangle and whether a finger could press it (and where), the map cells a player
// can reach with their screen points, the selected cell, the tutorial's pointing hand, and the researches
// done. Written by `skerry --dev --ui-dump FILE` whenever it changes.
//
// One record a line, fields separated by tabs (widget paths hold spaces). Coordinates are screen pixels
// from the window's top-left corner, y down, as window tools take them:
//   screen  WIDTH HEIGHT
//   scene   INDEX NAME
//   widget  X Y W H TAPX TAPY tap|notap|- PATH DESCRIPTION [REASON]   (- : takes no presses)
//   cell    X Y SX SY open|covered|off explored|fringe TERRAIN FEATURE|- BUILDING LEVEL|-
//   selected X Y
//   pointer SX SY X Y                      (the cell under the hand's tip)
//   research TYPE
//   points  AVAILABLE
#pragma once
#include <filesystem>
#include <string>

class InterfaceDump {
public:
    // The dump of the frame as laid out last.
    static std::string Text();

    // Writes the dump when it differs from the one last written to `file`, through a temporary file renamed
    // over it, so a reader never sees half a dump. A failed write is logged once and tried again next frame.
    static void WriteIfChanged(const std::filesystem::path& file);

    static void Reset();

private:
    static inline std::string lastWritten;
    static inline bool failureLogged = false;
};
