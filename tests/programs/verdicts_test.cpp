// The lines the console programs end with: the verdicts of the checks, passing and failing, and
// the line of a system without a solution.

#include "linsys/verdicts.h"

#include <gtest/gtest.h>

#include <string>

#include "linsys/results.h"
#include "tests/console/capture.h"
#include "tests/support/expected.h"
#include "tests/support/words.h"

namespace {

using linsys::words::failed_parabola;
using linsys::words::failed_point;
using testing_support::shown;

const std::string ok = shown(linsys::words::holds), not_ok = shown(linsys::words::fails);

// The answer of a check that failed at row r, or at parabola j and point k.
std::string failed_row(int r) { return not_ok + std::to_string(r) + "."; }
std::string missed(int j, int k) {
    return not_ok + std::to_string(j) + shown(failed_parabola) + std::to_string(k) + shown(failed_point);
}

// A check's question as a program asks it: the last line of a whole run whose check held, without
// its answer. The residual check ends elimtrace's run, the pass-through check fittrace's.
std::string question_ending(const std::string& program) {
    const std::string text = expected::transcript(program).text;
    const std::string answer = ok + "\n";
    EXPECT_TRUE(text.ends_with(answer)) << program;
    const std::size_t line = text.rfind('\n', text.size() - 2) + 1;
    return text.substr(line, text.size() - answer.size() - line);
}

TEST(Verdicts, ResidualLineNamesTheFirstFailingRow) {
    const struct {
        int result, size;
        std::string verdict;
    } cases[] = {{4, 3, ok}, {13, 12, ok}, {3, 3, failed_row(3)}, {1, 9, failed_row(1)}, {12, 12, failed_row(12)}};
    const std::string question = question_ending("elimtrace");
    for (const auto& c : cases)
        EXPECT_EQ(console_output_of([&] { verdicts::residual(c.result, c.size); }), question + c.verdict + "\n");
}

TEST(Verdicts, PassThroughLineNamesTheParabolaAndThePointMissed) {
    const struct {
        int code, parabolas;
        std::string verdict;
    } cases[] = {{45, 3, ok},           {55, 4, ok},           {23, 3, missed(2, 3)},
                 {44, 4, missed(4, 4)}, {45, 4, missed(4, 5)},  // past fittrace's last parabola, not fitsilent's
                 {11, 3, missed(1, 1)}};
    const std::string question = question_ending("fittrace");
    for (const auto& c : cases)
        EXPECT_EQ(console_output_of([&] { verdicts::pass_through(c.code, c.parabolas); }), question + c.verdict + "\n");
}

// No program's own system is singular: the line is seen only here.
TEST(Results, ASingularSystemEndsWithItsOwnLineAndNoSolution) {
    EXPECT_EQ(console_output_of([] { results::singular(); }), shown(linsys::words::singular) + "\n");
}

}  // namespace
