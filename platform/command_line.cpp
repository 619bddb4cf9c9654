#include "platform/command_line.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "platform/host.h"
#include "platform/utf8.h"

namespace command_line {
namespace {

constexpr int standard_output = 1;
constexpr int standard_error = 2;
constexpr int wrong_call = 2;  // a wrong call and data that cannot be used share it

// An answer to --help or --version: on standard output, status 0.
[[noreturn]] void answer(const std::string& text) {
    host::write_all(standard_output, text);
    host::stop(0);
}

// A wrong call, or data that cannot be used: on standard error, where the user sees it, status 2.
[[noreturn]] void refuse(const std::string& text) {
    host::write_all(standard_error, text);
    host::show_error(text);
    host::stop(wrong_call);
}

constexpr std::size_t help_width = 79;  // a console of 80 columns shows every line whole

// TEXT's pieces between SEPARATORs, a separator at its end ending the last one.
std::vector<std::string_view> pieces(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// TEXT's words filled into lines of at most WIDTH columns, each after INDENT (the first after
// FIRST, which is as wide).
std::string filled(std::string_view text, std::size_t width, const std::string& first, const std::string& indent) {
    std::string result = first, line;
    for (const std::string_view word : pieces(text, ' ')) {
        if (word.empty()) continue;
        if (!line.empty() && indent.size() + utf8::characters(line) + 1 + utf8::characters(word) > width) {
            result += line;
            result += '\n';
            result += indent;
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
    }
    return result + line + "\n";
}

// TEXT with its paragraphs filled to the help's width: lines that begin with a letter run on
// into one paragraph; indented lines (an example) and blank lines stay as they are.
std::string paragraphs(std::string_view text) {
    std::string result, paragraph;
    auto close = [&] {
        if (!paragraph.empty()) result += filled(paragraph, help_width, "", "");
        paragraph.clear();
    };
    for (const std::string_view line : pieces(text, '\n')) {
        if (line.empty() || line.front() == ' ') {
            close();
            result += std::string(line) + "\n";
        } else {
            if (!paragraph.empty()) paragraph += ' ';
            paragraph += line;
        }
    }
    close();
    return result;
}

// An option of --help: how it is written and what it does.
struct Option {
    std::string call;
    std::string does;
};

// The options a program offers, in the order --help lists them.
std::vector<Option> options_of(const About& about) {
    std::vector<Option> options;
    const std::string name(about.name);
    if (about.pictures) {
        options.push_back(
            {"--png MAPPA",
             "ablak nélkül fut, kijelző sem kell hozzá: minden szakasz utolsó képét 640 × 480-as "
             "PNG-fájlba írja a MAPPA mappába (" +
                 name + "-1.png, " + name +
                 "-2.png, …; az ilyen "
                 "nevű fájlokat lecseréli), és kilép. A mappát nem hozza létre; ha nincs, nem mappa, vagy "
                 "egy kép nem írható bele, a kilépési állapot 2."});
    }
    if (about.paper) {
        options.push_back({"--fractions",
                           "pontos törtekkel számol, a számokat úgy véve, ahogy az adatfájl írja (0,5 = 1/2): "
                           "minden szám egész vagy tört, és a kiírt rendszerek előtt ott vannak a sorműveletek"});
        options.push_back(
            {"--digits N", "a számokat N tizedesjeggyel írja ki (2 ≤ N ≤ 15), a papíron szokásos kerekítéssel"});
        options.push_back(
            {"--operations", "minden kiírt rendszer előtt megnevezi a sorműveleteket (például S2 ← S2 − 3/2 · S1)"});
    }
    if (!about.practice.empty()) options.push_back({"--practice", std::string(about.practice)});
    options.push_back({"-h, --help", "kiírja ezt a súgót, és kilép"});
    options.push_back({"--version", "kiírja a program változatát, és kilép"});
    options.push_back({"--", "a további argumentumok nem kapcsolók (így kötőjellel kezdődő fájlnév is megadható)"});
    return options;
}

// The options as --help writes them: the long names under each other, every description from
// one column.
std::string options_text(const std::vector<Option>& options) {
    std::size_t widest = 0;
    for (const Option& option : options) widest = std::max(widest, option.call.size());
    const std::string indent(widest + 8, ' ');
    std::string text;
    for (const Option& option : options) {
        std::string head = (option.call.starts_with("-h") ? "  " : "      ") + option.call;
        head.resize(indent.size(), ' ');
        text += filled(option.does, help_width, head, indent);
    }
    return text;
}

[[noreturn]] void help(const About& about) {
    const std::string name(about.name);
    const std::string options = about.pictures ? " [--png MAPPA]"
                                : about.paper  ? " [--fractions | --digits N] [--operations]"
                                               : "";
    const std::string practice =
        !about.practice.empty() ? "     vagy: " + name + " --practice [--fractions | --digits N] [FÁJL]\n" : "";
    answer("Használat: " + name + options + " [FÁJL]\n" + practice +
           paragraphs(std::string(about.purpose) +
                      "FÁJL nélkül a beépített példán fut; FÁJL megadásával ugyanezt a módszert a FÁJL adatain "
                      "mutatja.\n" +
                      std::string(about.input) + "\n" + std::string(about.data) + std::string(about.example) +
                      "A számok így írhatók: -2, 0.5 vagy 0,5, 1e-3, törtként 1/3. Az üres sorok nem számítanak, "
                      "a # után a sor végéig megjegyzés áll. A fájl UTF-8, UTF-16 vagy Windows-1250 (ANSI) "
                      "kódolású lehet. A hibás adat helyét a program FÁJL:SOR:OSZLOP: alakban írja ki.\n\n"
                      "Kapcsolók:\n") +
           options_text(options_of(about)));
}

[[noreturn]] void version(const About& about) {
    answer(std::string(about.name) + " (numteach) " NUMTEACH_VERSION
                                     "\n"
                                     "Copyright (c) 2026 The numteach developers\n"
                                     "Licenc: MIT <https://opensource.org/licenses/MIT>.\n"
                                     "Ez szabad szoftver: szabadon módosítható és terjeszthető.\n"
                                     "SEMMIFÉLE GARANCIA nincs rá, a törvény által megengedett mértékig.\n");
}

[[noreturn]] void misuse(const About& about, const std::string& what) {
    const std::string name(about.name);
    refuse(name + ": " + what + "\nTovábbi információ: „" + name + " --help”.\n");
}

std::string reason(host::FileFault fault) {
    switch (fault) {
        case host::FileFault::missing: return "nincs ilyen fájl";
        case host::FileFault::directory: return "ez egy mappa, nem fájl";
        case host::FileFault::too_large:
            return "túl nagy fájl: az adatok legfeljebb " + std::to_string(datatext::max_text_bytes) +
                   " bájtot foglalhatnak";
        default: return "a fájl nem olvasható (nincs hozzá jog, vagy olvasási hiba)";
    }
}

std::string folder_reason(host::FolderFault fault) {
    switch (fault) {
        case host::FolderFault::missing: return "nincs ilyen mappa (a képeknek létező mappa kell)";
        case host::FolderFault::not_folder: return "ez nem mappa";
        default: return "a mappába nem lehet írni (nincs hozzá jog)";
    }
}

constexpr std::string_view pictures_option = "--png";          // --png FOLDER
constexpr std::string_view pictures_option_joined = "--png=";  // --png=FOLDER

// Whether the argument is --png, where it is offered.
bool is_pictures_option(const About& about, const std::string& argument) {
    return about.pictures && (argument == pictures_option || argument.starts_with(pictures_option_joined));
}

// The folder that --png at arguments[i] names: the next argument (i then moves on to it), or the
// rest of --png=FOLDER.
std::string pictures_folder(const About& about, const std::vector<std::string>& arguments, std::size_t& i) {
    if (arguments[i] != pictures_option)
        return std::string(std::string_view(arguments[i]).substr(pictures_option_joined.size()));
    if (i + 1 == arguments.size()) misuse(about, "a --png után meg kell adni a mappát");
    return arguments[++i];
}

constexpr std::string_view digits_option = "--digits";
constexpr int fewest_digits = 2, most_digits = 15;

// The decimals --digits at arguments[i] asks for: the next argument (i then moves on to it), or
// the rest of --digits=N.
int digits_asked(const About& about, const std::vector<std::string>& arguments, std::size_t& i) {
    std::string value;
    if (arguments[i] == digits_option) {
        if (i + 1 == arguments.size()) misuse(about, "a --digits után meg kell adni a tizedesjegyek számát");
        value = arguments[++i];
    } else {
        value = std::string_view(arguments[i]).substr(digits_option.size() + 1);
    }
    int digits = 0;
    const char* end = value.data() + value.size();
    if (value.size() > 2 || std::from_chars(value.data(), end, digits).ptr != end) digits = 0;
    if (digits < fewest_digits || digits > most_digits) {
        misuse(about, "a --digits után " + std::to_string(fewest_digits) + " és " + std::to_string(most_digits) +
                          " közötti egész szám kell (a tizedesjegyek száma), nem " + datatext::quoted(value));
    }
    return digits;
}

// Whether the argument is an option of the numbers as on paper, where offered: taken into data.
bool paper_option(const About& about, const std::vector<std::string>& arguments, std::size_t& i, Data& data) {
    const std::string& argument = arguments[i];
    if (!about.paper) return false;
    if (argument == "--fractions") data.fractions = true;
    else if (argument == "--operations") data.operations = true;
    else if (argument == "--practice" && !about.practice.empty()) data.practice = true;
    else if (argument == digits_option || argument.starts_with(std::string(digits_option) + "=")) {
        data.digits = digits_asked(about, arguments, i);
    } else {
        return false;
    }
    if (data.fractions && data.digits > 0)
        misuse(about, "a --fractions és a --digits együtt nem adható meg: a törtek pontosak, tizedesjegyeik nincsenek");
    return true;
}

// The file and the folder the call names, or none; the options answered on the way.
Data named(const About& about, const std::vector<std::string>& arguments) {
    Data data;
    bool options = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (options && argument == "--") {
            options = false;
        } else if (options && (argument == "--help" || argument == "-h")) {
            help(about);
        } else if (options && argument == "--version") {
            version(about);
        } else if (options && paper_option(about, arguments, i, data)) {
            continue;
        } else if (options && is_pictures_option(about, argument)) {
            if (!data.pictures.empty()) misuse(about, "a --png csak egyszer adható meg");
            data.pictures = pictures_folder(about, arguments, i);
            if (data.pictures.empty()) misuse(about, "üres mappanév a --png után");
        } else if (options && argument.size() > 1 && argument[0] == '-') {
            misuse(about, "ismeretlen kapcsoló: " + datatext::quoted(argument));
        } else if (!data.file.empty() || argument.empty()) {
            misuse(about, argument.empty()
                              ? "üres fájlnév"
                              : "csak egy adatfájl adható meg, ez a második: " + datatext::quoted(argument));
        } else {
            data.file = argument;
        }
    }
    return data;
}

}  // namespace

Data read(const About& about, int argc, char** argv) {
    Data data = named(about, host::arguments(argc, argv));
    if (!data.pictures.empty()) {
        const host::FolderFault fault = host::check_folder(data.pictures);
        if (fault != host::FolderFault::none) refuse(data.pictures + ": " + folder_reason(fault) + "\n");
    }
    if (!data.given()) return data;
    const host::FileFault fault = host::read_file(data.file, datatext::max_text_bytes, data.text);
    if (fault != host::FileFault::none) refuse(data.file + ": " + reason(fault) + "\n");
    return data;
}

void reject(const Data& data, const datatext::Error& error) {
    refuse(data.file + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " + error.message +
           "\n");
}

}  // namespace command_line
