/*
 * Turns the lines of countries.txt into list captions, or a failed read into a message.
 */
#include "library/countries.h"

#include "platform/code_page.h"
#include "platform/file_error.h"
#include "platform/paths.h"
#include "platform/read_file.h"

namespace library {

CountryList readCountryList(const std::string& programFolder) {
    constexpr std::size_t codeWidth = 3;
    CountryList list;
    try {
        for (auto& line : platform::readLines(platform::pathIn(programFolder, "countries.txt"))) {
            // Inserted before the conversion, while a character is one byte: "A  Austria" becomes
            // "A   - Austria". The minimum keeps insert() from throwing on shorter lines.
            line.insert(std::min(line.size(), codeWidth), " - ");
            list.captions.push_back(platform::fromCodePage(line));
        }
    } catch (const platform::FileError& error) {
        list.failure = {std::string("The list of countries could NOT be read!\r") + error.what()};
    }
    return list;
}

} // namespace library
