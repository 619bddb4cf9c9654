// Data files for the tests of the programs' own-data runs: each written into a fresh folder of
// its own, removed when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/utf8.h"

namespace own_data_tests {

// A UTF-8 text as Windows Notepad saves it in each of its encodings.
enum class Notepad { utf8_with_mark, unicode, unicode_big_endian, ansi };

inline std::string saved_as(std::string_view utf8, Notepad encoding) {
    // The Hungarian letters in Windows-1250 ("ANSI" on a Hungarian Windows); ASCII is itself.
    constexpr std::string_view letters = "áéíóöőúüűÁÉÍÓÖŐÚÜŰ–";
    constexpr std::string_view ansi = "\xE1\xE9\xED\xF3\xF6\xF5\xFA\xFC\xFB\xC1\xC9\xCD\xD3\xD6\xD5\xDA\xDC\xDB\x96";
    std::string out = encoding == Notepad::utf8_with_mark ? "\xEF\xBB\xBF"
                      : encoding == Notepad::unicode      ? "\xFF\xFE"
                      : encoding == Notepad::ansi         ? ""
                                                          : "\xFE\xFF";
    for (std::size_t i = 0; i < utf8.size();) {
        const utf8::Decoded d = utf8::decode(utf8.substr(i));
        const std::string_view character = utf8.substr(i, d.length);
        i += d.length;
        if (encoding == Notepad::utf8_with_mark) {
            out += character;
        } else if (encoding == Notepad::ansi) {
            std::size_t index = 0;
            for (std::size_t at = 0; at < letters.size() && letters.substr(at, d.length) != character;) {
                at += utf8::decode(letters.substr(at)).length;
                ++index;
            }
            out += d.code_point < 0x80 ? char(d.code_point) : ansi.at(index);
        } else {
            const char high = char(d.code_point >> 8), low = char(d.code_point & 0xFF);
            out += encoding == Notepad::unicode ? std::string{low, high} : std::string{high, low};
        }
    }
    return out;
}

class DataFolder {
public:
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "own-data-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // The file of this name in the folder, holding text.
    std::string file(const std::string& name, const std::string& text) const {
        const std::string path = path_ + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace own_data_tests
