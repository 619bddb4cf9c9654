// The numbers of the linear systems: Real, the programs' own (64-bit doubles, with the run-time's
// checks), and Fraction, exact rationals of any size (Boost.Multiprecision's), which the programs
// compute with when asked: the numbers as the user wrote them, 0,5 being 1/2 and 1e-3 1/1000.
#pragma once

#include <string>
#include <string_view>

#include <boost/multiprecision/cpp_int.hpp>

#include "platform/checked.h"

namespace linsys {

using rt::Real;
// Without expression templates: every result is a number, whatever a declaration deduces.
using Fraction =
    boost::multiprecision::number<boost::multiprecision::cpp_rational_backend, boost::multiprecision::et_off>;

// The exact value of a number written as the data's numbers are (a sign, digits with a decimal
// point or comma, an exponent, or such a number over another); the text is one that
// datatext::read_number took.
Fraction exact_number(std::string_view written);

// The exact value of a finite Real: its 53-bit significand times a power of two.
Fraction exact_value(Real value);

// A number as a fraction: an integer, or p/q reduced, its sign in front ("-3/2").
std::string fraction_text(const Fraction& value);

// A number rounded half away from zero to its decimals, as on paper (0.625 to 0.63).
Fraction rounded(const Fraction& value, int decimals);

// A number with its decimals, rounded half away from zero as on paper ("0.63" for 0.625); "-" in
// front where negative is set, even where the value rounds to zero, as the trace's Reals keep it.
std::string decimal_text(const Fraction& value, bool negative, int decimals);

}  // namespace linsys
