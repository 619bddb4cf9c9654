// elimtrace: Gauss-Jordan elimination of a linear system, shown step by step: a fixed 3 × 3
// system, or the user's own of up to 12 equations.

#include "linsys/gauss.h"
#include "linsys/read_data.h"
#include "platform/crt.h"
#include "platform/command_line.h"
#include "linsys/results.h"
#include "linsys/verdicts.h"

using namespace linsys;

TMATRIX AKEZDETI = {{{{2, 1, 1}}, {{1, 3, 2}}, {{1, 2, 2}}}};  // its solution is (1, 1, 1)
TVEKTOR BKEZDETI = {{4, 6, 5}};

TMATRIX AMATRIX;
TVEKTOR BVEKTOR;
TVEKTOR XVEKTOR;
Integer EREDMENY;
Integer dependent_column = 0;  // of the user's system, in exact arithmetic; 0: none known

constexpr command_line::About about = {
    .name = PROGRAM_NAME,
    .purpose = "Lineáris egyenletrendszert old meg Gauss–Jordan-eliminációval, lépésről lépésre.\n",
    .input = command_line::console_input,
    .data = "Az adatfájl az egyenletrendszer kibővített mátrixa, soronként egy egyenlet: az n együttható,\n"
            "majd a jobb oldal (elé | írható, mint a táblán); 1 ≤ n ≤ 12. Például:\n",
    .example = "  2 1 1 | 4\n"
               "  1 3 2 | 6\n"
               "  1 2 2 | 5\n",
};

int main(int argc, char** argv) {
    const command_line::Data data = command_line::read(about, argc, argv);
    MERET = 3;
    if (data.given()) {
        if (const datatext::Error error = read_system(data.text, AKEZDETI, BKEZDETI, MERET)) command_line::reject(data, error);
        dependent_column = first_dependent_column(data.text);
    }
    crt::ClrScr();
    AMATRIX = AKEZDETI;
    BVEKTOR = BKEZDETI;
    if (GAUSS(AMATRIX, BVEKTOR, MERET, Trace::shown, dependent_column)) {
        XVEKTOR = BVEKTOR;
        results::list_solution(XVEKTOR, MERET, ".:");
        crt::ReadKey();
        // The solution is checked against the system as it was given, not as it was reduced:
        // the reduced system holds by construction and would prove nothing.
        EREDMENY = ELLENORZES(AKEZDETI, XVEKTOR, BKEZDETI, MERET);
        verdicts::residual(EREDMENY, MERET);
    } else {
        results::singular();
    }
    crt::ReadKey();
}
