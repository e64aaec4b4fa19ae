#include "platform/code_page.h"

#include <QString>
#include <QTextBoundaryFinder>

namespace platform {
namespace {

// Windows-1252 is Latin-1 but for these 32 bytes. The five unassigned ones stay control characters.
constexpr unsigned firstSpecialByte = 0x80;
constexpr std::u16string_view specialCharacters =
    u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(specialCharacters.size() == 32);

QChar characterOf(unsigned char byte) {
    const unsigned special = byte - firstSpecialByte;
    return special < specialCharacters.size() ? specialCharacters[special] : char16_t{byte};
}

char byteOf(QChar character) {
    if (const auto special = specialCharacters.find(character.unicode());
        special != std::u16string_view::npos) {
        return static_cast<char>(firstSpecialByte + special);
    }
    return character.unicode() <= 0xFF ? character.toLatin1() : '?';
}

std::string bytesOf(const QString& grapheme) {
    // Control characters stand alone, except that CR LF counts as one grapheme.
    if (grapheme.front().category() == QChar::Other_Control) {
        return std::string(static_cast<std::size_t>(grapheme.size()), ' ');
    }
    const QString composed = grapheme.normalized(QString::NormalizationForm_C);
    return {composed.size() == 1 ? byteOf(composed.front()) : '?'};
}

} // namespace

std::string fromCodePage(std::string_view bytes) {
    QString text;
    for (const char byte : bytes) {
        text += characterOf(static_cast<unsigned char>(byte));
    }
    return text.toStdString();
}

std::string toCodePage(std::string_view text) {
    // By grapheme, as one emoji or accented letter can be several code points.
    const QString characters = QString::fromUtf8(QByteArrayView(text));
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, characters);
    std::string bytes;
    for (qsizetype start = 0; graphemes.toNextBoundary() > 0; start = graphemes.position()) {
        bytes += bytesOf(characters.mid(start, graphemes.position() - start));
    }
    return bytes;
}

std::optional<std::string> toCodePageExactly(std::string_view text) {
    std::string bytes = toCodePage(text);
    if (fromCodePage(bytes) != text) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace platform
