// The program's arguments on a POSIX system: argv as it stands, the bytes the shell passed, which
// are UTF-8 where the locale is (file names are bytes; a name in another encoding passes as it is).
#include "platform/host.h"

namespace host {

std::vector<std::string> arguments(int argc, char** argv) {
    if (argc < 1) return {};
    return {argv + 1, argv + argc};
}

}  // namespace host
