#include "platform/fpcheck.h"

#include <cmath>

namespace rt {

Extended divide(Extended dividend, Extended divisor) {
    if (divisor == 0)
        run_error(division_by_zero, __builtin_return_address(0), "lebegőpontos osztás nullával");
    return dividend / divisor;
}

Real sqrt(Real x) {
    if (x < 0) {
        invalid_operation_error(__builtin_return_address(0), "negatív szám négyzetgyöke");
    }
    return std::sqrt(x);
}

}  // namespace rt
