// The lines the console programs print once the elimination has ended: the solution, or why
// there is none.
#pragma once

#include "platform/cp437.h"

#include "linsys/gauss.h"

namespace results {

// "x-vektor:", then a line for each unknown: its number, separator (".:" or ".=") and its value.
void list_solution(const linsys::TVEKTOR& x, rt::Integer n, cp437::Text separator);

// The line that ends a run whose elimination found a column without a pivot.
void singular();

}  // namespace results
