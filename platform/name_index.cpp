/*
 * Holds a folder's names in one buffer, with an array of hashes and offsets sorted by hash. A
 * lookup finds the run of equal hashes by binary search, then compares the folded names
 * themselves, since different names can share a hash.
 */
#include "platform/name_index.h"

#include "platform/folder_contents.h"
#include "platform/letter_case.h"

#include <algorithm>

namespace platform {
namespace {

std::size_t hashOf(const std::string& foldedName) {
    return std::hash<std::string>{}(foldedName);
}

} // namespace

NameIndex::NameIndex(const std::string& folder) {
    forEachName(folder, [this](std::string_view name) { keys_.push_back(store(name)); });
    std::ranges::sort(keys_, {}, &Key::hash);
}

void NameIndex::add(std::string_view name) {
    const Key key = store(name);
    // Inserted in hash order, as the binary search in spellingsOf relies on it.
    keys_.insert(std::ranges::upper_bound(keys_, key.hash, {}, &Key::hash), key);
}

std::vector<std::string> NameIndex::spellingsOf(std::string_view name) const {
    const std::string folded = foldCase(name);
    std::vector<std::string> spellings;
    const std::size_t hash = hashOf(folded);
    for (auto key = std::ranges::lower_bound(keys_, hash, {}, &Key::hash);
         key != keys_.end() && key->hash == hash; ++key) {
        if (const char* spelling = &names_[key->offset]; foldCase(spelling) == folded) {
            spellings.emplace_back(spelling);
        }
    }
    // False sorts before true, so the exact spelling leads: for "b.txt" the result is "b.txt",
    // "B.TXT".
    std::ranges::sort(spellings, {}, [name](std::string_view spelling) {
        return std::pair(spelling != name, spelling);
    });
    return spellings;
}

NameIndex::Key NameIndex::store(std::string_view name) {
    // The size before appending is where the name will start: after "a" and "bc", each with its
    // NUL, that is 5. Offsets stay right when the buffer moves as it grows, which pointers would
    // not.
    const Key key{hashOf(foldCase(name)), names_.size()};
    names_.append(name).push_back('\0');
    return key;
}

} // namespace platform
