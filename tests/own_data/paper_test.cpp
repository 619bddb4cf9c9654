// elimtrace as on paper: the fraction trace read back and replayed by the test's own exact
// arithmetic, each printed system the one before it with the named row operations applied; the
// pivots partial pivoting chooses; decimals against a long-double elimination; and a system wider
// than the terminal in column blocks, no number split.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "linsys/number.h"
#include "platform/utf8.h"
#include "tests/own_data/data_files.h"
#include "tests/own_data/long_double_solver.h"
#include "tests/support/process.h"
#include "tests/support/programs.h"
#include "tests/support/pty_session.h"
#include "tests/support/words.h"

using linsys::Fraction;
using own_data_tests::DataFolder;
using own_data_tests::solved;
using testing_support::run_program;
using testing_support::shown;
namespace words = linsys::words;

namespace {

using Rows = std::vector<std::vector<Fraction>>;  // an augmented system, the right-hand side last

// What a traced run wrote, read back: each printed system with the row operations named before
// it and the pivot (value and row) found just before it, the solution, and the last lines.
struct Printed {
    std::vector<std::string> operations;
    std::string pivot;  // "v (p)" as the pivot's line ends, where one came before
    Rows rows;
};
struct Trace {
    std::vector<Printed> systems;
    std::vector<std::string> solution;
    std::vector<std::string> last_lines;
};

std::vector<std::string> words_of(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// A number as the trace writes a fraction: an integer or p/q.
Fraction fraction(const std::string& text) {
    const std::size_t bar = text.find('/');
    if (bar == std::string::npos) return Fraction(std::stoll(text));
    return Fraction(std::stoll(text.substr(0, bar)), std::stoll(text.substr(bar + 1)));
}

// A big number of the trace, digit by digit (Hilbert's entries outgrow 64 bits).
Fraction big(const std::string& text) { return linsys::exact_number(text); }

// A line that names a row operation: "Si ← …" or "Si ↔ Sk".
bool is_operation(const std::string& line) {
    const std::vector<std::string> w = words_of(line);
    return w.size() >= 3 && w[0].size() >= 2 && w[0][0] == 'S' && std::isdigit(static_cast<unsigned char>(w[0][1])) &&
           (w[1] == "←" || w[1] == "↔");
}

Trace read_trace(const std::string& written) {
    std::vector<std::string> lines;
    std::istringstream in(written);
    for (std::string line; std::getline(in, line);) {
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        lines.push_back(line);
    }
    Trace t;
    Printed next;
    const std::string pivot_words = shown(words::pivot_after);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (is_operation(line)) {
            next.operations.push_back(line);
        } else if (const std::size_t at = line.find(pivot_words); at != std::string::npos) {
            next.pivot = line.substr(at + pivot_words.size() + 1);
        } else if (line.starts_with("**** ") && line.ends_with(" ****")) {
            ++i;  // the heading
            while (i + 1 < lines.size() && lines[i + 1].size() > 4 && lines[i + 1][3] == ':') {
                const std::vector<std::string> row = words_of(lines[++i].substr(4));
                std::vector<Fraction> numbers;
                for (const std::string& word : row)
                    if (word != "=") numbers.push_back(big(word));
                next.rows.push_back(numbers);
            }
            t.systems.push_back(next);
            next = {};
        } else if (line == shown(words::solution)) {
            while (i + 1 < lines.size() && lines[i + 1].find(".:") == 3)
                t.solution.push_back(words_of(lines[++i]).back());
        } else if (!line.empty() && line != "****") {
            t.last_lines.push_back(line);
        }
    }
    return t;
}

// The operation a teacher writes, applied: Si ↔ Sk, Sk ← r · Sk, Si ← Si ± m · Sk (a factor of
// 1 unwritten).
void apply(const std::string& operation, Rows& rows) {
    const std::vector<std::string> w = words_of(operation);
    auto row = [](const std::string& name) { return std::stoi(name.substr(1)) - 1; };
    const int target = row(w.at(0));
    if (w.at(1) == "↔") {
        std::swap(rows[target], rows[row(w.at(2))]);
        return;
    }
    ASSERT_EQ(w.at(1), "←") << operation;
    if (w.at(2) != w.at(0)) {  // Sk ← r · Sk
        const Fraction r = fraction(w.at(2));
        for (Fraction& x : rows[target]) x *= r;
        return;
    }
    const bool minus = w.at(3) == "−";
    ASSERT_TRUE(minus || w.at(3) == "+") << operation;
    const Fraction m = w.size() == 7 ? fraction(w.at(4)) : Fraction(1);
    const std::vector<Fraction> other = rows[row(w.back())];
    for (std::size_t j = 0; j < other.size(); ++j) rows[target][j] += (minus ? -m : m) * other[j];
}

// The pivot partial pivoting chooses in column k (from 0) of rows k down: the first of the
// largest magnitudes, as "v (p)".
std::string chosen_pivot(const Rows& rows, std::size_t k) {
    std::size_t p = k;
    for (std::size_t i = k + 1; i < rows.size(); ++i)
        if (abs(rows[i][k]) > abs(rows[p][k])) p = i;
    return linsys::fraction_text(rows[p][k]) + " (" + std::to_string(p + 1) + ")";
}

std::string hilbert(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) text += "1/" + std::to_string(i + j - 1) + " ";
        text += "| 1\n";
    }
    return text;
}

// Every printed system of the fraction trace is the one before it with the named operations
// applied; each column's pivot is the one partial pivoting chooses; the solution is the last
// right-hand side and solves the system as given, exactly.
TEST(FractionTrace, EachSystemIsTheOneBeforeWithTheNamedOperations) {
    const struct {
        const char* what;
        std::string data;  // "" for the fixed example
        std::string ends;  // the last line: the check's verdict, or the system's solutions
    } cases[] = {
        {"the fixed example", "", "pontosan? OK."},
        {"two exchanges", "0 1 2 | 3\n1 0 1 | 1/2\n2 1 0 | 0,5\n", "pontosan? OK."},
        {"fractions and decimals as written", "1/2 1/3 | 1\n0,25 1/5 | 2\n", "pontosan? OK."},
        {"a zero on the diagonal, the pivot below", "0 2 | 4\n-3 0 | 6\n", "pontosan? OK."},
        {"singular, no solution", "1 2 | 3\n2 4 | 5\n", shown(words::no_solution)},
        {"singular, infinitely many", "1 2 | 3\n2 4 | 6\n", shown(words::infinitely_many)},
        {"the 12 × 12 Hilbert matrix", hilbert(12), "pontosan? OK."},
    };
    DataFolder files;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> call = {"--fractions"};
        if (!c.data.empty()) call.push_back(files.file("rendszer.txt", c.data));
        const testing_support::Finished run = run_program(program_paths::elimtrace, "/dev/null", "", call, 60);
        ASSERT_TRUE(testing_support::exited_with(run.status, 0)) << run.err;
        const Trace t = read_trace(run.out);
        ASSERT_GE(t.systems.size(), 2u) << run.out;
        std::size_t column = 0;
        for (std::size_t s = 1; s < t.systems.size(); ++s) {
            const Printed& now = t.systems[s];
            Rows replayed = t.systems[s - 1].rows;
            if (!now.pivot.empty()) {
                EXPECT_EQ(now.pivot, chosen_pivot(replayed, column++)) << "system " << s;
            }
            ASSERT_FALSE(now.operations.empty()) << "system " << s << " changed with no operation named";
            for (const std::string& operation : now.operations) apply(operation, replayed);
            EXPECT_TRUE(replayed == now.rows) << "system " << s << ": " << now.operations.front();
        }
        ASSERT_FALSE(t.last_lines.empty());
        EXPECT_TRUE(t.last_lines.back().ends_with(c.ends)) << t.last_lines.back();
        if (t.solution.empty()) continue;
        // The last right-hand side, and a solution of the system as it was given.
        const Rows& given = t.systems.front().rows;
        const std::size_t n = given.size();
        ASSERT_EQ(t.solution.size(), n);
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_EQ(big(t.solution[i]), t.systems.back().rows[i][n]);
            Fraction sum = 0;
            for (std::size_t j = 0; j < n; ++j) sum += given[i][j] * big(t.solution[j]);
            EXPECT_EQ(sum, given[i][n]) << "row " << i + 1;
        }
    }
}

// A value with six decimals, rounded half away from zero.
std::string six_decimals(long double x) {
    const long long millionths = std::llroundl(x * 1e6L);
    char text[40];
    std::snprintf(text, sizeof text, "%s%lld.%06lld", millionths < 0 ? "-" : "", std::llabs(millionths) / 1000000,
                  std::llabs(millionths) % 1000000);
    return text;
}

// --digits 6: the solution as a long-double elimination gives it, to six decimals; and a value
// half-way between two is rounded as on paper, away from zero, where the fixed examples' two
// decimals keep their own rounding.
TEST(Decimals, SixDigitsAsALongDoubleEliminationGivesThem) {
    const std::vector<std::vector<long double>> A = {{4, -2, 1, 3}, {3, 6, -4, 2}, {2, 1, 8, -5}, {1, -3, 2, 7}};
    const std::vector<long double> b = {1, 2, 3, 4};
    std::string data;
    for (std::size_t i = 0; i < 4; ++i) {
        for (const long double a : A[i]) data += std::to_string(int(a)) + " ";
        data += "| " + std::to_string(int(b[i])) + "\n";
    }
    DataFolder files;
    const std::string file = files.file("rendszer.txt", data);
    const Trace t = read_trace(run_program(program_paths::elimtrace, "/dev/null", "", {"--digits", "6", file}).out);
    const std::vector<long double> x = solved(A, b);
    ASSERT_EQ(t.solution.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(t.solution[i], six_decimals(x[i])) << i + 1;

    const std::string half = files.file("fel.txt", "8 | 5\n");  // x = 0,625
    EXPECT_EQ(read_trace(run_program(program_paths::elimtrace, "/dev/null", "", {"--digits", "2", half}).out).solution,
              std::vector<std::string>{"0.63"});
    EXPECT_EQ(read_trace(run_program(program_paths::elimtrace, "/dev/null", "", {half}).out).solution,
              std::vector<std::string>{"0.62"});
}

// The lines a terminal of width columns shows of a run, without the codes that clear it.
std::vector<std::string> screen_lines(const std::string& shown_text) {
    std::vector<std::string> lines;
    std::istringstream in(shown_text);
    for (std::string line; std::getline(in, line);) {
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        if (const std::size_t codes = line.rfind("\x1b[2J"); codes != std::string::npos) line.erase(0, codes + 4);
        lines.push_back(line);
    }
    return lines;
}

// A 12 × 12 system in a terminal of 80 columns: each printed system in column blocks, no line
// wider than the terminal, and each row's numbers, block after block, those of the whole row; in
// one of 132 columns, the rows whole, as the fixed examples print them.
TEST(ColumnBlocks, NoNumberIsSplitOnATerminal) {
    std::string data;
    for (int i = 1; i <= 12; ++i) {
        for (int j = 1; j <= 12; ++j) data += (i == j ? "100" : std::to_string(i + j)) + " ";
        data += "| " + std::to_string(1000 * i) + "\n";
    }
    DataFolder files;
    const std::string file = files.file("tizenketto.txt", data);
    const std::string whole = run_program(program_paths::elimtrace, "/dev/null", "", {file}).out;
    for (const int columns : {80, 132}) {
        SCOPED_TRACE(columns);
        testing_support::PtySession session(program_paths::elimtrace, {file}, testing_support::Start::direct, columns);
        session.type(std::string(40, 'x'));
        ASSERT_NE(session.wait_for_exit(std::chrono::seconds(20)), -1);
        const std::vector<std::string> lines = screen_lines(session.output());
        std::size_t widest = 0, labels = 0;
        for (const std::string& line : lines) {
            widest = std::max(widest, utf8::characters(line));
            labels += line.ends_with(". oszlop");
        }
        EXPECT_LE(widest, std::size_t(columns));
        // The first printed system's first row, put together from its blocks.
        std::vector<std::string> first_row;
        for (const std::string& line : lines) {
            if (!line.starts_with("  1: ")) continue;
            for (const std::string& word : words_of(line.substr(5))) first_row.push_back(word);
            if (line.find('=') != std::string::npos) break;
        }
        std::vector<std::string> expected;
        std::istringstream in(whole);
        for (std::string line; std::getline(in, line);) {
            if (!line.starts_with("  1: ")) continue;
            expected = words_of(line.substr(5));
            break;
        }
        EXPECT_EQ(first_row, expected);
        if (columns == 80) {
            EXPECT_GT(labels, 0u) << "in blocks";
        } else {
            EXPECT_EQ(labels, 0u) << "whole rows";
            EXPECT_NE(session.output().find(testing_support::on_terminal(whole.substr(0, whole.find("****", 10)))),
                      std::string::npos);
        }
    }
}

}  // namespace
