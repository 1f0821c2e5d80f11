// The persistent folder in the browser's IndexedDB (Emscripten's IDBFS), written back as a whole.
//
// Files are written in memory as on the desktop (the atomic writer's temporary file and rename included);
// a write-back stores every changed file in one IndexedDB transaction, which the browser either commits
// whole or not at all. So an interrupted write-back (the tab killed, the phone off) leaves the previous
// files in storage, and a save is never half stored.
#pragma once

namespace engine::web::WebStorage {

// Starts a write-back of the folder if one is wanted: `now`, or files changed since the last one (checked
// at most once a second). One write-back at a time; a request during one runs when it ends.
void Sync(bool now);

} // namespace engine::web::WebStorage
