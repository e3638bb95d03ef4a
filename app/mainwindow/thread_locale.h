#pragma once
// The locale the program formats its displayed numbers and dates with: the
// user's regional options when asked for, otherwise the program's language.
#include <QLocale>

namespace fer {

// The locale of a language number of the program's table; `fallback` when it has none.
QLocale LocaleOfLanguageID(int lcid, const QLocale& fallback);
// The language number of a locale (its name in the program's table); 0 when none.
int LanguageIDOfLocale(const QLocale& locale);

// The user's locale when `respectRegional` is set or when the program's
// language is the user's own; otherwise the locale of the program's language.
QLocale ChooseThreadLocale(bool respectRegional, int currentLCID, const QLocale& userDefault = QLocale::system());

} // namespace fer
