// The menus behind the main tabs: exploration, research, inventory, objectives and shop, each on its own
// object tagged with its key.
#pragma once

namespace engine {
class Scene;
}

namespace GameMenus {
void AddTo(engine::Scene& scene);
}
