/*
 * Fits a chain of parabolas and checks the fit. run builds the system from the program's points,
 * keeps that copy in AKEZDETI and BKEZDETI, and eliminates a working copy with GAUSS. It then
 * lists the solution and gives two verdicts: the residual and whether the parabolas pass through
 * the points.
 */
#include "programs/fitting/fitting.h"

#include "platform/crt.h"
#include "programs/common/results.h"
#include "programs/common/verdicts.h"

namespace fitting {

using namespace linsys;

Integer PONTSZAM;
TMATRIX AKEZDETI;  // the system as built, kept for the residual check
TVEKTOR BKEZDETI;
TMATRIX AMATRIX;
TVEKTOR BVEKTOR;
TVEKTOR XVEKTOR;
Integer EREDMENY;

namespace {

void residual_verdict() {
    // Checked against the system as built: the reduced system holds by construction.
    EREDMENY = ELLENORZES(AKEZDETI, XVEKTOR, BKEZDETI, MERET);
    verdicts::residual(EREDMENY, MERET);
}

}  // namespace

void run(const Settings& program) {
    crt::ClrScr();
    PONTSZAM = 5;
    const Integer parabolas = PONTSZAM - program.parabolas_fewer_than_points;
    // Three coefficients per parabola. With five points and two fewer parabolas, that gives 3
    // parabolas and 9 unknowns.
    MERET = 3 * parabolas;
    AKEZDETI = program.EGYUTTHATOMATRIX(program.PONTOK, PONTSZAM);
    BKEZDETI = program.JOBBOLDAL(program.PONTOK, PONTSZAM);
    // GAUSS reduces AMATRIX and BVEKTOR in place, so the built system survives for the check.
    AMATRIX = AKEZDETI;
    BVEKTOR = BKEZDETI;
    if (GAUSS(AMATRIX, BVEKTOR, MERET, program.trace)) {
        // The solution is read from BVEKTOR, where the elimination leaves it.
        XVEKTOR = BVEKTOR;
        results::list_solution(XVEKTOR, MERET, ".=");
        crt::ReadKey();
        residual_verdict();
        EREDMENY = program.ATMENES(program.PONTOK, PONTSZAM, XVEKTOR);
        verdicts::pass_through(EREDMENY, parabolas);
    } else {
        results::singular();
    }
    crt::ReadKey();
}

}  // namespace fitting
