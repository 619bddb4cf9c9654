// elimtrace --practice through the real program: answer files as a student writes them, each
// answer's feedback and the score; on a terminal, the answer shown as it is typed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/own_data/data_files.h"
#include "tests/support/process.h"
#include "tests/support/programs.h"
#include "tests/support/pty_session.h"

using own_data_tests::DataFolder;
using testing_support::run_program;

namespace {

// The fixed example done right, in fractions: each column's pivot row, then its three rows.
const std::vector<std::string> right_answers = {
    "1", "1 1/2 1/2 | 2", "0 5/2 3/2 | 4", "0 3/2 3/2 | 3", "2", "1 0 1/5 | 6/5", "0 1 3/5 | 8/5", "0 0 3/5 | 3/5",
    "3", "1 0 0 | 1",     "0 1 0 | 1",     "0 0 1 | 1",
};

// The right answers with those from the given one on replaced by others.
std::vector<std::string> answers_with(std::size_t from, std::vector<std::string> instead) {
    // The answer at index from is dropped and instead takes its place, so instead can hold several
    // tries. For example, from 4 with {"3", "2"} keeps answers 0 to 3, adds "3" then "2", and goes
    // on from answer 5. This makes the second column's pivot question wrong once, then right. from
    // must be below right_answers.size().
    std::vector<std::string> answers(right_answers.begin(), right_answers.begin() + std::ptrdiff_t(from));
    answers.insert(answers.end(), instead.begin(), instead.end());
    answers.insert(answers.end(), right_answers.begin() + std::ptrdiff_t(from + 1), right_answers.end());
    return answers;
}

// Each answer gets end after it, including the last one. An empty vector gives an empty file. end
// is "\r\n" for the Windows line-ends case.
std::string lines_of(const std::vector<std::string>& answers, const char* end = "\n") {
    std::string text;
    for (const std::string& answer : answers) text += answer + end;
    return text;
}

// Each case gives elimtrace an answer file in place of typed input. It checks that the shown lines
// come out in the listed order, and that the score is the very last line.
TEST(Practice, EachAnswerCheckedExplainedAndScored) {
    struct Case {
        const char* what;
        std::string answers;
        std::vector<std::string> data;   // the system's file's lines; none: the fixed example
        std::vector<std::string> shown;  // lines the run shows, in order
        std::string score;
    };
    // A run keeps going after a wrong answer. Answers it can't read are asked again and not
    // counted, so their score totals stay at 12.
    const Case cases[] = {
        {"every answer right",
         lines_of(right_answers),
         {},
         {"A(z) 1. oszlop főeleme melyik sorban van? 1", "Jó.", "1. sor: 1 1/2 1/2 | 2", "Jó.",
          "Az \"Ax=b\" vektoregyenlet teljesül pontosan? OK."},
         "Eredmény: 12/12 jó válasz."},
        {"Windows line ends",
         lines_of(right_answers, "\r\n"),
         {},
         {"3. sor: 0 0 1 | 1", "Jó."},
         "Eredmény: 12/12 jó válasz."},
        {"a wrong pivot, then the right one",
         lines_of(answers_with(4, {"3", "2"})),
         {},
         {"A(z) 2. oszlop főeleme melyik sorban van? 3",
          "Nem jó: a 2. oszlopban a 2. sor eleme, 5/2, a legnagyobb abszolút értékű, nem a 3. soré, 3/2.",
          "A(z) 2. oszlop főeleme melyik sorban van? 2", "Jó."},
         "Eredmény: 12/12 jó válasz."},
        {"a wrong number twice",
         lines_of(answers_with(7, {"0 0 3/5 | 1", "0 0 3/5 | 2"})),
         {},
         {"Nem jó: a 3. sor jobb oldala 3/5 kell legyen: S3 ← S3 − 3/2 · S2 után.", "3. sor: 0 0 3/5 | 2",
          "Nem jó: a 3. sor jobb oldala 3/5 kell legyen: S3 ← S3 − 3/2 · S2 után.", "A helyes válasz: 0 0 3/5 | 3/5",
          "S3 ← S3 − 3/2 · S2"},
         "Eredmény: 11/12 jó válasz."},
        {"an empty answer shows the step",
         lines_of(answers_with(1, {""})),
         {},
         {"1. sor: ", "A helyes válasz: 1 1/2 1/2 | 2", "2. sor: 0 5/2 3/2 | 4"},
         "Eredmény: 11/12 jó válasz."},
        {"a bad answer asked again, not counted",
         lines_of(answers_with(0, {"első", "1 2", "1"})),
         {},
         {"A(z) 1. oszlop főeleme melyik sorban van? első", "Nem értem: egy sorszám kell, 1 és 3 között.",
          "A(z) 1. oszlop főeleme melyik sorban van? 1", "Jó."},
         "Eredmény: 12/12 jó válasz."},
        {"too few numbers asked again",
         lines_of(answers_with(2, {"0 5/2 3/2", "0 2,5 1,5 | 4"})),
         {},
         {"Nem értem: ide 4 szám kell (3 együttható és a jobb oldal), itt 3 van.", "2. sor: 0 2,5 1,5 | 4", "Jó."},
         "Eredmény: 12/12 jó válasz."},
        {"decimals rounded right, and not",
         lines_of(answers_with(5, {"1 0 0,2 | 1,2", "0 1 0,6 | 1,7", "0 1 0,60 | 1,60"})),
         {},
         {"1. sor: 1 0 0,2 | 1,2", "Jó.", "Nem jó: a 2. sor jobb oldala 8/5 kell legyen: S2 ← 2/5 · S2 után."},
         "Eredmény: 12/12 jó válasz."},
        {"no answers at all: every step shown",
         "",
         {},
         {"A helyes válasz: az 1. sor.", "A helyes válasz: 0 0 1 | 1"},
         "Eredmény: 0/12 jó válasz."},
        {"a singular system",
         "1\n2\n1 2 | 3\n0 0 | 0\n",
         {"1 2 | 3", "2 4 | 6"},
         {"Nem jó: az 1. oszlopban a 2. sor eleme, 2, a legnagyobb abszolút értékű, nem az 1. soré, 1.", "Jó.",
          "A(z) 2. oszlopban a 2. sortól lefelé minden elem 0: nincs főelem.", "Az együtthatómátrix szinguláris.",
          "A rendszernek végtelen sok megoldása van."},
         "Eredmény: 3/3 jó válasz."},
    };
    // One folder serves every case. Each case writes its own contents under the same file names.
    DataFolder files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // --fractions makes both the expected answers and the feedback use fractions such as 5/2.
        // A system file, when given, is the last argument. Without one, the program uses its fixed
        // example.
        std::vector<std::string> call = {"--practice", "--fractions"};
        if (!c.data.empty()) call.push_back(files.file("rendszer.txt", lines_of(c.data)));
        const testing_support::Finished run =
            run_program(program_paths::elimtrace, files.file("valaszok.txt", c.answers), "", call);
        // A nonzero exit stops this case and reports the program's error output. Otherwise the
        // line checks below would fail with a less useful message.
        ASSERT_TRUE(testing_support::exited_with(run.status, 0)) << run.err;
        std::size_t at = 0;
        for (const std::string& line : c.shown) {
            // Searching for the line plus "\n" means the expected text must end a line, though it
            // may start mid-line. For example, "3. sor: 0 0 1 | 1" follows its prompt on the same
            // line.
            const std::size_t found = run.out.find(line + "\n", at);
            ASSERT_NE(found, std::string::npos) << "\"" << line << "\" after what came before, in:\n" << run.out;
            // Moving at past each match makes the order matter: a line found only before the
            // previous one fails.
            at = found + line.size();
        }
        EXPECT_TRUE(run.out.ends_with(c.score + "\n")) << run.out;
    }
}

// The fitting programs: the chain's system written a condition at a time, then its elimination
// as the program runs it, or practised where the student chooses it; the chain's checks and the
// score.
TEST(Practice, TheChainsSystemThenItsElimination) {
    // The student's nine conditions for three parabolas with nine unknowns, one row per condition,
    // written the way fittrace asks for them. The answer to the elimination question is appended
    // after them.
    const std::string chain = lines_of({"0 0 1 0 0 0 0 0 0 | 1", "1 1 1 0 0 0 0 0 0 | 4", "4 2 1 0 0 0 0 0 0 | 1",
                                        "0 0 0 4 2 1 0 0 0 | 1", "0 0 0 9 3 1 0 0 0 | 4", "4 1 0 -4 -1 0 0 0 0 | 0",
                                        "0 0 0 0 0 0 9 3 1 | 4", "0 0 0 0 0 0 16 4 1 | 1", "0 0 0 6 1 0 -6 -1 0 | 0"});
    // This check line is expected only in the two fittrace cases.
    const std::string checks = "A \"parabolák a pontokon átmennek\" állítás teljesül pontosan? OK.";
    struct Case {
        const char* program;
        std::string answers;
        std::vector<std::string> data;
        std::vector<std::string> shown;
        std::string score;
    };
    // After the "i" answer the file holds no more answers, so every elimination question goes
    // unanswered. The score's total then includes them: only the nine chain answers are right, out
    // of 99.
    const Case cases[] = {
        {program_paths::fittrace,
         chain + "n\n",
         {},
         {"6. egyenlet: Az 1. és a 2. parabola meredeksége egyenlő a 3. pontban: x = 2.",
          "Az eliminációt is te végzed? (i/n) n", "A(z) 1. oszlop legnagyobbja: 4 (3)", checks},
         "Eredmény: 9/9 jó válasz."},
        {program_paths::fittrace,
         chain + "i\n",
         {},
         {"A(z) 1. oszlop főeleme melyik sorban van? ", "A helyes válasz: a 3. sor.", checks},
         "Eredmény: 9/99 jó válasz."},
        {program_paths::fitsilent,
         "",
         {"0 1", "1 4", "2 1", "3 4"},
         {"9. egyenlet: Az 1. parabola meredeksége az 1. pontban és a 3. parabola meredeksége a 4. pontban összesen 0.",
          "Az együtthatómátrix szinguláris.", "A rendszernek nincs megoldása."},
         "Eredmény: 0/9 jó válasz."},
    };
    DataFolder files;
    for (const Case& c : cases) {
        // The trace is the last two characters of the answers, "n\n" or "i\n". For the empty file,
        // the min keeps the substr start at 0.
        SCOPED_TRACE(c.answers.substr(c.answers.size() - std::min<std::size_t>(2, c.answers.size())));
        std::vector<std::string> call = {"--practice", "--fractions"};
        if (!c.data.empty()) call.push_back(files.file("pontok.txt", lines_of(c.data)));
        const testing_support::Finished run = run_program(c.program, files.file("valaszok.txt", c.answers), "", call);
        ASSERT_TRUE(testing_support::exited_with(run.status, 0)) << run.err;
        std::size_t at = 0;
        for (const std::string& line : c.shown) {
            // This search has no trailing "\n", because some expected text, like an unanswered
            // prompt, ends mid-line.
            const std::size_t found = run.out.find(line, at);
            ASSERT_NE(found, std::string::npos) << "\"" << line << "\" after what came before, in:\n" << run.out;
            at = found + line.size();
        }
        EXPECT_TRUE(run.out.ends_with(c.score + "\n")) << run.out;
    }
}

// Without --practice nothing changes; with it, the default form writes two decimals, and so does
// the right answer it shows.
TEST(Practice, TheProgramsFormOfNumbers) {
    // /dev/null is an answer file with no answers. The plain run must not mention "Gyakorlás" at
    // all.
    const std::string plain = run_program(program_paths::elimtrace, "/dev/null", "", {}).out;
    EXPECT_EQ(plain.find("Gyakorlás"), std::string::npos);
    // Without --fractions, practice writes two decimals. Each empty answer makes it show the right
    // row and the step it came from.
    const std::string practised = run_program(program_paths::elimtrace, "/dev/null", "", {"--practice"}).out;
    EXPECT_NE(practised.find("A helyes válasz: 1.00 0.50 0.50 | 2.00\n"), std::string::npos) << practised;
    EXPECT_NE(practised.find("S1 ← 0.50 · S1\n"), std::string::npos) << practised;
}

// On a terminal the answer shows as it is typed, Backspace takes a character back, and Enter
// gives it.
TEST(Practice, AnAnswerTypedOnATerminal) {
    // The program runs on a terminal instead of reading an answer file. wait_until_reading returns
    // once it is waiting for input.
    testing_support::PtySession session(program_paths::elimtrace, {"--practice", "--fractions"});
    ASSERT_TRUE(session.wait_until_reading());
    // "\x7f" is the Backspace key. The expected echo "\b \b" erases the 3 on screen before 1 is
    // typed, so only 1 counts as the answer.
    session.type("3\x7f");
    session.type("1\r");
    ASSERT_TRUE(session.wait_until_reading());
    // The terminal echoes Enter as "\r\n". The feedback and the next prompt follow on the same
    // output.
    EXPECT_NE(session.output().find("van? 3\b \b1\r\nJó.\r\n1. sor: "), std::string::npos) << session.output();
    // Eleven empty answers after the first make the score 1/12. The program must finish within ten
    // seconds.
    session.type(std::string(11, '\r'));  // the other questions left empty: each step shown
    EXPECT_NE(session.wait_for_exit(std::chrono::seconds(10)), -1);
    EXPECT_NE(session.output().find("Eredmény: 1/12 jó válasz."), std::string::npos);
}

}  // namespace
