// The programs the tests run, by name and path, and how a run of one ended.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstddef>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/program_paths.h"

namespace program_paths {

// Test names and messages show the program's name, not its bytes.
inline void PrintTo(const Listed& program, std::ostream* out) { *out << program.name; }

}  // namespace program_paths

namespace testing_support {

// A program of programs/list.tsv that a parametrised test runs; the name labels the test case.
using Program = program_paths::Listed;

// The listed programs of one kind, in the list's order.
template <program_paths::Kind kind>
constexpr auto programs_of_kind() {
    constexpr std::size_t count = [] {
        std::size_t n = 0;
        for (const Program& program : program_paths::listed) n += program.kind == kind;
        return n;
    }();
    std::array<Program, count> chosen{};
    std::size_t i = 0;
    for (const Program& program : program_paths::listed)
        if (program.kind == kind) chosen[i++] = program;
    return chosen;
}

inline constexpr auto console_programs = programs_of_kind<program_paths::Kind::console>();
inline constexpr auto plotting_programs = programs_of_kind<program_paths::Kind::graphics>();

inline std::string program_name(const testing::TestParamInfo<Program>& info) { return info.param.name; }

// How a run ended, from its raw wait status: "status N", "killed by signal N", or "still running"
// for -1 (what the waits here give when the time ran out).
inline std::string how_it_ended(int status) {
    if (status == -1) return "still running";
    if (WIFEXITED(status)) return "status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "wait status " + std::to_string(status);
}

// Whether the run ended normally with this exit code; otherwise how it ended.
inline testing::AssertionResult exited_with(int status, int code) {
    if (status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == code) return testing::AssertionSuccess();
    return testing::AssertionFailure() << how_it_ended(status);
}

// Whether the run was ended by this signal; otherwise how it ended.
inline testing::AssertionResult killed_by(int status, int signal_number) {
    if (status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == signal_number) return testing::AssertionSuccess();
    return testing::AssertionFailure() << how_it_ended(status);
}

}  // namespace testing_support
