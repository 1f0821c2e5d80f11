#include "ProgressionFixture.h"
#include "ui/ExplorationWorkersSlider.h"

TEST_F(ProgressionTest, WorkersSliderKeepsCommittedPlusFreeWorkersAtItsMaximum) {
    ResourcePool::AddAsset(Stock("workers", 250.6));
    ExplorationWorkersSlider slider;
    int changes = 0;
    slider.OnValueChangeHandler = [&] { ++changes; };
    slider.RefreshUI();
    EXPECT_EQ(slider.maximum, 250);
    EXPECT_EQ(slider.setValue, 0);

    slider.SetSliderValue(0.5f); // 125 committed, taken from the free workers
    EXPECT_EQ(Exploration::WorkersCommitted(), 125);
    EXPECT_EQ(Exploration::ExplorePointsPerSecond(), Exploration::RateFor(125));
    EXPECT_DOUBLE_EQ(Asset("workers"), 125.6);
    EXPECT_EQ(slider.countText, "125");
    EXPECT_EQ(changes, 1);

    slider.SetSliderValue(0.25f); // 62.5 rounds to the even 62: 63 go back
    EXPECT_EQ(Exploration::WorkersCommitted(), 62);
    EXPECT_DOUBLE_EQ(Asset("workers"), 188.6);
    slider.SetSliderValue(7.0f); // the max button: every free worker
    EXPECT_EQ(Exploration::WorkersCommitted(), 250);
    EXPECT_NEAR(Asset("workers"), 0.6, 1e-9);

    // The economy makes more workers: the maximum follows and the commitment stays.
    ResourcePool::AddAsset(Stock("workers", 50));
    slider.Update();
    EXPECT_EQ(slider.maximum, 300);
    EXPECT_EQ(slider.setValue, 250);
    EXPECT_FLOAT_EQ(slider.sliderValue, 250.0f / 300.0f);
    slider.SetSliderValue(0.0f);
    EXPECT_EQ(Exploration::WorkersCommitted(), 0);
    EXPECT_NEAR(Asset("workers"), 300.6, 1e-9);
}
