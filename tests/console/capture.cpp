/*
 * Runs code with standard output redirected to a temporary file and returns what was written
 * there; standard input becomes an empty file, once per process.
 */
#include "tests/console/capture.h"

#include <unistd.h>

#include <cstdio>

std::string console_output_of(const std::function<void()>& code) {
    static const bool no_input = [] {  // standard input an empty file: end of input at once
        std::FILE* empty = std::tmpfile();
        return empty && dup2(fileno(empty), STDIN_FILENO) == STDIN_FILENO;
    }();
    (void)no_input;
    // Flushing first keeps earlier buffered output out of the capture.
    std::fflush(stdout);
    FILE* file = std::tmpfile();
    const int saved = dup(STDOUT_FILENO);
    dup2(fileno(file), STDOUT_FILENO);
    code();
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::string text;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;) text += char(c);
    std::fclose(file);
    return text;
}
