// The console programs on the user's own systems and points: the solutions they list against
// values worked out here (by hand, or by a small elimination of the test's own on the system
// written down from its definition), and their verdicts.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/own_data/data_files.h"
#include "tests/own_data/long_double_solver.h"
#include "tests/support/expected.h"
#include "tests/support/process.h"
#include "tests/support/recorded.h"
#include "tests/support/words.h"
#include "tests/support/programs.h"

using own_data_tests::DataFolder;
using own_data_tests::solved;
using testing_support::exited_with;
using testing_support::Finished;
using testing_support::run_program;

namespace {

using namespace linsys;
using testing_support::shown;

using Matrix = std::vector<std::vector<long double>>;
using Vector = std::vector<long double>;

// The lines that list a solution: "x-vektor:", then each unknown as number, separator, value.
std::string listed(const Vector& x, const char* separator) {
    std::string text = shown(words::solution) + "\n";
    for (std::size_t i = 0; i < x.size(); ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "%3zu%s%5.2Lf\n", i + 1, separator, x[i]);
        text += line;
    }
    return text;
}

// The verdicts' lines that say a check holds, and the lines of a singular matrix: that it is, and
// whether the system has no solution or infinitely many.
std::string holds(cp437::Text claim) {
    return shown(claim) + "0.000000001" + shown(words::tolerance_after) + shown(words::holds) + "\n";
}
const std::string residual_ok = holds(words::residual_claim);
const std::string pass_through_ok = holds(words::pass_through_claim);
const std::string singular = shown(words::singular) + "\n";
const std::string no_solution = singular + shown(words::no_solution) + "\n";
const std::string infinitely_many = singular + shown(words::infinitely_many) + "\n";

Finished run_on(const char* program, const std::string& data) {
    DataFolder files;
    return run_program(program, "/dev/null", "", {files.file("adat.txt", data)});
}

// The run with a key at each wait: what it writes, and how much before each wait.
expected::Transcript waits_on(const char* program, const std::string& data) {
    DataFolder files;
    return testing_support::record_transcript(program, {files.file("adat.txt", data)});
}

struct OwnSystem {
    const char* what;
    std::string data;
    Vector solution;  // worked out by hand
    bool row_swap;
};

TEST(OwnSystem, ElimtraceSolvesItWithTheSameTrace) {
    const OwnSystem cases[] = {
        {"a zero pivot: the rows swap", "0 1 | 2\n1 1 | 3\n", {1, 2}, true},
        {"1 × 1", "4 | 2\n", {0.5}, false},
        {"fractions and decimal commas, saved by Notepad",
         "\xEF\xBB\xBF# tört és tizedesvessző\r\n1/3 0,5 | 1,5\r\n2 -1/4 | 5,75\r\n",
         {3, 1},
         true},
        {"a column's largest entry below the diagonal", "1 2 1 | 4\n3 1 0 | 4\n1 1 5 | 7\n", {1, 1, 1}, true},
    };
    for (const OwnSystem& c : cases) {
        SCOPED_TRACE(c.what);
        const Finished run = run_on(program_paths::elimtrace, c.data);
        EXPECT_TRUE(exited_with(run.status, 0));
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(run.out.starts_with("**** " + shown(words::start) + " ****\n")) << run.out;
        EXPECT_TRUE(run.out.ends_with(listed(c.solution, ".:") + residual_ok)) << run.out;
        EXPECT_EQ(run.out.find("**** " + shown(words::after_exchange) + " ****") != std::string::npos, c.row_swap);
        const std::string last = "**** " + shown(words::step_before) + std::to_string(c.solution.size()) +
                                 shown(words::step_after) + " ****";
        EXPECT_NE(run.out.find(last), std::string::npos) << "a transformation a column";
    }
}

TEST(OwnSystem, ATwelveByTwelveSystemIsSolvedWhole) {
    // Diagonally dominant integers, and a solution chosen first: b = A x exactly.
    Matrix A(12, Vector(12));
    Vector x(12), b(12, 0);
    std::string data;
    for (int i = 0; i < 12; ++i) x[i] = i - 5.5;
    for (int i = 0; i < 12; ++i) {
        for (int j = 0; j < 12; ++j) {
            A[i][j] = i == j ? 20 : (i * 7 + j * 3) % 11 - 5;
            b[i] += A[i][j] * x[j];
            data += std::to_string(int(A[i][j])) + " ";
        }
        char rhs[32];
        std::snprintf(rhs, sizeof rhs, "| %.1Lf\n", b[i]);
        data += rhs;
    }
    const Finished run = run_on(program_paths::elimtrace, data);
    EXPECT_TRUE(exited_with(run.status, 0));
    EXPECT_TRUE(run.out.ends_with(listed(solved(A, b), ".:") + residual_ok)) << run.out;
    EXPECT_TRUE(run.out.ends_with(listed(x, ".:") + residual_ok)) << run.out;
}

// A singular system's run: the start and the columns before the one without a pivot, each with
// its wait, then the program's own line and its last wait, and no solution with its wait between.
TEST(OwnSystem, ASingularOneEndsWithTheProgramsOwnLine) {
    const expected::Transcript run = waits_on(program_paths::elimtrace, "1 2 | 3\n2 4 | 5\n");
    EXPECT_TRUE(run.text.ends_with(no_solution)) << run.text;
    ASSERT_EQ(run.waits.size(), 1 + 2 + 1u)
        << "the start, column 1 (its pivot 2 in row 2: swapped, transformed), the end";
    EXPECT_EQ(run.waits[3], run.text.size());
    EXPECT_EQ(run.waits[2] + no_solution.size(), run.text.size()) << "nothing but those lines after column 1";
}

TEST(OwnSystem, SingularAsWrittenEndsAtTheColumnWithoutAPivot) {
    // Singular in exact arithmetic; as Reals each once kept a pivot of about 1e-16 in its last
    // column and listed a "solution" (the first even with both checks "OK.").
    const struct {
        const char* what;
        const char* data;
        int column;       // the first without a pivot
        int swaps;        // the row exchanges of the columns before it
        std::string end;  // the lines of a singular matrix: no solution, or infinitely many
    } cases[] = {
        {"integers, the third row −3 times the first less the second", "6 9 -7 | -9\n9 8 -5 | 2\n-27 -35 26 | 25\n", 3,
         1, infinitely_many},
        {"decimal commas", "0,1 0,2 0,3 | 1\n0,4 0,5 0,6 | 2\n0,7 0,8 0,9 | 4\n", 3, 2, no_solution},
        {"fractions, the third row the sum of the others", "1/3 2/7 1 | 1\n1/5 1/9 0 | 2\n8/15 25/63 1 | 0\n", 3, 2,
         no_solution},
        {"a column twice the one before", "1/3 2/3 1 | 1\n2/3 4/3 0 | 2\n1 2 1 | 0\n", 2, 1, no_solution},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const expected::Transcript run = waits_on(program_paths::elimtrace, c.data);
        EXPECT_TRUE(run.text.ends_with(c.end)) << run.text;
        // The start, each column before it transformed (and swapped where it was), then the end:
        // the column without a pivot shows nothing, and no solution is listed.
        ASSERT_EQ(int(run.waits.size()), 1 + (c.column - 1) + c.swaps + 1) << run.text;
        EXPECT_EQ(run.waits[run.waits.size() - 2] + c.end.size(), run.text.size()) << run.text;
    }
}

TEST(OwnSystem, NearlySingularButRegularIsStillSolved) {
    // A pivot of 1e-9 (and the 12 × 12 Hilbert matrix's of about 1e-16) is the matrix's own:
    // no tolerance calls an ill-conditioned system singular.
    const Finished run = run_on(program_paths::elimtrace, "1 1 | 2\n1 1,000000001 | 2,000000001\n");
    EXPECT_TRUE(exited_with(run.status, 0));
    EXPECT_TRUE(run.out.ends_with(listed({1, 1}, ".:") + residual_ok)) << run.out;
    std::string hilbert;
    for (int i = 1; i <= 12; ++i) {
        for (int j = 1; j <= 12; ++j) hilbert += "1/" + std::to_string(i + j - 1) + " ";
        hilbert += "| 1\n";
    }
    const Finished twelve = run_on(program_paths::elimtrace, hilbert);
    EXPECT_TRUE(exited_with(twelve.status, 0));
    EXPECT_NE(twelve.out.find("**** " + shown(words::step_before) + "12" + shown(words::step_after) + " ****"),
              std::string::npos)
        << twelve.out;
    EXPECT_EQ(twelve.out.find(singular), std::string::npos) << twelve.out;
}

TEST(OwnSystem, EntriesGrowingBeyondTheLargestRealStopTheRunWithError205) {
    const char* const systems[] = {
        "1e-300 | 1e300\n",             // the solution itself
        "1 1e308 | 1\n-1 1e308 | 1\n",  // an entry cleared below the pivot: 1e308 + 1e308
    };
    for (const char* system : systems) {
        SCOPED_TRACE(system);
        const Finished run = run_on(program_paths::elimtrace, system);
        EXPECT_TRUE(exited_with(run.status, 205));
        EXPECT_NE(run.out.find("Runtime error 205 at $"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("lebegőpontos túlcsordulás"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("Inf"), std::string::npos) << "no infinite entry is shown";
    }
}

// The equations of a chain of parabolas written down from its definition, one parabola's
// unknowns a, b, c after another: each parabola through its points, the slopes where two meet
// equal, and the chain's own last condition.
struct Chain {
    // One parabola's part of an equation: the factors of its a, b and c.
    struct Part {
        int parabola;
        long double a, b, c;
    };
    std::size_t unknowns;
    Matrix A;
    Vector b;

    void through(int parabola, long double x, long double y) { equation({{parabola, x * x, x, 1}}, y); }
    void same_slope(int left, int right, long double x) { equation({{left, 2 * x, 1, 0}, {right, -2 * x, -1, 0}}, 0); }
    void slopes_sum_to_zero(int first, long double x1, int last, long double xn) {
        equation({{first, 2 * x1, 1, 0}, {last, 2 * xn, 1, 0}}, 0);
    }
    void equation(const std::vector<Part>& parts, long double right) {
        Vector row(unknowns, 0);
        for (const Part& part : parts) {
            const std::size_t first = std::size_t(3 * part.parabola);
            row[first] += part.a;
            row[first + 1] += part.b;
            row[first + 2] += part.c;
        }
        A.push_back(row);
        b.push_back(right);
    }
};

using Points = std::vector<std::pair<long double, long double>>;

// fittrace's chain: the first parabola through points 1 to 3, each later one through the next
// two, with its predecessor's slope at the point they share.
Vector three_point_start(const Points& p) {
    const int q = int(p.size()) - 2;
    Chain chain{std::size_t(3 * q), {}, {}};
    for (int i = 0; i < 3; ++i) chain.through(0, p[i].first, p[i].second);
    for (int j = 1; j < q; ++j) {
        chain.through(j, p[j + 1].first, p[j + 1].second);
        chain.through(j, p[j + 2].first, p[j + 2].second);
        chain.same_slope(j - 1, j, p[j + 1].first);
    }
    return solved(chain.A, chain.b);
}

// fitsilent's chain: each parabola through two neighbouring points, equal slopes at the inner
// points, the slope at the first point and the last parabola's at the last point summing to 0.
Vector closed_chain(const Points& p) {
    const int q = int(p.size()) - 1;
    Chain chain{std::size_t(3 * q), {}, {}};
    for (int j = 0; j < q; ++j) {
        chain.through(j, p[j].first, p[j].second);
        chain.through(j, p[j + 1].first, p[j + 1].second);
        if (j > 0) chain.same_slope(j - 1, j, p[j].first);
    }
    chain.slopes_sum_to_zero(0, p.front().first, q - 1, p.back().first);
    return solved(chain.A, chain.b);
}

std::string points_text(const Points& points) {
    std::string text = "# x y\n";
    for (const auto& [x, y] : points) {
        char line[64];
        std::snprintf(line, sizeof line, "%g %g\n", double(x), double(y));
        text += line;
    }
    return text;
}

struct OwnPoints {
    const char* program;
    Points points;
    Vector (*chain)(const Points&);  // nullptr: its system is singular
};

TEST(OwnPoints, BothChainsSolveTheirSystemsAndCheckThem) {
    // A closed chain of an odd number of parabolas has no solution for any points: going round
    // the chain, each slope is twice a secant's less the one before, so the closing condition
    // no longer holds the first slope (four points give three parabolas).
    const OwnPoints cases[] = {
        {program_paths::fittrace, {{0, 1}, {1, 2}, {2, 5}}, three_point_start},           // x² + 1 by hand
        {program_paths::fittrace, {{0, 1}, {1, 3}, {2, 7}, {3, 13}}, three_point_start},  // x² + x + 1 twice
        {program_paths::fittrace, {{-1, 2}, {0.5, -1}, {2, 3}, {2.5, 0}, {4, 1}}, three_point_start},
        {program_paths::fitsilent, {{0, 1}, {1, 2}, {2, 5}}, closed_chain},  // 3x² − 2x + 1, −x² + 6x − 3 by hand
        {program_paths::fitsilent, {{0, 1}, {1, 3}, {2, 2}, {4, 5}}, nullptr},
        {program_paths::fitsilent, {{-1, 2}, {0.5, -1}, {2, 3}, {2.5, 0}, {4, 1}}, closed_chain},
        {program_paths::fittrace, {{0, 1}, {0, 2}, {1, 3}}, nullptr},  // two points at one x
    };
    for (const OwnPoints& c : cases) {
        const std::string data = points_text(c.points);
        SCOPED_TRACE(std::string(c.program) + "\n" + data);
        const Finished run = run_on(c.program, data);
        EXPECT_TRUE(exited_with(run.status, 0));
        EXPECT_EQ(run.err, "");
        if (!c.chain) {
            EXPECT_TRUE(run.out.ends_with(no_solution)) << run.out;
            continue;
        }
        EXPECT_TRUE(run.out.ends_with(listed(c.chain(c.points), ".=") + residual_ok + pass_through_ok)) << run.out;
    }
}

TEST(OwnPoints, AChainWithoutOneSolutionEndsAsSingularWithoutEliminating) {
    // Each of these once gave coefficients of about 1e16 (or, for the repeated point, some of
    // the infinitely many solutions with both checks "OK."): rounding left a pivot of 1e-16
    // where exact arithmetic has none.
    const OwnPoints cases[] = {
        {program_paths::fitsilent, {{0, 1}, {1, 4}, {2, 1}, {3, 4}}, nullptr},  // three parabolas, closed
        {program_paths::fitsilent, {{0, 1}, {1, 2}, {1, 3}}, nullptr},          // neighbours at one x
        {program_paths::fittrace, {{3, 2}, {3, 1}, {1, 2}}, nullptr},           // the first parabola's points
        {program_paths::fittrace, {{3, 1}, {-1, 2}, {-1, 2}}, nullptr},         // one point twice: infinitely many
        {program_paths::fittrace, {{0, 1}, {2, 5}, {0, 3}}, nullptr},           // the first and the third
        {program_paths::fittrace, {{0, 1}, {1, 2}, {2, 5}, {3, 3}, {3, 1}}, nullptr},  // a later parabola's
    };
    const std::string ends[] = {no_solution, no_solution, no_solution, infinitely_many, no_solution, no_solution};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const OwnPoints& c = cases[k];
        const std::string& end = ends[k];
        const std::string data = points_text(c.points);
        SCOPED_TRACE(std::string(c.program) + "\n" + data);
        const expected::Transcript run = waits_on(c.program, data);
        EXPECT_TRUE(run.text.ends_with(end)) << run.text;
        // fittrace: the system it would have solved with its wait, then the verdict and the last
        // wait (no pivot, no coefficient); fitsilent: the verdict alone.
        if (std::string_view(c.program) == program_paths::fittrace) {
            ASSERT_EQ(run.waits.size(), 2u) << run.text;
            EXPECT_EQ(run.waits[0] + end.size(), run.text.size()) << run.text;
        } else {
            EXPECT_EQ(run.text, end);
            EXPECT_EQ(run.waits.size(), 1u);
        }
    }
}

TEST(OwnPoints, AnXWhoseSquareHasNoRealStopsTheRunWithError205) {
    // x² beyond the largest Real: the run stops where the system is built, before any line of a
    // trace could show an infinite entry.
    const std::pair<const char*, const char*> cases[] = {
        {program_paths::fittrace, "0 1\n1 2\n2e154 3\n"},
        {program_paths::fittrace, "0 1\n1 2\n2 3\n3 1\n-1e200 0\n"},
        {program_paths::fitsilent, "2e154 1\n0 2\n1 3\n"},
    };
    for (const auto& [program, data] : cases) {
        SCOPED_TRACE(std::string(program) + "\n" + data);
        const Finished run = run_on(program, data);
        EXPECT_TRUE(exited_with(run.status, 205));
        EXPECT_TRUE(run.out.starts_with("Runtime error 205 at $")) << run.out;
        EXPECT_NE(run.out.find("lebegőpontos túlcsordulás"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("Inf"), std::string::npos) << run.out;
    }
}

// The example file as Notepad saves it in each encoding, with Hungarian comments and CRLF lines:
// the fixed example's very run.
TEST(ExampleFile, RunsInEachEncodingNotepadSavesIn) {
    DataFolder files;
    const std::string text =
        "# Első egyenletrendszer – házi feladat, Ő és Ű\r\n2 1 1 | 4 # első egyenlet\r\n"
        "1 3 2 | 6 # második\r\n1 2 2 | 5 # harmadik: űrlap, Ívhossz\r\n";
    const std::string fixed = expected::transcript("elimtrace").text;
    for (const auto encoding : {own_data_tests::Notepad::utf8_with_mark, own_data_tests::Notepad::unicode,
                                own_data_tests::Notepad::unicode_big_endian, own_data_tests::Notepad::ansi}) {
        SCOPED_TRACE(int(encoding));
        const std::string file = files.file("rendszer.txt", own_data_tests::saved_as(text, encoding));
        const Finished run = run_program(program_paths::elimtrace, "/dev/null", "", {file});
        EXPECT_TRUE(exited_with(run.status, 0)) << run.err;
        EXPECT_EQ(run.out, fixed);
    }
}

TEST(ExampleFile, RunsAsTheFixedExampleDoes) {
    for (const testing_support::Program& program : testing_support::console_programs) {
        SCOPED_TRACE(program.name);
        const std::string file = std::string(program_paths::source_dir) + "/programs/" + program.name + "/example.txt";
        const Finished run = run_program(program.path, "/dev/null", "", {file});
        EXPECT_TRUE(exited_with(run.status, 0));
        EXPECT_EQ(run.out, expected::transcript(program.name).text);
        EXPECT_EQ(run.err, "");
    }
}

}  // namespace
