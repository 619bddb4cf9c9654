// The student's turn: the elimination done by the student a step at a time, in exact fractions.
// For each column the row of its pivot, then the system after the column's transformation, a row
// an answer; each answer checked at once, a wrong one explained and tried once more, the right
// system shown after every column, and the score at the end.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "linsys/matrix.h"
#include "linsys/parabola_chain.h"

namespace linsys::practice {

// Whether the system takes the student's answers (from its console): --practice is offered only
// where it does, with these words in --help.
inline constexpr bool offered = LINSYS_PRACTICE;
inline constexpr std::string_view option_words =
    offered ? "gyakorlás: a lépéseket te végzed, soronként egy választ adva a szabványos "
              "bemenetről; a program minden választ pontosan ellenőriz, a hibát "
              "megmagyarázza, és a végén kiírja az eredményt"
            : "";

// The questions asked, and those answered right at the first try or at the second, which a
// wrong first answer gets.
struct Score {
    int right = 0;
    int asked = 0;
};

// The conversation. A line said; "a 2." or "az 1.", an ordinal with the article Hungarian puts
// before it; one question asked until its answer is understood, a wrong answer explained and
// asked once more, the right answer shown after a second wrong one or for an empty one, the score
// kept; a question of yes ("i", "igen") or no (anything else, or nothing).
struct Verdict;
void say(const std::string& utf8);
std::string the(int n);
void ask(const std::string& question, const std::function<Verdict(std::string_view)>& check, const std::string& right,
         Score& score);
bool asks_yes(const std::string& question);

// What an answer is: not understood (asked again, not counted), right, or wrong; with why.
struct Verdict {
    enum Kind { unclear, right, wrong } kind;
    std::string why;
};

// The answer to "which row holds the pivot of column k", against partial pivoting: the largest
// magnitude from row k down, the uppermost of equal ones.
Verdict pivot_answer(std::string_view answer, const Matrix<Fraction>& A, Integer n, Integer k);

// Whether a number as written is the exact value: a decimal with two decimals or more when it is
// the value rounded to as many decimals; any other number (an integer, a fraction, fewer decimals,
// an exponent) when it is the value itself. The text is one datatext::read_number took.
bool number_answers(std::string_view written, const Fraction& exact);

// A row written as an answer: its count numbers (a | before the last if the student likes), or
// why it is not understood.
struct RowAnswer {
    std::vector<std::string> numbers;
    std::string unclear;
};
RowAnswer read_row(std::string_view answer, int count);

// A row as an answer writes it, as the paper writes its numbers: "1 1/2 1/2 | 2".
std::string row_text(const std::vector<Fraction>& row);

// The first of the numbers written that is not the row's (from 0), or -1.
int first_wrong(const std::vector<std::string>& numbers, const std::vector<Fraction>& row);

// The answer giving row i (its n coefficients, then its right-hand side; a | before that if the
// student likes) against the row as it is; operations: what made the row, for why a number is
// wrong ("" where the row did not change).
Verdict row_answer(std::string_view answer, const std::vector<Fraction>& row, Integer i, const std::string& operations);

// The elimination of A·x = b (size n) practised from its start: true when every column had a
// pivot, b then holding the solution; false where a column has none (dependent_column as for
// GAUSS), after saying so.
bool practise_elimination(Matrix<Fraction>& A, Vector<Fraction>& b, Integer n, Integer dependent_column, Score& score);

// A condition of a parabola chain, one row of its system: parabola passes through point (x², x, 1
// under its unknowns a, b, c; y on the right); parabola and next have equal slopes at point
// (2x, 1, 0 under one's, their negatives under the other's; 0 on the right); or the closing
// condition: the slope of parabola at point and that of next at last_point add up to 0.
struct Condition {
    enum Kind { through, equal_slopes, closing } kind;
    int parabola;
    int next;  // the second parabola of a slope condition
    int point;
    int last_point;  // the closing condition's second point
};

// The conditions of the chain of n points, in the order of its system's rows: the three-point
// start's, or the closed chain's.
std::vector<Condition> chain_conditions(bool closed, int n);

// The condition in words, for its question ("A 2. parabola átmegy a 3. ponton: (2; 5)").
std::string condition_text(const Condition& condition, const Points<Fraction>& points);

// The answer giving the condition's row r of the system (its 3q coefficients, then the right-hand
// side) against the row as the chain's system has it; a wrong coefficient explained by its
// unknown, what it should be and the condition's equation.
Verdict equation_answer(std::string_view answer, const std::vector<Fraction>& row, int r, const Condition& condition,
                        const Points<Fraction>& points);

// The chain's system written by the student, a row for each condition of the chain of n points
// (size rows), against A·x = b as built.
void practise_chain(bool closed, const Points<Fraction>& points, Integer n, const Matrix<Fraction>& A,
                    const Vector<Fraction>& b, Integer size, Score& score);

// The last line of a practice: "Eredmény: X/Y jó válasz."
void print_score(const Score& score);

}  // namespace linsys::practice
