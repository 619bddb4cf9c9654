// A program that a parametrised test runs, by name and path; the name labels the test case.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace testing_support {

struct Program {
    const char* name;
    const char* path;
};

// Test names and messages show the program's name, not its bytes.
inline void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

inline std::string program_name(const testing::TestParamInfo<Program>& info) { return info.param.name; }

}  // namespace testing_support
