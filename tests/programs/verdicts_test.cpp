// The lines the console programs end with: the verdicts of the checks, passing and failing, and
// the line of a system without a solution.

#include "linsys/verdicts.h"

#include <gtest/gtest.h>

#include <string>

#include "linsys/results.h"
#include "tests/console/capture.h"
#include "tests/support/expected.h"

namespace {

// A check's question as a program asks it: the last line of a whole run whose check held, without
// its answer. The residual check ends elimtrace's run, the pass-through check fittrace's.
std::string question_ending(const std::string& program) {
    const std::string text = expected::transcript(program).text;
    const std::string answer = "OK.\n";
    EXPECT_TRUE(text.ends_with(answer)) << program;
    const std::size_t line = text.rfind('\n', text.size() - 2) + 1;
    return text.substr(line, text.size() - answer.size() - line);
}

TEST(Verdicts, ResidualLineNamesTheFirstFailingRow) {
    const struct {
        int result, size;
        std::string verdict;
    } cases[] = {{4, 3, "OK."}, {13, 12, "OK."}, {3, 3, "Nem OK:3."}, {1, 9, "Nem OK:1."}, {12, 12, "Nem OK:12."}};
    const std::string question = question_ending("elimtrace");
    for (const auto& c : cases)
        EXPECT_EQ(console_output_of([&] { verdicts::residual(c.result, c.size); }), question + c.verdict + "\n");
}

TEST(Verdicts, PassThroughLineNamesTheParabolaAndThePointMissed) {
    const struct {
        int code, parabolas;
        std::string verdict;
    } cases[] = {{45, 3, "OK."},
                 {55, 4, "OK."},
                 {23, 3, "Nem OK:2. parabola, 3. ponton."},
                 {44, 4, "Nem OK:4. parabola, 4. ponton."},
                 {45, 4, "Nem OK:4. parabola, 5. ponton."},  // past fittrace's last parabola, not fitsilent's
                 {11, 3, "Nem OK:1. parabola, 1. ponton."}};
    const std::string question = question_ending("fittrace");
    for (const auto& c : cases)
        EXPECT_EQ(console_output_of([&] { verdicts::pass_through(c.code, c.parabolas); }), question + c.verdict + "\n");
}

// No program's own system is singular: the line is seen only here.
TEST(Results, ASingularSystemEndsWithItsOwnLineAndNoSolution) {
    EXPECT_EQ(console_output_of([] { results::singular(); }), "Az együtthatómátrix szinguláris.\n");
}

}  // namespace
