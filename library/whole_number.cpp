/*
 * Reads a number by taking sign, digits and fraction off the front of the text in turn, ignoring
 * whatever follows.
 */
#include "library/whole_number.h"

#include "library/blanks.h"

#include <algorithm>

namespace library {
namespace {

constexpr int largest = 32767;

bool take(std::string_view& text, char character) {
    const bool isThere = text.starts_with(character);
    text.remove_prefix(isThere ? 1 : 0);
    return isThere;
}

std::string_view takeDigits(std::string_view& text) {
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return digits;
}

} // namespace

int readWholeNumber(std::string_view text) {
    text = trimmed(text);
    const bool isNegative = !take(text, '+') && take(text, '-');

    int value = 0;
    for (const char digit : takeDigits(text)) {
        // Limiting at each digit keeps the product within int, however many digits follow.
        value = std::min(value * 10 + (digit - '0'), largest);
    }
    if (take(text, '.')) {
        // Without their trailing zeros, fractions compare like text.
        std::string_view fraction = takeDigits(text);
        fraction = fraction.substr(0, fraction.find_last_not_of('0') + 1);
        // An exact half goes to the even neighbour: "2.50" gives 2 and "3.5" gives 4, while "2.51"
        // gives 3.
        if (fraction > "5" || (fraction == "5" && value % 2 == 1)) {
            ++value;
        }
    }
    return isNegative ? -value : value;
}

} // namespace library
