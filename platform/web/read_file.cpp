// The user's files in a web page: none. The page hands the program its data itself; a file name
// among the arguments gets the reason that files are not read here.
// Cannot: read a file at all.
// Needs: nothing.
#include "platform/host.h"

namespace host {

FileFault read_file(const std::string&, std::size_t, std::string& text) {
    text.clear();
    return FileFault::unavailable;
}

}  // namespace host
