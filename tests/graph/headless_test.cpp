// The headless twin: scripted keys and the wait hook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/graph/lit_pixels.h"

namespace {

using namespace graph;
using namespace graph_test;

std::vector<int> pictures_seen;  // at each wait, the colour of pixel (0, 0)

void note_picture(int wait_number) {
    EXPECT_EQ(wait_number, int(pictures_seen.size()) + 1);
    pictures_seen.push_back(headless::pixel(0, 0));
}

// A program with three waits, each after a picture of its own.
void three_waits() {
    Integer driver = 0, mode = 0;
    InitGraph(driver, mode, "");
    std::vector<int> keys;
    for (int colour : {4, 5, 6}) {
        PutPixel(0, 0, colour);
        keys.push_back(static_cast<unsigned char>(wincrt::ReadKey()));
    }
    CloseGraph();
    EXPECT_EQ(keys, (std::vector<int>{'a', 0, 72}));
}

TEST(Headless, ScriptedKeysEndTheWaitsInOrderAndTheHookSeesEachPicture) {
    headless::reset();
    pictures_seen.clear();
    headless::queue_keys(std::string_view("a\0H", 3));  // 'a', then Up as its two characters
    headless::on_wait(note_picture);
    EXPECT_EQ(run_program(three_waits), 0);
    EXPECT_EQ(pictures_seen, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(headless::wait_count(), 3);
}

TEST(Headless, AUsedUpScriptEndsEveryWaitWithEnter) {
    headless::reset();
    headless::queue_keys("x");
    EXPECT_EQ(wincrt::ReadKey(), 'x');
    EXPECT_EQ(wincrt::ReadKey(), 13);
    EXPECT_EQ(wincrt::ReadKey(), 13);
    headless::queue_keys("y");
    EXPECT_EQ(wincrt::ReadKey(), 'y');
    EXPECT_EQ(headless::wait_count(), 4);
    headless::reset();
    EXPECT_EQ(headless::wait_count(), 0);
    EXPECT_EQ(wincrt::ReadKey(), 13);
}

}  // namespace
