// The linear-systems programs' data: a system as its augmented matrix and the points of a chain,
// read into the programs' own types, and every fault with its place and Hungarian message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "linsys/exact.h"
#include "linsys/read_data.h"

using namespace linsys;

namespace {

// The results start zeroed with n = 0 and the fault is kept alongside them, so each test sees both
// what one read left and why it failed.
struct ReadSystem {
    TMATRIX A{};
    TVEKTOR b{};
    Integer n = 0;
    datatext::Error error;
    explicit ReadSystem(std::string_view text) : error(read_system(text, A, b, n)) {}
};

// Each inner vector is one row: n coefficients, then the right-hand side. A and b are indexed from
// 1, so row i - 1 of the vector is A[i] together with b[i].
void expect_system(const ReadSystem& s, const std::vector<std::vector<Real>>& augmented) {
    ASSERT_FALSE(s.error) << s.error.line << ":" << s.error.column << ": " << s.error.message;
    const int n = int(augmented.size());
    ASSERT_EQ(int(s.n), n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) EXPECT_EQ(s.A[i][j], augmented[i - 1][j - 1]) << i << "," << j;
        EXPECT_EQ(s.b[i], augmented[i - 1][n]) << i;
    }
}

// These rows, with and without "|", one with no space before the 5, plus a comment and a blank
// line, all read to the same 3 × 3 system.
TEST(ReadSystem, TheFixedExampleAsATeacherWritesIt) {
    expect_system(ReadSystem("# Az elimtrace példája\n2 1 1 4\n1 3 2 | 6\n\n1 2 2 |5\n"),
                  {{2, 1, 1, 4}, {1, 3, 2, 6}, {1, 2, 2, 5}});
}

// "4/8" is 0.5, "-2e1" is -20 and "1,25" uses a decimal comma. The byte order mark and CRLF ends
// are skipped, and "|7" needs no space.
TEST(ReadSystem, NotepadsFileWithFractionsAndDecimalCommas) {
    expect_system(ReadSystem("\xEF\xBB\xBF# két egyenlet\r\n1/3 0,5 | -2e1\r\n-1,25 4/8|7\r\n"),
                  {{1.0 / 3.0, 0.5, -20}, {-1.25, 0.5, 7}});
}

TEST(ReadSystem, OneByOneAndTwelveByTwelve) {
    expect_system(ReadSystem("5 | 10"), {{5, 10}});
    std::string text;
    std::vector<std::vector<Real>> augmented;
    // Row i holds 13i - 1 down to 13i - 13, the last being the right-hand side, so row 1 is 12,
    // 11, …, 1 | 0. Twelve unknowns are the most the reader takes.
    for (int i = 1; i <= 12; ++i) {
        augmented.emplace_back();
        for (int j = 1; j <= 13; ++j) {
            text += (j == 13 ? " | " : " ") + std::to_string(13 * i - j);
            augmented.back().push_back(13 * i - j);
        }
        text += "\n";
    }
    expect_system(ReadSystem(text), augmented);
}

struct Bad {
    std::string text;
    int line, column;
    std::string message;
};

// The reader is passed as a plain function pointer, to which the capture-free lambdas at the call
// sites convert.
void expect_faults(const std::vector<Bad>& cases, datatext::Error (*read)(std::string_view)) {
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        const datatext::Error e = read(c.text);
        EXPECT_EQ(e.line, c.line);
        EXPECT_EQ(e.column, c.column);
        EXPECT_EQ(e.message, c.message);
    }
}

TEST(ReadSystem, RejectsEachFaultAtItsPlace) {
    std::string thirteen;
    for (int i = 0; i < 13; ++i) thirteen += "1 2 3 4 5 6 7 8 9 10 11 12 13 14\n";
    const std::string example = "2 1 1 | 4\n1 3 2 | 6\n1 2 2 | 5\n";
    const std::string three = "3 ismeretlenhez soronként 4 szám kell (3 együttható és a jobb oldal)";
    const std::string two = "2 ismeretlenhez soronként 3 szám kell (2 együttható és a jobb oldal)";
    // Faults about a shortfall sit just past the last number read: "1 3 2 | 6" is 9 characters, so
    // the missing third equation is reported at 10. In "1 2\n3 4 " the first row fixes one
    // unknown, so the second row is one equation too many. The long line fails at 1001, the first
    // character past 1000, and the zero byte fails at its own column 2.
    const std::vector<Bad> cases = {
        {"", 1, 1, "üres adat: egyetlen egyenlet sincs (soronként egy egyenlet: az együtthatók, majd a jobb oldal)"},
        {"# csak megjegyzés\r\n\r\n", 1, 1,
         "üres adat: egyetlen egyenlet sincs (soronként egy egyenlet: az együtthatók, majd a jobb oldal)"},
        // Each fault where it is, the size of the system being what most rows say.
        {"2 1 1 | 4\n1 3 2 | 6 egyenlet\n1 2 2 | 5\n", 2, 11,
         "a jobb oldal után már nem állhat semmi: " + three + " (megjegyzés # után írható)"},
        {"2 1 1 | 4 5\n1 3 2 | 6\n1 2 2 | 5\n", 1, 11, "túl sok szám: " + three + ", ebben a sorban 5 van"},
        {example + "0 0 1 | 1\n", 4, 1,
         "túl sok egyenlet: 3 ismeretlenhez (soronként 3 együttható és a jobb oldal) 3 egyenlet kell, ez a(z) 4."},
        {example + "5\n", 4, 1,
         "túl sok egyenlet: 3 ismeretlenhez (soronként 3 együttható és a jobb oldal) 3 egyenlet kell, ez a(z) 4."},
        {"2 1 1 | 4\n1 3 2 | 6\n", 2, 10,
         "kevés egyenlet: 3 ismeretlenhez (soronként 3 együttható és a jobb oldal) 3 egyenlet kell, itt csak 2 van"},
        {"2 1 1 | 4\n1 3 | 6\n1 2 2 | 5 # a harmadik\n", 2, 5,
         "kevés együttható: 3 ismeretlenhez a „|” előtt 3 együttható kell, itt csak 2 van"},
        {"2 1 1 4\n1 3 6\n1 2 2 5 # a harmadik\n", 2, 6, "kevés szám: " + three + ", ebben a sorban 3 van"},
        {"1 2 | 3\n4 5\t\n", 2, 4, "kevés szám: " + two + ", ebben a sorban 2 van"},
        {"1 2 3\n4 5 6 7\n", 2, 7, "túl sok szám: " + two + ", ebben a sorban 4 van"},
        {"1 2\n3 4 ", 2, 1,
         "túl sok egyenlet: 1 ismeretlenhez (soronként 1 együttható és a jobb oldal) 1 egyenlet kell, ez a(z) 2."},
        {thirteen, 1, 28,
         "túl sok ismeretlen: legfeljebb 12 lehet (soronként legfeljebb 12 együttható és a jobb oldal)"},
        {"2x 1\n", 1, 2, "„2x” nem szám: váratlan „x”"},
        {"1 --1\n", 1, 4, "„--1” nem szám: számjegy kell"},
        {"1..2 3\n", 1, 3, "„1..2” nem szám: a tizedesjel után számjegy kell"},
        {"1 2 3\n1/0 1 2\n", 2, 3, "„1/0”: a tört nevezője nulla"},
        {"1e999 1\n", 1, 1, "„1e999” túl nagy szám: a legnagyobb ábrázolható nagyság kb. 1,8e308"},
        {"NaN 1\n", 1, 1, "„NaN” nem szám: a végtelen és a „nem szám” (NaN) nem lehet adat"},
        {"1 inf\n", 1, 3, "„inf” nem szám: a végtelen és a „nem szám” (NaN) nem lehet adat"},
        {"| 1 2\n", 1, 1, "kevés együttható: 1 ismeretlenhez a „|” előtt 1 együttható kell, itt csak 0 van"},
        {"1 | 2 3\n4 5 | 6\n", 1, 3, "kevés együttható: 2 ismeretlenhez a „|” előtt 2 együttható kell, itt csak 1 van"},
        {"1 2 | 3\n4 5 6 | 7\n", 2, 5, "túl sok együttható: 2 ismeretlenhez a „|” előtt 2 együttható kell, itt 3 van"},
        {"1 | 2 | 3\n", 1, 7,
         "a jobb oldal után már nem állhat semmi: 1 ismeretlenhez soronként 2 szám kell (1 együttható és a jobb oldal) "
         "(megjegyzés # után írható)"},
        {"1 2 |\n3 4 | 5\n", 1, 6, "hiányzik a jobb oldal: a „|” után egy szám kell"},
        {"1 2||3\n", 1, 5, "a „|” egy sorban csak egyszer állhat: a jobb oldal előtt"},
        {"1 2\x81\n", 1, 4,
         "érvénytelen UTF-8 bájtsorozat: a szöveg se nem UTF-8, se nem Windows-1250 kódolású (vagy nem szöveg); "
         "mentse a fájlt UTF-8 kódolással (a Jegyzettömbben: Fájl, Mentés másként…, Kódolás: UTF-8)"},
        {"1 2\n" + std::string(1 << 20, '3'), 2, 1001, "túl hosszú sor: legfeljebb 1000 karakter lehet"},
        {std::string("1\0", 2), 1, 2, "bináris adat: nullás bájt a szövegben"},
    };
    expect_faults(cases, [](std::string_view text) { return ReadSystem(text).error; });
}

TEST(ReadSystem, CommentsAndTheHungarianCodePageAsStudentsWrite) {
    // "#" opens a comment whether or not a space comes before it.
    expect_system(ReadSystem("2 1 1 | 4 # első egyenlet\n1 3 2 | 6#második\n1 2 2 | 5  # harmadik\n"),
                  {{2, 1, 1, 4}, {1, 3, 2, 6}, {1, 2, 2, 5}});
    // The comment holds single-byte, non-UTF-8 text and is accepted as it is; only the numbers
    // outside it are read.
    expect_system(ReadSystem("# Els\xF5 egyenletrendszer \x96 h\xE1zi feladat\r\n2 1 | 3 # \xFB\r\n1 1 | 2\r\n"),
                  {{2, 1, 3}, {1, 1, 2}});
}

TEST(ReadSystem, AFaultLeavesTheResultsAsTheyWere) {
    TMATRIX A{};
    A[1][1] = 9;
    TVEKTOR b{};
    Integer n = 7;
    EXPECT_TRUE(read_system("1 2\n3 x 5\n", A, b, n));
    EXPECT_EQ(A[1][1], 9.0);
    EXPECT_EQ(int(n), 7);
}

struct ReadPoints {
    TPONTOK points{};
    Integer n = 0;
    datatext::Error error;
    explicit ReadPoints(std::string_view text) : error(read_points(text, points, n)) {}
};

// The result is text repeated n times, or empty for n of zero or less.
std::string repeated(const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

// n rows of the same coefficients, each with the right-hand side 1.
std::string rows_of(const std::string& row, int n) { return repeated(row + "| 1\n", n); }

// A number with 900 decimals, near 1: its exact value needs some 6000 bits.
std::string long_decimal() { return "1," + std::string(900, '1'); }

// The 12 × 12 Hilbert matrix, 1/(i + j − 1): regular, though as Reals nearly singular (its last
// pivot is about 1e-16, as rounding leaves of a zero one).
std::string hilbert_12() {
    // Row i writes 1/i, 1/(i+1), …, 1/(i+11) as fractions, which the exact reader keeps exactly,
    // then the right-hand side 1.
    std::string text;
    for (int i = 1; i <= 12; ++i) {
        for (int j = 1; j <= 12; ++j) text += "1/" + std::to_string(i + j - 1) + " ";
        text += "| 1\n";
    }
    return text;
}

// What exact arithmetic on the numbers as written says of a system: the first column without a
// pivot, and whether there is no solution or infinitely many.
TEST(ReadSystem, TheFirstColumnWithoutAPivotInExactArithmetic) {
    // column is the first column without a pivot. A value of n + 1 means every column has one, and
    // then solutions keeps its default of one.
    const struct {
        const char* what;
        std::string text;
        int column;  // n + 1: every column has a pivot
        Solutions solutions = Solutions::one;
    } cases[] = {
        {"the fixed example", "2 1 1 | 4\n1 3 2 | 6\n1 2 2 | 5\n", 4},
        {"integers: rounding leaves a pivot of 1e-16", "6 9 -7 | -9\n9 8 -5 | 2\n-27 -35 26 | 25\n", 3,
         Solutions::infinitely_many},
        {"1 to 9", "1 2 3 | 1\n4 5 6 | 2\n7 8 9 | 3\n", 3, Solutions::infinitely_many},
        {"decimal commas with no Real", "0,1 0,2 0,3 | 1\n0,4 0,5 0,6 | 2\n0,7 0,8 0,9 | 3\n", 3,
         Solutions::infinitely_many},
        {"decimal commas, the right-hand side off the span", "0,1 0,2 0,3 | 1\n0,4 0,5 0,6 | 2\n0,7 0,8 0,9 | 4\n", 3,
         Solutions::none},
        {"fractions", "1/3 1/6 | 1\n2/3 1/3 | 2\n", 2, Solutions::infinitely_many},
        {"a column of zeros first", "0 1 | 1\n0 2 | 2\n", 1, Solutions::infinitely_many},
        {"the second column twice the first", "1 2 0 5 | 1\n3 6 1 1 | 1\n-2 -4 7 0 | 1\n1 2 1 1 | 1\n", 2,
         Solutions::none},
        {"the fourth the sum of the first and the third", "1 5 0 1 | 1\n2 0 1 3 | 1\n0 1 4 4 | 1\n3 3 1 4 | 1\n", 4,
         Solutions::none},
        {"apart only in the 19th decimal place", "1 1 | 0\n1 1,0000000000000000001 | 0\n", 3},
        {"exponents far apart", "1e-300 0 | 1\n0 1,5e300 | 1\n", 3},
        {"the 12 × 12 Hilbert matrix", hilbert_12(), 13},
        {"1 × 1 zero", "0 | 1\n", 1, Solutions::none},
        {"1 × 1 zero = 0", "0 | 0\n", 1, Solutions::infinitely_many},
        {"every entry 1e-300: the rows equal", rows_of(repeated("1e-300 ", 12), 12), 2, Solutions::infinitely_many},
        {"900 decimals, the rows equal", rows_of(long_decimal() + repeated(" 0", 11) + " ", 12), 2,
         Solutions::infinitely_many},
        {"many leading zeros, the second row twice the first",
         "0,000000000000000000000000000000000000000000000000000000000000000000000000001 2 | 1\n"
         "0,000000000000000000000000000000000000000000000000000000000000000000000000002 4 | 1\n",
         2, Solutions::none},
    };
    // In "1 to 9" the third column is twice the second less the first, so column 3 lacks a pivot,
    // and (1, 2, 3) lies in the span, giving infinitely many solutions. The rows apart only in the
    // 19th decimal are equal as Reals, but exactly their determinant is 1e-19, so every column has
    // a pivot.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same read_system fills a Matrix and a Vector of Fraction, so analyse works on the
        // numbers as written rather than on rounded doubles.
        Matrix<Fraction> A{};
        Vector<Fraction> b{};
        Integer n = 0;
        ASSERT_FALSE(read_system(c.text, A, b, n));
        const Analysis analysis = analyse(A, b, n);
        EXPECT_EQ(int(analysis.dependent_column), c.column);
        EXPECT_EQ(int(analysis.solutions), int(c.solutions));
    }
}

// The numbers as written, exactly: a decimal is the fraction it writes, not its nearest Real.
TEST(ReadSystem, ExactlyAsWritten) {
    Matrix<Fraction> A{};
    Vector<Fraction> b{};
    Integer n = 0;
    // "1,5/0,5" is exactly 3, "007" is 7, "-2e-3" is -1/500 and "1e3" is 1000. "0,1" becomes 1/10,
    // which no double equals.
    ASSERT_FALSE(read_system("0,1 1/3 | -2e-3\n1,5/0,5 007 | 1e3\n", A, b, n));
    ASSERT_EQ(int(n), 2);
    EXPECT_EQ(A[1][1], Fraction(1, 10));
    EXPECT_EQ(A[1][2], Fraction(1, 3));
    EXPECT_EQ(b[1], Fraction(-1, 500));
    EXPECT_EQ(A[2][1], Fraction(3));
    EXPECT_EQ(A[2][2], Fraction(7));
    EXPECT_EQ(b[2], Fraction(1000));
}

TEST(ReadPoints, ThreeToFivePointsInTheirOrder) {
    // Points are indexed from 1, and "1/2" and "-1e-1" read as 0.5 and -0.1.
    const ReadPoints three("# x y\n-2 1\n0 3,5\n1/2 -1e-1\n");
    ASSERT_FALSE(three.error) << three.error.message;
    ASSERT_EQ(int(three.n), 3);
    const Real expected[3][2] = {{-2, 1}, {0, 3.5}, {0.5, -0.1}};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(three.points[i].X, expected[i - 1][0]);
        EXPECT_EQ(three.points[i].Y, expected[i - 1][1]);
    }
    // This file has five points, the most allowed, with a byte order mark, CRLF ends, a tab
    // between x and y, and a "#" straight after a number.
    const ReadPoints five(
        "\xEF\xBB\xBF"
        "1 2 # első\r\n2 3\r\n3 5\r\n4\t7#\r\n5 11\r\n");
    ASSERT_FALSE(five.error) << five.error.message;
    ASSERT_EQ(int(five.n), 5);
    EXPECT_EQ(five.points[4].X, 4.0);
    EXPECT_EQ(five.points[5].Y, 11.0);
}

TEST(ReadPoints, RejectsEachFaultAtItsPlace) {
    // "1, 2" fails at column 3, because a digit must follow the decimal comma and a space comes
    // instead. Too few points is reported just after the last number read, at column 4 of "3 4  ".
    // A sixth point is refused at the start of its line, whether or not a comment follows it.
    const std::vector<Bad> cases = {
        {"", 1, 1, "üres adat: egyetlen pont sincs (soronként egy pont: x y)"},
        {"1 2\n# megjegyzés\n3 4  \n", 3, 4, "kevés pont: legalább 3 kell, itt csak 2 van"},
        {"1 1\n2 2\n3 3\n4 4\n5 5\n6 6\n", 6, 1, "túl sok pont: legfeljebb 5 lehet (soronként egy pont: x y)"},
        {"1 2\n1\n", 2, 2, "kevés szám: egy pont két szám, x és y; ebben a sorban 1 van"},
        {"1 2 3\n", 1, 5, "túl sok szám: egy pont két szám, x és y; ebben a sorban 3 van"},
        {"1 2x\n", 1, 4, "„2x” nem szám: váratlan „x”"},
        {"1;2\n", 1, 2, "„1;2” nem szám: váratlan „;”"},
        {"1, 2\n", 1, 3, "„1,” nem szám: a tizedesjel után számjegy kell"},
        {"1 2/0\n", 1, 5, "„2/0”: a tört nevezője nulla"},
        {"-inf 2\n", 1, 1, "„-inf” nem szám: a végtelen és a „nem szám” (NaN) nem lehet adat"},
        {"0 1 pont\n", 1, 5,
         "a pont után már nem állhat semmi: egy sor egy pont, két szám, x és y (megjegyzés # után írható)"},
        {"1 1\n2 2\n3 3\n4 4\n5 5\n6 6 # egy pont túl sok\n", 6, 1,
         "túl sok pont: legfeljebb 5 lehet (soronként egy pont: x y)"},
    };
    expect_faults(cases, [](std::string_view text) { return ReadPoints(text).error; });
}

}  // namespace
