#pragma once

#include "library/editor_state.h"

#include <string>
#include <vector>

// One record to a line, and nothing else. Both functions throw platform::FileError.
namespace library {

std::vector<Entry> readAttributesFile(const std::string& path);
void writeAttributesFile(const std::string& path, const std::vector<Entry>& entries);

} // namespace library
