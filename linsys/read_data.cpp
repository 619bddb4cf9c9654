#include "linsys/read_data.h"

#include <algorithm>
#include <string>
#include <vector>

#include "linsys/exact_rank.h"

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

std::string row_rule(int n) {
    return std::to_string(n) + " egyenlethez soronként " + std::to_string(n + 1) + " szám kell (" + std::to_string(n) +
           " együttható és a jobb oldal)";
}

// The fault of a row of count numbers in a system of n equations, or none.
Error row_length(const Line& line, const std::vector<Field>& numbers, int n, bool first_row) {
    const int count = int(numbers.size());
    if (count == n + 1) return {};
    const std::size_t at = count < n + 1 ? line_end(line) : numbers[n + 1].offset;
    if (!first_row) {
        return datatext::error_at(line, at, "a sorok hossza eltér: ebben a sorban " + std::to_string(count) + " szám van, a korábbiakban " +
                                                std::to_string(n + 1) + "; " + row_rule(n));
    }
    return datatext::error_at(line, at, std::string(count < n + 1 ? "kevés szám: " : "túl sok szám: ") + row_rule(n) +
                                            ", ebben a sorban " + std::to_string(count) + " van");
}

// The numbers of a row; a | may stand only before the last of them.
Error row_numbers(const Line& line, std::vector<Field>& numbers, std::vector<Real>& values) {
    const std::vector<Field> fields = tokens(line);
    numbers.clear(), values.clear();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].text == "|") {
            if (i == 0 || i + 2 != fields.size() || fields[i + 1].text == "|")
                return datatext::error_at(line, fields[i].offset, "a „|” csak a jobb oldal, a sor utolsó száma előtt állhat");
            continue;
        }
        Real value = 0;
        if (Error e = datatext::read_number(line, fields[i], value)) return e;
        numbers.push_back(fields[i]), values.push_back(value);
    }
    return {};
}

}  // namespace

Error read_system(std::string_view text, TMATRIX& A, TVEKTOR& b, Integer& n) {
    TMATRIX matrix{};  // the results change only when the whole system has been read
    TVEKTOR right{};
    std::vector<Line> lines;
    if (Error e = datatext::data_lines(text, lines)) return e;
    if (lines.empty()) return {1, 1, "üres adat: egyetlen egyenlet sincs (soronként egy egyenlet: az együtthatók, majd a jobb oldal)"};
    const int rows = int(lines.size());
    std::vector<Field> numbers;
    std::vector<Real> values;
    for (int i = 1; i <= rows; ++i) {
        const Line& line = lines[i - 1];
        if (i > system_limit)
            return datatext::error_at(line, 0, "túl sok egyenlet: legfeljebb " + std::to_string(system_limit) + " lehet (soronként egy egyenlet)");
        if (Error e = row_numbers(line, numbers, values)) return e;
        if (Error e = row_length(line, numbers, rows, i == 1)) return e;
        if (rows > system_limit) continue;  // only read on to the first line too many
        for (int j = 1; j <= rows; ++j) matrix[i][j] = values[j - 1];
        right[i] = values[rows];
    }
    A = matrix, b = right, n = rows;
    return {};
}

Integer first_dependent_column(std::string_view text) {
    std::vector<Line> lines;
    datatext::data_lines(text, lines);  // read_system took the text: no fault, at most 12 rows
    const int n = int(lines.size());
    std::vector<std::string_view> coefficients;
    std::vector<Field> numbers;
    std::vector<Real> values;
    for (const Line& line : lines) {
        row_numbers(line, numbers, values);
        for (int j = 0; j < n; ++j) coefficients.push_back(numbers[j].text);
    }
    return exact::first_dependent_column(coefficients, n);
}

Error read_points(std::string_view text, TPONTOK& points, Integer& n) {
    std::vector<Line> lines;
    if (Error e = datatext::data_lines(text, lines)) return e;
    if (lines.empty()) return {1, 1, "üres adat: egyetlen pont sincs (soronként egy pont: x y)"};
    TPONTOK read{};
    int count = 0;
    for (const Line& line : lines) {
        if (count == most_points)
            return datatext::error_at(line, 0, "túl sok pont: legfeljebb " + std::to_string(most_points) + " lehet (soronként egy pont: x y)");
        const std::vector<Field> fields = datatext::blank_separated(line);
        Real xy[2] = {0, 0};
        for (std::size_t i = 0; i < fields.size() && i < 2; ++i)
            if (Error e = datatext::read_number(line, fields[i], xy[i])) return e;
        if (fields.size() != 2) {
            const std::size_t at = fields.size() < 2 ? line_end(line) : fields[2].offset;
            return datatext::error_at(line, at, std::string(fields.size() < 2 ? "kevés szám" : "túl sok szám") +
                                                    ": egy pont két szám, x és y; ebben a sorban " + std::to_string(fields.size()) + " van");
        }
        ++count;
        read[count] = {xy[0], xy[1]};
    }
    if (count < fewest_points) {
        const Line& last = lines.back();
        return datatext::error_at(last, line_end(last), "kevés pont: legalább " + std::to_string(fewest_points) + " kell, itt csak " +
                                                            std::to_string(count) + " van");
    }
    points = read, n = count;
    return {};
}

}  // namespace linsys
