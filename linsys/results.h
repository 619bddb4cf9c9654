// The lines the console programs print once the elimination has ended: the solution, or why
// there is none.
#pragma once

#include "linsys/exact.h"
#include "linsys/gauss.h"
#include "platform/cp437.h"

namespace results {

// "x-vektor:", then a line for each unknown: its number, separator (".:" or ".=") and its value,
// as the paper writes numbers (the fixed examples' two decimals in a field of five, or each value
// right-aligned to the widest).
template <class Number>
void list_solution(const linsys::Vector<Number>& x, rt::Integer n, cp437::Text separator);

// The line that ends a run whose elimination found a column without a pivot.
void singular();

// After that line, on the user's data: whether the system has no solution or infinitely many.
void solutions(linsys::Solutions solutions);

}  // namespace results
