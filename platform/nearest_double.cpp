// The C library's reader of decimals, for the systems whose strtod rounds correctly (glibc, musl,
// mingw-w64's): it reads the decimal point of the current locale, so that is the one written.
#include <clocale>
#include <cstdlib>
#include <string>

#include "platform/host.h"

namespace host {

double nearest_double(std::string_view decimal) {
    std::string text(decimal);
    const char point = *std::localeconv()->decimal_point;
    for (char& c : text)
        if (c == '.') c = point;
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace host
