/*
 * Keeps one program-wide settings object and builds such objects from a Qt locale. The object is
 * created from the system locale at first access; later changes replace its contents, so
 * references to it stay valid and show the new values. Both scope classes save a copy, change the
 * shared object and write the copy back when destroyed, so nested scopes must unwind in reverse
 * order.
 */
#include "platform/rtl/format_settings.h"

namespace platform {

namespace {

QStringList names(const QLocale& locale, bool months, QLocale::FormatType type)
{
    QStringList out;
    if (months) {
        for (int m = 1; m <= 12; ++m)
            out << locale.monthName(m, type);
    } else {
        // Sunday first, as the run time orders them.
        out << locale.dayName(7, type);
        // Qt counts Monday as 1 and Sunday as 7, so this adds Monday to Saturday after it.
        for (int d = 1; d <= 6; ++d)
            out << locale.dayName(d, type);
    }
    return out;
}

TFormatSettings& settingsStore()
{
    static TFormatSettings settings = TFormatSettings::fromLocale(QLocale::system());
    return settings;
}

} // namespace

TFormatSettings TFormatSettings::invariant()
{
    // The C locale never changes: its settings are made once (the month and
    // day names are many texts to build for each number formatted).
    static const TFormatSettings settings = fromLocale(QLocale::c());
    return settings;
}

TFormatSettings TFormatSettings::fromLocale(const QLocale& locale)
{
    TFormatSettings s;
    const QString dec = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    s.DecimalSeparator = dec.isEmpty() ? QLatin1Char('.') : dec.at(0);
    // A non-breaking or narrow blank counts as a blank for typed numbers.
    s.ThousandSeparator = group.isEmpty() ? QLatin1Char(' ') : group.at(0);
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    // The first of / . - in the pattern wins: "dd.MM.yy" gives a point. With none of them the
    // default slash stays.
    for (QChar c : shortDate) {
        if (c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char('-')) {
            s.DateSeparator = c;
            break;
        }
    }
    s.ShortMonthNames = names(locale, true, QLocale::ShortFormat);
    s.LongMonthNames = names(locale, true, QLocale::LongFormat);
    s.ShortDayNames = names(locale, false, QLocale::ShortFormat);
    s.LongDayNames = names(locale, false, QLocale::LongFormat);
    s.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    return s;
}

TFormatSettings& FormatSettings() { return settingsStore(); }

void ReinitFormatSettings(const QLocale& locale) { settingsStore() = TFormatSettings::fromLocale(locale); }

void SetThreadLocale(const QLocale& locale)
{
    QLocale::setDefault(locale);
    ReinitFormatSettings(locale);
}

// A default-constructed QLocale equals the current default, so m_savedLocale holds the previous
// locale because it is initialised before the body changes that default.
ThreadLocaleScope::ThreadLocaleScope(const QLocale& locale) : m_savedSettings(FormatSettings())
{
    SetThreadLocale(locale);
}

ThreadLocaleScope::~ThreadLocaleScope()
{
    QLocale::setDefault(m_savedLocale);
    FormatSettings() = m_savedSettings;
}

FormatSettingsScope::FormatSettingsScope(const TFormatSettings& settings) : m_saved(FormatSettings())
{
    FormatSettings() = settings;
}

FormatSettingsScope::~FormatSettingsScope() { FormatSettings() = m_saved; }

} // namespace platform
