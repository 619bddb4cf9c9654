// The program's arguments as the system gives them: run with the cases below on its command line
// (tests/console/CMakeLists.txt passes them), each comes back as the same UTF-8 text. On Windows
// main's argv has them in the ANSI code page, which has no Ő or Ű in a Western locale; a file name
// dropped on a program must still reach it whole.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host.h"

namespace {

int given_count = 0;
char** given = nullptr;

TEST(Arguments, ComeBackAsTheSameUtf8TextsInOrder) {
    const std::vector<std::string> expected = {
        "adat.txt",
        "két szó.txt",                    // a space inside one argument
        "árvíztűrő tükörfúrógép ŐŰ.txt",  // every Hungarian accented letter
        "",                               // an empty argument is still one
        "a \"b\" c\\",                    // quotes and a backslash, which Windows' command line escapes
        "--",
    };
    EXPECT_EQ(host::arguments(given_count, given), expected);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    given_count = argc;
    given = argv;
    return RUN_ALL_TESTS();
}
