#include "linsys/number.h"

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
    if (i < s.size()) {
        const bool negative = s[++i] == '-';
        if (s[i] == '-' || s[i] == '+') ++i;
        long exponent = 0;
        for (; i < s.size(); ++i) exponent = exponent * 10 + (s[i] - '0');  // bounded: the number fits a Real
        scale += negative ? exponent : -exponent;
    }
    return scale >= 0 ? Fraction(digits, power_of_ten(scale)) : Fraction(digits * power_of_ten(-scale));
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

std::string fraction_text(const Fraction& value) {
    const std::string p = numerator(value).str();
    return denominator(value) == 1 ? p : p + "/" + denominator(value).str();
}

std::string decimal_text(const Fraction& value, bool negative, int decimals) {
    const cpp_int scale = power_of_ten(decimals);
    const Fraction scaled = abs(value) * scale;
    // Half away from zero: the magnitude plus a half, truncated.
    const cpp_int rounded = (2 * numerator(scaled) + denominator(scaled)) / (2 * denominator(scaled));
    std::string digits = (rounded % scale + scale).str().substr(1);  // the decimals, with their leading zeros
    const std::string whole = (rounded / scale).str();
    return (negative ? "-" : "") + whole + (decimals > 0 ? "." + digits : "");
}

}  // namespace linsys
