/*
 * Makes keys for comparing names, and looks for lower-case ASCII words in text. Only foldCase goes
 * beyond ASCII, through Qt; the two searches lower A to Z byte by byte, so lengths and positions
 * stay those of the original text.
 */
#include "platform/letter_case.h"

#include <QString>

#include <algorithm>

namespace platform {
namespace {

std::string withAsciiLowered(std::string_view text) {
    std::string lowered(text);
    for (char& byte : lowered) {
        // The bytes of a multi-byte UTF-8 character are all 0x80 or above, so they pass unchanged.
        byte = byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
    }
    return lowered;
}

bool isAscii(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

} // namespace

// "ÄRGER" and "ärger" get the same key. In a name that is not valid UTF-8 only the ASCII letters
// are folded.
std::string foldCase(std::string_view name) {
    if (!isAscii(name)) {
        // Decoding would make all invalid bytes alike, and so match names that differ.
        if (const QString text = QString::fromUtf8(QByteArrayView(name));
            text.toStdString() == name) {
            return text.toCaseFolded().toStdString();
        }
    }
    return withAsciiLowered(name);
}

std::size_t findIgnoringCase(std::string_view text, std::string_view word) {
    return withAsciiLowered(text).find(word);
}

bool endsWithIgnoringCase(std::string_view text, std::string_view word) {
    // The length is checked first, as the subtraction below would wrap for a text shorter than the
    // word.
    return text.size() >= word.size() &&
           withAsciiLowered(text.substr(text.size() - word.size())) == word;
}

} // namespace platform
