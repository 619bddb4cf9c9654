// The console: clearing it, waiting for keys, and writing texts and numbers.
//
// Texts are code page 437 (cp437::Text); the console shows them as UTF-8. Output is flushed at
// every line end and before every wait. A write that fails stops the program with run-time
// error 101.
#pragma once

#include <string>

#include "platform/checked.h"
#include "platform/cp437.h"
#include "platform/utf8.h"

namespace crt {

// Screen and keyboard
void ClrScr();      // clears the screen and homes the cursor (on a terminal; elsewhere nothing)
int ScreenWidth();  // the columns a line may take without wrapping; 0 where output has no width
char ReadKey();     // waits for one key press and returns its character (0 at end of input)
// Waits for a line typed up to Enter, shown as it is typed (Backspace takes back a character),
// and returns it as UTF-8: "" at end of input. From a file or a pipe the line is shown too, so
// that a run's text holds its answers as a terminal shows them.
std::string ReadLn();

// Output
void Write(cp437::Text text);                             // a text as it stands
void Write(const utf8::Text& text);                       // a text beyond code page 437, as it stands
void WriteInt(long long value, int width = 0);            // right-aligned in width characters
void WriteReal(rt::Real value, int width, int decimals);  // fixed-point, right-aligned
void WriteLn();                                           // ends the line

}  // namespace crt
