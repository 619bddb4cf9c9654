// The picture in words: the texts drawn, whether each is a title, and which labelled viewports
// have been drawn into since.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/graph/core.h"
#include "tests/graph/lit_pixels.h"

namespace {

using namespace graph;

struct Said {
    std::string text;
    bool whole_screen, drawn_into;
    bool operator==(const Said&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Said& s) {
    return out << '"' << s.text << '"' << (s.whole_screen ? " title" : "") << (s.drawn_into ? " drawn" : "");
}

std::vector<Said> said() {
    core::Caption captions[core::max_captions];
    std::vector<Said> out;
    for (int i = 0, n = core::captions(captions); i < n; ++i)
        out.push_back({std::string(captions[i].text.bytes()), captions[i].whole_screen, captions[i].drawn_into});
    return out;
}

// A title and two framed, labelled panels; then a figure from a viewport that starts inside the
// second panel and reaches one row below it, as a plot area does.
void two_panels() {
    graph_test::open_screen();
    OutTextXY(0, 0, "Title");
    for (int left : {0, 100}) {
        SetViewPort(left, 20, left + 90, 80, true);
        Rectangle(0, 0, 90, 60);  // the frame, before the label: not a drawing into the panel
        OutTextXY(1, 1, left == 0 ? cp437::Text("one") : cp437::Text("two"));
    }
}

TEST(Captions, TextsInOrderWithTheTitleAndThePanelsDrawnInto) {
    two_panels();
    EXPECT_EQ(said(), (std::vector<Said>{{"Title", true, true}, {"one", false, false}, {"two", false, false}}));

    SetViewPort(102, 30, 188, 81, true);
    Line(0, 0, 10, 10);
    EXPECT_EQ(said()[1], (Said{"one", false, false}));
    EXPECT_EQ(said()[2], (Said{"two", false, true}));
}

TEST(Captions, EveryKindOfFigureCountsAndAFigureClippedAwayDoesNot) {
    for (int kind = 0; kind < 4; ++kind) {
        two_panels();
        SetViewPort(2, 22, 50, 50, true);
        if (kind == 0) PutPixel(1, 1, 14);
        if (kind == 1) Bar(1, 1, 5, 5);
        if (kind == 2) Rectangle(1, 1, 5, 5);
        if (kind == 3) Line(1, 1, 5, 5);
        EXPECT_TRUE(said()[1].drawn_into) << kind;
        EXPECT_FALSE(said()[2].drawn_into) << kind;
    }
    two_panels();
    SetViewPort(2, 22, 50, 50, true);
    PutPixel(500, 1, 14);
    EXPECT_FALSE(said()[1].drawn_into);
}

TEST(Captions, ClearedByClearDeviceAndInitGraphAndKeptToTheirLimit) {
    two_panels();
    ClearDevice();
    EXPECT_TRUE(said().empty());
    two_panels();
    graph_test::open_screen();
    EXPECT_TRUE(said().empty());

    const std::string long_text(255, 'x');
    for (int i = 0; i < core::max_captions + 3; ++i)
        OutTextXY(0, 0, cp437::Text(i == 0 ? long_text : std::to_string(i)));
    const auto all = said();
    ASSERT_EQ(int(all.size()), core::max_captions);
    EXPECT_EQ(all[0].text, long_text);
    EXPECT_EQ(all.back().text, std::to_string(core::max_captions - 1));
}

}  // namespace
