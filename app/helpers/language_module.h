#pragma once
// The language of the user interface. French ("FRA") is built in; another
// language comes from a translation module beside the program, named like
// the program with the language's three-letter extension (Pravelo.ENU, a Qt
// translation file), else with its two-letter form (Pravelo.EN).
#include <QString>

class QTranslator;

namespace fer {

struct TLanguageEntry {
    int lcid;
    const char* ext;     // three-letter abbreviation
    const char* locale;  // Qt locale name (empty for the neutral locale)
    const char* english; // the English name
};

// The languages the program knows: the rows of its language table (TLangues).
const TLanguageEntry* LanguageTable(int& count);
// The three-letter abbreviation of a locale ("fr_FR" -> "FRA", "en_US" -> "ENU").
QString LocaleToLanguageExt(const QString& localeName);

// The one name a language is shown by (the language menus, the page setup, the
// exports): its own name with a capital, and its country's, from the locale
// data: "fr_FR" -> "Français (France)", "de_DE" -> "Deutsch (Deutschland)".
QString LanguageDisplayName(const QString& localeName);

// The registry keys (HKCU, then HKLM) where a language is chosen per program:
// a string value named by the program's path holding the abbreviation.
const QStringList& LocaleOverrideKeys();

// The language of a program (empty AppName: this one): the value stored
// for its path, else the user's language (until the overrides are cleared:
// then empty, which means the built-in French). With LoadResources, installs
// the matching translation module.
QString GetLocaleOverride(const QString& appName, bool loadResources);
// The language stored for a program (empty AppName: this one), from the
// user's places, else the machine's (then copied to the user's); empty when
// none is stored.
QString StoredLocaleOverride(const QString& appName = QString());
QString GetExeLocaleOverride(bool loadResources);
// Writes the language as the program's override (empty AppName: this one),
// in the current user's first place.
void SaveLocaleOverride(const QString& language, const QString& appName = QString());
// Deletes the program's override from every per-user place (none is created).
// For the rest of the run a program without override takes the built-in
// French instead of the user's language.
void ClearLocaleOverrides(const QString& appName = QString());
// A new run: a program without override takes the user's language again.
void RestoreUserLanguageFallback();
// The locale id whose extension is Code, or whose first two letters are Code (any case); 0 when none.
int LanguageExtToLocale(const QString& code);
void ApplyLanguageExt(const QString& code);
// Loads <program>.<EXT>, else <program>.<EX>; installs it. Null when none loads.
QTranslator* LoadLocaleResourceModule(int lcid);
// Installs Qt's own catalogue (file dialogs, message-box buttons) of the
// language `code` from Qt's translations folder, in place of the one before;
// none for English or a language whose catalogue is missing.
QTranslator* LoadQtCatalogue(const QString& code);
// Makes Module the installed translation (null: the built-in French),
// freeing the previous one.
QTranslator* SetResourceInstance(QTranslator* module);
// The module file looked up for a language (for messages and tests).
QString LanguageModulePath(const QString& ext);

} // namespace fer
