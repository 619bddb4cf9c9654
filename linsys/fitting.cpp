#include "linsys/fitting.h"

#include "linsys/read_data.h"
#include "platform/crt.h"
#include "linsys/results.h"
#include "linsys/verdicts.h"

namespace fitting {

using namespace linsys;

TPONTOK PONTOK;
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

// A chain that has no unique solution is not eliminated: rounding would leave a pivot of about
// 1e-16 where exact arithmetic has 0, and the coefficients would mean nothing. The traced
// program still shows the system it would have solved.
void singular_chain(linsys::Trace trace) {
    if (trace == Trace::shown) KIIR(AMATRIX, BVEKTOR, MERET, "Kezdetben.");
    results::singular();
}

}  // namespace

void run(const Settings& program, int argc, char** argv) {
    const command_line::Data data = command_line::read(program.about, argc, argv);
    PONTOK = program.PONTOK;
    PONTSZAM = 5;
    if (data.given()) {
        if (const datatext::Error error = read_points(data.text, PONTOK, PONTSZAM)) command_line::reject(data, error);
    }
    crt::ClrScr();
    const Integer parabolas = PONTSZAM - program.parabolas_fewer_than_points;
    MERET = 3 * parabolas;
    AKEZDETI = program.EGYUTTHATOMATRIX(PONTOK, PONTSZAM);
    BKEZDETI = program.JOBBOLDAL(PONTOK, PONTSZAM);
    AMATRIX = AKEZDETI;
    BVEKTOR = BKEZDETI;
    if (!program.regular(PONTOK, PONTSZAM)) {
        singular_chain(program.trace);
    } else if (GAUSS(AMATRIX, BVEKTOR, MERET, program.trace)) {
        XVEKTOR = BVEKTOR;
        results::list_solution(XVEKTOR, MERET, ".=");
        crt::ReadKey();
        residual_verdict();
        EREDMENY = program.ATMENES(PONTOK, PONTSZAM, XVEKTOR);
        verdicts::pass_through(EREDMENY, parabolas);
    } else {
        results::singular();
    }
    crt::ReadKey();
}

}  // namespace fitting
