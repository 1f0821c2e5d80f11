/*
 * Serves the scene controller's own copy of the records when there is one, otherwise the shared
 * table.
 */
#include "ui/Config.h"

const ConfigController::Records& Config::Records() {
    if (ConfigController* controller = ConfigController::Instance()) return controller->records;
    return ConfigController::Table();
}
