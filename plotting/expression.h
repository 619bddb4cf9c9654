// A function of x that the user wrote, as a descriptor's FV samples it. The expressions are
// compiled by a parser of our own; a sample where the function has no finite value is NaN, a gap
// in its table.
#pragma once

#include <string>
#include <string_view>

#include "platform/data_text.h"
#include "plotting/table.h"

namespace plotting::expression {

inline constexpr int slots = 4;  // as many functions as the data may hold

// The names of the functions an expression may call, "sin, cos, …, abs".
std::string function_names();

// Compiles the field's text into slot k (0 ≤ k < slots): the first fault with its place in the
// line, or none.
datatext::Error compile(int k, const datatext::Line& line, const datatext::Field& field);

// Makes the functions compiled into slots 0..count−1 the ones sampled, once all the data are read.
void use_compiled(int count);

// The function compiled into slot k at x, before the data are in use (for the reader's checks):
// NaN where it has no finite value.
Real compiled_value(int k, Real x);

// A field that holds a number, or an expression without x (pi/2, -pi, sqrt(2)): its value, or
// its first fault with its place.
datatext::Error constant(const datatext::Line& line, const datatext::Field& field, Real& value);

// Slot k's expression as the user wrote it, for the picture's description.
std::string_view written(int k);

// The function of slot k, for a descriptor's FV.
Real (*function(int k))(Real);

}  // namespace plotting::expression
