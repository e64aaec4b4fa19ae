/*
 * Checks the conversion between UTF-8 and a one-byte code page: toCodePage() puts something in
 * place of what it cannot hold, while toCodePageExactly() gives nullopt instead.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(CodePage, TypedTextTakesOneColumnForEachCharacter) {
    // What a reader sees as one character gives one byte, so a flag of two code points is a single
    // "?". Control characters become spaces, one each even for "\r\n". The literal is split after
    // \xD6 because the escape would swallow "BB" as further hex digits.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"ÖBB é ÿ", "\xD6"
                    "BB \xE9 \xFF"},
        {"€‚…ŠŒŽ‘—™œžŸ", "\x80\x82\x85\x8A\x8C\x8E\x91\x97\x99\x9C\x9E\x9F"},
        {"ČD 電車", "?D ??"},
        {"a🚂b❤️c🇮🇹d", "a?b?c?d"},
        {"o\u0308", "\xF6"},
        {"a\tb\r\nc\x7F\u0085\u0081", "a b  c   "},
        {"a\xFFz", "a?z"},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(toCodePage(text), bytes) << text;
    }
}

TEST(CodePage, EveryPrintableByteSurvivesBeingShownAndTakenBack) {
    const std::string controls = "\x7F\x81\x8D\x8F\x90\x9D";
    for (int value = ' '; value <= 0xFF; ++value) {
        const std::string byte{static_cast<char>(value)};
        if (controls.find(byte) == std::string::npos) {
            EXPECT_EQ(toCodePageExactly(fromCodePage(byte)), byte) << value;
        }
    }
}

// The decomposed "ö" is refused although toCodePage() accepts it: it would come back composed, as
// another file name.
TEST(CodePage, ANameIsHeldExactlyOrNotAtAll) {
    for (const char* name : {"Č.bmp", "a\nb.bmp", "\xD6.bmp", "o\u0308.bmp", "\uFEFFa.bmp"}) {
        EXPECT_EQ(toCodePageExactly(name), std::nullopt) << name;
    }
}

} // namespace
} // namespace platform
