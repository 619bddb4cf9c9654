// The plotting programs' data: functions of x with their interval, step, y-range and title, read
// into descriptors that FELTOLT samples, and every fault with its place and Hungarian message.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "plotting/read_functions.h"

using namespace plotting;

namespace {

struct Read {
    UserStages stages;
    datatext::Error error;
    explicit Read(std::string_view text) : error(read_functions(text, stages)) {}
};

// The seven fields are, in order, the expression, the interval's start and end, the step, the
// lower and upper y, and the title. "0,1" reads as 0.1 because a decimal comma is accepted.
TEST(ReadFunctions, AStageWithItsOwnIntervalStepRangeAndTitle) {
    const Read r("x^2 - 1; -2; 2; 0,1; -1; 3; Parabola\n");
    ASSERT_FALSE(r.error) << r.error.line << ":" << r.error.column << ": " << r.error.message;
    ASSERT_EQ(r.stages.count, 1);
    const UserStage& s = r.stages.stage[0];
    EXPECT_EQ(s.descriptor.TOL, -2.0);
    EXPECT_EQ(s.descriptor.IG, 2.0);
    EXPECT_EQ(s.descriptor.MIN, -1.0);
    EXPECT_EQ(s.descriptor.MAX, 3.0);
    EXPECT_EQ(s.step, 0.1);
    EXPECT_EQ(s.title.view().bytes(), "Parabola");

    // Sampled as FELTOLT samples: the abscissa accumulates the step, rounded at each store.
    FELTOLT(s.descriptor, s.step, FT);
    int n = 0;
    // This loop repeats the accumulation the existing comment describes. The sum is formed in long
    // double and stored as double, so from -2 the abscissae drift from exact tenths, and the
    // equality on X[n] checks that very rounding. Tables are indexed from 1.
    for (double x = -2; x <= 2; x = double((long double)x + 0.1)) {
        ++n;
        ASSERT_EQ(FT.X[n], x);
        EXPECT_DOUBLE_EQ(FT.Y[n], x * x - 1);
    }
    // The count is whatever the rounded accumulation reaches while x stays at most 2, and FT.N
    // must come out the same.
    EXPECT_EQ(int(FT.N), n);
    // The first sample is at x = -2, giving (-2)^2 - 1 = 3. MINY and MAXY come out as the line's
    // own y-range, -1 and 3.
    EXPECT_EQ(FT.Y[1], 3.0);
    EXPECT_EQ(FT.MINY, -1.0);
    EXPECT_EQ(FT.MAXY, 3.0);
}

TEST(ReadFunctions, ExpressionsAsTheClassWritesThem) {
    // These cases fix precedence and grouping. "2^3^2" is 2^9 = 512, so ^ groups from the right.
    // "-2^2" is -4, so a sign binds looser than ^. "8/2/2 - 4 - 2" is 2 - 6 = -4, evaluated left
    // to right. "2^-1" and "x*-2" show that a sign may follow an operator.
    const struct {
        const char* expression;
        double x;
        double value;
    } cases[] = {
        {"2*sin(x) + cos(x)/2", 1, 2 * std::sin(1.0) + std::cos(1.0) / 2},
        {"1,5*x", 2, 3},
        {"0.5*x + ,5", 3, 2},
        {"1+2*3^2", 0, 19},
        {"(1+2)*3", 0, 9},
        {"-x^2", 3, -9},
        {"2^-1", 0, 0.5},
        {"1/3*x", 3, 1},
        {"sqrt(x)", 16, 4},
        {"ln(x)", 1, 0},
        {"log10(x)", 1000, 3},
        {"log2(x)", 8, 3},
        {"exp(x)", 0, 1},
        {"abs(x)", -2.5, 2.5},
        {"tan(x)", 0, 0},
        {"asin(x) + acos(x)", 0.5, std::asin(0.5) + std::acos(0.5)},
        {"sinh(x) - cosh(x) + tanh(x) + atan(x)", 0, -1},
        {"pi", 7, 3.141592653589793},
        {"sin(pi/2)", 0, 1},
        {"1e-3 * x", 2000, 2},
        {"  3  ", 5, 3},
        {"2^3^2", 0, 512},
        {"-2^2 + x", 0, -4},
        {"2^-x^2", 1, 0.5},
        {"--x + +x - -(x)", 2, 6},
        {"x*-2 / -4", 3, 1.5},
        {"8/2/2 - 4 - 2", 0, -4},
        {"((((((x))))))", 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        // The fixed suffix gives the interval 0,5 to 1 with step 0,5 (two samples) and y from 0 to
        // 1. FV is then evaluated at the case's own x, which may lie outside that interval, as 16,
        // 1000 and 2000 do.
        const Read r(std::string(c.expression) + "; 0,5; 1; 0,5; 0; 1");
        ASSERT_FALSE(r.error) << r.error.column << ": " << r.error.message;
        EXPECT_DOUBLE_EQ(r.stages.stage[0].descriptor.FV(c.x), c.value);
    }
}

TEST(ReadFunctions, FourStagesFromNotepadEachWithItsOwnFunction) {
    // This is a Notepad-style file: a UTF-8 byte order mark, CRLF line ends, and a comment line
    // and a blank line that are skipped. The second line has no title and the fourth an empty one,
    // so both take the expression text as their title ("cos(x)", "3"). "1/10" as a step reads as
    // 0.1.
    const Read r(
        "\xEF\xBB\xBF# négy függvény\r\nsin(x); -3,14; 3,14; 0,1; -1; 1; Sin fv\r\n\r\n"
        "cos(x); -3; 3; 1/10; -1; 1\r\nsqrt(x); 0; 100; 1; 0; 10; Négyzetgyök fv\r\n3; -75; 75; 1; -1; 10;\r\n");
    ASSERT_FALSE(r.error) << r.error.line << ":" << r.error.column << ": " << r.error.message;
    ASSERT_EQ(r.stages.count, 4);
    EXPECT_EQ(r.stages.stage[0].title.view().bytes(), "Sin fv");
    EXPECT_EQ(r.stages.stage[1].title.view().bytes(), "cos(x)");
    // Titles are kept as code page 437 bytes, so the accented title is compared with a literal
    // converted the same way.
    EXPECT_EQ(r.stages.stage[2].title.view(), "Négyzetgyök fv"_cp437);
    EXPECT_EQ(r.stages.stage[3].title.view().bytes(), "3");
    EXPECT_DOUBLE_EQ(r.stages.stage[1].step, 0.1);
    EXPECT_EQ(r.stages.stage[0].descriptor.FV(1), std::sin(1.0));
    EXPECT_EQ(r.stages.stage[1].descriptor.FV(1), std::cos(1.0));
    EXPECT_EQ(r.stages.stage[2].descriptor.FV(49), 7.0);
    EXPECT_EQ(r.stages.stage[3].descriptor.FV(1), 3.0);
}

// From 0 to 1023 by 1 gives 1024 samples, which must equal MAXN; the reject list below shows that
// 0 to 1024 by 1 is refused.
TEST(ReadFunctions, ATableOfExactlyMAXNSamplesIsTaken) {
    const Read r("x; 0; 1023; 1; 0; 1");
    ASSERT_FALSE(r.error) << r.error.message;
    FELTOLT(r.stages.stage[0].descriptor, r.stages.stage[0].step, FT);
    EXPECT_EQ(int(FT.N), MAXN);
}

TEST(ReadFunctions, ALongExpressionIsCutToATitle) {
    // The expression is 1 + 40 + 3 + 40 + 3 = 87 characters long. With no title given, the title
    // is its first 78 characters, the most a title holds, cut as they stand with the inner spaces
    // kept.
    const std::string expression = "x" + std::string(40, ' ') + "+ 1" + std::string(40, ' ') + "+ 2";
    const Read r(expression + "; 0; 1; 1; 0; 1");
    ASSERT_FALSE(r.error) << r.error.message;
    EXPECT_EQ(r.stages.stage[0].title.view().bytes(), expression.substr(0, 78));
}

struct Bad {
    std::string text;
    int line, column;
    std::string message;
};

// These strings are parts of the expected messages shared by several cases: the field layout, the
// list of known names, the reason for a character with no glyph, and the nesting limit of 64.
const std::string layout = "kifejezés; eleje; vége; lépésköz; alsó y; felső y; cím (elhagyható)";
const std::string names = "x, pi, sin, cos, tan, asin, acos, atan, sinh, cosh, tanh, sqrt, exp, ln, log10, log2, abs";
const std::string no_glyph =
    "nincs a képernyő betűkészletében (a magyar betűk, az ASCII-jelek és a gondolatjel vannak benne)";
const std::string too_deep =
    "túl mélyen egymásba ágyazott kifejezés: legfeljebb 64 zárójel, előjel vagy kitevő lehet egymáson belül";

// start, then part times over (built by appending: GCC 12 at -O3 warns, wrongly, on a literal put
// before a temporary string).
std::string repeated(const std::string& part, int times, const std::string& start = "") {
    // The result is start followed by part repeated times times; times of zero or less gives start
    // alone.
    std::string out = start;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

// Parentheses, signs and exponents up to the deepest nesting read, and what each level leaves
// waiting (a sum, a product and a base) evaluated; one level more is the fault below.
TEST(ReadFunctions, TheDeepestNestingIsRead) {
    std::string waiting = "x";
    // Each pass wraps the text in "x+x*x^(" and ")", adding two levels (an exponent and a
    // parenthesis), so 32 passes make 64. At x = 1 each level is 1 + 1*1^(...) = 2 whatever the
    // inner value, hence y = 2.
    for (int level = 0; level < 32; ++level) waiting = "x+x*x^(" + waiting + ")";  // 64 levels
    // In the other cases, 64 minus signs cancel in pairs so x stays 3, x^1 taken 64 times is 3,
    // and 64 nested square roots of 1 give 1.
    const struct {
        std::string expression;
        double x, y;
    } cases[] = {
        {std::string(64, '(') + "x" + std::string(64, ')'), 3, 3},
        {std::string(64, '-') + "x", 3, 3},
        {repeated("^1", 64, "x"), 3, 3},
        {repeated("sqrt(", 64) + "x" + std::string(64, ')'), 1, 1},
        {waiting, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression.substr(0, 40));
        // The interval 0 to 1 with step 1 gives exactly two samples, the fewest the reader
        // accepts, so only the expression is under test.
        const Read r(c.expression + "; 0; 1; 1; 0; 1");
        ASSERT_FALSE(r.error) << r.error.column << ": " << r.error.message;
        EXPECT_EQ(r.stages.stage[0].descriptor.FV(c.x), c.y);
    }
}

TEST(ReadFunctions, RejectsEachFaultAtItsPlace) {
    // A column is the 1-based character of the fault. A missing-field fault sits just past the
    // end: "x; 0; 1; 0,1; 0" is 15 characters, so its fault is at 16. For nesting, the fault lies
    // at the 65th level: the 65th "(" or "-" at 65, the 65th "^" of "x^x^x…" at 2 × 65 = 130, and
    // the "(" of the 65th "sqrt(" at 64 × 5 + 5 = 325.
    const std::vector<Bad> cases = {
        {"", 1, 1, "üres adat: egyetlen függvény sincs (soronként egy: " + layout + ")"},
        {"x; 0; 1; 0,1; 0", 1, 16, "kevés mező: egy függvény sora: " + layout + "; ebben a sorban 5 mező van"},
        {"x;0;1;1;0;1;t;u", 1, 15,
         "túl sok mező (a címben nem lehet pontosvessző): egy függvény sora: " + layout +
             "; ebben a sorban 8 mező van"},
        {" ; 0; 1; 0,1; 0; 1", 1, 2, "hiányzik a kifejezés: " + layout},
        {"2x; 0; 1; 1; 0; 1", 1, 2, "„2x” helyett „2*x”: a szám után műveleti jel kell"},
        {"0x1A; 0; 1; 1; 0; 1", 1, 2, "„0x” helyett „0*x”: a szám után műveleti jel kell"},
        {"3pi; 0; 1; 1; 0; 1", 1, 2, "„3p” helyett „3*p”: a szám után műveleti jel kell"},
        {"x(2); 0; 1; 1; 0; 1", 1, 2, "váratlan zárójel: „(”"},
        {"x x; 0; 1; 1; 0; 1", 1, 3, "váratlan változó: „x” (hiányzik előle a műveleti jel? a szorzásé *)"},
        {"foo(x); 0; 1; 1; 0; 1", 1, 1, "ismeretlen név: „foo”; ismert nevek: " + names},
        {"x + log(x); 0; 1; 1; 0; 1", 1, 5,
         "ismeretlen név: „log” (a természetes logaritmus ln, a tízes alapú log10); ismert nevek: " + names},
        {"y; 0; 1; 1; 0; 1", 1, 1, "ismeretlen név: „y”; ismert nevek: " + names},
        {"nan; 0; 1; 1; 0; 1", 1, 1, "ismeretlen név: „nan”; ismert nevek: " + names},
        {"sin x; 0; 1; 1; 0; 1", 1, 1, "a(z) „sin” függvény argumentuma zárójelben követi: sin(x)"},
        {"sin(x; 0; 1; 1; 0; 1", 1, 6, "hiányzik a záró zárójel"},
        {"x)*2; 0; 1; 1; 0; 1", 1, 2, "váratlan zárójel: „)”"},
        {"x+; 0; 1; 1; 0; 1", 1, 3, "a kifejezés félbemaradt: hiányzik a vége"},
        {"x**2; 0; 1; 1; 0; 1", 1, 3, "váratlan műveleti jel: „*”"},
        {"x 2; 0; 1; 1; 0; 1", 1, 3, "váratlan szám: „2” (hiányzik előle a műveleti jel?)"},
        {"1..2*x; 0; 1; 1; 0; 1", 1, 3, "„1..2” nem szám: a tizedesjel után számjegy kell"},
        {"1e400*x; 0; 1; 1; 0; 1", 1, 1, "„1e400” túl nagy szám: a legnagyobb ábrázolható nagyság kb. 1,8e308"},
        {"max(x, 1); 0; 1; 1; 0; 1", 1, 6,
         "váratlan „,”: a vessző csak tizedesjel lehet, egyik függvénynek sincs két argumentuma"},
        {"x*é; 0; 1; 1; 0; 1", 1, 3,
         "a kifejezésben csak számok, x, pi, műveleti jelek, zárójelek és függvénynevek lehetnek, ékezetes vagy más "
         "különleges betű nem"},
        {"\"a\"; 0; 1; 1; 0; 1", 1, 1, "a kifejezésben nem lehet szöveg (idézőjel)"},
        {"x $ 2; 0; 1; 1; 0; 1", 1, 3,
         "váratlan „$”: a kifejezésben csak számok, x, pi, műveleti jelek (+ - * / ^), zárójelek és függvénynevek "
         "lehetnek"},
        {"X^2; 0; 1; 1; 0; 1", 1, 1, "ismeretlen név: „X” (kisbetűvel: x); ismert nevek: " + names},
        {"2*Sin(x); 0; 1; 1; 0; 1", 1, 3, "ismeretlen név: „Sin” (kisbetűvel: sin); ismert nevek: " + names},
        {"sin(); 0; 1; 1; 0; 1", 1, 5, "váratlan zárójel: „)”"},
        {"x sin(x); 0; 1; 1; 0; 1", 1, 3, "váratlan függvény: „sin” (hiányzik előle a műveleti jel?)"},
        {"(x+1)(x-1); 0; 1; 1; 0; 1", 1, 6, "váratlan zárójel: „(”"},
        {"x^; 0; 1; 1; 0; 1", 1, 3, "a kifejezés félbemaradt: hiányzik a vége"},
        {"(x 1); 0; 1; 1; 0; 1", 1, 4, "váratlan szám: „1” (hiányzik előle a műveleti jel?)"},
        {std::string(65, '(') + "x" + std::string(65, ')') + "; 0; 1; 1; 0; 1", 1, 65, too_deep},
        {std::string(65, '-') + "x; 0; 1; 1; 0; 1", 1, 65, too_deep},
        {repeated("^x", 65, "x") + "; 0; 1; 1; 0; 1", 1, 130, too_deep},
        {repeated("sqrt(", 65) + "x" + std::string(65, ')') + "; 0; 1; 1; 0; 1", 1, 325, too_deep},
        {"x; 0; 1; 0; 0; 1", 1, 10, "a lépésköz nem pozitív: pozitív szám kell"},
        {"x; 0; 1; -0,1; 0; 1", 1, 10, "a lépésköz nem pozitív: pozitív szám kell"},
        {"x; 2; -2; 0,1; 0; 1", 1, 7, "üres intervallum: a vége kisebb, mint az eleje"},
        {"x; 1; 1; 1; 0; 1", 1, 7,
         "az intervallum egyetlen pont (a vége az eleje): a rajzhoz legalább két mintapont kell"},
        {"x; -0,5; -1/2; 0,1; 0; 1", 1, 10,
         "az intervallum egyetlen pont (a vége az eleje): a rajzhoz legalább két mintapont kell"},
        {"x; 0; 1; 1,5; 0; 1", 1, 10,
         "a lépésköz nagyobb az intervallumnál: csak egy mintapont lenne, a rajzhoz legalább kettő kell"},
        {"x; 0; 1e-300; 1; 0; 1", 1, 15,
         "a lépésköz nagyobb az intervallumnál: csak egy mintapont lenne, a rajzhoz legalább kettő kell"},
        {"x; 0; 1; 0,1; 1; 1", 1, 18, "üres y-tartomány: a felső határ nem nagyobb, mint az alsó"},
        {"x; 0; 1; 0,1; 2; 1", 1, 18, "üres y-tartomány: a felső határ nem nagyobb, mint az alsó"},
        {"x; 0; 1024; 1; 0; 1", 1, 13,
         "túl sok mintapont: ezzel a lépésközzel az intervallumon több mint 1024 lenne, egy táblázatba legfeljebb "
         "ennyi fér"},
        {"x; 1e15; 1e15+1; 1e-300; 0; 1", 1, 14, "„1e15+1” nem szám: váratlan „+”"},
        {"x; 1e15; 2e15; 1e-300; 0; 1", 1, 16,
         "túl sok mintapont: ezzel a lépésközzel az intervallumon több mint 1024 lenne, egy táblázatba legfeljebb "
         "ennyi fér"},
        {"x; 0; 1; 0,1; 0; y", 1, 18,
         "„y” nem szám és nem ismert név: ez a mező szám vagy x nélküli kifejezés (például pi/2, -pi, sqrt(2))"},
        {"x; 0; 2*x; 0,1; 0; 1", 1, 9,
         "itt nem állhat x: ez a mező szám vagy x nélküli kifejezés (például pi/2, -pi, sqrt(2))"},
        {"x; -pi; pi/; 0,1; 0; 1", 1, 12, "a kifejezés félbemaradt: hiányzik a vége"},
        {"x; 0; 1; 0,1; sqrt(-1); 1", 1, 15, "„sqrt(-1)” értéke nem véges szám: a kifejezésnek nincs értéke"},
        {"ln(x); -2; 0; 0,5; 0; 1", 1, 1,
         "a függvénynek az intervallum egyik mintapontjában sincs értéke: nincs mit kirajzolni"},
        {"sqrt(x); -1; 0; 0,5; 0; 1", 1, 1,
         "a függvénynek az intervallumon csak egy mintapontban van értéke: a rajzhoz legalább kettő kell"},
        {"x; 0; 1/0; 0,1; 0; 1", 1, 9, "„1/0”: a tört nevezője nulla"},
        {"x; -inf; 1; 0,1; 0; 1", 1, 4, "„-inf” nem szám: a végtelen és a „nem szám” (NaN) nem lehet adat"},
        {"x; 0; 1; 0,1; 0; 1; Mosoly ☺", 1, 28, "a cím „☺” karaktere nem írható ki: " + no_glyph},
        {"x; 0; 1; 0,1; 0; 1; Ár: 5 €", 1, 27, "a cím „€” karaktere nem írható ki: " + no_glyph},
        {"x; 0; 1; 0,1; 0; 1; ½ kör", 1, 21, "a cím „½” karaktere nem írható ki: " + no_glyph},
        {"x; 0; 1; 0,1; 0; 1; " + std::string(79, 'c'), 1, 99, "túl hosszú cím: legfeljebb 78 karakter fér ki"},
        {"x;0;1;1;0;1\nx;0;1;1;0;1\nx;0;1;1;0;1\nx;0;1;1;0;1\n#\nx;0;1;1;0;1\n", 6, 1,
         "túl sok függvény: legfeljebb 4 lehet (soronként egy)"},
        {"x;0;1;1;0;1\n\x81", 2, 1,
         "érvénytelen UTF-8 bájtsorozat: a szöveg se nem UTF-8, se nem Windows-1250 kódolású (vagy nem szöveg); "
         "mentse a fájlt UTF-8 kódolással (a Jegyzettömbben: Fájl, Mentés másként…, Kódolás: UTF-8)"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        const Read r(c.text);
        EXPECT_EQ(r.error.line, c.line);
        EXPECT_EQ(r.error.column, c.column);
        EXPECT_EQ(r.error.message, c.message);
    }
}

// Every letter of Hungarian in a title: those code page 437 has as its bytes, the others as the
// font's own glyphs; the en dash too.
TEST(ReadFunctions, TitlesInHungarian) {
    // Two lines give two stages. A title may hold any Hungarian letter and the en dash, and each
    // comes out as a single byte in the title.
    const Read r("x; 0; 1; 1; 0; 1; Első függvény – Hőmérséklet\nx; 0; 1; 1; 0; 1; ÁÉÍÓÖŐÚÜŰ áéíóöőúüű\n");
    ASSERT_FALSE(r.error) << r.error.column << ": " << r.error.message;
    EXPECT_EQ(r.stages.stage[0].title.view().bytes(), "Els\x16 f\x81ggv\x82ny \x18 H\x16m\x82rs\x82klet");
    EXPECT_EQ(r.stages.stage[1].title.view().bytes(),
              "\x10\x90\x11\x12\x99\x14\x13\x9A\x15 \xA0\x82\xA1\xA2\x94\x16\xA3\x81\x17");
}

// Numbers of the interval and the range written as constant expressions: -pi the very Real that
// 3,141592653589793 is, so that both give the same samples.
TEST(ReadFunctions, IntervalsAndRangesMayBeConstantExpressions) {
    // The first two lines must give equal interval ends, since pi is read to the same double as
    // the 16-decimal literal. On the third line "#" opens a comment, so its ";" makes no further
    // field, and with no title the title is the expression "x".
    const Read r(
        "sin(x); -pi; pi; 0,1; -1; 1\nsin(x); -3,141592653589793; 3,141592653589793; 0,1; -1; 1\n"
        "x; pi/2; 2*pi; 1/3; -sqrt(2); 2^3 # a végén megjegyzés; benne pontosvessző\n");
    ASSERT_FALSE(r.error) << r.error.line << ":" << r.error.column << ": " << r.error.message;
    EXPECT_EQ(r.stages.stage[0].descriptor.TOL, r.stages.stage[1].descriptor.TOL);
    EXPECT_EQ(r.stages.stage[0].descriptor.IG, r.stages.stage[1].descriptor.IG);
    const UserStage& s = r.stages.stage[2];
    EXPECT_EQ(s.descriptor.TOL, 3.141592653589793 / 2);
    EXPECT_EQ(s.descriptor.IG, 2 * 3.141592653589793);
    // A constant field such as 1/3 is divided in doubles, so it equals 1.0 / 3.0 exactly; likewise
    // "2^3" gives 8.
    EXPECT_EQ(s.step, 1.0 / 3.0);
    EXPECT_EQ(s.descriptor.MIN, -std::sqrt(2.0));
    EXPECT_EQ(s.descriptor.MAX, 8.0);
    EXPECT_EQ(s.title.view().bytes(), "x");
}

// Where the function has no finite value the table holds a gap; everywhere else its value.
TEST(ReadFunctions, WhereTheFunctionHasNoValueTheTableHasAGap) {
    // At 0, 1/x, ln and log10 are infinite. Also 0/x at 0, the square root of a negative, (-8)^0.5
    // and asin(2) have no real value. exp overflows beyond about 709.78, so from 800 on. Every one
    // of these becomes a gap, and sin(x)/x at 0 is a gap too, not its limit 1.
    const struct {
        const char* line;
        std::vector<double> gaps;  // the abscissae without a value
    } cases[] = {
        {"sqrt(x); -1; 1; 0,5; 0; 1", {-1, -0.5}},
        {"1/x; -1; 1; 0,5; -5; 5", {0}},
        {"ln(x); 0; 1; 0,5; -5; 5", {0}},
        {"log10(x - 1); 0; 2; 0,5; -5; 5", {0, 0.5, 1}},
        {"0/x; -1; 1; 0,5; -5; 5", {0}},
        {"(-8)^x; 0; 1; 0,5; -5; 5", {0.5}},
        {"exp(x); 0; 1000; 100; 0; 1", {800, 900, 1000}},
        {"asin(x); 0; 2; 1; 0; 1", {2}},
        {"sin(x)/x; -1; 1; 0,5; 0; 1", {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Read r(c.line);
        ASSERT_FALSE(r.error) << r.error.message;
        FELTOLT(r.stages.stage[0].descriptor, r.stages.stage[0].step, FT);
        std::vector<double> gaps;
        // Samples run from 1 to N inclusive, and each must be either a gap or finite, so no
        // infinity is left in the table.
        for (int i = 1; i <= FT.N; ++i) {
            if (is_gap(FT.Y[i])) gaps.push_back(FT.X[i]);
            else EXPECT_TRUE(std::isfinite(FT.Y[i]));
        }
        EXPECT_EQ(gaps, c.gaps);
    }
}

// 1,5707963267948966 is the double nearest pi/2 and lies just below it, so tan there is about
// 1.6e16: huge but finite, and kept as a value rather than a gap.
TEST(ReadFunctions, ATangentNearItsPoleIsOnlyLarge) {
    const Read r("tan(x); 1,5707963267948966; 1,6; 0,02; -1; 1");
    ASSERT_FALSE(r.error) << r.error.message;
    FELTOLT(r.stages.stage[0].descriptor, r.stages.stage[0].step, FT);
    EXPECT_GT(FT.Y[1], 1e15);
}

TEST(ReadFunctions, AFaultLeavesTheStagesAsTheyWere) {
    UserStages stages;
    ASSERT_FALSE(read_functions("2*x; 0; 1; 1; 0; 1; Négyzet", stages));
    EXPECT_TRUE(read_functions("x+1; 0; 1; 1; 0; 1\nx; 0; 1; 0; 0; 1", stages));
    // The second read fails at the zero step of its second line, yet the stages still hold the
    // first read's single stage. So FV(3) is 2*3 = 6, not the 3 + 1 = 4 of the failed read.
    EXPECT_EQ(stages.count, 1);
    EXPECT_EQ(stages.stage[0].title.view(), "Négyzet"_cp437);
    EXPECT_EQ(stages.stage[0].descriptor.FV(3), 6.0);
}

}  // namespace
