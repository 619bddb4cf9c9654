// The headless picture in PNG files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "platform/graph/headless_png.h"
#include "tests/graph/lit_pixels.h"
#include "tests/support/picture.h"

namespace {

using namespace graph;
using namespace graph_test;

class Png : public ::testing::Test {
protected:
    void SetUp() override {
        open_screen();
        char pattern[] = "/tmp/graph_png_XXXXXX";
        const int fd = mkstemp(pattern);
        ASSERT_GE(fd, 0);
        close(fd);
        path_ = pattern;
    }
    void TearDown() override { unlink(path_.c_str()); }
    std::string path_;
};

TEST_F(Png, EveryColourComesBackFromTheFile) {
    for (int colour = 0; colour < 16; ++colour) {
        SetFillStyle(1, colour);
        Bar(colour * 40, 0, colour * 40 + 39, 479);
    }
    SetColor(15);
    OutTextXY(3, 3, "ok");
    const testing_support::Picture drawn = testing_support::headless_picture();
    ASSERT_TRUE(headless::write_png(path_.c_str()));
    EXPECT_EQ(headless::read_png(path_.c_str()), drawn);
}

// An area of the picture, as the icons are written: its pixels, the see-through colour
// transparent and read back as its number, the rest opaque; a file of another size, or with
// transparency where none is expected, reads as nothing.
TEST_F(Png, AnAreaWithOneColourSeeThroughComesBackFromTheFile) {
    SetFillStyle(1, 5);
    Bar(10, 20, 13, 21);  // the last row stays black
    PutPixel(11, 21, 14);
    const headless::Area area = {10, 20, 4, 3};
    ASSERT_TRUE(headless::write_png(path_.c_str(), area, 5));
    // Read with another number for the transparent pixels, so that they cannot pass for magenta.
    const std::vector<std::uint8_t> expected = {3, 3, 3, 3, 3, 14, 3, 3, 0, 0, 0, 0};
    EXPECT_EQ(headless::read_png(path_.c_str(), area, 3), expected);
    EXPECT_TRUE(headless::read_png(path_.c_str(), area).empty());
    EXPECT_TRUE(headless::read_png(path_.c_str(), {0, 0, 4, 4}, 5).empty());
}

TEST_F(Png, AnAreaNotWhollyInsideThePictureWritesNothing) {
    const headless::Area outside[] = {{-1, 0, 4, 4}, {0, -1, 4, 4}, {637, 0, 4, 4}, {0, 477, 4, 4},
                                      {0, 0, 0, 4},  {0, 0, 4, 0},  {0, 0, 641, 1}, {1, 1, 640, 480}};
    for (const headless::Area& area : outside) {
        EXPECT_FALSE(headless::write_png(path_.c_str(), area)) << area.x << ' ' << area.y << ' ' << area.columns;
        EXPECT_TRUE(headless::read_png(path_.c_str(), {0, 0, 4, 4}).empty());  // still the empty file
    }
    EXPECT_TRUE(headless::write_png(path_.c_str(), {636, 476, 4, 4}));  // the last corner
}

TEST_F(Png, AFileThatIsNoPictureOfTheScreenReadsAsNothing) {
    EXPECT_TRUE(headless::read_png(path_.c_str()).empty());  // empty file
    EXPECT_TRUE(headless::read_png("/nonexistent/picture.png").empty());
    EXPECT_FALSE(headless::write_png("/nonexistent/picture.png"));
}

}  // namespace
