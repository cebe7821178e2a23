// `emberdeep --check-content`: checks the authored content and prints every problem found.
#pragma once

#include <iosfwd>

namespace app {

// Prints one line per problem to `out` (and a closing summary); returns 0 when the content is
// sound and 1 otherwise.
int runContentCheck(std::ostream& out);

}  // namespace app
