/*
 * Works out which environment variables must change for French messages and dates, then applies
 * the changes. FrenchSystemLocaleChanges decides from a reader function and a flag without
 * touching the process, so it can be run on made-up values; UseFrenchSystemLocale feeds it the
 * real environment and carries out the result. TQtFrenchSupplement is independent of both and
 * answers a few Qt texts from a fixed table.
 */
#include "helpers/system_locale_french.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace fer {

namespace {

// The underscore keeps out longer language codes: fr_CA.UTF-8 and fr pass, fry_NL does not.
bool IsFrench(const QByteArray& locale) { return locale.startsWith("fr_") || locale == "fr"; }

// The categories a process-wide LC_ALL decides besides messages and dates.
const char* const kOtherCategories[] = {"LC_CTYPE",   "LC_NUMERIC", "LC_COLLATE",   "LC_MONETARY",    "LC_PAPER",
                                        "LC_NAME",    "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};

bool FrenchLocaleInstalled()
{
    // newlocale returns null when the system cannot supply the named locale. The object serves as
    // a probe and is freed, while the process locale stays as it was.
    locale_t l = newlocale(LC_MESSAGES_MASK | LC_TIME_MASK, kFrenchSystemLocale, locale_t(nullptr));
    if (!l)
        return false;
    freelocale(l);
    return true;
}

} // namespace

QList<TEnvironmentChange> FrenchSystemLocaleChanges(const std::function<QByteArray(const char*)>& variable,
                                                    bool frenchInstalled)
{
    const QByteArray all = variable("LC_ALL");
    const QByteArray lang = variable("LANG");
    // Follows the POSIX order: LC_ALL, then the category's own variable, then LANG, an empty value
    // counting as unset.
    auto effective = [&](const char* category) {
        if (!all.isEmpty())
            return all;
        const QByteArray own = variable(category);
        return own.isEmpty() ? lang : own;
    };
    // LANGUAGE is a priority list for message texts, so its first entry decides: fr:en counts as
    // French, en:fr does not.
    const QByteArray languages = variable("LANGUAGE");
    const bool frenchAlready = IsFrench(effective("LC_MESSAGES")) && IsFrench(effective("LC_TIME")) &&
                               (languages.isEmpty() || IsFrench(languages.split(':').first()));
    if (frenchAlready || !frenchInstalled)
        return {};
    QList<TEnvironmentChange> changes;
    if (!all.isEmpty()) {
        // LC_ALL would override the two categories: the others keep its value.
        for (const char* category : kOtherCategories)
            changes << TEnvironmentChange{category, all};
        changes << TEnvironmentChange{"LC_ALL", std::nullopt};
    }
    changes << TEnvironmentChange{"LC_MESSAGES", kFrenchSystemLocale} << TEnvironmentChange{"LC_TIME", kFrenchSystemLocale}
            << TEnvironmentChange{"LANGUAGE", "fr_FR:fr"};
    return changes;
}

void UseFrenchSystemLocale()
{
    const auto changes = FrenchSystemLocaleChanges(
        [](const char* name) { return QByteArray(std::getenv(name)); }, FrenchLocaleInstalled());
    for (const TEnvironmentChange& c : changes) {
        if (c.second)
            ::setenv(c.first.constData(), c.second->constData(), 1);
        else
            ::unsetenv(c.first.constData());
    }
}

// A null QString tells Qt that this translator has no text, so the next one can be asked. Context
// and source must match exactly, and %1 is left for the caller to fill.
QString TQtFrenchSupplement::translate(const char* context, const char* sourceText, const char*, int) const
{
    struct TText {
        const char* context;
        const char* source;
        const char* french;
    };
    // The kinds of the file dialogs' list (QFileIconProvider's).
    static const TText kTexts[] = {
        {"QAbstractFileIconProvider", "Folder", "Dossier"},
        {"QAbstractFileIconProvider", "Drive", "Lecteur"},
        {"QAbstractFileIconProvider", "Shortcut", "Raccourci"},
        {"QAbstractFileIconProvider", "File", "Fichier"},
        {"QAbstractFileIconProvider", "%1 File", "Fichier %1"},
    };
    if (!context || !sourceText)
        return QString();
    for (const TText& t : kTexts)
        if (std::strcmp(t.context, context) == 0 && std::strcmp(t.source, sourceText) == 0)
            return QString::fromUtf8(t.french);
    return QString();
}

} // namespace fer
