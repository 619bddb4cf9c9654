#include "linsys/number.h"

#include <cmath>
#include <cstdint>

#include "platform/runtime.h"

namespace linsys {
namespace {

using cpp_int = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

cpp_int power_of_ten(long exponent) {
    cpp_int power = 1;
    for (long i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// An unsigned decimal as written: its digits (either separator skipped) over ten to the digits
// after the separator, times ten to its exponent.
Fraction decimal_value(std::string_view s) {
    cpp_int digits = 0;
    long scale = 0;  // the digits after the separator, less the exponent
    bool after_separator = false;
    std::size_t i = 0;
    for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
        if (s[i] == '.' || s[i] == ',') {
            after_separator = true;
            continue;
        }
        digits = digits * 10 + (s[i] - '0');
        if (after_separator) ++scale;
    }
    if (digits == 0) return Fraction(0);  // zero, whatever exponent is written after it
    if (i < s.size()) {
        ++i;  // past the e
        const bool negative = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
        long exponent = 0;
        for (; i < s.size(); ++i) exponent = exponent * 10 + (s[i] - '0');  // bounded: a number not 0 fits a Real
        scale += negative ? exponent : -exponent;
    }
    return scale >= 0 ? Fraction(digits, power_of_ten(scale)) : Fraction(digits * power_of_ten(-scale));
}

// An integer's decimal digits, its sign in front where negative. Written here rather than with
// the integer's str(), which brings the whole of the C++ locales into a program (a third of the
// page's WebAssembly) for a conversion that needs none of them.
std::string integer_text(cpp_int value) {
    const bool negative = value < 0;
    if (negative) value = -value;
    constexpr std::uint64_t chunk = 1'000'000'000'000'000'000;  // 10^18, eighteen digits a division
    std::string digits;
    do {
        cpp_int quotient, remainder;
        divide_qr(value, cpp_int(chunk), quotient, remainder);
        std::uint64_t part = static_cast<std::uint64_t>(remainder);
        for (int i = 0; i < 18 && (part > 0 || quotient > 0); ++i, part /= 10) digits += char('0' + part % 10);
        value = std::move(quotient);
    } while (value > 0);
    if (digits.empty()) digits = "0";
    if (negative) digits += '-';
    return {digits.rbegin(), digits.rend()};
}

}  // namespace

Fraction exact_number(std::string_view written) {
    const bool negative = !written.empty() && written[0] == '-';
    if (!written.empty() && (written[0] == '-' || written[0] == '+')) written.remove_prefix(1);
    const std::size_t bar = written.find('/');
    Fraction value = decimal_value(written.substr(0, bar));
    if (bar != std::string_view::npos) value /= decimal_value(written.substr(bar + 1));
    return negative ? Fraction(-value) : value;
}

// Taken apart by hand rather than by the rational's own assignment, which goes through a long
// double and brings its software arithmetic into every page.
Fraction exact_value(Real value) {
    int exponent = 0;
    const double significand = std::frexp(value, &exponent);                     // value = significand · 2^exponent
    const cpp_int digits = static_cast<long long>(std::ldexp(significand, 53));  // exact: 53 bits
    exponent -= 53;
    if (exponent >= 0) return Fraction(digits << exponent);
    return Fraction(digits, cpp_int(1) << -exponent);
}

std::string fraction_text(const Fraction& value) {
    const std::string p = integer_text(numerator(value));
    return denominator(value) == 1 ? p : p + "/" + integer_text(denominator(value));
}

namespace {

// The magnitude of a number times ten to the decimals, rounded half away from zero: the magnitude
// plus a half, truncated.
cpp_int scaled_magnitude(const Fraction& value, const cpp_int& scale) {
    const Fraction scaled = abs(value) * scale;
    return (2 * numerator(scaled) + denominator(scaled)) / (2 * denominator(scaled));
}

}  // namespace

Fraction rounded(const Fraction& value, int decimals) {
    const cpp_int scale = power_of_ten(decimals);
    const cpp_int magnitude = scaled_magnitude(value, scale);
    return Fraction(value < 0 ? cpp_int(-magnitude) : magnitude, scale);
}

std::string decimal_text(const Fraction& value, bool negative, int decimals) {
    const cpp_int scale = power_of_ten(decimals);
    const cpp_int magnitude = scaled_magnitude(value, scale);
    const std::string digits =
        integer_text(magnitude % scale + scale).substr(1);  // the decimals, with their leading zeros
    const std::string whole = integer_text(magnitude / scale);
    return (negative ? "-" : "") + whole + (decimals > 0 ? "." + digits : "");
}

}  // namespace linsys

// The library's arithmetic fails here only where it would divide by zero (a fraction with the
// denominator 0, an integer divided by 0): the run-time error of a division by zero, as a Real's.
namespace boost {

void throw_exception(const std::exception&) {
    rt::run_error(rt::division_by_zero, __builtin_return_address(0), "osztás nullával a pontos törtek között");
}

void throw_exception(const std::exception&, const boost::source_location&) {
    rt::run_error(rt::division_by_zero, __builtin_return_address(0), "osztás nullával a pontos törtek között");
}

}  // namespace boost
