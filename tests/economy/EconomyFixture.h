// Small hand-made resource tables for the economy tests, installed fresh for every test.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "economy/ResourceModifiers.h"
#include "economy/ResourcePool.h"
#include "economy/ResourcesData.h"

// lumber (raw), planks (2 lumber), stone (raw), food (raw), workers (1 food), boards (1 lumber).
inline const char* SmallTable = R"({ "resources": [
  { "type": "lumber", "name": "Lumber", "value": 1 },
  { "type": "planks", "name": "Planks", "value": 3, "components": [ { "type": "lumber", "amount": 2 } ] },
  { "type": "stone", "name": "Stone", "value": 1 },
  { "type": "food", "name": "Food", "value": 1 },
  { "type": "workers", "name": "Workers", "value": 1, "components": [ { "type": "food", "amount": 1 } ] },
  { "type": "boards", "name": "Boards", "value": 2, "components": [ { "type": "lumber", "amount": 1 } ] }
] })";

class EconomyTest : public ::testing::Test {
protected:
    void UseTable(const std::string& json) {
        ResourcesData::LoadFromText(json, "test table");
        ResourcePool::ClearAll();
    }
    void SetUp() override {
        ResourceModifiers::log = false;
        UseTable(SmallTable);
    }
    void TearDown() override {
        ResourcePool::ClearAll();
        ResourceModifiers::log = true;
    }
    static double Asset(const std::string& type) { return ResourcePool::Assets()[type].amount; }
};
