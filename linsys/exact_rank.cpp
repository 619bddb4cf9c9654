// Exact arithmetic on the numbers as written decides where the elimination has no pivot. Rounded
// to Reals, a singular system seldom keeps an exact zero pivot: 0.1 has no Real, and dividing by
// a pivot of 7 does not round back; a pivot of about 1e-16 is left, and dividing by it gives a
// "solution" that means nothing. No tolerance can tell that rounding residue from the genuine
// small pivot of an ill-conditioned system (the 12 × 12 Hilbert matrix has one of the same size),
// so the question is asked of the exact numbers instead.
//
// Every number written is a rational. Modulo a prime p the elimination is exact and cheap, and a
// column that depends on those before it over the rationals does so modulo every p; a column
// that does not is independent modulo every p that does not divide one nonzero minor. That minor
// of the matrix with its rows scaled to integers is at most Hadamard's bound, the product of the
// rows' lengths; primes whose product exceeds it cannot all divide it. So the first dependent
// column is the latest one found over enough primes, and one prime that finds none settles it.
#include "linsys/exact_rank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace linsys::exact {
namespace {

using u64 = std::uint64_t;

constexpr long longest_exponent = 1000000;  // beyond it, the bound below gives up anyway
constexpr int most_primes = 1024;           // above 2^30 each: minors of up to 30 720 bits
constexpr double log2_10 = 3.321928094887362;

// digits · 10^exponent, the decimal separator left out of the digits.
struct Decimal {
    std::string digits;
    long exponent = 0;
};

// ±numerator / denominator, as written (a number without a fraction bar is over 1).
struct Written {
    bool negative = false;
    Decimal numerator, denominator{"1", 0};
};

// A well-formed unsigned decimal: digits with one separator among them, an optional exponent.
Decimal decimal(std::string_view s) {
    Decimal d;
    std::size_t i = 0;
    bool after_point = false;
    for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
        if (s[i] == '.' || s[i] == ',') {
            after_point = true;
        } else {
            if (!(d.digits.empty() && s[i] == '0')) d.digits += s[i];  // leading zeros add no bits
            if (after_point) --d.exponent;
        }
    }
    if (i == s.size()) return d;
    const bool negative = s[++i] == '-';
    if (s[i] == '-' || s[i] == '+') ++i;
    long e = 0;
    for (; i < s.size(); ++i) e = std::min(longest_exponent, e * 10 + (s[i] - '0'));
    d.exponent += negative ? -e : e;
    return d;
}

Written written(std::string_view s) {
    Written w;
    w.negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
    const std::size_t bar = s.find('/');
    w.numerator = decimal(s.substr(0, bar));
    if (bar != std::string_view::npos) w.denominator = decimal(s.substr(bar + 1));
    return w;
}

// A number's magnitude is p / (q · 10^t) with integers p and q, q the digits of a fraction's
// denominator: upper bounds of log2 p and log2 q, and t.
double numerator_bits(const Written& w) {
    const Decimal &a = w.numerator, &b = w.denominator;
    return double(a.digits.size() + std::max(a.exponent, 0L) + std::max(-b.exponent, 0L)) * log2_10;
}
double denominator_bits(const Written& w) { return double(w.denominator.digits.size()) * log2_10; }
long tens(const Written& w) { return std::max(w.denominator.exponent, 0L) + std::max(-w.numerator.exponent, 0L); }

// log2 of Hadamard's bound once each row is multiplied by 10 to its largest t and by its q's:
// an entry then is at most its p times that power of 10 and the row's other q's.
double hadamard_bits(const std::vector<Written>& numbers, int n) {
    double total = 1;
    for (int i = 0; i < n; ++i) {
        double largest = 0, denominators = 0;
        long power = 0;
        for (int j = 0; j < n; ++j) {
            const Written& w = numbers[i * n + j];
            largest = std::max(largest, numerator_bits(w));
            denominators += denominator_bits(w);
            power = std::max(power, tens(w));
        }
        total += std::max(0.0, 0.5 * std::log2(double(n)) + largest + double(power) * log2_10 + denominators);
    }
    return total;
}

// Primes between 2^30 and 2^31, largest first, found as they are needed and kept.
u64 prime(int index) {
    static std::vector<u64> found;
    static u64 candidate = (u64(1) << 31) - 1;
    auto is_prime = [](u64 m) {
        if (m % 2 == 0) return false;
        for (u64 d = 3; d * d <= m; d += 2)
            if (m % d == 0) return false;
        return true;
    };
    while (int(found.size()) <= index) {
        if (is_prime(candidate)) found.push_back(candidate);
        --candidate;
    }
    return found[index];
}

u64 power(u64 base, u64 exponent, u64 p) {
    u64 result = 1;
    for (base %= p; exponent > 0; exponent >>= 1, base = base * base % p)
        if (exponent & 1) result = result * base % p;
    return result;
}

u64 inverse(u64 a, u64 p) { return power(a, p - 2, p); }  // p prime, a not 0 mod p

u64 residue(const Decimal& d, u64 p) {
    u64 r = 0;
    for (char c : d.digits) r = (r * 10 + u64(c - '0')) % p;
    const u64 scale = power(10, u64(std::labs(d.exponent)), p);
    return d.exponent >= 0 ? r * scale % p : r * inverse(scale, p) % p;
}

// The numbers modulo p, row by row; false when p divides a denominator.
bool residues(const std::vector<Written>& numbers, u64 p, std::vector<u64>& out) {
    out.clear();
    for (const Written& w : numbers) {
        const u64 below = residue(w.denominator, p);
        if (below == 0) return false;
        const u64 value = residue(w.numerator, p) * inverse(below, p) % p;
        out.push_back(w.negative ? (p - value) % p : value);
    }
    return true;
}

// The first column without a pivot when the n × n matrix M is eliminated modulo p; n + 1: none.
int first_dependent_modulo(std::vector<u64> M, int n, u64 p) {
    int rank = 0;
    for (int k = 0; k < n; ++k) {
        int pivot = rank;
        while (pivot < n && M[pivot * n + k] == 0) ++pivot;
        if (pivot == n) return k + 1;
        for (int j = 0; j < n; ++j) std::swap(M[pivot * n + j], M[rank * n + j]);
        const u64 reciprocal = inverse(M[rank * n + k], p);
        for (int i = rank + 1; i < n; ++i) {
            const u64 factor = M[i * n + k] * reciprocal % p;
            for (int j = k; j < n; ++j) M[i * n + j] = (M[i * n + j] + (p - factor) * M[rank * n + j]) % p;
        }
        ++rank;
    }
    return n + 1;
}

}  // namespace

int first_dependent_column(const std::vector<std::string_view>& coefficients, int n) {
    std::vector<Written> numbers;
    numbers.reserve(coefficients.size());
    for (std::string_view text : coefficients) numbers.push_back(written(text));
    const double bits = hadamard_bits(numbers, n);
    if (bits >= 30.0 * most_primes) return 0;
    const int needed = int(bits / 30) + 1;  // 30 · needed bits > Hadamard's bound
    int first = 0, used = 0;
    std::vector<u64> M;
    for (int index = 0; used < needed; ++index) {
        if (index == 2 * most_primes) return 0;  // too many primes divide the denominators
        const u64 p = prime(index);
        if (!residues(numbers, p, M)) continue;
        first = std::max(first, first_dependent_modulo(M, n, p));
        if (first == n + 1) return first;
        ++used;
    }
    return first;
}

}  // namespace linsys::exact
