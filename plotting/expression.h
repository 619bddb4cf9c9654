// A function of x that the user wrote, as a descriptor's FV samples it. The expressions are
// compiled by a parser of our own; a sample where the function has no value stops the program
// with the run-time error of that fault (207 invalid operation, 200 division by zero).
#pragma once

#include <string_view>

#include "platform/data_text.h"
#include "plotting/table.h"

namespace plotting::expression {

inline constexpr int slots = 4;  // as many functions as the data may hold

// Compiles the field's text into slot k (0 ≤ k < slots): the first fault with its place in the
// line, or none.
datatext::Error compile(int k, const datatext::Line& line, const datatext::Field& field);

// Makes the functions compiled into slots 0..count−1 the ones sampled, once all the data are read.
void use_compiled(int count);

// Slot k's function at x without stopping the program: NaN where it has no value, infinite where
// it grows beyond every Real (for checks that must not end the run).
Real quiet_value(int k, Real x);

// Slot k's expression as the user wrote it, for the picture's description.
std::string_view written(int k);

// The function of slot k, for a descriptor's FV.
Real (*function(int k))(Real);

}  // namespace plotting::expression
