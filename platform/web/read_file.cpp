// The user's files in a web page: the data the page holds, each under its name (what the student
// typed or opened under "Saját adatok"), which the page gives the program among its arguments.
// Cannot: read a file of the device or the site (the page reads a file the student opens), or
// write one (the page saves its picture and text through the browser).
// Needs: the page's data call (page.h).
#include "platform/host.h"
#include "platform/web/page.h"

namespace host {

FileFault read_file(const std::string& path, std::size_t limit, std::string& text) {
    text.clear();
    const int size = page::data(path, nullptr, 0);
    if (size < 0) return FileFault::missing;
    if (std::size_t(size) > limit) return FileFault::too_large;
    text.resize(std::size_t(size));
    page::data(path, text.data(), size);
    return FileFault::none;
}

FolderFault check_folder(const std::string&) { return FolderFault::missing; }

bool replace_file(const std::string&, std::string_view) { return false; }

}  // namespace host
