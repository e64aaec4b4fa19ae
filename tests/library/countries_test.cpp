/*
 * Checks that the shipped country list keeps the codes in the order of `countryCodes`, and how a
 * line of such a list becomes a caption.
 */
#include "library/countries.h"

#include "library/blanks.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace library {
namespace {

using namespace testing;

TEST(Countries, TheShippedListHasEachCodeWhereDrawingNamesExpectIt) {
    const CountryList list = readCountryList(SOURCE_FOLDER "/data");
    std::vector<std::string_view> codes;
    for (const std::string_view caption : list.captions) {
        codes.push_back(trimmed(caption.substr(0, 3)));
    }
    EXPECT_THAT(codes, ElementsAreArray(countryCodes));
}

TEST(Countries, EveryLineBecomesAnItemAsItStands) {
    const ScratchFolder scratch;
    // The first three characters are the code and the rest the name, with " - " put between them;
    // short and empty lines are kept, unpadded.
    scratch.write("countries.txt", "A  \xD6sterreich \r\n\r\nBRD\nX");
    EXPECT_THAT(readCountryList(scratch.path()).captions,
                ElementsAre("A   - Österreich ", " - ", "BRD - ", "X - "));
}

} // namespace
} // namespace library
