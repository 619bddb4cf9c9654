#include "linsys/fitting.h"

#include "linsys/exact.h"
#include "linsys/paper.h"
#include "linsys/pass_through.h"
#include "linsys/practice.h"
#include "linsys/read_data.h"
#include "linsys/results.h"
#include "linsys/verdicts.h"
#include "linsys/words.h"
#include "platform/crt.h"

namespace fitting {

using namespace linsys;

// The chain's points and its system as built (kept for the residual check), the system the
// elimination reduces, the solution and the last check's result; of Reals, or of exact Fractions.
template <class Number>
Points<Number> PONTOK;
Integer PONTSZAM;
template <class Number>
Matrix<Number> AKEZDETI;
template <class Number>
Vector<Number> BKEZDETI;
template <class Number>
Matrix<Number> AMATRIX;
template <class Number>
Vector<Number> BVEKTOR;
template <class Number>
Vector<Number> XVEKTOR;
Integer EREDMENY;

namespace {

// The chain's system, for its layout.
template <class Number>
Matrix<Number> chain_matrix(Layout layout, const Points<Number>& points, Integer n) {
    return layout == Layout::three_point_start ? three_point_start::EGYUTTHATOMATRIX(points, n)
                                               : closed_chain::EGYUTTHATOMATRIX(points, n);
}
template <class Number>
Vector<Number> chain_right_side(Layout layout, const Points<Number>& points, Integer n) {
    return layout == Layout::three_point_start ? three_point_start::JOBBOLDAL(points, n)
                                               : closed_chain::JOBBOLDAL(points, n);
}
template <class Number>
Integer passes_through(Layout layout, const Points<Number>& points, Integer n, const Vector<Number>& solution) {
    return layout == Layout::three_point_start ? three_point_start::ATMENES(points, n, solution)
                                               : closed_chain::ATMENES(points, n, solution);
}

template <class Number>
void residual_verdict() {
    // Checked against the system as built: the reduced system holds by construction.
    EREDMENY = ELLENORZES(AKEZDETI<Number>, XVEKTOR<Number>, BKEZDETI<Number>, MERET);
    verdicts::residual(EREDMENY, MERET);
}

// The chain: its system built from the points, solved, the coefficients listed and checked. A
// chain that has no unique solution is not eliminated: rounding would leave a pivot of about 1e-16
// where exact arithmetic has 0, and the coefficients would mean nothing. The traced program
// still shows the system it would have solved, and what exact arithmetic says of its solutions.
template <class Number>
void solve(const Settings& program, Integer parabolas, Solutions solutions) {
    AKEZDETI<Number> = chain_matrix(program.layout, PONTOK<Number>, PONTSZAM);
    BKEZDETI<Number> = chain_right_side(program.layout, PONTOK<Number>, PONTSZAM);
    AMATRIX<Number> = AKEZDETI<Number>;
    BVEKTOR<Number> = BKEZDETI<Number>;
    if (solutions != Solutions::one) {
        if (program.trace == Trace::shown) KIIR(AMATRIX<Number>, BVEKTOR<Number>, MERET, words::start);
        results::singular();
        results::solutions(solutions);
    } else if (GAUSS(AMATRIX<Number>, BVEKTOR<Number>, MERET, program.trace)) {
        XVEKTOR<Number> = BVEKTOR<Number>;
        results::list_solution(XVEKTOR<Number>, MERET, ".=");
        crt::ReadKey();
        residual_verdict<Number>();
        EREDMENY = passes_through(program.layout, PONTOK<Number>, PONTSZAM, XVEKTOR<Number>);
        verdicts::pass_through(EREDMENY, parabolas);
    } else {
        results::singular();
    }
    crt::ReadKey();
}

// The student's turn: the chain's system written a condition at a time; then, where it has one
// solution, its elimination practised too where the student chooses it, or run as the program
// runs it (with its waits); the checks and the score. In exact fractions.
void practise(const Settings& program, Integer parabolas, Solutions solutions) {
    practice::Score score;
    AKEZDETI<Fraction> = chain_matrix(program.layout, PONTOK<Fraction>, PONTSZAM);
    BKEZDETI<Fraction> = chain_right_side(program.layout, PONTOK<Fraction>, PONTSZAM);
    practice::practise_chain(program.layout == Layout::closed_chain, PONTOK<Fraction>, PONTSZAM, AKEZDETI<Fraction>,
                             BKEZDETI<Fraction>, MERET, score);
    AMATRIX<Fraction> = AKEZDETI<Fraction>;
    BVEKTOR<Fraction> = BKEZDETI<Fraction>;
    bool solved = false;
    if (solutions != Solutions::one) {
        write_system(AMATRIX<Fraction>, BVEKTOR<Fraction>, MERET, words::start);
    } else if (practice::asks_yes("Az eliminációt is te végzed? (i/n)")) {
        solved = practice::practise_elimination(AMATRIX<Fraction>, BVEKTOR<Fraction>, MERET, 0, score);
    } else {
        solved = GAUSS(AMATRIX<Fraction>, BVEKTOR<Fraction>, MERET, program.trace);
    }
    if (solved) {
        XVEKTOR<Fraction> = BVEKTOR<Fraction>;
        results::list_solution(XVEKTOR<Fraction>, MERET, ".=");
        residual_verdict<Fraction>();
        EREDMENY = passes_through(program.layout, PONTOK<Fraction>, PONTSZAM, XVEKTOR<Fraction>);
        verdicts::pass_through(EREDMENY, parabolas);
    } else {
        results::singular();
        results::solutions(solutions);
    }
    practice::print_score(score);
}

}  // namespace

void run(const Settings& program, int argc, char** argv) {
    command_line::About about = program.about;
    about.practice = practice::option_words;
    const command_line::Data data = command_line::read(about, argc, argv);
    // cppcheck-suppress constStatement ; an assignment to a variable template, not a comparison
    PONTOK<Real> = program.PONTOK;
    PONTSZAM = 5;
    if (data.given()) {
        if (const datatext::Error error = read_points(data.text, PONTOK<Real>, PONTSZAM))
            command_line::reject(data, error);
        read_points(data.text, PONTOK<Fraction>, PONTSZAM);  // the numbers as written, exactly
    } else {
        Points<Fraction>& exact = PONTOK<Fraction>;
        const TPONTOK& given = PONTOK<Real>;
        for (Integer i = 1; i <= PONTSZAM; ++i) exact[i] = {exact_value(given[i].X), exact_value(given[i].Y)};
    }
    crt::ClrScr();
    take_paper(data);
    const Integer parabolas = PONTSZAM - program.parabolas_fewer_than_points;
    MERET = 3 * parabolas;
    // Whether the chain has one solution, and where it has not, none or infinitely many: of its
    // system in exact arithmetic, on the points as written. (A closed chain of four points, an odd
    // number of parabolas, has none for any points: going round the chain, each slope is twice a
    // secant's less the one before, and the closing condition no longer holds the first slope.)
    const Solutions solutions = analyse(chain_matrix(program.layout, PONTOK<Fraction>, PONTSZAM),
                                        chain_right_side(program.layout, PONTOK<Fraction>, PONTSZAM), MERET)
                                    .solutions;
    if (practice::offered && data.practice) practise(program, parabolas, solutions);
    else if (data.fractions) solve<Fraction>(program, parabolas, solutions);
    else solve<Real>(program, parabolas, solutions);
}

}  // namespace fitting
