#include "plotting/expression.h"

#include <muParserDLL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/runtime.h"

namespace plotting::expression {

namespace {

using datatext::Error;
using datatext::Field;
using datatext::Line;

// A compiled expression and its variable x, which the parser reads by its address.
struct Slot {
    muParserHandle_t parser = nullptr;
    double x = 0;
    Slot() = default;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot() {
        if (parser) mupRelease(parser);
    }
};
// Held by plain pointers, never destroyed at exit: a run-time error may end the program from
// within a parser's evaluation, and muparser's own statics may be gone before ours.
Slot* pending[slots];  // compiled while the data are read
Slot* live[slots];     // what the descriptors sample: the data read last in full

void replace(Slot*& place, Slot* with) {
    delete place;
    place = with;
}

// While an expression is tried at reading, a function with no value gives NaN instead of stopping
// the program: that fault belongs to the run, which meets it at its own sample.
bool trying = false;
double sampled_x = 0;            // the abscissa being sampled, for the report
const void* sampler = nullptr;  // where the sample was asked for (in FELTOLT), for the report

std::string decimal(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", x);
    std::string out = text;
    for (char& c : out)
        if (c == '.') c = ',';
    return out;
}

[[noreturn]] void stop(int code, const std::string& what) {
    rt::run_error(code, sampler, what + " az x = " + decimal(sampled_x) + " helyen");
}

double no_value(const char* what) {
    if (trying) return std::numeric_limits<double>::quiet_NaN();
    stop(rt::invalid_operation, std::string("érvénytelen lebegőpontos művelet: ") + what);
}

// The functions an expression may call. Those defined only on a part of the line stop the
// program outside it, with the reason, as the built-in square root does.
double f_sin(double v) { return std::sin(v); }
double f_cos(double v) { return std::cos(v); }
double f_tan(double v) { return std::tan(v); }
double f_atan(double v) { return std::atan(v); }
double f_sinh(double v) { return std::sinh(v); }
double f_cosh(double v) { return std::cosh(v); }
double f_tanh(double v) { return std::tanh(v); }
double f_exp(double v) { return std::exp(v); }
double f_abs(double v) { return std::fabs(v); }
double f_asin(double v) { return v < -1 || v > 1 ? no_value("az arkusz szinusz −1-en és 1-en kívül") : std::asin(v); }
double f_acos(double v) { return v < -1 || v > 1 ? no_value("az arkusz koszinusz −1-en és 1-en kívül") : std::acos(v); }
double f_sqrt(double v) { return v < 0 ? no_value("negatív szám négyzetgyöke") : std::sqrt(v); }
double f_ln(double v) { return v <= 0 ? no_value("nem pozitív szám logaritmusa") : std::log(v); }
double f_log10(double v) { return v <= 0 ? no_value("nem pozitív szám logaritmusa") : std::log10(v); }
double f_log2(double v) { return v <= 0 ? no_value("nem pozitív szám logaritmusa") : std::log2(v); }

struct Named {
    const char* name;
    double (*function)(double);
};
constexpr Named functions[] = {
    {"sin", f_sin},   {"cos", f_cos},   {"tan", f_tan},   {"asin", f_asin},   {"acos", f_acos},
    {"atan", f_atan}, {"sinh", f_sinh}, {"cosh", f_cosh}, {"tanh", f_tanh},   {"sqrt", f_sqrt},
    {"exp", f_exp},   {"ln", f_ln},     {"log10", f_log10}, {"log2", f_log2}, {"abs", f_abs},
};
constexpr const char* known_names = "x, pi, sin, cos, tan, asin, acos, atan, sinh, cosh, tanh, sqrt, exp, ln, log10, log2, abs";

// A parser that knows x, pi and the functions above, and nothing else. The functions are not
// folded while compiling, so that each fault is met at its sample.
muParserHandle_t new_parser(double& x) {
    muParserHandle_t parser = mupCreate(muBASETYPE_FLOAT);
    mupClearFun(parser);
    mupClearConst(parser);
    for (const Named& f : functions) mupDefineFun1(parser, f.name, f.function, 0);
    mupDefineConst(parser, "pi", 3.141592653589793);  // the Real nearest to π
    mupDefineVar(parser, "x", &x);
    return parser;
}

bool is_function(const std::string& name) {
    for (const Named& f : functions)
        if (name == f.name) return true;
    return false;
}

std::string trimmed(const char* token) {
    std::string t = token ? token : "";
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

std::string unknown_name(const std::string& name) {
    if (is_function(name)) return "a(z) „" + name + "” függvény argumentuma zárójelben követi: " + name + "(x)";
    std::string hint = name == "log" ? " (a természetes logaritmus ln, a tízes alapú log10)" : "";
    return "ismeretlen név: „" + name + "”" + hint + "; ismert nevek: " + known_names;
}

// muparser's fault in Hungarian.
std::string message(int code, const std::string& token) {
    switch (code) {
        case 0: return "váratlan műveleti jel: „" + token + "”";
        case 1: return unknown_name(token);
        case 2: return "a kifejezés félbemaradt: hiányzik a vége";
        case 5: return "váratlan szám: „" + token + "” (hiányzik előle a műveleti jel?)";
        case 6: return "váratlan változó: „" + token + "” (hiányzik előle a műveleti jel? a szorzásé *)";
        case 7: return "váratlan zárójel: „" + token + "”";
        case 8: case 9: case 13: case 17: return "a kifejezésben nem lehet szöveg (idézőjel)";
        case 11: return "hiányzik a záró zárójel";
        case 12: return "váratlan függvény: „" + token + "” (hiányzik előle a műveleti jel?)";
        case 14: case 15: return "a(z) „" + token + "” függvénynek egy argumentuma van: " + token + "(x)";
        case 25: return "hiányzik a kifejezés";
        case 32: case 33: case 34: return "hibás feltételes kifejezés (… ? … : …)";
        case 36: case 37: return "túl hosszú kifejezés";
        default: return "hibás kifejezés" + (token.empty() ? std::string() : ": „" + token + "”");
    }
}

bool is_name_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_name_char(char c) { return is_name_start(c) || (c >= '0' && c <= '9'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The end of the number written from i: digits and decimal separators, then an exponent.
std::size_t number_end(std::string_view s, std::size_t i) {
    while (i < s.size() && (is_digit(s[i]) || s[i] == '.' || s[i] == ',')) ++i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        while (i < s.size() && is_digit(s[i])) ++i;
    }
    return i;
}

// The expression as muparser reads it: ASCII, each number checked as the data's numbers are and
// its decimal comma made a point (no function takes two arguments, so a comma is never a list's).
// A number is never followed by a letter: muparser reads numbers through the C++ library's
// streams, which on some targets take letters into a number (a hexadecimal "0x1A", "2e") and on
// others stop before them; without one, every target reads the same numbers and faults.
Error for_parser(const Line& line, const Field& field, std::string& text) {
    const std::string_view s = field.text;
    text.assign(s);
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (static_cast<unsigned char>(c) >= 0x80)
            return datatext::error_at(line, field.offset + i, "a kifejezésben csak számok, x, pi, műveleti jelek, zárójelek és függvénynevek lehetnek, ékezetes vagy más különleges betű nem");
        if (is_name_start(c)) {
            while (i < s.size() && is_name_char(s[i])) ++i;
            continue;
        }
        const bool number = is_digit(c) || ((c == '.' || c == ',') && i + 1 < s.size() && is_digit(s[i + 1]));
        if (!number) {
            if (c == ',') return datatext::error_at(line, field.offset + i, "váratlan „,”: a vessző csak tizedesjel lehet, egyik függvénynek sincs két argumentuma");
            ++i;
            continue;
        }
        const std::size_t end = number_end(s, i);
        Real value = 0;
        if (Error e = datatext::read_number(line, {field.offset + i, s.substr(i, end - i)}, value)) return e;
        if (end < s.size() && is_name_char(s[end])) {
            const std::string number(s.substr(i, end - i));
            return datatext::error_at(line, field.offset + end, datatext::quoted(number + s[end]) + " helyett " +
                                                                    datatext::quoted(number + '*' + s[end]) + ": a szám után műveleti jel kell");
        }
        for (; i < end; ++i)
            if (text[i] == ',') text[i] = '.';
    }
    return {};
}

Real evaluate(Slot& slot, Real X) {
    sampled_x = X;
    slot.x = X;
    const double y = mupEval(slot.parser);
    if (mupError(slot.parser)) stop(rt::invalid_operation, "érvénytelen lebegőpontos művelet: a függvény nem számítható ki");
    if (std::isnan(y)) stop(rt::invalid_operation, "érvénytelen lebegőpontos művelet: a függvénynek nincs értéke");
    if (std::isinf(y)) stop(rt::division_by_zero, "lebegőpontos osztás nullával vagy túl nagy érték: a függvény értéke végtelen");
    return y;
}

template <int K>
Real sample(Real X) {
    sampler = __builtin_return_address(0);
    if (!live[K]) rt::run_error(rt::invalid_operation, sampler, "érvénytelen lebegőpontos művelet: nincs beolvasott függvény");
    return evaluate(*live[K], X);
}

}  // namespace

Error compile(int k, const Line& line, const Field& field) {
    std::string text;
    if (Error e = for_parser(line, field, text)) return e;
    replace(pending[k], new Slot);
    Slot& slot = *pending[k];
    slot.parser = new_parser(slot.x);
    mupSetExpr(slot.parser, text.c_str());
    trying = true;
    slot.x = 0;
    mupEval(slot.parser);
    trying = false;
    if (!mupError(slot.parser)) return {};
    const int position = std::max(0, std::min(int(mupGetErrorPos(slot.parser)), int(text.size())));
    return datatext::error_at(line, field.offset + position, message(mupGetErrorCode(slot.parser), trimmed(mupGetErrorToken(slot.parser))));
}

Real quiet_value(int k, Real x) {
    if (!live[k]) return std::numeric_limits<double>::quiet_NaN();
    trying = true;
    live[k]->x = x;
    const double y = mupEval(live[k]->parser);
    trying = false;
    return mupError(live[k]->parser) ? std::numeric_limits<double>::quiet_NaN() : y;
}

void use_compiled(int count) {
    for (int k = 0; k < count; ++k) {
        replace(live[k], pending[k]);
        pending[k] = nullptr;
    }
}

Real (*function(int k))(Real) {
    static constexpr Real (*samplers[slots])(Real) = {sample<0>, sample<1>, sample<2>, sample<3>};
    return samplers[k];
}

}  // namespace plotting::expression
