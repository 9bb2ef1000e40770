// The scripted kit's handles: two kinds apart, each taken only where it belongs.
#include <gtest/gtest.h>

#include <vector>

#include "kit/kit.h"
#include "tests/scripted/script.h"

namespace {

TEST(ScriptedKit, ImagesAndSoundsAreNumberedApartAndNeverZeroOrAHundred) {
    script::Reset();
    EXPECT_EQ(kit::LoadSound("sounds\\a.wav", 3, -1), 1001);
    EXPECT_EQ(kit::LoadImage("image\\a.png", 0), 1);
    EXPECT_EQ(kit::LoadImage("image\\b.png", 0), 2);
    // The images' other numbers, 3 to 1000 without 100, make room for one
    // sheet of 997 cells and no more.
    std::vector<int> cells(998);
    EXPECT_EQ(kit::LoadImageCells("image\\big.png", 998, 998, 1, 1, 1, cells.data(), 0), -1);
    ASSERT_EQ(kit::LoadImageCells("image\\big.png", 997, 997, 1, 1, 1, cells.data(), 0), 0);
    EXPECT_EQ(cells[96], 99);
    EXPECT_EQ(cells[97], 101);
    EXPECT_EQ(cells[996], 1000);
    EXPECT_EQ(kit::LoadImage("image\\c.png", 0), -1);
    EXPECT_EQ(kit::LoadSound("sounds\\b.wav", 3, -1), 1002);
}

TEST(ScriptedKit, DrawsTakeOnlyImagesAndPlaysAndStopsOnlySounds) {
    script::Reset();
    std::vector<int> images(100);  // 1 to 99 and 101: 100 lies among them
    ASSERT_EQ(kit::LoadImageCells("image\\sheet.png", 100, 10, 10, 1, 1, images.data(), 0), 0);
    const int image = images.back();
    const int sound = kit::LoadSound("sounds\\a.wav", 3, -1);
    EXPECT_EQ(kit::DrawImage(0, 0, image, 1), 0);
    EXPECT_EQ(kit::DrawImageStretched(0, 0, 4, 4, image, 1), 0);
    EXPECT_EQ(kit::PlaySound(sound, kit::kPlayOnce, 1), 0);
    EXPECT_EQ(kit::StopSound(sound), 0);

    // The other kind, and handles never issued.
    for (int wrong : {sound, 0, -1, 100, image + 1}) {
        EXPECT_EQ(kit::DrawImage(0, 0, wrong, 1), -1) << wrong;
        EXPECT_EQ(kit::DrawImageStretched(0, 0, 4, 4, wrong, 1), -1) << wrong;
    }
    for (int wrong : {image, 0, -1, 100, sound + 1}) {
        EXPECT_EQ(kit::PlaySound(wrong, kit::kPlayOnce, 1), -1) << wrong;
        EXPECT_EQ(kit::StopSound(wrong), -1) << wrong;
    }
    // The record keeps each answer.
    EXPECT_EQ(script::CallsOf(script::Kind::Play).front().result, 0);
    EXPECT_EQ(script::CallsOf(script::Kind::Play).back().result, -1);
}

}  // namespace
