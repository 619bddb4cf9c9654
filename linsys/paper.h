// How the console programs put their systems and numbers on the screen: as the fixed examples do
// (two decimals in fields of five), or, as a student asks, as on paper: N decimals rounded half
// away from zero, or exact fractions, each column as wide as its widest entry; the row operations
// that led to each printed system named before it; and, where a row is wider than the screen,
// the matrix in blocks of columns, so that no number is ever split across lines.
#pragma once

#include <string>
#include <vector>

#include "linsys/matrix.h"
#include "platform/command_line.h"

namespace linsys {

enum class Form { classic, decimals, fractions };

struct Paper {
    Form form = Form::classic;
    int digits = 2;           // the decimals of Form::decimals
    bool operations = false;  // the row operations named before each printed system
    bool exact = false;       // the program computes in exact fractions, whatever form it writes
    int width = 0;            // the screen's columns; 0: none (a file, a pipe), so never blocks
};
inline Paper paper;  // the program's, set from its call

// The paper the call asks for (--fractions, --digits N, --operations; the fraction trace and the
// practice name their operations too), on the screen the console writes to; the console is open by then.
void take_paper(const command_line::Data& call);

// A number's text as the paper writes it, without padding: classic, the fixed example's two
// decimals; decimals; or a fraction.
std::string number_text(Real value);
std::string number_text(const Fraction& value);

// A text right-aligned in a field of width characters, wider where it is longer.
std::string right_aligned(const std::string& text, int width);

// A row operation in words, as a teacher writes it: Sk ↔ Sp, Sk ← r · Sk, Si ← Si − m · Sk; ""
// for one that leaves its row as it is (a factor of 1, a multiple of 0).
std::string exchange_text(Integer k, Integer p);
template <class Number>
std::string scaling_text(Integer k, const Number& r);
template <class Number>
std::string elimination_text(Integer i, const Number& m, Integer k);

// The row operations, noted as the elimination makes them and named, a line each, before the
// next printed system where the paper asks for them.
void note_exchange(Integer k, Integer p);
template <class Number>
void note_scaling(Integer k, const Number& r);
template <class Number>
void note_elimination(Integer i, const Number& m, Integer k);

// The operations noted since the last printed system, a line each where the paper names them;
// forgets them.
void print_noted_operations();

// The rows of an augmented system as texts (n rows of n + 1, the right-hand side last), each
// column as wide as its widest entry and minimum_width at least: whether a row fits the screen,
// and the rows under their heading, in blocks of columns where they do not.
bool fits_on_screen(const std::vector<std::vector<std::string>>& rows, int minimum_width);
void print_system(const std::vector<std::vector<std::string>>& rows, int minimum_width);

}  // namespace linsys
