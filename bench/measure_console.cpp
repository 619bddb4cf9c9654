// Whole console programs as a user meets them: input from /dev/null, output to a file. Prints,
// for each program, the median wall time and peak resident memory over several runs, next to
// those of a trivial program that prints one line (the floor of process start-up here); then
// elimtrace on data files (bench/data/ in the build folder) next to its run on the fixed example:
// the same system read from its file, and a 12 × 12 one with its whole trace.
// Usage: measure_console BUILD_DIR [RUNS]
//
// The programs are started from this small process rather than from a script, because a child's
// peak memory counts what it had before exec too, and this process holds little.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A program and the data file it is given, if any.
struct Run {
    std::string path;
    std::string data;
};

struct Sample {
    double millis;      // wall time
    double cpu_millis;  // user and system time: less moved than the wall time by other processes
    double megabytes;
    long output_bytes;
};

// Each measuring process its own output file: others may measure on the same machine.
const std::string output_file = "/tmp/measure_console." + std::to_string(getpid()) + ".out";

long size_of(const std::string& file) {
    struct stat status {};
    return stat(file.c_str(), &status) == 0 ? long(status.st_size) : -1;
}

Sample run_once(const Run& run) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv = {const_cast<char*>(run.path.c_str())};
    if (!run.data.empty()) argv.push_back(const_cast<char*>(run.data.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, run.path.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", run.path.c_str());
        std::exit(1);
    }
    int status;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s %s failed: status %d\n", run.path.c_str(), run.data.c_str(), status);
        std::exit(1);
    }
    const double cpu_millis =
        (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return {std::chrono::duration<double, std::milli>(end - start).count(), cpu_millis, usage.ru_maxrss / 1024.0,
            size_of(output_file)};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One program's samples, a run a round.
struct Samples {
    std::vector<double> millis, cpu_millis, megabytes;
    long output_bytes = 0;  // its last run's
    double median_millis() const { return median(millis); }
    double median_cpu_millis() const { return median(cpu_millis); }
    double median_megabytes() const { return median(megabytes); }
};

// Runs the programs in turn, one run of each a round, so that whatever else the machine does
// weighs on all of them alike.
std::vector<Samples> measure(const std::vector<Run>& runs, int rounds) {
    std::vector<Samples> samples(runs.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const Sample sample = run_once(runs[i]);
            samples[i].millis.push_back(sample.millis);
            samples[i].cpu_millis.push_back(sample.cpu_millis);
            samples[i].megabytes.push_back(sample.megabytes);
            samples[i].output_bytes = sample.output_bytes;
        }
    }
    std::remove(output_file.c_str());
    return samples;
}

// The median of the rounds' differences: what a run adds to another taken in the same round,
// steadier than the difference of the medians when the load changes from round to round.
double median_difference(const std::vector<double>& run, const std::vector<double>& base) {
    std::vector<double> differences;
    for (std::size_t round = 0; round < run.size(); ++round) differences.push_back(run[round] - base[round]);
    return median(differences);
}

void print_programs(const char* const names[], const std::vector<Samples>& samples, int rounds) {
    const double floor = samples[0].median_millis();
    std::printf("| program | wall time (median of %d) | × trivial program | peak memory |\n|---|---|---|---|\n",
                rounds);
    std::printf("| trivial C++ program | %.2f ms | 1.00 | %.1f MB |\n", floor, samples[0].median_megabytes());
    for (std::size_t i = 1; i <= 3; ++i) {
        std::printf("| %s | %.2f ms | %.2f | %.1f MB |\n", names[i - 1], samples[i].median_millis(),
                    samples[i].median_millis() / floor, samples[i].median_megabytes());
    }
}

// elimtrace's runs on data files (the last two) against its run on the fixed example (samples[1]).
void print_data_runs(const std::vector<Samples>& samples, int rounds) {
    const Samples& fixed = samples[1];
    const char* what[] = {"the fixed example", "the same system from its file (elimtrace_example.txt)",
                          "a 12 × 12 system from its file (system_12.txt), its whole trace"};
    const Samples* runs[] = {&fixed, &samples[4], &samples[5]};
    std::printf(
        "| elimtrace's run (medians of %d) | wall time | × the fixed example's | CPU time | × the fixed example's | "
        "added to the fixed example's, wall / CPU (median of the rounds') | output | peak memory |\n"
        "|---|---|---|---|---|---|---|---|\n",
        rounds);
    for (int i = 0; i < 3; ++i) {
        const Samples& run = *runs[i];
        std::printf("| %s | %.2f ms | %.2f | %.2f ms | %.2f | %+.3f / %+.3f ms | %ld bytes | %.1f MB |\n", what[i],
                    run.median_millis(), run.median_millis() / fixed.median_millis(), run.median_cpu_millis(),
                    run.median_cpu_millis() / fixed.median_cpu_millis(), median_difference(run.millis, fixed.millis),
                    median_difference(run.cpu_millis, fixed.cpu_millis), run.output_bytes, run.median_megabytes());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s BUILD_DIR [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string build = argv[1];
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 31;
    if (rounds < 1) {
        std::fprintf(stderr, "RUNS must be a positive number\n");
        return 2;
    }
    const char* const names[] = {"elimtrace", "fittrace", "fitsilent"};
    const std::string programs = build + "/programs/", data = build + "/bench/data/";
    const std::vector<Run> runs = {{build + "/bench/trivial", ""},
                                   {programs + names[0], ""},
                                   {programs + names[1], ""},
                                   {programs + names[2], ""},
                                   {programs + "elimtrace", data + "elimtrace_example.txt"},
                                   {programs + "elimtrace", data + "system_12.txt"}};
    const std::vector<Samples> samples = measure(runs, rounds);
    print_programs(names, samples, rounds);
    std::printf("\n");
    print_data_runs(samples, rounds);
}
