// A user's function sampled where it has no value stops the program as the built-in square root
// does: with the run-time error of the fault and a Hungarian report naming the abscissa.
#include <gtest/gtest.h>

#include <string>

#include "plotting/read_functions.h"
#include "tests/support/run_in_child.h"

using namespace plotting;
using testing_support::run_in_child;
using testing_support::StoppedWith;

namespace {

// Each case holds a line of data, the code the child must stop with, and the text its report must
// carry after ": " up to the end of a line.
struct Undefined {
    const char* line;
    int code;
    const char* explanation;
};

// These are the gap cases of the data tests less sin(x)/x. Each report names the first sample
// without a value: -1 for sqrt(x), 800 for exp(x), and 0,5 for (-8)^x, written with a decimal
// comma.
TEST(UserFunctionSamples, WhereTheFunctionHasNoValueTheRunStops) {
    const Undefined cases[] = {
        {"sqrt(x); -1; 1; 0,5; 0; 1", 207, "érvénytelen lebegőpontos művelet: negatív szám négyzetgyöke az x = -1 helyen"},
        {"1/x; -1; 1; 0,5; -5; 5", 200, "lebegőpontos osztás nullával vagy túl nagy érték: a függvény értéke végtelen az x = 0 helyen"},
        {"ln(x); 0; 1; 0,5; -5; 5", 207, "érvénytelen lebegőpontos művelet: nem pozitív szám logaritmusa az x = 0 helyen"},
        {"log10(x - 1); 0; 1; 0,5; -5; 5", 207, "érvénytelen lebegőpontos művelet: nem pozitív szám logaritmusa az x = 0 helyen"},
        {"0/x; -1; 1; 0,5; -5; 5", 207, "érvénytelen lebegőpontos művelet: a függvénynek nincs értéke az x = 0 helyen"},
        {"(-8)^x; 0; 1; 0,5; -5; 5", 207, "érvénytelen lebegőpontos művelet: a függvénynek nincs értéke az x = 0,5 helyen"},
        {"exp(x); 0; 1000; 100; 0; 1", 200, "lebegőpontos osztás nullával vagy túl nagy érték: a függvény értéke végtelen az x = 800 helyen"},
        {"asin(x); 0; 2; 1; 0; 1", 207, "érvénytelen lebegőpontos művelet: az arkusz szinusz −1-en és 1-en kívül az x = 2 helyen"},
    };
    for (const Undefined& c : cases) {
        SCOPED_TRACE(c.line);
        UserStages stages;
        const datatext::Error e = read_functions(c.line, stages);
        ASSERT_FALSE(e) << e.message;
        // FELTOLT runs in a child process, so the stop ends only that process, and the test then
        // inspects its status and output.
        const auto stop = run_in_child([&] { FELTOLT(stages.stage[0].descriptor, stages.stage[0].step, FT); });
        EXPECT_TRUE(StoppedWith(stop, c.code));
        EXPECT_NE(stop.out.find(std::string(": ") + c.explanation + "\n"), std::string::npos) << stop.out;
    }
}

// Near the pole the tangent is large but finite, so FELTOLT finishes here in the test's own
// process without stopping.
TEST(UserFunctionSamples, ATangentNearItsPoleIsOnlyLarge) {
    UserStages stages;
    ASSERT_FALSE(read_functions("tan(x); 1,5707963267948966; 1,6; 0,02; -1; 1", stages));
    FELTOLT(stages.stage[0].descriptor, stages.stage[0].step, FT);
    EXPECT_GT(FT.Y[1], 1e15);
}

}  // namespace
