/*
 * Picks the locale for displayed numbers and dates by comparing the program's language with the
 * one the account writes its numbers in. Language numbers and locale names are matched through the
 * same table in both directions, the first matching row winning. ProgramThreadLocale collects the
 * process's own values and hands them to the four-argument choice, which decides from its
 * parameters and that table.
 */
#include "mainwindow/thread_locale.h"

#include "helpers/language_module.h"

namespace fer {

QLocale LocaleOfLanguageID(int lcid, const QLocale& fallback)
{
    int count = 0;
    const TLanguageEntry* table = LanguageTable(count);
    for (int i = 0; i < count; ++i)
        if (table[i].lcid == lcid)
            return QLocale(QString::fromLatin1(table[i].locale));
    return fallback;
}

int LanguageIDOfLocale(const QLocale& locale)
{
    int count = 0;
    const TLanguageEntry* table = LanguageTable(count);
    const QString name = locale.name();
    for (int i = 0; i < count; ++i)
        if (name == QLatin1String(table[i].locale))
            return table[i].lcid;
    return 0;
}

QLocale ChooseThreadLocale(bool respectRegional, int currentLCID, const QLocale& userDefault)
{
    return ChooseThreadLocale(respectRegional, currentLCID, userDefault, userDefault);
}

QLocale ChooseThreadLocale(bool respectRegional, int currentLCID, const QLocale& userDefault,
                           const QLocale& userNumbers)
{
    // An account locale missing from the table counts as 0, so it matches only a `currentLCID` of
    // 0.
    if (respectRegional || currentLCID == LanguageIDOfLocale(userNumbers))
        return userDefault;
    return LocaleOfLanguageID(currentLCID, userDefault);
}

QLocale UserNumbersLocale(const std::function<QByteArray(const char*)>& variable)
{
    QByteArray name;
    // The first variable that is not empty wins; an empty one counts as unset.
    for (const char* category : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        name = variable(category);
        if (!name.isEmpty())
            break;
    }
    // "fr_FR.UTF-8", "de_DE@euro": the language and territory only.
    for (const char end : {'.', '@'})
        if (const qsizetype at = name.indexOf(end); at >= 0)
            name.truncate(at);
    // Tested after the cut, so "C.UTF-8" has become "C" and is caught here too.
    if (name.isEmpty() || name == "C" || name == "POSIX")
        return QLocale::c();
    return QLocale(QString::fromLatin1(name));
}

QLocale UserNumbersLocale()
{
    return UserNumbersLocale([](const char* name) { return qgetenv(name); });
}

QLocale ProgramThreadLocale(bool respectRegional, int currentLCID)
{
    return ChooseThreadLocale(respectRegional, currentLCID, QLocale::system(), UserNumbersLocale());
}

} // namespace fer
