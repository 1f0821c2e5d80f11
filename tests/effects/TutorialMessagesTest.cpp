// The shipped tutorial messages: all twelve are there with a title and a text.
#include <gtest/gtest.h>

#include "ui/TutorialHandler.h"

TEST(TutorialMessagesTest, EveryShippedMessageHasContent) {
    TutorialHandler handler;
    // Without this call the fields tested below would still be unfilled.
    handler.LoadMessages();
    // Pointers keep the handler's own messages under test, and their order fixes the index a
    // failure prints: "message 4" is msgLookAround.
    const TutorialNotificationMessage* messages[] = {
        &handler.msgWelcome,         &handler.msgBuildAFarm,         &handler.msgFarmCompleted,
        &handler.msgResourceMenu,    &handler.msgLookAround,         &handler.msgObjectivesMenu,
        &handler.msgExplorationMenu, &handler.msgAssigningExplorers, &handler.msgResearchMenu,
        &handler.msgInventoryMenu,   &handler.msgShopMenu,           &handler.msgGoodLuck,
    };
    // EXPECT rather than ASSERT lets one run report every empty message.
    for (std::size_t i = 0; i < std::size(messages); ++i) EXPECT_TRUE(messages[i]->HasContent()) << "message " << i;
}
