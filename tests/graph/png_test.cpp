// The headless picture in PNG files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "platform/graph/headless_png.h"
#include "tests/graph/lit_pixels.h"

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
    const std::vector<std::uint8_t> drawn(headless::framebuffer(), headless::framebuffer() + 640 * 480);
    ASSERT_TRUE(headless::write_png(path_.c_str()));
    EXPECT_EQ(headless::read_png(path_.c_str()), drawn);
}

TEST_F(Png, AFileThatIsNoPictureOfTheScreenReadsAsNothing) {
    EXPECT_TRUE(headless::read_png(path_.c_str()).empty());  // empty file
    EXPECT_TRUE(headless::read_png("/nonexistent/picture.png").empty());
    EXPECT_FALSE(headless::write_png("/nonexistent/picture.png"));
}

}  // namespace
