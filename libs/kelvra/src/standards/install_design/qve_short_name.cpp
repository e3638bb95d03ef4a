/*
 * Matches a short name by its leading number and last character alone: "31" gives 31 and '1', and
 * characters in between are not compared.
 */
#include "qve_short_name.h"

#include <cstring>

#include "qve_install_design_base.h"

namespace qv::elec::detail {

int FindFrenchShortName(const char* text, const FrenchShortName* names, int count, long lowest, long highest)
{
    // Taking the last character below needs a non-empty text.
    if (text == nullptr || *text == '\0')
        return -1;
    const long number = LeadingInteger(text);
    if (number < lowest || number > highest)
        return -1;
    char last = text[std::strlen(text) - 1];
    if (last >= 'a' && last <= 'z')
        last = static_cast<char>(last - 'a' + 'A');
    for (int i = 0; i < count; ++i) {
        if (names[i].number == number && names[i].last == last)
            return i;
    }
    return -1;
}

} // namespace qv::elec::detail
