#pragma once
// Number and date conventions of the program (the run time's format settings):
// separators, date and time formats and the month and day names.
#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace platform {

struct TFormatSettings {
    QChar DecimalSeparator = QLatin1Char('.');
    QChar ThousandSeparator = QLatin1Char(',');
    QChar DateSeparator = QLatin1Char('/');
    QChar TimeSeparator = QLatin1Char(':');
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongDateFormat = QStringLiteral("dddd d mmmm yyyy");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString TimeAMString = QStringLiteral("AM");
    QString TimePMString = QStringLiteral("PM");
    QStringList ShortMonthNames; // 12 entries
    QStringList LongMonthNames;
    QStringList ShortDayNames; // 7 entries, Sunday first
    QStringList LongDayNames;

    // Conventions with the point as decimal separator and English names.
    static TFormatSettings invariant();
    // Separators and names of a locale; the date and time formats keep the
    // program's own day-month-year order with the locale's separators.
    static TFormatSettings fromLocale(const QLocale& locale);
};

// The program-wide settings (initialised from the system locale on first use).
TFormatSettings& FormatSettings();
// Re-reads the program-wide settings from a locale.
void ReinitFormatSettings(const QLocale& locale = QLocale::system());

// The locale of what the user sees (the thread locale): Qt's default locale
// and the program-wide settings follow it. Files are read and written in the
// invariant conventions whatever it is.
void SetThreadLocale(const QLocale& locale);

// Sets the thread locale for a scope; restores the previous locale and
// settings afterwards.
class ThreadLocaleScope {
public:
    explicit ThreadLocaleScope(const QLocale& locale);
    ~ThreadLocaleScope();
    ThreadLocaleScope(const ThreadLocaleScope&) = delete;
    ThreadLocaleScope& operator=(const ThreadLocaleScope&) = delete;

private:
    QLocale m_savedLocale;
    TFormatSettings m_savedSettings;
};

// Sets the program-wide settings for a scope and restores them afterwards.
class FormatSettingsScope {
public:
    explicit FormatSettingsScope(const TFormatSettings& settings);
    ~FormatSettingsScope();
    FormatSettingsScope(const FormatSettingsScope&) = delete;
    FormatSettingsScope& operator=(const FormatSettingsScope&) = delete;

private:
    TFormatSettings m_saved;
};

} // namespace platform
