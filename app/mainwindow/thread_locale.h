#pragma once
// The locale the program formats its displayed numbers and dates with: the
// user's regional options when asked for, otherwise the program's language.
#include <QByteArray>
#include <QLocale>

#include <functional>

namespace fer {

// The locale of a language number of the program's table; `fallback` when it has none.
QLocale LocaleOfLanguageID(int lcid, const QLocale& fallback);
// The language number of a locale (its name in the program's table); 0 when none.
int LanguageIDOfLocale(const QLocale& locale);

// The user's locale when `respectRegional` is set or when the program's
// language is the user's own; otherwise the locale of the program's language.
QLocale ChooseThreadLocale(bool respectRegional, int currentLCID, const QLocale& userDefault = QLocale::system());
// The same where the user's language is that of `userNumbers`, the locale the
// user writes numbers in, rather than the name `userDefault` carries.
QLocale ChooseThreadLocale(bool respectRegional, int currentLCID, const QLocale& userDefault,
                           const QLocale& userNumbers);

// The locale the account writes its numbers in: the one its number category
// names (LC_ALL, else LC_NUMERIC, else LANG; "C" when none). The program gives
// the process French messages and dates, and the system locale takes its name
// from the messages while its numbers stay the account's: a French name over
// the account's point is not a French user. `variable` reads the environment.
QLocale UserNumbersLocale(const std::function<QByteArray(const char*)>& variable);
QLocale UserNumbersLocale();

// The program's thread locale: the choice above for this process's account.
QLocale ProgramThreadLocale(bool respectRegional, int currentLCID);

} // namespace fer
