#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The names in a folder, to be looked up in any case. A click on a drawing builds one for tens of
/// thousands of names, so they share one buffer: a map's allocations would show.
class NameIndex {
public:
    /// Reads the folder, or throws a FileError.
    explicit NameIndex(const std::string& folder);

    void add(std::string_view name);

    /// The names that equal `name` but for case: itself first, the others in byte order.
    std::vector<std::string> spellingsOf(std::string_view name) const;

private:
    struct Key {
        std::size_t hash;
        std::size_t offset;
    };

    Key store(std::string_view name);

    std::string names_;     ///< each ended by a NUL
    std::vector<Key> keys_; ///< sorted by hash
};

} // namespace platform
