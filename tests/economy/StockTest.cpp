/*
 * Covers the value types beneath the pool and the resource table they refer to. A Stock pairs a
 * resource name with a double amount, and a StockPile keeps stocks by key in insertion order. The
 * clampedfloat tests hold values within 0 to 1. The last tests separate the original resource
 * definitions from the pool's modifiable copies and check which malformed tables are refused, and
 * with what message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EconomyFixture.h"
#include "economy/Stock.h"
#include "economy/StockPile.h"
#include "economy/clampedfloat.h"

TEST(StockTest, CountTruncatesTowardZeroAndSaturates) {
    struct Case {
        double amount;
        int count;
        long long countLong;
    };
    // Converting a double that does not fit the integer type is undefined in C++, so both counts
    // must cap the value first. 3e9 caps as an int but fits a long long, 1e300 caps in both, and
    // NaN counts as 0.
    const Case cases[] = {
        {2.7, 2, 2},
        {-2.7, -2, -2},
        {0.999, 0, 0},
        {-0.5, 0, 0},
        {3e9, std::numeric_limits<int>::max(), 3000000000LL},
        {-3e9, std::numeric_limits<int>::min(), -3000000000LL},
        {1e300, std::numeric_limits<int>::max(), std::numeric_limits<long long>::max()},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Stock("food", c.amount).Count(), c.count) << c.amount;
        EXPECT_EQ(Stock("food", c.amount).CountLong(), c.countLong) << c.amount;
    }
}

TEST(StockTest, IntComparisonsUseWholeUnitsAndDoubleComparisonsTheAmount) {
    const Stock s("food", 2.7);
    // The type of the right-hand side picks the rule: against the int 2 the stock counts as 2 and
    // is not greater, against 2.0 its 2.7 is.
    EXPECT_FALSE(s > 2);
    EXPECT_TRUE(s >= 2);
    EXPECT_TRUE(s <= 2);
    EXPECT_TRUE(s > 2.0);
    EXPECT_TRUE(s > 2.5f);
    EXPECT_FALSE(s <= 2.0);
    EXPECT_TRUE(Stock("food", -2.7) > -3);
    // Truncation goes toward zero, so -2.7 counts as -2, which is above -3 and not below -2.
    EXPECT_FALSE(Stock("food", -2.7) < -2);
}

TEST(StockTest, ArithmeticKeepsTheNameAndEqualityNeedsBothFields) {
    const Stock s("food", 3.0);
    EXPECT_EQ(s + 1.5, Stock("food", 4.5));
    EXPECT_EQ(s - 1, Stock("food", 2.0));
    EXPECT_EQ(s * 2.0f, Stock("food", 6.0));
    EXPECT_EQ(s / 2, Stock("food", 1.5));
    EXPECT_EQ(-s, Stock("food", -3.0));
    EXPECT_NE(s, Stock("Food", 3.0));
    EXPECT_NE(s, Stock("food", 3.0000001));
    // The integer divisor acts as a floating-point one, so dividing by zero gives infinity instead
    // of trapping.
    EXPECT_TRUE(std::isinf((s / 0).amount));
    EXPECT_EQ(Stock("food", 12.5).ToString(), "[food,12.5]");
    // Equal stocks must hash alike, or unordered containers would fail to find them.
    EXPECT_EQ(std::hash<Stock>()(s), std::hash<Stock>()(Stock("food", 3.0)));
}

TEST(StockPileTest, MissingEntriesReadAsZeroWithoutBeingCreated) {
    StockPile pile("Assets");
    pile.Add(Stock("food", 1));
    // Reading a missing key returns a zero stock carrying that key as its name; the checks after
    // it show that no entry was left behind.
    const Stock iron = pile["iron"];
    EXPECT_EQ(iron, Stock("iron", 0));
    EXPECT_EQ(pile.Count(), 1u);
    EXPECT_FALSE(pile.Contains("iron"));
    EXPECT_FALSE(pile.Remove("iron"));
}

TEST(StockPileTest, AddMergesIntoTheStoredEntryAndKeepsInsertionOrder) {
    StockPile pile("Assets");
    // The result tells whether the stock merged into an existing entry: false for the first food,
    // true for the second.
    EXPECT_FALSE(pile.Add(Stock("food", 5)));
    EXPECT_TRUE(pile.Add(Stock("food", 5)));
    EXPECT_EQ(pile.Count(), 1u);
    EXPECT_EQ(pile["food"].amount, 10.0);

    for (const char* t : {"stone", "lumber", "iron"}) pile.Add(Stock(t, 1));
    // Removing from the middle moves lumber and iron forward, so the positions kept for lookup
    // have to move with them.
    EXPECT_TRUE(pile.Remove("stone"));
    pile.Set("gold", Stock("gold", 2));
    pile.Set("lumber", Stock("lumber", 7)); // replaced in place, keeps its position
    std::vector<std::string> order;
    for (const Stock& s : pile) order.push_back(s.resource);
    EXPECT_EQ(order, (std::vector<std::string>{"food", "lumber", "iron", "gold"}));
    EXPECT_EQ(pile["iron"].amount, 1.0); // index still right after the removal

    // The indexer stores the stock as given, even under another key; Add keeps the stored name.
    pile.Set("odd", Stock("other", 1));
    pile.Add(Stock("odd", 2));
    EXPECT_EQ(pile["odd"], Stock("other", 3));

    StockPile copy(pile);
    EXPECT_EQ(copy.Name(), "Assets");
    // Changing the copy must leave the source at 10; the two piles share no entries.
    copy.Add(Stock("food", 1));
    EXPECT_EQ(pile["food"].amount, 10.0);

    StockPile other("Other");
    other.Add(Stock("iron", 4));
    other.Add(Stock("copper", 1));
    // Adding a pile merges entry by entry: iron becomes 1 + 4 = 5, and the unknown copper goes to
    // the end.
    pile.Add(other);
    EXPECT_EQ(pile["iron"].amount, 5.0);
    EXPECT_EQ(pile.KeyAt(pile.Count() - 1), "copper");
    pile.Clear();
    EXPECT_EQ(pile.Count(), 0u);
    EXPECT_EQ(pile.Name(), "Assets");
}

TEST(ClampedFloatTest, ClampsOnConstructionAndArithmetic) {
    EXPECT_EQ(float(clampedfloat(0.8f) + clampedfloat(0.5f)), 1.0f);
    EXPECT_EQ(float(clampedfloat(0.2f) - clampedfloat(0.5f)), 0.0f);
    EXPECT_EQ(float(clampedfloat(1.7f)), 1.0f);
    EXPECT_EQ(float(clampedfloat(-0.1f)), 0.0f);
    EXPECT_EQ(float(clampedfloat(0.25f)), 0.25f);
    // Conversion to int truncates after clamping, so 0.99 gives 0 and 3.0, held at 1, gives 1.
    EXPECT_EQ(int(clampedfloat(0.99f)), 0);
    EXPECT_EQ(int(clampedfloat(3.0f)), 1);
    EXPECT_TRUE(clampedfloat(0.3f) > clampedfloat(0.2f));
    // Values beyond the range become equal, since clamping happens on construction and not when
    // comparing.
    EXPECT_TRUE(clampedfloat(2.0f) == clampedfloat(1.0f));
    EXPECT_EQ(clampedfloat::Clamp(-5.0f), 0.0f);
}

TEST_F(EconomyTest, ResourceCopiesOwnTheirComponents) {
    const Resource* original = ResourcesData::GetDataOriginal("planks");
    ASSERT_NE(original, nullptr);
    Resource copy(*original);
    // Efficiency bonuses change component amounts in the copies, so a copy sharing its components
    // would alter the base definition as well.
    copy.Components[0].amount = 1.0;
    EXPECT_EQ(original->Components[0].amount, 2.0);
    EXPECT_EQ(ResourcesData::GetDataOriginal("iron"), nullptr);
}

TEST_F(EconomyTest, ModifiedLookupsGoThroughThePoolsCopies) {
    EXPECT_EQ(ResourcesData::GetData(""), nullptr);
    // The two lookups treat an unknown type differently: GetDataOriginal returns null, while
    // GetData returns null only for the empty name and throws for "iron".
    EXPECT_THROW(ResourcesData::GetData("iron"), std::out_of_range);
    Resource* planks = ResourcesData::GetData("planks");
    ASSERT_NE(planks, nullptr);
    EXPECT_NE(planks, ResourcesData::GetDataOriginal("planks"));
    ASSERT_EQ(ResourcesData::ResourceList().size(), 6u);
    // The list holds the same objects that GetData returns, so a modified amount is seen through
    // either.
    EXPECT_EQ(ResourcesData::ResourceList()[1], planks);
}

TEST(ResourcesDataTest, TableErrorsNameTheSourceTheEntryAndTheFault) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Each expected text is only a part of the message. Where a and b need each other, the row
    // does not fix which entry is named. The row with amount 0 also refers to itself, yet expects
    // the amount fault, so that check comes before the search for loops.
    const Case cases[] = {
        {R"({"resources":[{"type":"a","name":"A","value":1},{"type":"a","name":"A2","value":1}]})",
         "t: a: type defined twice"},
        {R"({"resources":[{"type":"a","name":"A","value":1,"components":[{"type":"b","amount":1}]},
                          {"type":"b","name":"B","value":1,"components":[{"type":"a","amount":1}]}]})",
         "leads back to"},
        {R"({"resources":[{"type":"a","name":"A","value":1,"components":[{"type":"a","amount":1}]}]})",
         "t: a: component \"a\" leads back"},
        {R"({"resources":[{"type":"a","name":"A","value":1,"components":[{"type":"x","amount":1}]}]})",
         "t: a: component \"x\" is not a resource type"},
        {R"({"resources":[{"type":"a","name":"A","value":1,"components":[{"type":"a","amount":0}]}]})",
         "positive amount"},
        {R"({"resources":[{"type":"a","value":1}]})", "t: a: missing or wrong field"},
        {R"({"resources": 3})", "t: file:"},
        {R"({ nope )", "not valid JSON"},
    };
    for (const Case& c : cases) {
        try {
            ResourcesData::LoadFromText(c.json, "t");
            // Reached only when the faulty table loads without throwing.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    std::string many = R"({"resources":[)";
    // Seventeen entries, each valid by itself, so only their number can cause the refusal.
    for (int i = 0; i < 17; ++i)
        many += std::string(i ? "," : "") + R"({"type":"r)" + std::to_string(i) + R"(","name":"R","value":1})";
    many += "]}";
    EXPECT_THROW(ResourcesData::LoadFromText(many, "t"), std::runtime_error);
    // Leaves a valid table loaded after the refused ones, because ResourcesData is static and
    // outlives this test.
    ResourcesData::LoadFromText(SmallTable, "t");
}
