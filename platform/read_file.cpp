/*
 * Reads a whole regular file into memory up to a limit, and on top of that splits small text files
 * into lines.
 */
#include "platform/read_file.h"

#include "platform/descriptor.h"
#include "platform/file_error.h"

#include <array>

namespace platform {

std::string readFile(const std::string& path, std::size_t limitInMiB) {
    Descriptor file = Descriptor::forReading(path);
    // Asked of the open file, not of the path, so it holds for the very file that is read.
    requireRegularFile(file.status(), path);

    std::string content;
    std::array<char, 65536> buffer;
    for (auto bytes = file.read(buffer); !bytes.empty(); bytes = file.read(buffer)) {
        content += bytes;
        // Counted while reading, as a file may grow meanwhile. Exactly the limit still passes.
        if (content.size() > limitInMiB * 1024 * 1024) {
            throw FileError(path, "Larger than " + std::to_string(limitInMiB) + " MiB");
        }
    }
    return content;
}

std::vector<std::string> readLines(const std::string& path) {
    const std::string content = readFile(path, 1);
    std::vector<std::string> lines;
    for (std::string_view rest = content; !rest.empty();) {
        // Without a further LF, find returns npos and the line is all the rest. So "a\r\nb" gives
        // "a" and "b", and "a\n" gives one line, not a second empty one.
        std::string_view line = rest.substr(0, rest.find('\n'));
        const bool hasEnd = line.size() < rest.size();
        rest.remove_prefix(line.size() + (hasEnd ? 1 : 0));
        // A CR counts as part of the end only before an LF; at the very end of the file it stays
        // in the line.
        if (hasEnd && line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
    }
    return lines;
}

} // namespace platform
