// The one file of the expected transcripts' reader that names the checkout's folder, so that the
// tests that read them compile alike in every clone (see tests/CMakeLists.txt).
#include "tests/support/expected.h"

namespace expected {

const char directory[] = EXPECTED_DIR;

}  // namespace expected
