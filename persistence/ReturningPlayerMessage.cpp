// ReturningPlayerMessage: the welcome-back message and the player input around it.
#include "persistence/ReturningPlayerMessage.h"

#include "audio/AudioUI.h"
#include "input/PlayerInput.h"
#include "persistence/IdleTime.h"
#include "ui/Notifications.h"
#include "ui/WelcomeNotification.h"

void ReturningPlayerMessage::ShowWelcomeMessage(const StockPile& income) {
    ++shown;
    PlayerInput::TransitionTo(PlayerInput::LimitedState());
    WelcomeNotification* message = Notifications::DisplayNotificationWelcome(IdleTime::LastIdleTime(), income);
    if (message) message->OnClose = [] { OnNotificationComplete(); };
    AudioUI::PlayNotification();
}

void ReturningPlayerMessage::OnNotificationComplete() { PlayerInput::TransitionTo(PlayerInput::PlayState()); }
