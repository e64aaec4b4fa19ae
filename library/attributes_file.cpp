/*
 * Turns the lines of a library file into entries and writes entries back as lines ended by CR LF.
 * The origin is not written, so after reading every entry counts as loaded.
 */
#include "library/attributes_file.h"

#include "platform/file_error.h"
#include "platform/read_file.h"
#include "platform/replace_file.h"

namespace library {

std::vector<Entry> readAttributesFile(const std::string& path) {
    std::vector<Entry> entries;
    for (std::string& line : platform::readLines(path)) {
        // Tested before adding: exactly entryLimit lines are accepted, and one more throws.
        if (entries.size() == entryLimit) {
            throw platform::FileError(path, "More than " + std::to_string(entryLimit) + " lines");
        }
        entries.push_back({LibraryRecord(std::move(line)), Origin::Loaded});
    }
    return entries;
}

void writeAttributesFile(const std::string& path, const std::vector<Entry>& entries) {
    std::string bytes;
    for (const Entry& entry : entries) {
        bytes.append(entry.record.bytes()).append("\r\n");
    }
    platform::storeFile(path, bytes);
}

} // namespace library
