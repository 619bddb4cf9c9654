// Which column of a user's system has no pivot in exact arithmetic on its numbers as written.
#pragma once

#include <string_view>
#include <vector>

namespace linsys::exact {

// The first column of the n × n coefficients (number texts that datatext::read_number took, row
// by row) that depends linearly on the columns before it: Gauss–Jordan elimination in exact
// arithmetic finds no pivot there. n + 1 when every column has one; 0 when the numbers are too
// long for this to be decided (the elimination then goes by its Reals alone).
int first_dependent_column(const std::vector<std::string_view>& coefficients, int n);

}  // namespace linsys::exact
