// Reading the user's own data as the programs do, from the text of a whole file: a system for
// elimtrace (the fixed example's 3 × 3 and a 12 × 12 one with fractions and decimal commas) and
// functions for the plotting programs (the fixed example's four, and four of more parts), their
// expressions compiled.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string_view>

#include "data_texts.h"
#include "linsys/read_data.h"
#include "plotting/read_functions.h"

namespace {

struct Text {
    const char* file;  // where it comes from
    const char* name;
    std::string_view text;
};

const Text systems[] = {{"programs/elimtrace/example.txt", "elimtrace's example, 3 x 3", data_texts::elimtrace_example},
                        {"bench/data/system-12.txt", "12 x 12", data_texts::system_12}};
const Text functions[] = {
    {"programs/quadplot/example.txt", "quadplot's example, 4 functions", data_texts::quadplot_example},
    {"bench/data/functions-4.txt", "4 functions", data_texts::functions_4}};

void BM_ReadSystem(benchmark::State& state) {
    const Text& data = systems[state.range(0)];
    linsys::TMATRIX A;
    linsys::TVEKTOR b;
    linsys::Integer n;
    for (auto _ : state) {
        benchmark::DoNotOptimize(linsys::read_system(data.text, A, b, n));
        benchmark::DoNotOptimize(A);
        benchmark::DoNotOptimize(b);
    }
    state.SetLabel(data.name);
}
BENCHMARK(BM_ReadSystem)->DenseRange(0, 1);

void BM_ReadFunctions(benchmark::State& state) {
    const Text& data = functions[state.range(0)];
    plotting::UserStages stages;
    for (auto _ : state) {
        benchmark::DoNotOptimize(plotting::read_functions(data.text, stages));
        benchmark::DoNotOptimize(stages);
    }
    state.SetLabel(data.name);
}
BENCHMARK(BM_ReadFunctions)->DenseRange(0, 1);

// Data with a fault would be read only up to it: each text is first read once, and must be whole.
bool all_read() {
    linsys::TMATRIX A;
    linsys::TVEKTOR b;
    linsys::Integer n;
    plotting::UserStages stages;
    bool whole = true;
    auto check = [&](const Text& data, const datatext::Error& error) {
        if (error) std::fprintf(stderr, "%s:%d:%d: %s\n", data.file, error.line, error.column, error.message.c_str());
        whole = whole && !error;
    };
    for (const Text& data : systems) check(data, linsys::read_system(data.text, A, b, n));
    for (const Text& data : functions) check(data, plotting::read_functions(data.text, stages));
    return whole;
}

}  // namespace

int main(int argc, char** argv) {
    if (!all_read()) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
