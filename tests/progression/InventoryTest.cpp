/*
 * Checks items from the stack in the inventory to the effect of using one. Using an item opens a
 * notification or starts a chest, depending on its class; for a bonus item, the player then picks
 * a resource, which spends the item and attaches a modifier, while cancelling changes nothing. The
 * inventory, resource pool and notifications are global, so the steps within a test depend on
 * their order. The inventory's saved form is checked as well.
 */
#include <sstream>

#include "ProgressionFixture.h"
#include "ui/BasicItemNotification.h"
#include "ui/BonusNotification.h"
#include "ui/Notifications.h"

TEST_F(ProgressionTest, InventoryRaisesOneEventPerItemAndDropsEmptyStacks) {
    std::vector<std::pair<std::string, bool>> events;
    Inventory::InventoryEvent.Add(this,
                                  [&](const InventoryEventArgs& a) { events.emplace_back(a.ItemType, a.IsAdded); });
    for (int i = 0; i < 3; ++i) Inventory::Add("chest1");
    Inventory::Add(ItemStack("map", 2));
    // Counts of zero or below add nothing and raise no event.
    Inventory::Add(ItemStack("map", 0));
    Inventory::Add(ItemStack("map", -3));
    EXPECT_EQ(Inventory::GetCount("chest1"), 3);
    EXPECT_EQ(Inventory::TotalCount(), 5); // the badge counts items, not types
    // Removing a stack of three raises three events and erases the entry instead of leaving it at
    // zero. GetCount still answers 0 for the missing type.
    Inventory::Remove(ItemStack("chest1", 3));
    Inventory::Remove("chest2"); // not held: nothing, no event
    EXPECT_EQ(Inventory::AllItemStacks().count("chest1"), 0u);
    EXPECT_EQ(Inventory::GetCount("chest1"), 0);
    // Three chests and two maps added give 5 events, and three chests removed make 8.
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(std::count(events.begin(), events.end(), std::make_pair(std::string("chest1"), true)), 3);
    EXPECT_EQ(std::count(events.begin(), events.end(), std::make_pair(std::string("chest1"), false)), 3);

    // Counts stop at zero: 1 - 5 gives 0, and decrementing an empty stack leaves it empty.
    EXPECT_EQ(ItemStack("x", 1) - 5, ItemStack("x", 0));
    ItemStack stack("x", 0);
    --stack;
    EXPECT_EQ(stack.Count(), 0);
}

TEST_F(ProgressionTest, InventoryRecordRoundTripsWithoutEvents) {
    Inventory::Add(ItemStack("chest3", 4));
    Inventory::Add("map");
    std::ostringstream out;
    Inventory::Save(out);
    Inventory::ClearAll();
    int events = 0;
    Inventory::InventoryEvent.Add(this, [&](const InventoryEventArgs&) { ++events; });
    // This chest is not in the saved record. It must be gone after Load, which replaces the
    // contents instead of merging, and its own event must remain the only one counted.
    Inventory::Add("chest1");
    std::istringstream in(out.str());
    Inventory::Load(in);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(Inventory::GetCount("chest3"), 4);
    EXPECT_EQ(Inventory::GetCount("map"), 1);
    EXPECT_EQ(Inventory::GetCount("chest1"), 0);
    EXPECT_EQ(in.peek(), std::char_traits<char>::eof());
    // type as a string, then the count as an int32
    std::ostringstream one;
    ItemStack::WriteTo(one, ItemStack("ab", 258));
    // The count 258 is 1 x 256 + 2, so the bytes 2, 1, 0, 0 show that the low byte comes first.
    // The length 11 is passed explicitly because the literal contains zero bytes.
    EXPECT_EQ(one.str(), std::string("\0\2\0\0\0ab\2\1\0\0", 11));
}

TEST_F(ProgressionTest, EachBonusUseAppliesItsOwnCopyOfTheModifier) {
    ResourcePool::AddRevenue(Stock("food", 2));
    Bonuses::ApplyItemBonus("food", "overtime");
    Bonuses::ApplyItemBonus("food", "overtime");
    // An unknown resource and an item that is no bonus are both ignored, which is why the list
    // below holds two modifiers and not more.
    Bonuses::ApplyItemBonus("unobtainium", "overtime");
    Bonuses::ApplyItemBonus("food", "chest1"); // not a bonus item
    const auto* list = ResourcePool::Modifiers().GetModifiers("food");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    // Each use needs a separate object, because the remaining time belongs to that one use. A
    // shared modifier would make two uses run down together.
    EXPECT_NE((*list)[0], (*list)[1]);
    const ResourceModifier* table = Bonuses::GetItemBonusModifier("overtime");
    EXPECT_NE((*list)[0].get(), table);
    // The bonuses add up before they are applied; multiplying them in turn would give 2 x 1.5 x
    // 1.5 = 4.5.
    EXPECT_EQ(ResourcePool::RevenuesCapacity()["food"].amount, 4.0); // 2 x (1 + 0.5 + 0.5)
    ResourcePool::ProgressTime(1000.0);
    EXPECT_FLOAT_EQ(table->remainingTime, 1800.0f); // the designers' record never runs down
    EXPECT_NE(ResourcePool::RealResourceFlow(), nullptr);
}

TEST_F(ProgressionTest, BonusNotificationOffersResourcesByTheBonusRuleAndNeverWorkers) {
    const auto offered = Bonuses::OfferedResources();
    EXPECT_EQ(offered.front(), ResourcesData::ResourceListOriginal().back().Type); // the table walked backwards
    EXPECT_EQ(offered.back(), "food");
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "workers"), 0);

    ResourcePool::AddRevenue(Stock("food", 0.5)); // discovered, under one whole unit of capacity
    ResourcePool::AddRevenue(Stock("lumber", 3));
    // Adding zero of a resource is enough to make it count as discovered.
    ResourcePool::AddAsset(Stock("planks", 0)); // discovered, has components, no capacity
    ResourcePool::AddAsset(Stock("workers", 250));
    struct Case {
        const char* resource;
        bool revenue, efficiency;
    };
    // Overtime needs at least one whole unit of revenue capacity, so 0.5 food fails and 3 lumber
    // passes. The lean recipe needs a discovered resource with components. Workers pass that
    // second rule, yet the notification never gives them a button.
    for (const Case& c : {Case{"food", false, false}, Case{"lumber", true, false}, Case{"planks", false, true},
                          Case{"steel", false, false}, Case{"workers", false, true}}) {
        EXPECT_EQ(Bonuses::CanApplyTo(c.resource, "overtime"), c.revenue) << c.resource;
        EXPECT_EQ(Bonuses::CanApplyTo(c.resource, "lean recipe"), c.efficiency) << c.resource;
    }

    Inventory::Add("lean recipe");
    Bonuses::Use("lean recipe");
    // The same notification object is shown again for the second use, so this reference serves
    // both displays.
    BonusNotification& shown = Notifications::Bonus();
    ASSERT_TRUE(shown.Active());
    EXPECT_EQ(shown.Button("workers"), nullptr);
    EXPECT_FALSE(shown.Button("lumber")->interactable);
    shown.Button("lumber")->Touch(); // not interactable: ignored
    EXPECT_TRUE(shown.Active());
    // Cancelling closes the notification but keeps the item and attaches no modifier.
    shown.CancelButtonTouch();
    EXPECT_FALSE(shown.Active());
    EXPECT_EQ(Inventory::GetCount("lean recipe"), 1);
    EXPECT_EQ(ResourcePool::Modifiers().GetModifiers("planks"), nullptr);

    Bonuses::Use("lean recipe");
    ASSERT_TRUE(shown.Button("planks")->interactable);
    shown.Button("planks")->Touch();
    // The first touch has already spent the item and closed the display, so the second must
    // neither spend nor add again: one modifier, no items left.
    shown.Button("planks")->Touch(); // once per display
    EXPECT_FALSE(shown.Active());
    EXPECT_EQ(Inventory::GetCount("lean recipe"), 0);
    ASSERT_NE(ResourcePool::Modifiers().GetModifiers("planks"), nullptr);
    EXPECT_EQ(ResourcePool::Modifiers().GetModifiers("planks")->size(), 1u);
    EXPECT_TRUE(shown.Button("planks")->BoostShown());

    EXPECT_EQ(Notifications::DisplayNotificationBonus(ItemsData::GetData("map")), nullptr);
}

TEST_F(ProgressionTest, ItemUseDispatchesOnTheItemClass) {
    int used = 0;
    // Registers the action that the Use button runs for this item.
    Items::Add("map", [&] { ++used; });
    Inventory::Add("map");
    ItemsData::Use("map");
    BasicItemNotification& basic = Notifications::BasicItem();
    ASSERT_TRUE(basic.Active());
    EXPECT_EQ(Items::SelectedItem(), ItemsData::GetData("map"));
    basic.UseButtonTouch();
    EXPECT_EQ(used, 1);
    EXPECT_FALSE(basic.Active());

    ItemsData::Use("map");
    // Later closes the use without running the action, so the counter stays at 1, and it clears
    // the selection.
    basic.LaterButtonTouch();
    EXPECT_EQ(used, 1);
    EXPECT_EQ(Items::SelectedItem(), nullptr);

    Items::Select("chest1"); // not a consumable: an error line, nothing shown
    EXPECT_FALSE(basic.Active());
    // Chests take their own path and do not open the basic notification.
    ItemsData::Use("chest2");
    EXPECT_TRUE(Chests::UsingChest());
    // An unknown name must simply return; an exception here would fail the test.
    ItemsData::Use("no such item");
}
