// Moving buildings' frames kept as their differences from the first frame (how the browser build gets them)
// come back exactly as drawn.
#include <gtest/gtest.h>

#include "assets/ArtFrames.h"
#include "assets/BuildingArt.h"

namespace {

TEST(ArtFrames, ADifferenceLaidOverTheFirstFrameGivesTheFrameBack) {
    int moving = 0;
    for (const std::string& type : BuildingArt::Types()) {
        if (!BuildingArt::Moves(type)) continue;
        ++moving;
        const ArtImage first = BuildingArt::Frame(type, 0);
        for (int frame : {1, BuildingArt::Frames / 2, BuildingArt::Frames - 1}) {
            const ArtImage drawn = BuildingArt::Frame(type, frame);
            const ArtImage difference = ArtFrames::Difference(first, drawn);
            EXPECT_LT(difference.rgba.size(), drawn.rgba.size()) << type << " only part of it moves";
            const ArtImage back = ArtFrames::Apply(first, difference);
            EXPECT_TRUE(back.rgba == drawn.rgba) << type << " frame " << frame;
            EXPECT_EQ(back.pivotX, drawn.pivotX);
        }
    }
    EXPECT_GT(moving, 0);
}

TEST(ArtFrames, EqualFramesDifferInOnePixelAndDifferentSizesInAll) {
    ArtImage a;
    a.width = 4;
    a.height = 3;
    a.pivotX = 2;
    a.pivotY = 2;
    a.rgba.assign(48, 7);
    const ArtImage same = ArtFrames::Difference(a, a);
    EXPECT_EQ(same.width * same.height, 1);
    EXPECT_TRUE(ArtFrames::Apply(a, same).rgba == a.rgba);

    ArtImage b = a;
    b.width = 2;
    b.height = 6;
    b.rgba.assign(48, 9);
    const ArtImage all = ArtFrames::Difference(a, b);
    EXPECT_EQ(all.width, 2);
    EXPECT_EQ(all.height, 6);
    // A difference that does not fit its first frame leaves the frame as it was.
    EXPECT_TRUE(ArtFrames::Apply(a, all).rgba == a.rgba);
}

} // namespace
