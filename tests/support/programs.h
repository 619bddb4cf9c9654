// The programs the tests run, by name and path, and how a run of one ended.
#pragma once

#include <sys/wait.h>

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

// Whether a raw wait status is a normal end with this exit code; otherwise how it ended.
inline testing::AssertionResult exited_with(int status, int code) {
    if (status == -1) return testing::AssertionFailure() << "still running";
    if (WIFSIGNALED(status)) return testing::AssertionFailure() << "killed by signal " << WTERMSIG(status);
    if (!WIFEXITED(status)) return testing::AssertionFailure() << "wait status " << status;
    if (WEXITSTATUS(status) != code) return testing::AssertionFailure() << "status " << WEXITSTATUS(status);
    return testing::AssertionSuccess();
}

// Whether a raw wait status is an end by this signal; otherwise how it ended.
inline testing::AssertionResult killed_by(int status, int signal_number) {
    if (status == -1) return testing::AssertionFailure() << "still running";
    if (WIFEXITED(status)) return testing::AssertionFailure() << "exited with status " << WEXITSTATUS(status);
    if (!WIFSIGNALED(status)) return testing::AssertionFailure() << "wait status " << status;
    if (WTERMSIG(status) != signal_number) return testing::AssertionFailure() << "killed by signal " << WTERMSIG(status);
    return testing::AssertionSuccess();
}

}  // namespace testing_support
