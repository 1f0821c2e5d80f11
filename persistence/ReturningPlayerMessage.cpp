// ReturningPlayerMessage: the welcome-back message and the player input around it.
#include "persistence/ReturningPlayerMessage.h"

#include "audio/AudioUI.h"
#include "core/GameInterface.h"
#include "core/Prompt.h"
#include "persistence/IdleTime.h"

// Holds player input, then shows the credited absence and the income. Closing the message runs
// OnNotificationComplete, which releases input before raising ClosedEvent, so listeners find play
// already resumed.
void ReturningPlayerMessage::ShowWelcomeMessage(const StockPile& income) {
    ++shown;
    GameInterface::Current().HoldInput();
    Prompt* message = GameInterface::Current().ShowWelcome(IdleTime::LastIdleTime(), income);
    if (message) message->OnClose = [] { OnNotificationComplete(); };
    AudioUI::PlayNotification();
}

void ReturningPlayerMessage::OnNotificationComplete() {
    GameInterface::Current().ReleaseInput();
    ClosedEvent.Raise();
}
