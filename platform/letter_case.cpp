#include "platform/letter_case.h"

#include <QString>

#include <algorithm>

namespace platform {
namespace {

char lowerAscii(char byte) {
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

bool isAscii(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

} // namespace

std::string foldCase(std::string_view name) {
    std::string key(name);
    if (!isAscii(name)) {
        // Decoding would make all invalid bytes alike, and so match names that differ.
        if (const QString text = QString::fromStdString(key); text.toStdString() == name) {
            return text.toCaseFolded().toStdString();
        }
    }
    std::ranges::transform(key, key.begin(), lowerAscii);
    return key;
}

std::size_t findIgnoringCase(std::string_view text, std::string_view word) {
    const auto match = std::ranges::search(text, word, {}, lowerAscii);
    return match.empty() ? std::string_view::npos
                         : static_cast<std::size_t>(match.begin() - text.begin());
}

bool endsWithIgnoringCase(std::string_view text, std::string_view word) {
    return text.size() >= word.size() &&
           std::ranges::equal(text.substr(text.size() - word.size()), word, {}, lowerAscii);
}

} // namespace platform
