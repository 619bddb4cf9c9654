#include "plotting/read_functions.h"

#include <string>
#include <vector>

#include "platform/graph/font.h"

namespace plotting {

namespace {

using datatext::Error;
using datatext::Field;
using datatext::Line;

constexpr const char* layout = "kifejezés; eleje; vége; lépésköz; alsó y; felső y; cím (elhagyható)";

// The number of samples FELTOLT takes, counted as it accumulates the abscissa, up to one more
// than a table holds.
int samples(Real TOL, Real IG, Real LEP) {
    int count = 0;
    for (Real X = TOL; X <= IG && count <= MAXN; X = Real(rt::Extended(X) + LEP)) ++count;
    return count;
}

// The title as the screen's font draws it: each character must have a glyph there.
Error title_bytes(const Line& line, const Field& field, rt::ShortString& title) {
    std::string bytes;
    int characters = 0;
    for (std::size_t i = 0; i < field.text.size(); ++characters) {
        const utf8::Decoded d = utf8::decode(field.text.substr(i));
        if (characters == longest_title) {
            return datatext::error_at(
                line, field.offset + i,
                "túl hosszú cím: legfeljebb " + std::to_string(longest_title) + " karakter fér ki");
        }
        const int byte = graph::font::code_of(d.code_point);
        if (byte < 0) {
            return datatext::error_at(line, field.offset + i,
                                      "a cím " + datatext::quoted(field.text.substr(i, d.length)) +
                                          " karaktere nem írható ki: nincs a képernyő betűkészletében (a magyar betűk, "
                                          "az ASCII-jelek és a gondolatjel vannak benne)");
        }
        bytes += char(byte);
        i += d.length;
    }
    title = rt::ShortString(cp437::Text(bytes));  // each byte a code of the font
    return {};
}

Error field_count(const Line& line, const std::vector<Field>& fields) {
    const std::size_t n = fields.size();
    if (n >= 6 && n <= 7) return {};
    const std::string rule =
        std::string("egy függvény sora: ") + layout + "; ebben a sorban " + std::to_string(n) + " mező van";
    if (n < 6) return datatext::error_at(line, line.text.size(), "kevés mező: " + rule);
    return datatext::error_at(line, fields[7].offset, "túl sok mező (a címben nem lehet pontosvessző): " + rule);
}

// The numbers' faults that no single number shows, each at the field that makes it one.
Error ranges(const Line& line, const std::vector<Field>& f, const Real v[5]) {
    const Real TOL = v[0], IG = v[1], LEP = v[2], MIN = v[3], MAX = v[4];
    if (IG < TOL) return datatext::error_at(line, f[2].offset, "üres intervallum: a vége kisebb, mint az eleje");
    if (!(LEP > 0)) return datatext::error_at(line, f[3].offset, "a lépésköz nem pozitív: pozitív szám kell");
    // The plots scale the first sample to the left edge and the last to the right one: a table
    // of one sample has no width to scale.
    const int count = samples(TOL, IG, LEP);
    if (count == 1 && IG == TOL) {
        return datatext::error_at(
            line, f[2].offset, "az intervallum egyetlen pont (a vége az eleje): a rajzhoz legalább két mintapont kell");
    }
    if (count == 1) {
        return datatext::error_at(
            line, f[3].offset,
            "a lépésköz nagyobb az intervallumnál: csak egy mintapont lenne, a rajzhoz legalább kettő kell");
    }
    if (count > MAXN) {
        return datatext::error_at(line, f[3].offset,
                                  "túl sok mintapont: ezzel a lépésközzel az intervallumon több mint " +
                                      std::to_string(MAXN) + " lenne, egy táblázatba legfeljebb ennyi fér");
    }
    if (!(MIN < MAX))
        return datatext::error_at(line, f[5].offset, "üres y-tartomány: a felső határ nem nagyobb, mint az alsó");
    return {};
}

// Where the title's field starts: after the sixth ";" (a # from there on is the title's).
std::size_t title_start(const Line& line) {
    std::size_t at = 0;
    for (int separators = 0; separators < 6; ++separators) {
        at = line.text.find(';', at);
        if (at == std::string_view::npos) return at;
        ++at;
    }
    return at;
}

// Some samples must have a value: a plot of fewer than two has nothing to join or to scale.
Error values(const Line& line, const Field& expression, int k, const Real v[5]) {
    const Real TOL = v[0], IG = v[1], LEP = v[2];
    int count = 0;
    for (Real X = TOL; X <= IG && count < 2; X = Real(rt::Extended(X) + LEP))
        if (!is_gap(expression::compiled_value(k, X))) ++count;
    if (count == 0) {
        return datatext::error_at(
            line, expression.offset,
            "a függvénynek az intervallum egyik mintapontjában sincs értéke: nincs mit kirajzolni");
    }
    if (count == 1) {
        return datatext::error_at(
            line, expression.offset,
            "a függvénynek az intervallumon csak egy mintapontban van értéke: a rajzhoz legalább kettő kell");
    }
    return {};
}

Error read_stage(const Line& written, int k, UserStage& stage) {
    const Line line = datatext::without_comment(written, title_start(written));
    const std::vector<Field> f = datatext::separated(line, ';');
    if (Error e = field_count(line, f)) return e;
    if (f[0].text.empty()) return datatext::error_at(line, f[0].offset, "hiányzik a kifejezés: " + std::string(layout));
    if (Error e = expression::compile(k, line, f[0])) return e;
    Real v[5];
    for (int i = 0; i < 5; ++i)
        if (Error e = expression::constant(line, f[i + 1], v[i])) return e;
    if (Error e = ranges(line, f, v)) return e;
    if (Error e = values(line, f[0], k, v)) return e;
    const bool titled = f.size() == 7 && !f[6].text.empty();
    Field title = titled ? f[6] : f[0];
    if (!titled && title.text.size() > std::size_t(longest_title))
        title.text = title.text.substr(0, longest_title);  // ASCII
    if (Error e = title_bytes(line, title, stage.title)) return e;
    stage.descriptor = {v[0], v[1], expression::function(k), v[3], v[4]};
    stage.step = v[2];
    return {};
}

}  // namespace

Error read_functions(std::string_view text, UserStages& stages) {
    datatext::Text data;
    if (Error e = datatext::data_lines(text, data)) return e;
    const std::vector<Line>& lines = data.lines;
    if (lines.empty()) return {1, 1, std::string("üres adat: egyetlen függvény sincs (soronként egy: ") + layout + ")"};
    UserStages read;
    for (const Line& line : lines) {
        if (read.count == most_functions) {
            return datatext::error_at(
                line, 0, "túl sok függvény: legfeljebb " + std::to_string(most_functions) + " lehet (soronként egy)");
        }
        if (Error e = read_stage(line, read.count, read.stage[read.count])) return e;
        ++read.count;
    }
    expression::use_compiled(read.count);
    stages = read;
    return {};
}

}  // namespace plotting
