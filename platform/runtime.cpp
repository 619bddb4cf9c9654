#include "platform/runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/host.h"

namespace rt {
namespace {

void (*hooks[4])() = {};
int hook_count = 0;

constexpr int standard_output = 1;
constexpr int standard_error = 2;

// The report's parts in one piece, for the system to show: without allocating, as the rest of
// the report (a run-time error may stop the program anywhere); the end of a report too long for
// it is left out.
std::string_view whole_report(const std::string_view (&parts)[3]) {
    static char whole[1024];
    std::size_t length = 0;
    for (const auto part : parts) {
        const std::size_t taken = std::min(part.size(), sizeof whole - length);
        std::memcpy(whole + length, part.data(), taken);
        length += taken;
    }
    return {whole, length};
}

}  // namespace

void at_run_error(void (*hook)()) {
    if (hook_count < int(sizeof hooks / sizeof hooks[0])) hooks[hook_count++] = hook;
}

void run_error(int code, const void* where, std::string_view explanation) {
    static bool stopping = false;  // a hook that fails must not start a second report
    if (!stopping) {
        stopping = true;
        for (int i = 0; i < hook_count; ++i) hooks[i]();
    }
    char head[64];
    const int length = std::snprintf(head, sizeof head, "Runtime error %d at $%016llX: ", code,
                                     static_cast<unsigned long long>(host::code_offset(where)));
    const std::string_view parts[] = {{head, std::size_t(length)}, explanation, "\n"};
    bool to_stdout = true;
    for (const auto part : parts) to_stdout = to_stdout && host::write_all(standard_output, part);
    if (!to_stdout)
        for (const auto part : parts) host::write_all(standard_error, part);
    host::show_error(whole_report(parts));
    host::stop(code);
}

void invalid_operation_error(const void* where, std::string_view what) {
    char text[160];
    const int length =
        std::snprintf(text, sizeof text, "érvénytelen lebegőpontos művelet: %.*s", int(what.size()), what.data());
    run_error(invalid_operation, where, {text, std::size_t(length)});
}

void range_error(long long value, long long low, long long high) {
    char text[128];
    const int length = std::snprintf(text, sizeof text, "tartományhiba: a(z) %lld érték kívül esik a(z) %lld..%lld tartományon",
                                     value, low, high);
    run_error(range_check, __builtin_return_address(0), {text, std::size_t(length)});
}

}  // namespace rt
