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
    if (respectRegional || currentLCID == LanguageIDOfLocale(userDefault))
        return userDefault;
    return LocaleOfLanguageID(currentLCID, userDefault);
}

} // namespace fer
