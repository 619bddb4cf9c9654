/*
 * Runs an exact-fraction drill of the elimination. For each column the student first names the
 * pivot row. After that column's transformation, the student types every row of the system.
 * Answers are checked against the system that pivot_row, exchange_rows, normalise_row and
 * eliminate_column compute. ask repeats a question until the answer is right, blank, or wrong
 * twice, and it keeps the tally in Score. An unclear answer is asked again without counting as a
 * miss, and a wrong one is explained with the row operations that operations_of_column worked out
 * before the matrix changed.
 */
#include "linsys/practice.h"

#include <charconv>
#include <functional>

#include "linsys/paper.h"
#include "linsys/steps.h"
#include "linsys/words.h"
#include "platform/crt.h"
#include "platform/data_text.h"

namespace linsys::practice {
namespace {

// An empty text counts as blank too, because find_first_not_of then returns npos.
bool blank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

// Empty parts are skipped, so a missing exchange or a factor-1 scaling (whose text is "") leaves
// no stray ", ".
std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (!text.empty()) text += separator;
        text += part;
    }
    return text;
}

Fraction magnitude(const Fraction& x) { return abs(x); }

// The row i of the system, its n coefficients and its right-hand side.
std::vector<Fraction> row_of(const Matrix<Fraction>& A, const Vector<Fraction>& b, Integer n, Integer i) {
    std::vector<Fraction> row;
    for (Integer j = 1; j <= n; ++j) row.push_back(A[i][j]);
    row.push_back(b[i]);
    return row;
}

// What makes each row of the system in column k's transformation with its pivot in row p,
// before it is made: the exchange, the pivot row's scaling, and every other row's elimination.
std::vector<std::string> operations_of_column(const Matrix<Fraction>& A, Integer n, Integer k, Integer p) {
    // Indexed by row number 1..n; index 0 stays empty.
    std::vector<std::string> made(n + 1);
    const std::string exchange = p != k ? exchange_text(k, p) : "";
    // The pivot still sits in row p here, so row k's factor is 1/A[p][k]. scaling_text gives ""
    // when that factor is 1.
    made[k] = joined({exchange, scaling_text(k, Fraction(1 / A[p][k]))}, ", ");
    for (Integer i = 1; i <= n; ++i) {
        if (i == k) continue;
        // For k = 1 and p = 3, row 3 receives the old row 1, so its multiplier is A[1][1]. Every
        // other row keeps its own entry.
        const Fraction& m = i == p ? A[k][k] : A[i][k];  // the row's entry in column k, after the exchange
        made[i] = joined({i == p ? exchange : "", elimination_text(i, m, k)}, ", ");
    }
    return made;
}

void introduce(Integer n) {
    say("Gyakorlás: minden oszlopnál add meg, melyik sorban van a főelem, majd az oszlop");
    say("átalakítása után a rendszert soronként: " + std::to_string(n + 1) + " számot, a jobb oldal elé | is írható.");
    say("Üres válasz: a program megmutatja a lépést.");
}

}  // namespace

// Blanks separate the coefficients, and " | " comes before the last number, as in "1 0 | 3/2".
std::string row_text(const std::vector<Fraction>& row) {
    std::string text;
    for (std::size_t j = 0; j < row.size(); ++j)
        text += (j == 0 ? "" : j + 1 == row.size() ? " | " : " ") + number_text(row[j]);
    return text;
}

void say(const std::string& utf8) {
    crt::Write(utf8::Text(utf8));
    crt::WriteLn();
}

// The Hungarian article followed by the ordinal: "az" before numbers read with a leading vowel, as
// in the(5) = "az 5.", and "a" otherwise, as in the(3) = "a 3.".
std::string the(int n) {
    const bool vowel = n == 1 || n == 5 || (n >= 50 && n < 60) || (n >= 500 && n < 600) || (n >= 1000 && n < 2000);
    return (vowel ? "az " : "a ") + std::to_string(n) + ".";
}

void ask(const std::string& question, const std::function<Verdict(std::string_view)>& check, const std::string& right,
         Score& score) {
    // Counted once per question, however many attempts it takes. A blank answer shows the right
    // one at once and scores nothing.
    ++score.asked;
    for (int wrong = 0;;) {
        crt::Write(utf8::Text(question + " "));
        const std::string answer = crt::ReadLn();
        if (blank(answer)) return say("A helyes válasz: " + right);
        const Verdict verdict = check(answer);
        if (verdict.kind == Verdict::unclear) {
            say("Nem értem: " + verdict.why);
        } else if (verdict.kind == Verdict::right) {
            ++score.right;
            return say("Jó.");
        } else {
            say("Nem jó: " + verdict.why);
            // Unclear answers never advance wrong, so only two answers that parse but do not match
            // end the question.
            if (++wrong == 2) return say("A helyes válasz: " + right);
        }
    }
}

bool asks_yes(const std::string& question) {
    crt::Write(utf8::Text(question + " "));
    const std::string answer = crt::ReadLn();
    const std::size_t first = answer.find_first_not_of(" \t");
    return first != std::string::npos && (answer[first] == 'i' || answer[first] == 'I');
}

Verdict pivot_answer(std::string_view answer, const Matrix<Fraction>& A, Integer n, Integer k) {
    if (blank(answer)) return {Verdict::unclear, "egy sorszám kell, 1 és " + std::to_string(n) + " között."};
    // The blank case has already returned, so find_first_not_of cannot be npos here.
    const std::string_view trimmed = answer.substr(answer.find_first_not_of(" \t"));
    const std::string_view digits = trimmed.substr(0, trimmed.find_last_not_of(" \t") + 1);
    int row = 0;
    // from_chars must consume the whole trimmed text. A row outside 1..n is unclear rather than
    // wrong.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), row);
    if (error != std::errc() || end != digits.data() + digits.size() || row < 1 || row > n)
        return {Verdict::unclear, "egy sorszám kell, 1 és " + std::to_string(n) + " között."};
    const Integer p = pivot_row(A, n, k);
    if (row == p) return {Verdict::right, ""};
    // The messages below explain p as the topmost entry of largest magnitude from row k down; rows
    // above k get their own message.
    if (row < k) {
        return {Verdict::wrong,
                "a főelemet " + the(k) + " sortól lefelé keressük: a fölötte levő sorok főeleme már megvan."};
    }
    const std::string largest = number_text(A[p][k]), chosen = number_text(A[Integer(row)][k]);
    if (magnitude(A[Integer(row)][k]) == magnitude(A[p][k])) {
        return {Verdict::wrong, the(row) + " sor eleme, " + chosen + ", ugyanakkora abszolút értékű, mint " + the(p) +
                                    " soré; az egyenlők közül a felső sorét választjuk."};
    }
    return {Verdict::wrong, the(k) + " oszlopban " + the(p) + " sor eleme, " + largest +
                                ", a legnagyobb abszolút értékű, nem " + the(row) + " soré, " + chosen + "."};
}

// The answer is compared with the exact value, unless it is a plain decimal with at least two
// decimals. In that case it is compared with the exact value rounded to that many places. For 2/3,
// "0,67" is right, "0.7" and "0.670" are wrong, and "2/3" is right.
bool number_answers(std::string_view written, const Fraction& exact) {
    const Fraction value = exact_number(written);
    const std::size_t separator = written.find_first_of(".,");
    const bool plain_decimal =
        separator != std::string_view::npos && written.find_first_of("/eE") == std::string_view::npos;
    // Every character after the separator counts, since a field holds no blanks.
    const int decimals = plain_decimal ? int(written.size() - separator - 1) : 0;
    return decimals >= 2 ? value == rounded(exact, decimals) : value == exact;
}

// Only validates the numbers; the Real that read_number fills is discarded. The written texts are
// returned, so that number_answers can see how many decimals the student gave.
RowAnswer read_row(std::string_view answer, int count) {
    const std::size_t bar = answer.find('|');
    if (bar != std::string_view::npos && answer.find('|', bar + 1) != std::string_view::npos)
        return {{}, "a „|” egy sorban csak egyszer állhat: a jobb oldal előtt."};
    std::string text(answer);
    // The bar becomes a blank, so it also separates fields: "1 2|3" still gives three numbers.
    if (bar != std::string_view::npos) text[bar] = ' ';
    const datatext::Line line{1, text};
    const std::vector<datatext::Field> fields = datatext::blank_separated(line);
    for (const datatext::Field& field : fields) {
        Real value = 0;
        if (const datatext::Error error = datatext::read_number(line, field, value)) return {{}, error.message + "."};
    }
    const int n = count - 1;
    if (int(fields.size()) != count) {
        return {{},
                "ide " + std::to_string(count) + " szám kell (" + std::to_string(n) +
                    " együttható és a jobb oldal), itt " + std::to_string(fields.size()) + " van."};
    }
    // The bar must lie between the last coefficient and the right-hand side.
    if (bar != std::string_view::npos && !(fields[n - 1].offset < bar && bar < fields[n].offset))
        return {{}, "a „|” a jobb oldal elé kerül, " + std::to_string(n) + " együttható után."};
    RowAnswer read;
    for (const datatext::Field& field : fields) read.numbers.emplace_back(field.text);
    return read;
}

// read_row has already made numbers as long as row. Returns −1 when every number matches.
int first_wrong(const std::vector<std::string>& numbers, const std::vector<Fraction>& row) {
    for (std::size_t j = 0; j < row.size(); ++j)
        if (!number_answers(numbers[j], row[j])) return int(j);
    return -1;
}

Verdict row_answer(std::string_view answer, const std::vector<Fraction>& row, Integer i,
                   const std::string& operations) {
    const RowAnswer read = read_row(answer, int(row.size()));
    if (!read.unclear.empty()) return {Verdict::unclear, read.unclear};
    const int j = first_wrong(read.numbers, row);
    if (j < 0) return {Verdict::right, ""};
    const std::string which = j + 1 < int(row.size()) ? std::to_string(j + 1) + ". száma" : "jobb oldala";
    // An empty text means this column's transformation leaves the row as it was.
    const std::string reason = operations.empty() ? "ez a sor nem változik." : operations + " után.";
    return {Verdict::wrong, the(int(i)) + " sor " + which + " " + number_text(row[j]) + " kell legyen: " + reason};
}

bool practise_elimination(Matrix<Fraction>& A, Vector<Fraction>& b, Integer n, Integer dependent_column, Score& score) {
    write_system(A, b, n, words::start);
    introduce(n);
    for (Integer k = 1; k <= n; ++k) {
        // For dependent_column the pivot is set to 0 without searching, so the drill stops there
        // as though that column had no pivot.
        const Integer p = k == dependent_column ? Integer(0) : pivot_row(A, n, k);
        if (p == 0) {
            say("A(z) " + std::to_string(k) + ". oszlopban " + the(k) + " sortól lefelé minden elem 0: nincs főelem.");
            return false;
        }
        ask(
            "A(z) " + std::to_string(k) + ". oszlop főeleme melyik sorban van?",
            [&](std::string_view answer) { return pivot_answer(answer, A, n, k); }, the(p) + " sor.", score);
        // Computed before exchange_rows, because the texts read the entries as they stand before
        // the exchange.
        const std::vector<std::string> made = operations_of_column(A, n, k, p);
        if (p != k) exchange_rows(A, b, n, k, p);
        normalise_row(A, b, n, k);
        eliminate_column(A, b, n, k);
        // Rows are asked only after the whole column is transformed. The lambda takes row by
        // reference, and row lives until ask returns.
        for (Integer i = 1; i <= n; ++i) {
            const std::vector<Fraction> row = row_of(A, b, n, i);
            ask(
                std::to_string(i) + ". sor:",
                [&](std::string_view answer) { return row_answer(answer, row, i, made[i]); }, row_text(row), score);
        }
        write_system(A, b, n, rt::ShortString(words::step_before) + SZOVEGGE(k) + words::step_after);
    }
    return true;
}

void print_score(const Score& score) {
    say("Eredmény: " + std::to_string(score.right) + "/" + std::to_string(score.asked) + " jó válasz.");
}

}  // namespace linsys::practice
