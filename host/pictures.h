#pragma once
// Pictures a script puts into the writable folder, where the Java side would leave them (the
// camera's photo): a copy of a resource, or a flat picture of one colour.
#include <string>

#include "host/script.h"

namespace host {

// Runs a `picture` command; `maxSide` is the largest side a texture may have. Returns an
// error message, empty on success.
std::string writePicture(const Command& command, int maxSide);

}  // namespace host
