// The program's arguments on a POSIX system: argv as it stands, the bytes the shell passed.
// Cannot: make them UTF-8 where the locale is not (file names are bytes; a name in another
// encoding passes as it is).
// Needs: nothing beyond main's argv.
#include "platform/host.h"

namespace host {

std::vector<std::string> arguments(int argc, char** argv) {
    if (argc < 1) return {};
    return {argv + 1, argv + argc};
}

}  // namespace host
