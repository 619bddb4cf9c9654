// The text layer of the data readers: lines as files from any editor hold them, numbers as people
// write them, and every fault with the place a compiler would give.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/data_text.h"
#include "platform/host.h"
#include "platform/utf8.h"

namespace {

using namespace std::string_literals;
using datatext::Line;
using datatext::Real;

// Reads text through data_lines, expects no fault, and returns each kept line as its number in the
// source and its text; comment-only and blank lines are dropped.
std::vector<std::pair<int, std::string>> lines_of(std::string_view text) {
    datatext::Text data;
    const datatext::Error e = datatext::data_lines(text, data);
    EXPECT_FALSE(e) << e.line << ":" << e.column << ": " << e.message;
    std::vector<std::pair<int, std::string>> out;
    for (const Line& l : data.lines) out.emplace_back(l.number, std::string(l.text));
    return out;
}

using Lines = std::vector<std::pair<int, std::string>>;

TEST(DataLines, NotepadAndUnixFilesReadTheSame) {
    const std::vector<std::pair<int, std::string>> expected = {{2, "1 2"}, {5, "  3,5 4"}};
    EXPECT_EQ(lines_of("# comment\n1 2\n\n \t\n  3,5 4\n"), expected);
    EXPECT_EQ(lines_of("\xEF\xBB\xBF# comment\r\n1 2\r\n\r\n \t\r\n  3,5 4"), expected);
    // A line whose first non-blank character is a hash is dropped, even when indented.
    EXPECT_EQ(lines_of("  # indented comment\n"), (std::vector<std::pair<int, std::string>>{}));
}

TEST(DataLines, AcceptsAccentsAndATitleWithHash) {
    // A hash after data stays in the line: data_lines drops only whole comment lines, and cutting
    // a trailing comment is left to without_comment.
    EXPECT_EQ(lines_of("x; 1 # Szép cím ő\n"), (std::vector<std::pair<int, std::string>>{{1, "x; 1 # Szép cím ő"}}));
}

// Notepad's three encodings, each with a Hungarian comment: the same lines.
TEST(DataLines, ReadsEachEncodingAnEditorSaves) {
    const Lines expected = {{2, "2 1 | 4 # első egyenlet, ű"}, {3, "Ő"}};
    const std::string utf8 = "# Hőmérséklet\r\n2 1 | 4 # első egyenlet, ű\r\nŐ";
    // Builds UTF-16 from each decoded code point's two low bytes, in the chosen order after the
    // matching mark; every character here lies below U+10000, so no surrogates are needed.
    auto utf16 = [&](bool big_endian) {
        std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
        for (std::size_t i = 0; i < utf8.size();) {
            const auto d = utf8::decode(std::string_view(utf8).substr(i));
            const char high = char(d.code_point >> 8), low = char(d.code_point & 0xFF);
            bytes += big_endian ? std::string{high, low} : std::string{low, high};
            i += d.length;
        }
        return bytes;
    };
    // The same text as Windows-1250 bytes with no mark; its lone high bytes are not valid UTF-8,
    // and the lines must still come out as the UTF-8 above.
    const std::string windows1250 = "# H\xF5m\xE9rs\xE9klet\r\n2 1 | 4 # els\xF5 egyenlet, \xFB\r\n\xD5";
    EXPECT_EQ(lines_of(utf8), expected);
    EXPECT_EQ(lines_of("\xEF\xBB\xBF" + utf8), expected);
    EXPECT_EQ(lines_of(utf16(false)), expected);
    EXPECT_EQ(lines_of(utf16(true)), expected);
    EXPECT_EQ(lines_of(windows1250), expected);
    EXPECT_EQ(lines_of("\xFF\xFE\x3D\xD8\x00\xDE"s),
              (Lines{{1, "\xF0\x9F\x98\x80"}}));  // a pair of surrogates: one character
}

TEST(DataLines, ACommentRunsFromAHashToTheLineEnd) {
    const Line line{3, "2 1 1 | 4 # első egyenlet"};
    EXPECT_EQ(datatext::without_comment(line).text, "2 1 1 | 4 ");
    EXPECT_EQ(datatext::without_comment(line).number, 3);
    // With 20, a hash lying past the twentieth byte stays as title text; with 18, a hash at the
    // fifth byte still starts a comment.
    EXPECT_EQ(datatext::without_comment({1, "x; 1; 2; 0,1; 0; 1; Cím #1"}, 20).text, "x; 1; 2; 0,1; 0; 1; Cím #1");
    EXPECT_EQ(datatext::without_comment({1, "x; 1 # megjegyzés; a; b"}, 18).text, "x; 1 ");
    EXPECT_EQ(datatext::without_comment({1, "1 2"}).text, "1 2");
}

// A text data_lines must reject, with the 1-based line and column and the exact message expected.
struct BadText {
    std::string text;
    int line, column;
    std::string message;
};

TEST(DataLines, RejectsWhatIsNoTextWithItsPlace) {
    // The save hint ends both encoding faults' messages, so each expected message is built from
    // the same pieces.
    const std::string save =
        "; mentse a fájlt UTF-8 kódolással (a Jegyzettömbben: Fájl, Mentés másként…, Kódolás: UTF-8)";
    const std::string not_text =
        "érvénytelen UTF-8 bájtsorozat: a szöveg se nem UTF-8, se nem Windows-1250 kódolású (vagy nem szöveg)" + save;
    const std::string broken_utf16 = "hibás UTF-16 szöveg: csonka karakter vagy páratlan helyettesítő kód" + save;
    // 2 + 998 + 1 gives 1001 characters, so the fault lands at column 1001, the first past the
    // 1000-character limit.
    const std::string long_line = "1 " + std::string(998, '2') + "3";
    // A megabyte line is also placed at column 1001; the accented case shows the limit counts
    // characters, since ő plus 1000 a's is 1001 characters but 1002 bytes.
    const std::string megabyte_line(1 << 20, '7');
    const std::vector<BadText> cases = {
        // Neither UTF-8 nor Windows-1250, which leaves 0x81 empty: at the first byte that is no UTF-8.
        {"1 2\n3 \xFF \x81 4\n", 2, 3, not_text},
        // A byte-order mark says UTF-8: what is none is no Windows-1250 either.
        {"\xEF\xBB\xBFé\xC3", 1, 2, not_text},
        {"\xEF\xBB\xBF\xC0\xAF", 1, 1, not_text},      // overlong '/'
        {"\xEF\xBB\xBF\xED\xA0\x80", 1, 1, not_text},  // a lone surrogate
        {"\xFF\xFE"
         "1\0\n\0"
         "2"s,
         2, 1, broken_utf16},  // cut off in a character
        {"\xFE\xFF"
         "\0"
         "1\xDC\0"s,
         1, 2, broken_utf16},  // the second half of a pair alone
        {"\xFF\xFE"
         "1\0\x3D\xD8"
         "2\0"s,
         1, 2, broken_utf16},  // the first half alone
        {"\xFF\xFE"
         "1\0\0\0"s,
         1, 2, "bináris adat: nullás bájt a szövegben"},
        {std::string("# x\nab\0c", 7), 2, 3, "bináris adat: nullás bájt a szövegben"},
        {"1\x07", 1, 2, "nem megengedett vezérlőkarakter (U+0007): a szöveg bináris adatnak látszik"},
        {"1\r2\n", 1, 2, "kocsivissza-karakter (CR) a sor közben: sorvége csak LF vagy CR LF lehet"},
        {long_line, 1, 1001, "túl hosszú sor: legfeljebb 1000 karakter lehet"},
        {"\n" + megabyte_line, 2, 1001, "túl hosszú sor: legfeljebb 1000 karakter lehet"},
        {"# é\nő" + std::string(1000, 'a') + "\n", 2, 1001, "túl hosszú sor: legfeljebb 1000 karakter lehet"},
        {std::string(1 << 20, '\n') + "1", 1048577, 1, "túl hosszú szöveg: legfeljebb 1048576 bájt lehet"},
    };
    for (const BadText& c : cases) {
        datatext::Text data;
        const datatext::Error e = datatext::data_lines(c.text, data);
        SCOPED_TRACE(c.text.substr(0, 20));
        EXPECT_EQ(e.line, c.line);
        EXPECT_EQ(e.column, c.column);
        EXPECT_EQ(e.message, c.message);
    }
}

// Exactly 1000 characters is accepted: the limit is inclusive.
TEST(DataLines, ALineOfExactlyTheLimitIsRead) {
    const std::string line(1000, '1');
    EXPECT_EQ(lines_of(line + "\n"), (std::vector<std::pair<int, std::string>>{{1, line}}));
}

Real number(std::string_view text) {
    const Line line{1, text};
    Real value = -1;
    const datatext::Error e = datatext::read_number(line, {0, text}, value);
    EXPECT_FALSE(e) << text << ": " << e.message;
    return value;
}

TEST(Numbers, AsPeopleWriteThem) {
    EXPECT_EQ(number("-2"), -2.0);
    EXPECT_EQ(number("+7"), 7.0);
    EXPECT_EQ(number("0.5"), 0.5);
    EXPECT_EQ(number("0,5"), 0.5);
    EXPECT_EQ(number(",25"), 0.25);
    EXPECT_EQ(number("1e-3"), 0.001);
    EXPECT_EQ(number("-2,5E+2"), -250.0);
    // A fraction divides two numbers, each with either decimal mark: 1,5/0,5 is 3 and -2/4 is
    // -0.5.
    EXPECT_EQ(number("1/3"), 1.0 / 3.0);
    EXPECT_EQ(number("-2/4"), -0.5);
    EXPECT_EQ(number("1,5/0,5"), 3.0);
    EXPECT_EQ(number("007"), 7.0);
    EXPECT_EQ(number("1.7976931348623157e308"), 1.7976931348623157e308);
    EXPECT_EQ(number("4.9e-324"), 4.9e-324);
    // Checked through signbit, because EXPECT_EQ treats -0.0 and 0.0 as equal.
    EXPECT_TRUE(std::signbit(number("-0")));
}

struct BadNumber {
    std::string text;
    int column;
    std::string message;
};

// The decimals a reader that does not round correctly gets wrong: each to the bits IEEE 754 gives.
// The web tests hold each browser's reader to the same table.
TEST(Numbers, EachDecimalToTheNearestDouble) {
    // Each data line is a decimal, a tab and the expected double's bits in hexadecimal; empty
    // lines and lines starting with # are skipped.
    std::ifstream table(SOURCE_DIR "/tests/data/decimals.tsv");
    ASSERT_TRUE(table) << "tests/data/decimals.tsv";
    int cases = 0;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string decimal, bits;
        std::getline(fields, decimal, '\t');
        std::getline(fields, bits, '\t');
        const std::uint64_t expected = std::stoull(bits, nullptr, 16);
        // bit_cast compares exact bits, so a result one unit off in the last place fails.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(host::nearest_double(decimal)), expected) << decimal;
        ++cases;
    }
    EXPECT_GT(cases, 20);
}

TEST(Numbers, RejectsWithTheColumnOfTheFault) {
    // The column is that of the first offending character; too large, too small and non-finite
    // values point at the field's first column, and a zero or too large denominator at the
    // denominator's first.
    const std::vector<BadNumber> cases = {
        {"2x", 2, "„2x” nem szám: váratlan „x”"},
        {"--1", 2, "„--1” nem szám: számjegy kell"},
        {"1..2", 3, "„1..2” nem szám: a tizedesjel után számjegy kell"},
        {"1,2,3", 4, "„1,2,3” nem szám: váratlan „,”"},
        {"5.", 3, "„5.” nem szám: a tizedesjel után számjegy kell"},
        {"1e", 3, "„1e” nem szám: a kitevőből hiányzik a számjegy"},
        {"-", 2, "„-” nem szám: számjegy kell"},
        {"x", 1, "„x” nem szám: számjegy kell"},
        {"1/0", 3, "„1/0”: a tört nevezője nulla"},
        {"1/0,0e5", 3, "„1/0,0e5”: a tört nevezője nulla"},
        {"1/", 3, "„1/” nem szám: a tört nevezőjében számjegy kell"},
        {"1/-3", 3, "„1/-3” nem szám: a tört nevezőjében számjegy kell"},
        {"1/2/3", 4, "„1/2/3” nem szám: váratlan „/”"},
        {"1e400", 1, "„1e400” túl nagy szám: a legnagyobb ábrázolható nagyság kb. 1,8e308"},
        {"-2e308", 1, "„-2e308” túl nagy szám: a legnagyobb ábrázolható nagyság kb. 1,8e308"},
        {"1e300/1e-300", 1, "„1e300/1e-300” túl nagy szám: a legnagyobb ábrázolható nagyság kb. 1,8e308"},
        {"1/1e400", 3, "„1/1e400” túl nagy szám: a legnagyobb ábrázolható nagyság kb. 1,8e308"},
        {"1e-400", 1,
         "„1e-400” túl kicsi szám: nem nulla, de nullára kerekedne (a legkisebb ábrázolható nagyság kb. 4,9e-324)"},
        {"nan", 1, "„nan” nem szám: a végtelen és a „nem szám” (NaN) nem lehet adat"},
        {"-Inf", 1, "„-Inf” nem szám: a végtelen és a „nem szám” (NaN) nem lehet adat"},
        {"infinity", 1, "„infinity” nem szám: a végtelen és a „nem szám” (NaN) nem lehet adat"},
        {"3½", 2, "„3½” nem szám: váratlan „½”"},
        {"0x10", 2, "„0x10” nem szám: váratlan „x”"},
    };
    for (const BadNumber& c : cases) {
        // Placed after a prefix with an accent, so that the column counts characters, not bytes.
        const std::string text = "é " + c.text;
        const Line line{4, text};
        Real value = 0;
        // The field starts at byte 3 but at the third character, as é is two bytes, so each
        // expected column moves by 2.
        const datatext::Error e = datatext::read_number(line, {3, std::string_view(text).substr(3)}, value);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(e.line, 4);
        EXPECT_EQ(e.column, c.column + 2);
        EXPECT_EQ(e.message, c.message);
    }
}

TEST(Fields, KeepTheirPlaceInTheLine) {
    // Fields split on spaces and tabs, and the bar is a field of its own; offsets are bytes into
    // the line, so 2,5 starts at 4.
    const Line line{1, " 1\t 2,5  | 3 "};
    const auto blanks = datatext::blank_separated(line);
    ASSERT_EQ(blanks.size(), 4u);
    EXPECT_EQ(blanks[1].offset, 4u);
    EXPECT_EQ(blanks[1].text, "2,5");
    EXPECT_EQ(blanks[3].text, "3");

    // Splitting on ; keeps empty fields and trims blanks around each: the last, " 2 ", becomes "2"
    // at offset 15.
    const Line semi{1, "sin(x) ; -1;;  2 "};
    const auto fields = datatext::separated(semi, ';');
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0].text, "sin(x)");
    EXPECT_EQ(fields[1].offset, 9u);
    EXPECT_EQ(fields[2].text, "");
    EXPECT_EQ(fields[3].text, "2");
    EXPECT_EQ(fields[3].offset, 15u);
}

// Past 40 characters the text keeps its first 40 and gains an ellipsis inside the quotation marks;
// ő counts as one character.
TEST(Quoted, CutsALongTextAtFortyCharacters) {
    EXPECT_EQ(datatext::quoted(std::string(45, 'a')), "„" + std::string(40, 'a') + "…”");
    EXPECT_EQ(datatext::quoted("ő"), "„ő”");
}

}  // namespace
