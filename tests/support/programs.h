// The programs the tests run, by name and path.
#pragma once

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/program_paths.h"

namespace testing_support {

// A program that a parametrised test runs; the name labels the test case.
struct Program {
    const char* name;
    const char* path;
};

inline constexpr Program console_programs[] = {
    {"elimtrace", program_paths::elimtrace}, {"fittrace", program_paths::fittrace}, {"fitsilent", program_paths::fitsilent}};
inline constexpr Program plotting_programs[] = {{"quadplot", program_paths::quadplot},
                                                {"quadsketch", program_paths::quadsketch}};

// Test names and messages show the program's name, not its bytes.
inline void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

inline std::string program_name(const testing::TestParamInfo<Program>& info) { return info.param.name; }

}  // namespace testing_support
