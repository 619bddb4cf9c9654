#include "linsys/read_data.h"

#include <algorithm>
#include <string>
#include <vector>

namespace linsys {

namespace {

using datatext::Error;
using datatext::Field;
using datatext::Line;

constexpr int system_limit = std::min(largest_system, int(MAXMERET));

// The fields of a line, with each | a field of its own, written apart or not ("2 |3", "2|3").
std::vector<Field> tokens(const Line& line) {
    std::vector<Field> out;
    for (const Field& f : datatext::blank_separated(line)) {
        std::size_t first = 0;
        for (std::size_t bar; (bar = f.text.find('|', first)) != std::string_view::npos; first = bar + 1) {
            if (bar > first) out.push_back({f.offset + first, f.text.substr(first, bar - first)});
            out.push_back({f.offset + bar, f.text.substr(bar, 1)});
        }
        if (first < f.text.size()) out.push_back({f.offset + first, f.text.substr(first)});
    }
    return out;
}

// Where a line with too few numbers is short of them: just after its last character.
std::size_t line_end(const Line& line) {
    std::size_t end = line.text.size();
    while (end > 0 && (line.text[end - 1] == ' ' || line.text[end - 1] == '\t')) --end;
    return end;
}

// One equation as written: its numbers up to the first field that is none, and where its | stood.
struct Row {
    Line line;  // without its comment
    std::vector<Field> numbers;
    std::vector<Real> values;
    int bar = -1;  // how many numbers stand before the |; -1: none
    std::size_t bar_at = 0;
    Error stop;  // the first field that is no number (a word, a typo), or a second |
    std::size_t stop_at = 0;
};

Row read_row(const Line& written) {
    Row row;
    row.line = datatext::without_comment(written);
    for (const Field& field : tokens(row.line)) {
        if (field.text == "|") {
            if (row.bar >= 0) {
                row.stop = datatext::error_at(row.line, field.offset,
                                              "a „|” egy sorban csak egyszer állhat: a jobb oldal előtt");
                row.stop_at = field.offset;
                return row;
            }
            row.bar = int(row.numbers.size()), row.bar_at = field.offset;
            continue;
        }
        Real value = 0;
        if ((row.stop = datatext::read_number(row.line, field, value))) {
            row.stop_at = field.offset;
            return row;
        }
        row.numbers.push_back(field), row.values.push_back(value);
    }
    return row;
}

// The number of unknowns the rows agree on: each row's coefficients (the numbers before its |,
// or all of them but the last), the count most rows have; among equally many, the number of rows
// (a system is square), else the earliest row's. So one row that is wrong, or a line too many or
// too few, is blamed, not the rows that are right.
int unknowns(const std::vector<Row>& rows) {
    std::vector<int> votes;
    for (const Row& row : rows) {
        const int coefficients = row.bar >= 0 ? row.bar : row.stop ? 0 : int(row.numbers.size()) - 1;
        if (coefficients > 0) votes.push_back(coefficients);
    }
    const int square = int(rows.size());
    int best = square, most = 0;
    for (const int n : votes) {
        const int count = int(std::count(votes.begin(), votes.end(), n));
        if (count > most || (count == most && n == square)) best = n, most = count;
    }
    return best;
}

std::string row_rule(int n) {
    return std::to_string(n) + " ismeretlenhez soronként " + std::to_string(n + 1) + " szám kell (" +
           std::to_string(n) + " együttható és a jobb oldal)";
}

std::string system_rule(int n) {
    return std::to_string(n) + " ismeretlenhez (soronként " + std::to_string(n) + " együttható és a jobb oldal) " +
           std::to_string(n) + " egyenlet kell";
}

// The fault of row i of a system of n unknowns, or none: the first of them along the line.
Error row_fault(const Row& row, int i, int n) {
    const Line& line = row.line;
    const int count = int(row.numbers.size());
    const std::string before_bar =
        std::to_string(n) + " ismeretlenhez a „|” előtt " + std::to_string(n) + " együttható kell";
    if (i > n) {
        return datatext::error_at(line, 0,
                                  "túl sok egyenlet: " + system_rule(n) + ", ez a(z) " + std::to_string(i) + ".");
    }
    if (row.bar > n) {
        return datatext::error_at(line, row.numbers[n].offset,
                                  "túl sok együttható: " + before_bar + ", itt " + std::to_string(row.bar) + " van");
    }
    if (row.bar >= 0 && row.bar < n) {
        return datatext::error_at(line, row.bar_at,
                                  "kevés együttható: " + before_bar + ", itt csak " + std::to_string(row.bar) + " van");
    }
    if (count > n + 1) {
        return datatext::error_at(
            line, row.numbers[n + 1].offset,
            "túl sok szám: " + row_rule(n) + ", ebben a sorban " + std::to_string(count) + " van");
    }
    if (row.stop && count == n + 1) {
        return datatext::error_at(
            line, row.stop_at,
            "a jobb oldal után már nem állhat semmi: " + row_rule(n) + " (megjegyzés # után írható)");
    }
    if (row.stop) return row.stop;
    if (count == n && row.bar == n)
        return datatext::error_at(line, line_end(line), "hiányzik a jobb oldal: a „|” után egy szám kell");
    if (count < n + 1) {
        return datatext::error_at(line, line_end(line),
                                  "kevés szám: " + row_rule(n) + ", ebben a sorban " + std::to_string(count) + " van");
    }
    return {};
}

// The text's rows, read as far as each goes, and the first fault of the system they make.
Error read_rows(std::string_view text, datatext::Text& data, std::vector<Row>& rows) {
    if (Error e = datatext::data_lines(text, data)) return e;
    if (data.lines.empty())
        return {1, 1, "üres adat: egyetlen egyenlet sincs (soronként egy egyenlet: az együtthatók, majd a jobb oldal)"};
    for (const Line& line : data.lines) rows.push_back(read_row(line));
    const int n = unknowns(rows);
    if (n > system_limit) {
        const Row& first = rows.front();
        const std::size_t at = int(first.numbers.size()) > system_limit ? first.numbers[system_limit].offset : 0;
        return datatext::error_at(first.line, at,
                                  "túl sok ismeretlen: legfeljebb " + std::to_string(system_limit) +
                                      " lehet (soronként legfeljebb " + std::to_string(system_limit) +
                                      " együttható és a jobb oldal)");
    }
    for (int i = 1; i <= int(rows.size()); ++i)
        if (Error e = row_fault(rows[i - 1], i, n)) return e;
    if (int(rows.size()) < n) {
        const Line& last = rows.back().line;
        return datatext::error_at(
            last, line_end(last),
            "kevés egyenlet: " + system_rule(n) + ", itt csak " + std::to_string(rows.size()) + " van");
    }
    return {};
}

// A number as the program holds it: its Real, or its exact value from its text.
void take(Real& to, const Field&, Real value) { to = value; }
void take(Fraction& to, const Field& field, Real) { to = exact_number(field.text); }

}  // namespace

template <class Number>
Error read_system(std::string_view text, Matrix<Number>& A, Vector<Number>& b, Integer& n) {
    datatext::Text data;
    std::vector<Row> rows;
    if (Error e = read_rows(text, data, rows)) return e;
    // The results change only when the whole system has been read.
    const int size = int(rows.size());
    Matrix<Number> matrix{};
    Vector<Number> right{};
    for (int i = 1; i <= size; ++i) {
        const Row& row = rows[i - 1];
        for (int j = 1; j <= size; ++j) take(matrix[i][j], row.numbers[j - 1], row.values[j - 1]);
        take(right[i], row.numbers[size], row.values[size]);
    }
    A = matrix, b = right, n = size;
    return {};
}

template Error read_system(std::string_view, TMATRIX&, TVEKTOR&, Integer&);
template Error read_system(std::string_view, Matrix<Fraction>&, Vector<Fraction>&, Integer&);

namespace {

// The fault of a point's line, its coordinates into xy, or none.
template <class Number>
Error read_point(const Line& line, Number xy[2]) {
    const std::vector<Field> fields = datatext::blank_separated(line);
    for (std::size_t i = 0; i < fields.size() && i < 2; ++i) {
        Real value = 0;
        if (Error e = datatext::read_number(line, fields[i], value)) return e;
        take(xy[i], fields[i], value);
    }
    if (fields.size() < 2) {
        return datatext::error_at(
            line, line_end(line),
            "kevés szám: egy pont két szám, x és y; ebben a sorban " + std::to_string(fields.size()) + " van");
    }
    if (fields.size() == 2) return {};
    Real extra = 0;
    if (datatext::read_number(line, fields[2], extra)) {
        return datatext::error_at(
            line, fields[2].offset,
            "a pont után már nem állhat semmi: egy sor egy pont, két szám, x és y (megjegyzés # után írható)");
    }
    return datatext::error_at(
        line, fields[2].offset,
        "túl sok szám: egy pont két szám, x és y; ebben a sorban " + std::to_string(fields.size()) + " van");
}

}  // namespace

template <class Number>
Error read_points(std::string_view text, Points<Number>& points, Integer& n) {
    datatext::Text data;
    if (Error e = datatext::data_lines(text, data)) return e;
    if (data.lines.empty()) return {1, 1, "üres adat: egyetlen pont sincs (soronként egy pont: x y)"};
    Points<Number> read{};
    int count = 0;
    Line last{};
    for (const Line& written : data.lines) {
        last = datatext::without_comment(written);
        if (count == most_points) {
            return datatext::error_at(
                last, 0,
                "túl sok pont: legfeljebb " + std::to_string(most_points) + " lehet (soronként egy pont: x y)");
        }
        Number xy[2] = {0, 0};
        if (Error e = read_point(last, xy)) return e;
        ++count;
        read[count] = {xy[0], xy[1]};
    }
    if (count < fewest_points) {
        return datatext::error_at(last, line_end(last),
                                  "kevés pont: legalább " + std::to_string(fewest_points) + " kell, itt csak " +
                                      std::to_string(count) + " van");
    }
    points = read, n = count;
    return {};
}

template Error read_points(std::string_view, TPONTOK&, Integer&);
template Error read_points(std::string_view, Points<Fraction>&, Integer&);

}  // namespace linsys
