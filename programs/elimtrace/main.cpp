// elimtrace: Gauss-Jordan elimination of a linear system, shown step by step: a fixed 3 × 3
// system, or the user's own of up to 12 equations; in Reals, or in exact fractions when asked; or
// done by the student, step by step, each step checked.

#include "linsys/exact.h"
#include "linsys/gauss.h"
#include "linsys/paper.h"
#include "linsys/practice.h"
#include "linsys/read_data.h"
#include "linsys/results.h"
#include "linsys/verdicts.h"
#include "platform/command_line.h"
#include "platform/crt.h"

using namespace linsys;

// The system as given, of Reals or of exact Fractions: the fixed one (its solution is
// (1, 1, 1)) or the user's; and the system the elimination reduces, the solution, the check.
template <class Number>
Matrix<Number> AKEZDETI;
template <class Number>
Vector<Number> BKEZDETI;
template <>
TMATRIX AKEZDETI<Real> = {{{{2, 1, 1}}, {{1, 3, 2}}, {{1, 2, 2}}}};
template <>
TVEKTOR BKEZDETI<Real> = {{4, 6, 5}};
template <class Number>
Matrix<Number> AMATRIX;
template <class Number>
Vector<Number> BVEKTOR;
template <class Number>
Vector<Number> XVEKTOR;
Integer EREDMENY;

const command_line::About about = {
    .name = PROGRAM_NAME,
    .purpose = "Lineáris egyenletrendszert old meg Gauss–Jordan-eliminációval, lépésről lépésre.\n",
    .input = command_line::console_input,
    .data =
        "Az adatfájl az egyenletrendszer kibővített mátrixa, soronként egy egyenlet: az n együttható,\n"
        "majd a jobb oldal (elé | írható, mint a táblán); 1 ≤ n ≤ 12. Például:\n",
    .example =
        "  2 1 1 | 4\n"
        "  1 3 2 | 6\n"
        "  1 2 2 | 5\n",
    .paper = true,
    .practice = practice::option_words,
};

// The elimination, the solution and its check; or, where a column has no pivot, what exact
// arithmetic says of the solutions.
template <class Number>
void solve(const Analysis& analysis) {
    AMATRIX<Number> = AKEZDETI<Number>;
    BVEKTOR<Number> = BKEZDETI<Number>;
    if (GAUSS(AMATRIX<Number>, BVEKTOR<Number>, MERET, Trace::shown, analysis.dependent_column)) {
        XVEKTOR<Number> = BVEKTOR<Number>;
        results::list_solution(XVEKTOR<Number>, MERET, ".:");
        crt::ReadKey();
        // The solution is checked against the system as it was given, not as it was reduced:
        // the reduced system holds by construction and would prove nothing.
        EREDMENY = ELLENORZES(AKEZDETI<Number>, XVEKTOR<Number>, BKEZDETI<Number>, MERET);
        verdicts::residual(EREDMENY, MERET);
    } else {
        results::singular();
        results::solutions(analysis.solutions);
    }
    crt::ReadKey();
}

// The student's turn: the elimination done by the student in exact fractions, each answer
// checked; then the solution and its check, and the score. The answers, not keys, move it on.
void practise(const Analysis& analysis) {
    practice::Score score;
    AMATRIX<Fraction> = AKEZDETI<Fraction>;
    BVEKTOR<Fraction> = BKEZDETI<Fraction>;
    if (practice::practise_elimination(AMATRIX<Fraction>, BVEKTOR<Fraction>, MERET, analysis.dependent_column, score)) {
        XVEKTOR<Fraction> = BVEKTOR<Fraction>;
        results::list_solution(XVEKTOR<Fraction>, MERET, ".:");
        EREDMENY = ELLENORZES(AKEZDETI<Fraction>, XVEKTOR<Fraction>, BKEZDETI<Fraction>, MERET);
        verdicts::residual(EREDMENY, MERET);
    } else {
        results::singular();
        results::solutions(analysis.solutions);
    }
    practice::print_score(score);
}

int main(int argc, char** argv) {
    const command_line::Data data = command_line::read(about, argc, argv);
    MERET = 3;
    if (data.given()) {
        // The numbers as written, exactly, for the fractions and for what exact arithmetic says.
        if (const datatext::Error error = read_system(data.text, AKEZDETI<Fraction>, BKEZDETI<Fraction>, MERET))
            command_line::reject(data, error);
        read_system(data.text, AKEZDETI<Real>, BKEZDETI<Real>, MERET);
    } else {
        AKEZDETI<Fraction> = exactly(AKEZDETI<Real>, MERET);
        BKEZDETI<Fraction> = exactly(BKEZDETI<Real>, MERET);
    }
    const Analysis analysis = analyse(AKEZDETI<Fraction>, BKEZDETI<Fraction>, MERET);
    crt::ClrScr();
    take_paper(data);
    if (practice::offered && data.practice) practise(analysis);
    else if (data.fractions) solve<Fraction>(analysis);
    else solve<Real>(analysis);
}
