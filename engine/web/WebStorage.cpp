#include "engine/web/WebStorage.h"

#include <emscripten.h>

// The JavaScript half is in web-backend.js (SkerryStorage): it mounts the folder before main and keeps
// the write-back state.
// clang-format off (JavaScript)
EM_JS(void, SkerryStorageSync, (int now), {
    if (Module.SkerryStorage) Module.SkerryStorage.sync(now != 0);
});
// clang-format on

namespace engine::web::WebStorage {

void Sync(bool now) { SkerryStorageSync(now ? 1 : 0); }

} // namespace engine::web::WebStorage
