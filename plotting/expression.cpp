// The user's functions of x, compiled by a recursive-descent parser of our own into a short
// postfix program of fixed size, which a sample runs on a small stack of Reals.
//
// The grammar is tiny (numbers, x, pi, + − * / ^, signs, parentheses and fifteen functions of one
// argument), and a general expression library costs more than it gives here: muparser made the
// quadplot page about seven times larger (85 KB → 595 KB, with the C++ library's streams and
// locale and exception support); it read numbers through the C++ streams, which the C++ libraries
// of our targets read differently (`2x`, `0x1A`), while every target must give the same result;
// it reported faults by exceptions, which the page's build could only have as exceptions handled
// by JavaScript; and natively it was a shared library that made every plotting program load the
// C++ library's shared object at start. Here a number is read as every other number of the data,
// a fault is a returned error with its place, and the page stays small.
//
// A sample where the function has no finite value (a root or logarithm of a negative number, a
// division by zero, an overflow) is NaN: a gap in the table, which the plots leave out.
//
// Compiling allocates (the tokens); sampling does not. The nesting of parentheses, signs and
// exponents is bounded, so that no expression can exhaust the parser's stack, and the height of
// the postfix program's stack is checked when it is compiled.
#include "plotting/expression.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace plotting::expression {

namespace {

using datatext::Error;
using datatext::Field;
using datatext::Line;

Real no_value() { return std::numeric_limits<Real>::quiet_NaN(); }

// The functions an expression may call. Those defined only on a part of the line have no value
// outside it.
Real f_sin(Real v) { return std::sin(v); }
Real f_cos(Real v) { return std::cos(v); }
Real f_tan(Real v) { return std::tan(v); }
Real f_atan(Real v) { return std::atan(v); }
Real f_sinh(Real v) { return std::sinh(v); }
Real f_cosh(Real v) { return std::cosh(v); }
Real f_tanh(Real v) { return std::tanh(v); }
Real f_exp(Real v) { return std::exp(v); }
Real f_abs(Real v) { return std::fabs(v); }
Real f_asin(Real v) { return v < -1 || v > 1 ? no_value() : std::asin(v); }
Real f_acos(Real v) { return v < -1 || v > 1 ? no_value() : std::acos(v); }
Real f_sqrt(Real v) { return v < 0 ? no_value() : std::sqrt(v); }
Real f_ln(Real v) { return v <= 0 ? no_value() : std::log(v); }
Real f_log10(Real v) { return v <= 0 ? no_value() : std::log10(v); }
Real f_log2(Real v) { return v <= 0 ? no_value() : std::log2(v); }

struct Named {
    std::string_view name;
    Real (*function)(Real);
};
constexpr Named functions[] = {
    {"sin", f_sin},   {"cos", f_cos},   {"tan", f_tan},     {"asin", f_asin}, {"acos", f_acos},
    {"atan", f_atan}, {"sinh", f_sinh}, {"cosh", f_cosh},   {"tanh", f_tanh}, {"sqrt", f_sqrt},
    {"exp", f_exp},   {"ln", f_ln},     {"log10", f_log10}, {"log2", f_log2}, {"abs", f_abs},
};
constexpr Real pi = 3.141592653589793;  // the Real nearest to π

// The postfix program: operands pushed, operators applied to the top of the stack. Functions are
// not folded while compiling, so that each fault is met at its own sample.
enum class Op : unsigned char { number, x, add, subtract, multiply, divide, power, negate, call };
struct Instruction {
    Real value;  // a number's
    Op op;
    unsigned char function;  // a call's, in functions[]
};
// Every instruction comes from at least one character, so a line's expression always fits.
constexpr int max_code = datatext::max_line_characters;
constexpr int max_depth = 64;                 // parentheses, signs and exponents within each other
constexpr int max_stack = 3 * max_depth + 8;  // each level holds a sum, a product and a base at most
struct Program {
    int size = 0;  // none compiled: 0
    Instruction code[max_code];
    std::string written;  // the expression as the user wrote it
};
Program pending[slots];  // compiled while the data are read
Program live[slots];     // what the descriptors sample: the data read last in full

Real binary(Op op, Real a, Real b) {
    switch (op) {
        case Op::add: return a + b;
        case Op::subtract: return a - b;
        case Op::multiply: return a * b;
        case Op::divide: return a / b;
        default: return std::pow(a, b);
    }
}

Real run(const Program& program, Real x) {
    Real stack[max_stack];
    int top = 0;
    for (int i = 0; i < program.size; ++i) {
        const Instruction& in = program.code[i];
        switch (in.op) {
            case Op::number: stack[top++] = in.value; break;
            case Op::x: stack[top++] = x; break;
            case Op::negate: stack[top - 1] = -stack[top - 1]; break;
            case Op::call: stack[top - 1] = functions[in.function].function(stack[top - 1]); break;
            default: --top; stack[top - 1] = binary(in.op, stack[top - 1], stack[top]);
        }
    }
    return stack[0];
}

// --- Reading the text into tokens: characters, numbers and commas checked first, in order.

enum class Kind { number, name, plus, minus, times, over, power, open, close, end };
struct Token {
    Kind kind;
    std::size_t at;  // the first byte's offset in the field
    std::string_view text;
    Real value = 0;  // a number's
};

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

Kind symbol_kind(char c) {
    switch (c) {
        case '+': return Kind::plus;
        case '-': return Kind::minus;
        case '*': return Kind::times;
        case '/': return Kind::over;
        case '^': return Kind::power;
        case '(': return Kind::open;
        case ')': return Kind::close;
        default: return Kind::end;
    }
}

// A character that is no part of an expression, and why.
std::string stray(char c) {
    if (static_cast<unsigned char>(c) >= 0x80) {
        return "a kifejezésben csak számok, x, pi, műveleti jelek, zárójelek és függvénynevek lehetnek, ékezetes vagy "
               "más különleges betű nem";
    }
    if (c == '"' || c == '\'') return "a kifejezésben nem lehet szöveg (idézőjel)";
    if (c == ',') return "váratlan „,”: a vessző csak tizedesjel lehet, egyik függvénynek sincs két argumentuma";
    return "váratlan " + datatext::quoted(std::string(1, c)) +
           ": a kifejezésben csak számok, x, pi, műveleti jelek (+ - * / ^), zárójelek és függvénynevek lehetnek";
}

// A number as the data's numbers are read (a decimal point or comma, an exponent), never followed
// by a letter: "2x" is not a product here, and "0x1A" not a hexadecimal number.
Error read_number(const Line& line, const Field& field, std::size_t i, Token& token) {
    const std::string_view s = field.text;
    const std::size_t end = number_end(s, i);
    token = {Kind::number, i, s.substr(i, end - i)};
    if (Error e = datatext::read_number(line, {field.offset + i, token.text}, token.value)) return e;
    if (end < s.size() && is_name_char(s[end])) {
        const std::string number(token.text);
        return datatext::error_at(line, field.offset + end,
                                  datatext::quoted(number + s[end]) + " helyett " +
                                      datatext::quoted(number + '*' + s[end]) + ": a szám után műveleti jel kell");
    }
    return {};
}

Error tokens_of(const Line& line, const Field& field, std::vector<Token>& tokens) {
    const std::string_view s = field.text;
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == ' ' || c == '\t') {
            ++i;
        } else if (is_name_start(c)) {
            const std::size_t start = i;
            while (i < s.size() && is_name_char(s[i])) ++i;
            tokens.push_back({Kind::name, start, s.substr(start, i - start)});
        } else if (is_digit(c) || c == '.' || (c == ',' && i + 1 < s.size() && is_digit(s[i + 1]))) {
            Token number{Kind::number, i, {}};
            if (Error e = read_number(line, field, i, number)) return e;
            tokens.push_back(number);
            i += number.text.size();
        } else if (symbol_kind(c) != Kind::end) {
            tokens.push_back({symbol_kind(c), i, s.substr(i, 1)});
            ++i;
        } else {
            return datatext::error_at(line, field.offset + i, stray(c));
        }
    }
    tokens.push_back({Kind::end, s.size(), {}});
    return {};
}

// --- Parsing the tokens into the program, by the precedence of the operators:
//   sum     = product { (+|-) product }
//   product = signed { (*|/) signed }
//   signed  = (+|-) signed | power          (so −x^2 is −(x^2))
//   power   = operand [ ^ signed ]           (so 2^3^2 is 2^(3^2), and 2^-1 is a half)
//   operand = number | x | pi | function ( sum ) | ( sum )

int function_index(std::string_view name) {
    for (int i = 0; i < int(std::size(functions)); ++i)
        if (functions[i].name == name) return i;
    return -1;
}

std::string unknown_name(std::string_view name) {
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    std::string hint;
    if (name == "log") hint = " (a természetes logaritmus ln, a tízes alapú log10)";
    else if (lower != name && (lower == "x" || lower == "pi" || function_index(lower) >= 0))
        hint = " (kisbetűvel: " + lower + ")";
    return "ismeretlen név: " + datatext::quoted(name) + hint + "; ismert nevek: x, pi, " + function_names();
}

class Parser {
public:
    Parser(const Line& line, const Field& field, const std::vector<Token>& tokens, Program& program)
        : line_(line), field_(field), tokens_(tokens), program_(program) {}

    Error compile() {
        program_.size = 0;
        if (peek().kind == Kind::end) fail(peek(), "hiányzik a kifejezés");
        else if (sum() && peek().kind != Kind::end) unexpected_after_operand();
        if (error_) program_.size = 0;
        return error_;
    }

private:
    const Line& line_;
    const Field& field_;
    const std::vector<Token>& tokens_;
    Program& program_;
    std::size_t next_ = 0;
    int depth_ = 0;
    int height_ = 0;  // of the program's stack after the instructions so far
    Error error_;

    const Token& peek() const { return tokens_[next_]; }
    const Token& take() { return tokens_[next_++]; }

    bool fail(const Token& at, std::string message) {
        if (!error_) error_ = datatext::error_at(line_, field_.offset + at.at, std::move(message));
        return false;
    }

    bool emit(const Token& at, Op op, Real value = 0, int function = 0) {
        if (program_.size == max_code) return fail(at, "túl hosszú kifejezés");
        height_ += op == Op::number || op == Op::x ? 1 : op == Op::negate || op == Op::call ? 0 : -1;
        if (height_ > max_stack)
            return fail(at, "túl bonyolult kifejezés: túl sok részeredmény vár egyszerre a kiszámításra");
        program_.code[program_.size++] = {value, op, static_cast<unsigned char>(function)};
        return true;
    }

    // One level deeper into parentheses, a sign or an exponent; bounded, so that the parser's
    // own stack is.
    bool deeper(const Token& at) {
        if (++depth_ <= max_depth) return true;
        return fail(at, "túl mélyen egymásba ágyazott kifejezés: legfeljebb " + std::to_string(max_depth) +
                            " zárójel, előjel vagy kitevő lehet egymáson belül");
    }

    bool sum() {
        if (!product()) return false;
        while (peek().kind == Kind::plus || peek().kind == Kind::minus) {
            const Token& op = take();
            if (!product() || !emit(op, op.kind == Kind::plus ? Op::add : Op::subtract)) return false;
        }
        return true;
    }

    bool product() {
        if (!signed_operand()) return false;
        while (peek().kind == Kind::times || peek().kind == Kind::over) {
            const Token& op = take();
            if (!signed_operand() || !emit(op, op.kind == Kind::times ? Op::multiply : Op::divide)) return false;
        }
        return true;
    }

    bool signed_operand() {
        if (peek().kind != Kind::plus && peek().kind != Kind::minus) return power();
        const Token& sign = take();
        if (!deeper(sign) || !signed_operand()) return false;
        --depth_;
        return sign.kind == Kind::plus || emit(sign, Op::negate);
    }

    bool power() {
        if (!operand()) return false;
        if (peek().kind != Kind::power) return true;
        const Token& op = take();
        if (!deeper(op) || !signed_operand()) return false;
        --depth_;
        return emit(op, Op::power);
    }

    bool operand() {
        if (peek().kind == Kind::end) return fail(peek(), "a kifejezés félbemaradt: hiányzik a vége");
        const Token& t = take();
        switch (t.kind) {
            case Kind::number: return emit(t, Op::number, t.value);
            case Kind::name: return named(t);
            case Kind::open: return parenthesized(t) && closed();
            case Kind::close: return fail(t, "váratlan zárójel: „)”");
            default: return fail(t, "váratlan műveleti jel: " + datatext::quoted(t.text));
        }
    }

    bool named(const Token& t) {
        if (t.text == "x") return emit(t, Op::x);
        if (t.text == "pi") return emit(t, Op::number, pi);
        const int f = function_index(t.text);
        if (f < 0) return fail(t, unknown_name(t.text));
        if (peek().kind != Kind::open) {
            const std::string name(t.text);
            return fail(t, "a(z) „" + name + "” függvény argumentuma zárójelben követi: " + name + "(x)");
        }
        return parenthesized(take()) && closed() && emit(t, Op::call, 0, f);
    }

    // The sum after an opening parenthesis.
    bool parenthesized(const Token& open) {
        if (!deeper(open) || !sum()) return false;
        --depth_;
        return true;
    }

    bool closed() {
        if (peek().kind == Kind::close) {
            take();
            return true;
        }
        if (peek().kind == Kind::end) return fail(peek(), "hiányzik a záró zárójel");
        return unexpected_after_operand();
    }

    // What cannot follow a complete operand: most often a missing operator.
    bool unexpected_after_operand() {
        const Token& t = peek();
        const std::string text(t.text);
        switch (t.kind) {
            case Kind::number:
                return fail(t, "váratlan szám: " + datatext::quoted(text) + " (hiányzik előle a műveleti jel?)");
            case Kind::open:
            case Kind::close: return fail(t, "váratlan zárójel: " + datatext::quoted(text));
            default: break;
        }
        if (text == "x" || text == "pi") {
            return fail(
                t, "váratlan változó: " + datatext::quoted(text) + " (hiányzik előle a műveleti jel? a szorzásé *)");
        }
        if (function_index(text) >= 0)
            return fail(t, "váratlan függvény: " + datatext::quoted(text) + " (hiányzik előle a műveleti jel?)");
        return fail(t, unknown_name(text));
    }
};

// The program's value at x, NaN where it has none that is finite.
Real value_at(const Program& program, Real x) {
    const Real y = run(program, x);
    return std::isfinite(y) ? y : no_value();
}

template <int K>
Real sample(Real X) {
    if (live[K].size == 0) {
        rt::run_error(rt::invalid_operation, __builtin_return_address(0),
                      "érvénytelen lebegőpontos művelet: nincs beolvasott függvény");
    }
    return value_at(live[K], X);
}

// A field that reads as a number or as nothing else: digits, separators, exponents, signs and a
// fraction bar alone, or an infinity or NaN written as a number. Its faults are a number's.
bool looks_like_number(std::string_view s) {
    std::string lower(s.substr(s.starts_with('-') || s.starts_with('+') ? 1 : 0, 3));
    for (char& c : lower) c = char(c | 0x20);
    if (lower == "inf" || lower == "nan") return true;
    for (const char c : s)
        if (!is_digit(c) && std::string_view(".,eE+-/ \t").find(c) == std::string_view::npos) return false;
    return true;
}

// What a constant field may not hold: x, or a name that is neither pi nor a function.
Error stray_name(const Line& line, const Field& field, const std::vector<Token>& tokens) {
    for (const Token& t : tokens) {
        if (t.kind != Kind::name || t.text == "pi" || function_index(t.text) >= 0) continue;
        const std::string rule = ": ez a mező szám vagy x nélküli kifejezés (például pi/2, -pi, sqrt(2))";
        if (t.text == "x") return datatext::error_at(line, field.offset + t.at, "itt nem állhat x" + rule);
        return datatext::error_at(line, field.offset + t.at,
                                  datatext::quoted(t.text) + " nem szám és nem ismert név" + rule);
    }
    return {};
}

}  // namespace

Error compile(int k, const Line& line, const Field& field) {
    pending[k].size = 0;
    pending[k].written = std::string(field.text);
    std::vector<Token> tokens;
    if (Error e = tokens_of(line, field, tokens)) return e;
    return Parser(line, field, tokens, pending[k]).compile();
}

std::string function_names() {
    std::string names;
    for (const Named& f : functions) names += (names.empty() ? "" : ", ") + std::string(f.name);
    return names;
}

Real compiled_value(int k, Real x) { return pending[k].size == 0 ? no_value() : value_at(pending[k], x); }

Error constant(const Line& line, const Field& field, Real& value) {
    Error as_number = datatext::read_number(line, field, value);
    if (!as_number || looks_like_number(field.text)) return as_number;
    std::vector<Token> tokens;
    if (Error e = tokens_of(line, field, tokens)) return e;
    if (Error e = stray_name(line, field, tokens)) return e;
    static Program scratch;
    if (Error e = Parser(line, field, tokens, scratch).compile()) return e;
    value = run(scratch, 0);
    if (!std::isfinite(value)) {
        return datatext::error_at(line, field.offset,
                                  datatext::quoted(field.text) + " értéke nem véges szám: a kifejezésnek nincs értéke");
    }
    return {};
}

void use_compiled(int count) {
    for (int k = 0; k < count; ++k) {
        live[k] = pending[k];
        pending[k].size = 0;
    }
}

std::string_view written(int k) { return live[k].written; }

Real (*function(int k))(Real) {
    static constexpr Real (*samplers[slots])(Real) = {sample<0>, sample<1>, sample<2>, sample<3>};
    return samplers[k];
}

}  // namespace plotting::expression
