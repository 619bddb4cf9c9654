#include "platform/runtime.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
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

// The report's head: "Runtime error NNN at $ADDRESS: ", the address in 16 hexadecimal digits.
Explanation report_head(int code, std::uintptr_t address) {
    char hex[16];
    std::fill(hex, hex + 16, '0');
    char digits[16];
    const auto end = std::to_chars(digits, digits + 16, static_cast<unsigned long long>(address), 16).ptr;
    std::transform(digits, end, hex + 16 - (end - digits), [](char c) { return char(std::toupper(c)); });
    Explanation head;
    head << "Runtime error " << code << " at $" << std::string_view(hex, 16) << ": ";
    return head;
}

}  // namespace

Explanation& Explanation::operator<<(std::string_view part) {
    const std::size_t taken = std::min(part.size(), sizeof text_ - length_);
    std::memcpy(text_ + length_, part.data(), taken);
    length_ += taken;
    return *this;
}

Explanation& Explanation::operator<<(long long number) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return *this << std::string_view(digits, std::size_t(end - digits));
}

void at_run_error(void (*hook)()) {
    if (hook_count < int(sizeof hooks / sizeof hooks[0])) hooks[hook_count++] = hook;
}

void run_error(int code, const void* where, std::string_view explanation) {
    static bool stopping = false;  // a hook that fails must not start a second report
    if (!stopping) {
        stopping = true;
        for (int i = 0; i < hook_count; ++i) hooks[i]();
    }
    const Explanation head = report_head(code, host::code_offset(where));
    const std::string_view parts[] = {head, explanation, "\n"};
    bool to_stdout = true;
    for (const auto part : parts) to_stdout = to_stdout && host::write_all(standard_output, part);
    if (!to_stdout)
        for (const auto part : parts) host::write_all(standard_error, part);
    host::show_error(whole_report(parts));
    host::stop(code);
}

void invalid_operation_error(const void* where, std::string_view what) {
    Explanation text;
    text << "érvénytelen lebegőpontos művelet: " << what;
    run_error(invalid_operation, where, text);
}

void range_error(long long value, long long low, long long high) {
    Explanation text;
    text << "tartományhiba: a(z) " << value << " érték kívül esik a(z) " << low << ".." << high << " tartományon";
    run_error(range_check, __builtin_return_address(0), text);
}

}  // namespace rt
