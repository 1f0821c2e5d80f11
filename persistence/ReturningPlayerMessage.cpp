#include "persistence/ReturningPlayerMessage.h"

#include "core/Log.h"
#include "persistence/IdleTime.h"

void ReturningPlayerMessage::ShowWelcomeMessage(const StockPile& /*income*/) {
    ++shown;
    Log::Print("(ReturningPlayerMessage.ShowWelcomeMessage) Welcome back after {0} s", IdleTime::LastIdleTime().TotalSeconds());
}
