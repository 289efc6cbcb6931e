/*
 * Tests a text character by character, using HarfBuzz's Unicode categories, and stops at the first
 * one outside the plain set.
 */
#include "helpers/Arabo.h"

#include "base/Text.h"

#include <algorithm>
#include <hb.h>

namespace Nimbus::Arabo {

bool CheckLanMatch(std::string_view value) {
    return std::ranges::any_of(ToUtf32(value), [](char32_t character) {
        const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
        // The categories of punctuation and of symbols are numbered in one run.
        const bool isSign = category >= HB_UNICODE_GENERAL_CATEGORY_CONNECT_PUNCTUATION &&
                            category <= HB_UNICODE_GENERAL_CATEGORY_OTHER_SYMBOL;
        // An Arabic letter has no case, so it falls under "other letter" and matches; "Ab1!" does
        // not, and neither does an empty text.
        return !isSign && category != HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER &&
               category != HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER &&
               category != HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER;
    });
}

} // namespace Nimbus::Arabo
