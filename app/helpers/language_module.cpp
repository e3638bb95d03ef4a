/*
 * Settles the interface language and installs the translators for it. A language code comes from
 * the registry or, failing that, from the user's locale; the language table turns it into a locale
 * id, and from there into a module file beside the program and a catalogue of Qt. The program's
 * translator and Qt's are held in two separate static pointers that own them, replaced through
 * SetResourceInstance and LoadQtCatalogue. Several searches take the first matching row, so the
 * order of the table is part of the behaviour.
 */
#include "helpers/language_module.h"

#include "helpers/file_helpers.h"
#include "helpers/system_locale_french.h"
#include "platform/files/translation_file.h"
#include "platform/paths/install_layout.h"
#include "platform/registry/registry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace fer {

namespace {

// The 58 languages the program can name, in the order of its language table:
// the locale identifier, the three-letter extension (the program's language
// code), the English name and the locale that stands in for the platform's
// locale data. 0x041A is there twice; the last row is the neutral locale.
const TLanguageEntry kLanguages[] = {
    {0x0436, "AFK", "af_ZA", "Afrikaans"},
    {0x041C, "SQI", "sq_AL", "Albanian"},
    {0x0401, "ARA", "ar_SA", "Arabic (Saudi Arabia)"},
    {0x042D, "EUQ", "eu_ES", "Basque"},
    {0x0423, "BEL", "be_BY", "Belarusian"},
    {0x0402, "BGR", "bg_BG", "Bulgarian"},
    {0x0403, "CAT", "ca_ES", "Catalan"},
    {0x0404, "CHT", "zh_TW", "Chinese (Taiwan)"},
    {0x041A, "HRV", "hr_HR", "Croatian"},
    {0x0405, "CSY", "cs_CZ", "Czech"},
    {0x0406, "DAN", "da_DK", "Danish"},
    {0x0413, "NLD", "nl_NL", "Dutch (Netherlands)"},
    {0x0813, "NLB", "nl_BE", "Dutch (Belgium)"},
    {0x0409, "ENU", "en_US", "English (United States)"},
    {0x0809, "ENG", "en_GB", "English (United Kingdom)"},
    {0x0C09, "ENA", "en_AU", "English (Australia)"},
    {0x0425, "ETI", "et_EE", "Estonian"},
    {0x0438, "FOS", "fo_FO", "Faroese"},
    {0x0429, "FAR", "fa_IR", "Persian"},
    {0x040B, "FIN", "fi_FI", "Finnish"},
    {0x040C, "FRA", "fr_FR", "French (France)"},
    {0x080C, "FRB", "fr_BE", "French (Belgium)"},
    {0x0C0C, "FRC", "fr_CA", "French (Canada)"},
    {0x100C, "FRS", "fr_CH", "French (Switzerland)"},
    {0x140C, "FRL", "fr_LU", "French (Luxembourg)"},
    {0x0407, "DEU", "de_DE", "German (Germany)"},
    {0x0807, "DES", "de_CH", "German (Switzerland)"},
    {0x0C07, "DEA", "de_AT", "German (Austria)"},
    {0x1007, "DEL", "de_LU", "German (Luxembourg)"},
    {0x1407, "DEC", "de_LI", "German (Liechtenstein)"},
    {0x0408, "ELL", "el_GR", "Greek"},
    {0x040D, "HEB", "he_IL", "Hebrew"},
    {0x040E, "HUN", "hu_HU", "Hungarian"},
    {0x040F, "ISL", "is_IS", "Icelandic"},
    {0x0421, "IND", "id_ID", "Indonesian"},
    {0x0410, "ITA", "it_IT", "Italian (Italy)"},
    {0x0810, "ITS", "it_CH", "Italian (Switzerland)"},
    {0x0411, "JPN", "ja_JP", "Japanese"},
    {0x0412, "KOR", "ko_KR", "Korean"},
    {0x0426, "LVI", "lv_LV", "Latvian"},
    {0x0427, "LTH", "lt_LT", "Lithuanian"},
    {0x0414, "NOR", "nb_NO", "Norwegian (Bokmal)"},
    {0x0415, "PLK", "pl_PL", "Polish"},
    {0x0816, "PTG", "pt_PT", "Portuguese (Portugal)"},
    {0x0416, "PTB", "pt_BR", "Portuguese (Brazil)"},
    {0x0418, "ROM", "ro_RO", "Romanian"},
    {0x0419, "RUS", "ru_RU", "Russian"},
    {0x041A, "HRV", "hr_HR", "Croatian"},
    {0x041B, "SKY", "sk_SK", "Slovak"},
    {0x0424, "SLV", "sl_SI", "Slovenian"},
    {0x040A, "ESP", "es_ES", "Spanish (traditional sort)"},
    {0x041D, "SVE", "sv_SE", "Swedish"},
    {0x081D, "SVF", "sv_FI", "Swedish (Finland)"},
    {0x041E, "THA", "th_TH", "Thai"},
    {0x041F, "TRK", "tr_TR", "Turkish"},
    {0x0422, "UKR", "uk_UA", "Ukrainian"},
    {0x042A, "VIT", "vi_VN", "Vietnamese"},
    {0x0000, "", "", ""},
};

// Returns the pointer by reference so that SetResourceInstance can replace it. It owns the
// translator; null stands for the built-in French.
QTranslator*& installed()
{
    static QTranslator* t = nullptr;
    return t;
}

// Qt's own catalogue (the file dialogs, the message boxes' buttons) in the
// program's language.
QTranslator*& installedQt()
{
    // Held apart from installed(), so that Qt's texts can change language even when the program
    // has no module for it.
    static QTranslator* t = nullptr;
    return t;
}

// Goes through the locale id so that two-letter codes work too: "EN" gives 0x0409 and so the ENU
// row. An unknown code gives 0, which matches the neutral last row; the result is then an entry
// with an empty locale, not null.
const TLanguageEntry* EntryOf(const QString& code)
{
    const int lcid = LanguageExtToLocale(code);
    for (const TLanguageEntry& e : kLanguages)
        if (e.lcid == lcid)
            return &e;
    return nullptr;
}

// Set once the overrides were cleared: no fallback on the user's language.
bool gOverridesCleared = false;

// Reading, saving and clearing all build the registry value's name here, so they address the same
// value. An empty name means this program's own path; a given one is cut to 260 characters.
QString overrideValueName(const QString& appName)
{
    QString module = appName.isEmpty() ? platform::programFilePath() : appName.left(260);
    GetLongPathNameEx(module);
    return module;
}

} // namespace

const TLanguageEntry* LanguageTable(int& count)
{
    // The count includes the repeated Croatian row and the neutral one, whose texts are empty; a
    // caller that lists the languages meets both.
    count = static_cast<int>(std::size(kLanguages));
    return kLanguages;
}

// Looks for the exact locale first, then for the language alone, then settles for ENU. "es_MX" has
// no row of its own and gives ESP; "en_NZ" gives ENU because that is the first English row. Rows
// with an empty locale are passed over.
QString LocaleToLanguageExt(const QString& localeName)
{
    // QLocale completes a short name, so "fr" is compared as "fr_FR".
    const QString name = QLocale(localeName).name();
    for (const TLanguageEntry& e : kLanguages)
        if (*e.locale && name == QLatin1String(e.locale))
            return QString::fromLatin1(e.ext);
    const QString lang = name.section(QLatin1Char('_'), 0, 0);
    for (const TLanguageEntry& e : kLanguages)
        if (*e.locale && QString::fromLatin1(e.locale).section(QLatin1Char('_'), 0, 0) == lang)
            return QString::fromLatin1(e.ext);
    return QStringLiteral("ENU");
}

QString LanguageDisplayName(const QString& localeName)
{
    const QLocale locale(localeName);
    QString language = locale.nativeLanguageName();
    // An empty name has no first character to change, hence the test.
    if (!language.isEmpty())
        language[0] = language.at(0).toUpper();
    const QString country = locale.nativeTerritoryName();
    return country.isEmpty() ? language : QStringLiteral("%1 (%2)").arg(language, country);
}

// The order counts: lookups go from front to back, and the first key is the one that new values
// are written to.
const QStringList& LocaleOverrideKeys()
{
    static const QStringList keys = {
        QStringLiteral("Software\\Lumet\\Locales"), QStringLiteral("Software\\Lumet\\Ferlan\\Locales"),
        QStringLiteral("Software\\Lumet\\Ferlan BT\\Locales"), QStringLiteral("Software\\Lumet\\pravelo\\Locales")};
    return keys;
}

// Goes through the user's keys before the machine's and stops at the first text that is not empty.
// A registry exception while reading counts as no value, and the search goes on with the next key.
QString StoredLocaleOverride(const QString& appName)
{
    const QString module = overrideValueName(appName);
    QString language;
    for (platform::HKEY root : {platform::HKEY::HKEY_CURRENT_USER, platform::HKEY::HKEY_LOCAL_MACHINE}) {
        for (const QString& key : LocaleOverrideKeys()) {
            platform::TRegistry reg(root);
            if (!reg.OpenKeyReadOnly(key))
                continue;
            try {
                language = reg.ReadString(module);
            } catch (const platform::ERegistryException&) {
                language.clear();
            }
            if (!language.isEmpty())
                break;
        }
        // Tested again out here because the break above leaves just the loop over the keys.
        if (!language.isEmpty()) {
            // A language found for the machine is copied to the user's first key, where the next
            // lookup finds it before reaching the machine's keys.
            if (root == platform::HKEY::HKEY_LOCAL_MACHINE) {
                try {
                    platform::TRegistry user(platform::HKEY::HKEY_CURRENT_USER);
                    if (user.OpenKey(LocaleOverrideKeys().first(), true))
                        user.WriteString(module, language);
                } catch (const platform::ERegistryException&) {
                    // the copy is a convenience only
                }
            }
            break;
        }
    }
    return language;
}

// Works out the language and, on request, installs its translations. An empty result can occur
// only after ClearLocaleOverrides, since otherwise the user's language fills the gap.
QString GetLocaleOverride(const QString& appName, bool loadResources)
{
    QString language = StoredLocaleOverride(appName);
    // Needed even when an override is stored: the French branch below depends on the user's own
    // language.
    const QString userLanguage = LocaleToLanguageExt(QLocale::system().name());
    if (language.isEmpty() && !gOverridesCleared)
        language = userLanguage;
    if (loadResources) {
        // French is built in, so the installed module is dropped first. For a user whose own
        // language is not a French one, a module with the extension FRA or FR is still looked for;
        // for the others, such as FRB or FRC, Qt's French catalogue is enough.
        if (language.isEmpty() || QString::compare(language, QLatin1String("FRA"), Qt::CaseInsensitive) == 0) {
            SetResourceInstance(nullptr);
            if (!userLanguage.startsWith(QLatin1String("FR")))
                ApplyLanguageExt(QStringLiteral("FRA"));
            else
                LoadQtCatalogue(QStringLiteral("FRA"));
        } else {
            ApplyLanguageExt(language);
        }
    }
    return language;
}

QString GetExeLocaleOverride(bool loadResources) { return GetLocaleOverride(QString(), loadResources); }

// Writes to the first key of the current user, creating it if needed. StoredLocaleOverride reads
// that place first, so the new value hides older ones in the other keys.
void SaveLocaleOverride(const QString& language, const QString& appName)
{
    try {
        platform::TRegistry reg(platform::HKEY::HKEY_CURRENT_USER);
        if (reg.OpenKey(LocaleOverrideKeys().first(), true))
            reg.WriteString(overrideValueName(appName), language);
    } catch (const platform::ERegistryException&) {
        // the language then follows the user's at the next start
    }
}

// Goes through all of the user's keys, since a value left in a later one would be found again by
// the next lookup. The machine's keys are left alone. The flag set at the end is global, so it
// also governs lookups for other program names.
void ClearLocaleOverrides(const QString& appName)
{
    const QString module = overrideValueName(appName);
    for (const QString& key : LocaleOverrideKeys()) {
        platform::TRegistry reg(platform::HKEY::HKEY_CURRENT_USER);
        if (reg.OpenKey(key, false))
            reg.DeleteValue(module);
    }
    gOverridesCleared = true;
}

void RestoreUserLanguageFallback() { gOverridesCleared = false; }

// Full codes are tried before two-letter ones. The short form is the start of the extension, not
// of the locale name: "PT" gives 0x0816, the first of the two Portuguese rows, while "JA" gives 0
// because Japanese is listed as JPN. An empty code meets the neutral row and gives 0 as well.
int LanguageExtToLocale(const QString& code)
{
    for (const TLanguageEntry& e : kLanguages)
        if (QString::compare(QLatin1String(e.ext), code, Qt::CaseInsensitive) == 0)
            return e.lcid;
    if (code.size() == 2)
        for (const TLanguageEntry& e : kLanguages)
            if (QString::compare(QString::fromLatin1(e.ext).left(2), code, Qt::CaseInsensitive) == 0)
                return e.lcid;
    return 0;
}

void ApplyLanguageExt(const QString& code)
{
    const int lcid = LanguageExtToLocale(code);
    // An unknown code leaves the program's module as it is; Qt's catalogue is still replaced
    // below.
    if (lcid != 0)
        LoadLocaleResourceModule(lcid);
    LoadQtCatalogue(code);
}

QTranslator* LoadQtCatalogue(const QString& code)
{
    QTranslator*& current = installedQt();
    const TLanguageEntry* entry = EntryOf(code);
    const QString locale = entry ? QString::fromLatin1(entry->locale) : QString();
    std::unique_ptr<QTranslator> next;
    // English is Qt's own language: no catalogue.
    if (!locale.isEmpty() && !locale.startsWith(QLatin1String("en"))) {
        next = std::make_unique<QTranslator>();
        // file-open: Qt's own catalogue, in the system's Qt folder, found by Qt's search of the locale's names
        if (!next->load(QLocale(locale), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            next.reset();
    }
    // The previous catalogue goes even when no new one was loaded, so a change to English removes
    // it. Installing and removing need an application object, hence the tests; without one the
    // translator is kept but not installed.
    if (current) {
        if (QCoreApplication::instance())
            QCoreApplication::removeTranslator(current);
        delete current;
        current = nullptr;
    }
    // Ownership passes from the local pointer to the static one, which the next call frees.
    current = next.release();
    if (current && QCoreApplication::instance())
        QCoreApplication::installTranslator(current);
    // The few texts of Qt's dialogs that its French catalogue lacks.
    static auto* const supplement = new TQtFrenchSupplement;
    // Qt asks the translator installed last first. Taking the supplement out and putting it back
    // places it ahead of the catalogue just installed; for a language other than French it stays
    // out.
    if (QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(supplement);
        if (locale.startsWith(QLatin1String("fr")))
            QCoreApplication::installTranslator(supplement);
    }
    return current;
}

// Only the last suffix of the program's name is dropped: a program "a.b.exe" looks for "a.b.ENU".
QString LanguageModulePath(const QString& ext)
{
    const QFileInfo self(platform::programFilePath());
    return self.absolutePath() + QLatin1Char('/') + self.completeBaseName() + QLatin1Char('.') + ext;
}

QTranslator* LoadLocaleResourceModule(int lcid)
{
    const TLanguageEntry* entry = nullptr;
    // The search runs on to the last match. That makes no difference for 0x041A, whose two rows
    // are the same.
    for (const TLanguageEntry& e : kLanguages)
        if (e.lcid == lcid)
            entry = &e;
    if (!entry)
        return nullptr;
    const QString ext = QString::fromLatin1(entry->ext);
    // The three-letter file is preferred: for 0x0809 the extension ENG is tried, then EN. A file
    // that exists but does not load also leads on to the next candidate. When neither works, the
    // module installed before stays in place.
    for (const QString& candidate : {LanguageModulePath(ext), LanguageModulePath(ext.left(2))}) {
        if (!QFileInfo(candidate).exists())
            continue;
        if (std::unique_ptr<QTranslator> t = platform::LoadTranslationFile(candidate))
            return SetResourceInstance(t.release());
    }
    return nullptr;
}

// Takes ownership of the module; the caller must not delete it.
QTranslator* SetResourceInstance(QTranslator* module)
{
    QTranslator*& current = installed();
    // Without this test, passing the installed module again would delete it and then install the
    // freed object. It also ends the call early when both are null.
    if (current == module)
        return module;
    if (current) {
        if (QCoreApplication::instance())
            QCoreApplication::removeTranslator(current);
        delete current;
        current = nullptr;
    }
    current = module;
    if (module && QCoreApplication::instance())
        QCoreApplication::installTranslator(module);
    return module;
}

} // namespace fer
