/*
 * Guards each floating-point operation with an explicit test that calls the run-time error routine
 * with the caller's address: before dividing, before taking a root, and after narrowing to Real.
 */
#include "platform/fpcheck.h"

#include <cmath>

namespace rt {

Extended divide(Extended dividend, Extended divisor) {
    if (divisor == 0) run_error(division_by_zero, __builtin_return_address(0), "lebegőpontos osztás nullával");
    return dividend / divisor;
}

Real stored(Extended value) {
    // Narrowing a value beyond the Real range gives an infinity, which isfinite catches; a NaN
    // value fails the test too.
    const Real result = Real(value);
    if (!std::isfinite(result)) {
        run_error(overflow, __builtin_return_address(0),
                  "lebegőpontos túlcsordulás: az eredmény nagyobb a legnagyobb ábrázolható számnál (kb. 1,8e308)");
    }
    return result;
}

Real sqrt(Real x) {
    if (x < 0) {
        invalid_operation_error(__builtin_return_address(0), "negatív szám négyzetgyöke");
    }
    return std::sqrt(x);
}

}  // namespace rt
