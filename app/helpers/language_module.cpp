#include "helpers/language_module.h"

#include "helpers/file_helpers.h"
#include "helpers/system_locale_french.h"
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

const TLanguageEntry kLanguages[] = {
    {1036, "FRA", "fr_FR"}, {2060, "FRB", "fr_BE"}, {3084, "FRC", "fr_CA"}, {4108, "FRS", "fr_CH"},
    {5132, "FRL", "fr_LU"}, {1033, "ENU", "en_US"}, {2057, "ENG", "en_GB"}, {1031, "DEU", "de_DE"},
    {2055, "DES", "de_CH"}, {3079, "DEA", "de_AT"}, {1034, "ESP", "es_ES"}, {3082, "ESN", "es_ES"},
    {1040, "ITA", "it_IT"}, {1043, "NLD", "nl_NL"}, {2067, "NLB", "nl_BE"}, {2070, "PTG", "pt_PT"},
    {1046, "PTB", "pt_BR"}, {1045, "PLK", "pl_PL"}, {1029, "CSY", "cs_CZ"}, {1049, "RUS", "ru_RU"},
    {1053, "SVE", "sv_SE"}, {1030, "DAN", "da_DK"}, {1044, "NOR", "nb_NO"}, {1035, "FIN", "fi_FI"},
    {1055, "TRK", "tr_TR"}, {1032, "ELL", "el_GR"}, {1038, "HUN", "hu_HU"}, {1048, "ROM", "ro_RO"},
    {2052, "CHS", "zh_CN"}, {1041, "JPN", "ja_JP"}, {1025, "ARA", "ar_SA"},
};

QTranslator*& installed()
{
    static QTranslator* t = nullptr;
    return t;
}

// Qt's own catalogue (the file dialogs, the message boxes' buttons) in the
// program's language.
QTranslator*& installedQt()
{
    static QTranslator* t = nullptr;
    return t;
}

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

QString overrideValueName(const QString& appName)
{
    QString module = appName.isEmpty() ? platform::programFilePath() : appName.left(260);
    GetLongPathNameEx(module);
    return module;
}

} // namespace

const TLanguageEntry* LanguageTable(int& count)
{
    count = static_cast<int>(std::size(kLanguages));
    return kLanguages;
}

QString LocaleToLanguageExt(const QString& localeName)
{
    const QString name = QLocale(localeName).name();
    for (const TLanguageEntry& e : kLanguages)
        if (name == QLatin1String(e.locale))
            return QString::fromLatin1(e.ext);
    const QString lang = name.section(QLatin1Char('_'), 0, 0);
    for (const TLanguageEntry& e : kLanguages)
        if (QString::fromLatin1(e.locale).section(QLatin1Char('_'), 0, 0) == lang)
            return QString::fromLatin1(e.ext);
    return QStringLiteral("ENU");
}

QString LanguageDisplayName(const QString& localeName)
{
    const QLocale locale(localeName);
    QString language = locale.nativeLanguageName();
    if (!language.isEmpty())
        language[0] = language.at(0).toUpper();
    const QString country = locale.nativeTerritoryName();
    return country.isEmpty() ? language : QStringLiteral("%1 (%2)").arg(language, country);
}

const QStringList& LocaleOverrideKeys()
{
    static const QStringList keys = {
        QStringLiteral("Software\\Lumet\\Locales"), QStringLiteral("Software\\Lumet\\Ferlan\\Locales"),
        QStringLiteral("Software\\Lumet\\Ferlan BT\\Locales"), QStringLiteral("Software\\Lumet\\pravelo\\Locales")};
    return keys;
}

QString GetLocaleOverride(const QString& appName, bool loadResources)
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
        if (!language.isEmpty()) {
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
    const QString userLanguage = LocaleToLanguageExt(QLocale::system().name());
    if (language.isEmpty() && !gOverridesCleared)
        language = userLanguage;
    if (loadResources) {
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
        if (!next->load(QLocale(locale), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            next.reset();
    }
    if (current) {
        if (QCoreApplication::instance())
            QCoreApplication::removeTranslator(current);
        delete current;
        current = nullptr;
    }
    current = next.release();
    if (current && QCoreApplication::instance())
        QCoreApplication::installTranslator(current);
    // The few texts of Qt's dialogs that its French catalogue lacks.
    static auto* const supplement = new TQtFrenchSupplement;
    if (QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(supplement);
        if (locale.startsWith(QLatin1String("fr")))
            QCoreApplication::installTranslator(supplement);
    }
    return current;
}

QString LanguageModulePath(const QString& ext)
{
    const QFileInfo self(platform::programFilePath());
    return self.absolutePath() + QLatin1Char('/') + self.completeBaseName() + QLatin1Char('.') + ext;
}

QTranslator* LoadLocaleResourceModule(int lcid)
{
    const TLanguageEntry* entry = nullptr;
    for (const TLanguageEntry& e : kLanguages)
        if (e.lcid == lcid)
            entry = &e;
    if (!entry)
        return nullptr;
    const QString ext = QString::fromLatin1(entry->ext);
    for (const QString& candidate : {LanguageModulePath(ext), LanguageModulePath(ext.left(2))}) {
        if (!QFileInfo(candidate).isFile())
            continue;
        auto t = std::make_unique<QTranslator>();
        if (t->load(candidate))
            return SetResourceInstance(t.release());
    }
    return nullptr;
}

QTranslator* SetResourceInstance(QTranslator* module)
{
    QTranslator*& current = installed();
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
