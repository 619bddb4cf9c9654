#include "linsys/paper.h"

#include <algorithm>
#include <cmath>

#include "linsys/words.h"
#include "platform/crt.h"
#include "platform/numfmt.h"

namespace linsys {
namespace {

std::vector<std::string> noted;  // the row operations since the last printed system

void line(const std::string& utf8) {
    crt::Write(utf8::Text(utf8));
    crt::WriteLn();
}

void blanks(int count) {
    for (int i = 0; i < count; ++i) crt::Write(" ");
}

std::string row_name(Integer i) {
    std::string name = "S";
    return name += std::to_string(int(i));
}

// Each column's width: its widest entry's, minimum_width at least; the right-hand side's last.
// The entries of a narrow system are widened together to hold "A-mátrix" over them.
std::vector<int> column_widths(const std::vector<std::vector<std::string>>& rows, int minimum_width) {
    const int n = int(rows.size());
    std::vector<int> widths(n + 1, minimum_width);
    for (const auto& row : rows)
        for (std::size_t j = 0; j < row.size(); ++j) widths[j] = std::max(widths[j], int(row[j].size()));
    int area = 0;
    for (int j = 0; j < n; ++j) area += widths[j] + 1;
    for (int j = 0; n > 0 && area < 9; j = (j + 1) % n, ++area) ++widths[j];
    return widths;
}

// The last of the matrix's columns from first on (of 0..n − 1; widths[n] is the right-hand
// side's, which goes with column n − 1) that fit a line of width characters together; first at
// least.
int block_end(const std::vector<int>& widths, int first, int width) {
    const int n = int(widths.size()) - 1;
    int used = 5;  // "  1: "
    int last = first;
    for (int j = first; j < n; ++j) {
        used += widths[j] + 1 + (j == n - 1 ? 2 + widths[n] : 0);  // an entry and its blank, and "= b" after the last
        if (used > width && j > first) break;
        last = j;
    }
    return last;
}

// One block: its label where the matrix is in blocks, the heading, and the rows' columns first
// to last, with the right-hand side after the last column.
void print_block(const std::vector<std::vector<std::string>>& rows, const std::vector<int>& widths, int first, int last,
                 bool labelled) {
    const int n = int(widths.size()) - 1;
    if (labelled) {
        const std::string columns =
            first == last ? std::to_string(first + 1) : std::to_string(first + 1) + "–" + std::to_string(last + 1);
        line(columns + ". oszlop");
    }
    int area = 0;  // the entries' characters on a row, each with its blank
    for (int j = first; j <= last; ++j) area += widths[j] + 1;
    const int lead = 5 + (area - 9) / 2;  // the heading centred over the entries, which are wide enough for it
    blanks(lead);
    crt::Write(words::matrix_heading);
    if (last == n - 1) {
        blanks(std::max(1, 5 + area - lead - 8));  // the heading's "=" above the rows'
        crt::Write(words::vector_heading);
    }
    crt::WriteLn();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        crt::WriteInt(long(i + 1), 3);
        crt::Write(": ");
        std::string entries;
        for (int j = first; j <= last; ++j) entries += right_aligned(rows[i][j], widths[j]) + " ";
        if (last == n - 1) entries += "= " + right_aligned(rows[i][n], widths[n]);
        line(entries);
    }
}

}  // namespace

void take_paper(const command_line::Data& call) {
    paper.form = call.fractions ? Form::fractions : call.digits > 0 ? Form::decimals : Form::classic;
    paper.digits = call.digits;
    paper.operations = call.operations || call.fractions || call.practice;
    paper.exact = call.fractions || call.practice;
    paper.width = crt::ScreenWidth();
}

std::string number_text(Real value) {
    if (paper.form == Form::decimals) return decimal_text(exact_value(value), std::signbit(value), paper.digits);
    return std::string(std::string_view(numfmt::fixed(value, 0, 2)));
}

std::string number_text(const Fraction& value) {
    if (paper.form == Form::fractions) return fraction_text(value);
    return decimal_text(value, value < 0, paper.form == Form::decimals ? paper.digits : 2);
}

std::string right_aligned(const std::string& text, int width) {
    const int length = int(text.size());
    return length >= width ? text : std::string(width - length, ' ') + text;
}

std::string exchange_text(Integer k, Integer p) { return row_name(k) + " ↔ " + row_name(p); }

// A row times a factor, as a teacher writes it: "3/2 · S1", and "S1" alone for a factor of 1.
template <class Number>
std::string times_row(const Number& factor, Integer k) {
    return factor == 1 ? row_name(k) : number_text(factor) + " · " + row_name(k);
}

template <class Number>
std::string scaling_text(Integer k, const Number& r) {
    return r == 1 ? "" : row_name(k) + " ← " + times_row(r, k);
}

template <class Number>
std::string elimination_text(Integer i, const Number& m, Integer k) {
    if (m == 0) return "";
    const Number magnitude = m < 0 ? Number(-m) : m;
    return row_name(i) + " ← " + row_name(i) + (m < 0 ? " + " : " − ") + times_row(magnitude, k);
}

template std::string scaling_text(Integer, const Real&);
template std::string scaling_text(Integer, const Fraction&);
template std::string elimination_text(Integer, const Real&, Integer);
template std::string elimination_text(Integer, const Fraction&, Integer);

void note_exchange(Integer k, Integer p) {
    if (paper.operations) noted.push_back(exchange_text(k, p));
}

template <class Number>
void note_scaling(Integer k, const Number& r) {
    if (paper.operations && r != 1) noted.push_back(scaling_text(k, r));
}

template <class Number>
void note_elimination(Integer i, const Number& m, Integer k) {
    if (paper.operations && m != 0) noted.push_back(elimination_text(i, m, k));
}

template void note_scaling(Integer, const Real&);
template void note_scaling(Integer, const Fraction&);
template void note_elimination(Integer, const Real&, Integer);
template void note_elimination(Integer, const Fraction&, Integer);

void print_noted_operations() {
    if (paper.operations)
        for (const std::string& operation : noted) line(operation);
    noted.clear();
}

bool fits_on_screen(const std::vector<std::vector<std::string>>& rows, int minimum_width) {
    const int n = int(rows.size());
    return n == 0 || paper.width == 0 || block_end(column_widths(rows, minimum_width), 0, paper.width) == n - 1;
}

void print_system(const std::vector<std::vector<std::string>>& rows, int minimum_width) {
    const int n = int(rows.size());
    const std::vector<int> widths = column_widths(rows, minimum_width);
    const int width = paper.width > 0 ? paper.width : 1 << 30;
    const bool blocks = n > 0 && block_end(widths, 0, width) < n - 1;
    int first = 0;
    do {
        const int last = n == 0 ? -1 : block_end(widths, first, width);
        print_block(rows, widths, first, last, blocks);
        first = last + 1;
    } while (first < n);
}

}  // namespace linsys
