// The checks of a student's answers: a number against its exact value, the pivot's row against
// partial pivoting, a row of the system with why a number is wrong; each in the words a student
// reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "linsys/number.h"
#include "linsys/parabola_chain.h"
#include "linsys/paper.h"
#include "linsys/practice.h"

namespace {

using linsys::Fraction;
using linsys::practice::Verdict;

// Turns a number written as text, such as "5/2" or "-1/1000", into an exact Fraction, so every
// expected value below is written the way a student would write it.
Fraction f(const char* written) { return linsys::exact_number(written); }

// The cases fix the rule. A fraction counts by its value, so 2/6 is right for 1/3, and comma and
// point both mark decimals. A decimal is right when the exact value, rounded to that many decimals
// with halves away from zero, gives it: 5/8 = 0.625 accepts 0,63, and -5/8 accepts -0,63, but 0,62
// is wrong. A whole number must be the value itself, so 2 is wrong for 1999/1000 while 2,00 is
// right. 0,3 is wrong for 1/3.
TEST(PracticeNumbers, ADecimalIsTheValueRoundedToItsDecimalsAnyOtherNumberTheValueItself) {
    struct Case {
        const char* written;
        const char* exact;
        bool right;
    };
    // 0,00 and -0,00 are both right for -1/1000, so the sign of a value that rounds to zero is not
    // checked.
    const Case cases[] = {
        {"1/3", "1/3", true},     {"2/6", "1/3", true},    {"0,33", "1/3", true},     {"0.333", "1/3", true},
        {"0,3", "1/3", false},    {"0,34", "1/3", false},  {"0", "1/3", false},       {"-0,67", "-2/3", true},
        {"-0,66", "-2/3", false}, {"0,63", "5/8", true},   {"0,62", "5/8", false},    {"-0,63", "-5/8", true},
        {"0,625", "5/8", true},   {"0,6250", "5/8", true}, {"0.5", "1/2", true},      {"0,5", "1/3", false},
        {"1e-1", "1/10", true},   {"1e-1", "1/9", false},  {"0,00", "-1/1000", true}, {"-0,00", "-1/1000", true},
        {"2", "2", true},         {"2,00", "2", true},     {"2", "1999/1000", false}, {"2,00", "1999/1000", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(linsys::practice::number_answers(c.written, f(c.exact)), c.right) << c.written << " for " << c.exact;
}

// The system of the fixed example after its first column: its pivot column's candidates 5/2 and
// 3/2; and a column where rows 2 and 3 hold -4 and 4.
linsys::Matrix<Fraction> system(std::vector<std::vector<const char*>> rows) {
    // Entry (i, j) of the lists goes to row i + 1 and column j + 1, since the matrix is read from
    // index 1 on; entries beyond the lists keep what A{} gives them.
    linsys::Matrix<Fraction> A{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j) A[rt::Integer(i + 1)][rt::Integer(j + 1)] = f(rows[i][j]);
    return A;
}

// With 3 equations, column 2 of A is searched from row 2 down, and 5/2 against 3/2 makes row 2 the
// answer. Row 1 lies above that row, so answering it gets its own message rather than a
// comparison. Column 2 of B holds -4 and 4, equal in magnitude, so the upper row 2 is right and 3
// is wrong. Column 3 of A has only row 3 left.
TEST(PracticePivot, TheLargestMagnitudeFromTheColumnsRowDownTheUppermostOfEqualOnes) {
    // The shared paper settings are reset so that the numbers in the messages come out in their
    // default form, with two decimals as 2.50, whatever an earlier test left there.
    linsys::paper = {};
    const auto A = system({{"1", "1/2", "1/2"}, {"0", "5/2", "3/2"}, {"0", "3/2", "-4"}});
    const auto B = system({{"2", "1", "1"}, {"0", "-4", "1"}, {"0", "4", "1"}});
    struct Case {
        const linsys::Matrix<Fraction>& matrix;
        int column;
        const char* answer;
        Verdict::Kind kind;
        std::string why;
    };
    const Case cases[] = {
        {A, 2, "2", Verdict::right, ""},
        {A, 2, " 2 ", Verdict::right, ""},
        {A, 2, "3", Verdict::wrong,
         "a 2. oszlopban a 2. sor eleme, 2.50, a legnagyobb abszolút értékű, nem a 3. soré, 1.50."},
        {A, 2, "1", Verdict::wrong, "a főelemet a 2. sortól lefelé keressük: a fölötte levő sorok főeleme már megvan."},
        {A, 3, "3", Verdict::right, ""},
        {B, 2, "3", Verdict::wrong,
         "a 3. sor eleme, 4.00, ugyanakkora abszolút értékű, mint a 2. soré; az egyenlők közül a felső sorét "
         "választjuk."},
        {B, 1, "2", Verdict::wrong,
         "az 1. oszlopban az 1. sor eleme, 2.00, a legnagyobb abszolút értékű, nem a 2. soré, 0.00."},
        {A, 2, "4", Verdict::unclear, "egy sorszám kell, 1 és 3 között."},
        {A, 2, "0", Verdict::unclear, "egy sorszám kell, 1 és 3 között."},
        {A, 2, "2.", Verdict::unclear, "egy sorszám kell, 1 és 3 között."},
        {A, 2, "második", Verdict::unclear, "egy sorszám kell, 1 és 3 között."},
    };
    for (const Case& c : cases) {
        // The 3 is the number of equations and bounds the row numbers read to 1..3. 0, 4, "2." and
        // a word are therefore unclear answers, not wrong ones, while spaces around a number are
        // accepted.
        const Verdict verdict = linsys::practice::pivot_answer(c.answer, c.matrix, 3, rt::Integer(c.column));
        EXPECT_EQ(verdict.kind, c.kind) << c.answer;
        EXPECT_EQ(verdict.why, c.why) << c.answer;
    }
}

// The first wrong number is named by its place (the 3rd number, or the right side), with its
// expected value and the operation text. With no operations, the message says the row does not
// change. Decimals may use comma or point, and the bar or its spaces may be left out. A bar may
// stand only once, and only after all 3 coefficients.
TEST(PracticeRow, EachNumberCheckedAndTheFirstWrongOneExplainedByTheOperationsThatMadeIt) {
    linsys::paper = {};
    // With fractions chosen, the expected values in the messages read 3/2 and 4 rather than
    // decimals.
    linsys::paper.form = linsys::Form::fractions;
    const std::vector<Fraction> row = {f("0"), f("5/2"), f("3/2"), f("4")};
    const std::string made = "S2 ← S2 − S1";
    struct Case {
        const char* answer;
        const char* operations;
        Verdict::Kind kind;
        std::string why;
    };
    const Case cases[] = {
        {"0 5/2 3/2 | 4", made.c_str(), Verdict::right, ""},
        {"0 2,5 1.5 4", made.c_str(), Verdict::right, ""},
        {"0 5/2 3/2|4", made.c_str(), Verdict::right, ""},
        {"0 5/2 1 | 4", made.c_str(), Verdict::wrong, "a 2. sor 3. száma 3/2 kell legyen: S2 ← S2 − S1 után."},
        {"0 5/2 3/2 | 5", made.c_str(), Verdict::wrong, "a 2. sor jobb oldala 4 kell legyen: S2 ← S2 − S1 után."},
        {"1 5/2 3/2 | 4", "", Verdict::wrong, "a 2. sor 1. száma 0 kell legyen: ez a sor nem változik."},
        {"0 5/2 3/2", made.c_str(), Verdict::unclear, "ide 4 szám kell (3 együttható és a jobb oldal), itt 3 van."},
        {"0 5/2 3/2 4 1", made.c_str(), Verdict::unclear, "ide 4 szám kell (3 együttható és a jobb oldal), itt 5 van."},
        {"0 5/2 x 4", made.c_str(), Verdict::unclear, "„x” nem szám: számjegy kell."},
        {"0 | 5/2 3/2 | 4", made.c_str(), Verdict::unclear,
         "a „|” egy sorban csak egyszer állhat: a jobb oldal előtt."},
        {"0 5/2 | 3/2 4", made.c_str(), Verdict::unclear, "a „|” a jobb oldal elé kerül, 3 együttható után."},
    };
    for (const Case& c : cases) {
        // The 2 is the row's number as the messages name it; row holds 3 coefficients and the
        // right side, so exactly 4 numbers are expected.
        const Verdict verdict = linsys::practice::row_answer(c.answer, row, 2, c.operations);
        EXPECT_EQ(verdict.kind, c.kind) << c.answer;
        EXPECT_EQ(verdict.why, c.why) << c.answer;
    }
    // Reset again so that the fractions form chosen here does not carry into later tests.
    linsys::paper = {};
}

// Each condition's equation, as its words say it, gives its row of the chain's system as the
// programs build it: for both chains, of 3, 4 and 5 points.
TEST(PracticeChain, EachConditionsWordsAreItsRow) {
    using linsys::practice::Condition;
    const linsys::Points<Fraction> points = {
        {{f("0"), f("1")}, {f("1/2"), f("4")}, {f("2"), f("-1")}, {f("3"), f("4")}, {f("5"), f("1")}}};
    for (const bool closed : {false, true}) {
        for (int n = 3; n <= 5; ++n) {
            SCOPED_TRACE(std::to_string(n) + (closed ? " points, closed" : " points"));
            // There are three unknowns per parabola. An open chain of n points has n − 2 parabolas
            // and a closed one n − 1, so n = 5 gives 9 or 12 equations.
            const int size = 3 * (n - (closed ? 1 : 2));
            const auto A = closed ? linsys::closed_chain::EGYUTTHATOMATRIX(points, n)
                                  : linsys::three_point_start::EGYUTTHATOMATRIX(points, n);
            const auto b =
                closed ? linsys::closed_chain::JOBBOLDAL(points, n) : linsys::three_point_start::JOBBOLDAL(points, n);
            const std::vector<Condition> conditions = linsys::practice::chain_conditions(closed, n);
            ASSERT_EQ(int(conditions.size()), size);
            for (int r = 1; r <= size; ++r) {
                const Condition& c = conditions[std::size_t(r - 1)];
                // The row holds size coefficients and, last, the right side; all stay zero except
                // the few entries the condition sets.
                std::vector<Fraction> row(std::size_t(size + 1), Fraction(0));
                const Fraction x = points[rt::Integer(c.point)].X;
                // Parabola p's letter 0, 1 or 2 (the x², x and constant coefficients) sits at
                // zero-based index 3(p − 1) + letter. For example, parabola 2's letter 1 is index
                // 4, which is column 5 of the matrix.
                auto at = [&](int parabola, int letter) -> Fraction& {
                    return row[std::size_t(3 * (parabola - 1) + letter)];
                };
                if (c.kind == Condition::through) {
                    at(c.parabola, 0) = x * x, at(c.parabola, 1) = x, at(c.parabola, 2) = 1;
                    row.back() = points[rt::Integer(c.point)].Y;
                } else {
                    // Any other kind is a slope condition with right side 0. A joining one is 2a·x
                    // + b − (2a'·x + b') = 0 at one shared x. The closing one instead adds the
                    // next parabola's slope at last_point.
                    const Fraction x2 = c.kind == Condition::closing ? points[rt::Integer(c.last_point)].X : x;
                    const int sign = c.kind == Condition::closing ? 1 : -1;
                    at(c.parabola, 0) = 2 * x, at(c.parabola, 1) = 1;
                    at(c.next, 0) = sign * 2 * x2, at(c.next, 1) = sign;
                }
                // Every column is compared, so a stray nonzero outside the condition's parabolas
                // fails as well.
                for (int j = 1; j <= size; ++j)
                    EXPECT_EQ(A[rt::Integer(r)][rt::Integer(j)], row[std::size_t(j - 1)])
                        << "row " << r << ", column " << j;
                EXPECT_EQ(b[rt::Integer(r)], row.back()) << "row " << r;
            }
        }
    }
}

// Row 5 puts parabola 2 through (3; 4): 9, 3, 1 in columns 4 to 6 and 4 on the right. Row 9 joins
// the slopes of parabolas 2 and 3 at x = 3: 2·3 = 6 and 1 against -6 and -1. Only the first
// differing coefficient is named, so adding 9 3 1 for parabola 3 reports a3 and says nothing of b3
// and c3.
TEST(PracticeChain, AWrongCoefficientNamesItsUnknownItsValueAndTheEquation) {
    linsys::paper = {};
    linsys::paper.form = linsys::Form::fractions;
    const linsys::Points<Fraction> points = {
        {{f("0"), f("1")}, {f("1"), f("4")}, {f("2"), f("1")}, {f("3"), f("4")}, {f("4"), f("1")}}};
    const auto conditions = linsys::practice::chain_conditions(false, 5);
    const std::vector<Fraction> row5 = {f("0"), f("0"), f("0"), f("9"), f("3"), f("1"), f("0"), f("0"), f("0"), f("4")};
    const std::vector<Fraction> row9 = {f("0"), f("0"),  f("0"),  f("6"), f("1"),
                                        f("0"), f("-6"), f("-1"), f("0"), f("0")};
    struct Case {
        int row;
        const std::vector<Fraction>& expected;
        const char* answer;
        Verdict::Kind kind;
        std::string why;
    };
    const Case cases[] = {
        {5, row5, "0 0 0 9 3 1 0 0 0 | 4", Verdict::right, ""},
        {5, row5, "0 0 0 3 9 1 0 0 0 | 4", Verdict::wrong,
         "az 5. egyenletben a2 együtthatója 9 kell legyen: a2·x² + b2·x + c2 = y, itt x = 3, y = 4."},
        {5, row5, "0 0 0 9 3 1 9 3 1 | 4", Verdict::wrong,
         "az 5. egyenletben a3 együtthatója 0 kell legyen: a2·x² + b2·x + c2 = y, itt x = 3, y = 4."},
        {9, row9, "0 0 0 6 1 0 6 1 0 | 0", Verdict::wrong,
         "a 9. egyenletben a3 együtthatója -6 kell legyen: 2·a2·x + b2 − (2·a3·x + b3) = 0, itt x = 3."},
        {9, row9, "0 0 0 6 1 0 -6 -1 0", Verdict::unclear,
         "ide 10 szám kell (9 együttható és a jobb oldal), itt 9 van."},
    };
    for (const Case& c : cases) {
        // The condition passed belongs to the same row, counted from 1, so the message restates
        // that row's equation with its x and y.
        const Verdict verdict =
            linsys::practice::equation_answer(c.answer, c.expected, c.row, conditions[std::size_t(c.row - 1)], points);
        EXPECT_EQ(verdict.kind, c.kind) << c.answer;
        EXPECT_EQ(verdict.why, c.why) << c.answer;
    }
    // conditions[4] is the 5th condition, the one behind row5.
    EXPECT_EQ(linsys::practice::condition_text(conditions[4], points), "A 2. parabola átmegy a 4. ponton: (3; 4)");
    EXPECT_EQ(linsys::practice::condition_text(linsys::practice::chain_conditions(true, 5).back(), points),
              "Az 1. parabola meredeksége az 1. pontban és a 4. parabola meredeksége az 5. pontban összesen 0");
    // Reset so that the fractions form set here does not carry over.
    linsys::paper = {};
}

}  // namespace
