// The student's turn at a parabola chain: its system written a condition at a time.

#include "linsys/paper.h"
#include "linsys/practice.h"

namespace linsys::practice {
namespace {

// "A 2." or "Az 1.", at a sentence's start.
std::string The(int n) {
    std::string text = the(n);
    text[0] = 'A';
    return text;
}

// The unknown of column c: a, b or c of its parabola ("b2").
std::string unknown(int c) { return std::string(1, "abc"[(c - 1) % 3]) + std::to_string((c - 1) / 3 + 1); }

std::string exact(const Fraction& value) { return fraction_text(value); }

// The condition's equation, with its point's coordinates.
std::string equation(const Condition& c, const Points<Fraction>& points) {
    const std::string j = std::to_string(c.parabola), k = std::to_string(c.next);
    const Point<Fraction>& at = points[Integer(c.point)];
    switch (c.kind) {
        case Condition::through:
            return "a" + j + "·x² + b" + j + "·x + c" + j + " = y, itt x = " + exact(at.X) + ", y = " + exact(at.Y);
        case Condition::equal_slopes:
            return "2·a" + j + "·x + b" + j + " − (2·a" + k + "·x + b" + k + ") = 0, itt x = " + exact(at.X);
        case Condition::closing:
            return "2·a" + j + "·x + b" + j + " + 2·a" + k + "·x' + b" + k + " = 0, itt x = " + exact(at.X) +
                   ", x' = " + exact(points[Integer(c.last_point)].X);
    }
    return "";
}

}  // namespace

std::vector<Condition> chain_conditions(bool closed, int n) {
    std::vector<Condition> rows;
    auto through = [&](int parabola, int point) { rows.push_back({Condition::through, parabola, 0, point, 0}); };
    if (!closed) {
        // The first parabola through the first three points; each later one through the next two,
        // with its predecessor's slope at the point they share.
        for (int i = 1; i <= 3; ++i) through(1, i);
        for (int i = 4; i <= n; ++i) {
            through(i - 2, i - 1);
            through(i - 2, i);
            rows.push_back({Condition::equal_slopes, i - 3, i - 2, i - 1, 0});
        }
        return rows;
    }
    // Each parabola through two neighbouring points; equal slopes at the inner points; the slope
    // at the first point and the last parabola's at the last point adding up to 0.
    for (int j = 1; j <= n - 1; ++j) {
        through(j, j);
        through(j, j + 1);
    }
    for (int j = 1; j <= n - 2; ++j) rows.push_back({Condition::equal_slopes, j, j + 1, j + 1, 0});
    rows.push_back({Condition::closing, 1, n - 1, 1, n});
    return rows;
}

std::string condition_text(const Condition& c, const Points<Fraction>& points) {
    const Point<Fraction>& at = points[Integer(c.point)];
    switch (c.kind) {
        case Condition::through:
            return The(c.parabola) + " parabola átmegy " + the(c.point) + " ponton: (" + exact(at.X) + "; " +
                   exact(at.Y) + ")";
        case Condition::equal_slopes:
            return The(c.parabola) + " és " + the(c.next) + " parabola meredeksége egyenlő " + the(c.point) +
                   " pontban: x = " + exact(at.X);
        case Condition::closing:
            return The(c.parabola) + " parabola meredeksége " + the(c.point) + " pontban és " + the(c.next) +
                   " parabola meredeksége " + the(c.last_point) + " pontban összesen 0";
    }
    return "";
}

Verdict equation_answer(std::string_view answer, const std::vector<Fraction>& row, int r, const Condition& condition,
                        const Points<Fraction>& points) {
    const RowAnswer read = read_row(answer, int(row.size()));
    if (!read.unclear.empty()) return {Verdict::unclear, read.unclear};
    const int j = first_wrong(read.numbers, row);
    if (j < 0) return {Verdict::right, ""};
    const std::string which =
        j + 1 < int(row.size()) ? "egyenletben " + unknown(j + 1) + " együtthatója" : "egyenlet jobb oldala";
    return {Verdict::wrong,
            the(r) + " " + which + " " + number_text(row[j]) + " kell legyen: " + equation(condition, points) + "."};
}

void practise_chain(bool closed, const Points<Fraction>& points, Integer n, const Matrix<Fraction>& A,
                    const Vector<Fraction>& b, Integer size, Score& score) {
    say("Gyakorlás: írd fel a lánc egyenletrendszerét, minden feltételhez egy sort:");
    say(std::to_string(size + 1) + " számot, az együtthatókat az ismeretlenek sorrendjében (a1 b1 c1 a2 … c" +
        std::to_string(size / 3) + "),");
    say("majd a jobb oldalt (elé | is írható). Üres válasz: a program megmutatja a sort.");
    const std::vector<Condition> conditions = chain_conditions(closed, n);
    for (int r = 1; r <= int(conditions.size()); ++r) {
        std::vector<Fraction> row;
        for (Integer j = 1; j <= size; ++j) row.push_back(A[Integer(r)][j]);
        row.push_back(b[Integer(r)]);
        const Condition& condition = conditions[std::size_t(r - 1)];
        say(std::to_string(r) + ". egyenlet: " + condition_text(condition, points) + ".");
        ask(
            std::to_string(r) + ". sor:",
            [&](std::string_view answer) { return equation_answer(answer, row, r, condition, points); }, row_text(row),
            score);
    }
}

}  // namespace linsys::practice
