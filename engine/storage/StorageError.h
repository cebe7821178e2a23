// The one exception type of the storage layer: a file that cannot be read or written.
// Its message names the file and the system's reason.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
