// The programs' command line as users of command-line programs expect it: PROGRAM [FILE], with
// --help (or -h), --version and -- (the end of the options), for the graphics programs --png
// FOLDER, and for the linear-systems programs --fractions, --digits N, --operations and --practice; and the
// user's data read from FILE.
#pragma once

#include <string>
#include <string_view>

#include "platform/data_text.h"

namespace command_line {

// What a program's --help says of it: each text is whole lines, each ending in a newline.
struct About {
    std::string_view name;           // as it is called
    std::string_view purpose;        // what it does
    std::string_view input;          // where its keys come from and how its run can end
    std::string_view data;           // the data file's format, ending where its example begins
    std::string_view example;        // the example's lines
    bool pictures = false;           // --png FOLDER is offered: the stages' pictures written into FOLDER
    bool paper = false;              // --fractions, --digits N and --operations are offered: the numbers as on paper
    std::string_view practice = {};  // --practice's words where it is offered (the student's turn); "": not
};

// Where the keys come from and how a run can end, for each kind of program.
inline constexpr std::string_view console_input =
    "A billentyűket a szabványos bemenetről olvassa. Kilépési állapot: 0 rendben, 2 hibás hívás\n"
    "vagy adat, 101 és 200–207 futási hiba.\n";
inline constexpr std::string_view window_input =
    "A billentyűket az ablakból olvassa; az ablak bezárása befejezi. Kilépési állapot: 0 rendben,\n"
    "1 nem nyílik ablak, 2 hibás hívás vagy adat, 200–207 futási hiba.\n";

// The data file the call names, read whole; no name where the fixed example runs. And the folder
// --png names, which takes files; none where the program shows its window.
struct Data {
    std::string file;
    std::string text;
    std::string pictures;
    bool fractions = false;   // --fractions: exact fractions
    int digits = 0;           // --digits N: N decimals; 0 where not asked for
    bool operations = false;  // --operations: the row operations named
    bool practice = false;    // --practice: the student does the steps, the program checks them
    bool given() const { return !file.empty(); }
};

// Reads the call: --help (-h) and --version answer and end the program (status 0); a wrong call, a
// folder that takes no files or a file that cannot be read ends it with one line on standard
// error (status 2).
Data read(const About& about, int argc, char** argv);

// Ends the program on the first fault in the data: FILE:LINE:COLUMN: message, status 2.
[[noreturn]] void reject(const Data& data, const datatext::Error& error);

}  // namespace command_line
