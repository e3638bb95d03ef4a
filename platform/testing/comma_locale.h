#pragma once
// Switches the process's C locale to one whose decimal separator is a comma
// (when the system has one) for the life of the object, and restores it.
#include <clocale>
#include <string>

namespace platform::test_support {

class CommaNumericLocale {
public:
    CommaNumericLocale()
    {
        const char* current = std::setlocale(LC_ALL, nullptr);
        m_saved = current ? current : "C";
        static const char* const names[] = {"fr_FR.UTF-8", "fr_FR.utf8",  "de_DE.UTF-8", "de_DE.utf8", "fr_FR",
                                            "de_DE",       "it_IT.UTF-8", "es_ES.UTF-8", "nl_NL.UTF-8"};
        for (const char* name : names) {
            if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',') {
                m_active = true;
                return;
            }
        }
        std::setlocale(LC_ALL, m_saved.c_str());
    }
    ~CommaNumericLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }
    CommaNumericLocale(const CommaNumericLocale&) = delete;
    CommaNumericLocale& operator=(const CommaNumericLocale&) = delete;

    // False when the system has no such locale (the C locale is then unchanged).
    bool active() const { return m_active; }

private:
    std::string m_saved;
    bool m_active = false;
};

} // namespace platform::test_support
