#pragma once
// The languages labels can be printed in (those of the program database's
// language table that its users' field labels carry), the language labels
// are printed in at a given moment, and the thread locale of a print
// language (numbers and dates written as that language writes them).
#include <QLocale>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

namespace platform {
class SqlConnection;
}

namespace fer {

struct TPrintLanguage {
    QString name;
    int id = 0; // the language's locale number
};

struct TFieldListLanguages {
    // Sorted by name, no name twice.
    QVector<TPrintLanguage> languages;
    // The wanted language's position (-1: absent); the widest name plus 5.
    int index = -1;
    int maxWidth = 0;
};

// What the list needs of the running program: a language's name from its
// locale number (empty or "<inconnu>" when it cannot be named), the width of
// a text in the list's font, and the program's own language number.
struct TLanguageNaming {
    std::function<QString(int lcid)> nameOf;
    std::function<int(const QString&)> textWidth;
    int currentLcid = 0;
};

// The print languages of the program database. `languageId` below 0 asks
// for the program's language. None when the database lists no language.
std::optional<TFieldListLanguages> GetFieldListLanguages(platform::SqlConnection& connection, bool languagesTable,
                                                         int languageId, const TLanguageNaming& naming);

// The three-letter code labels are printed in: the export's language during
// an import or export, the running folio printer's during a print, else the
// program's language.
QString GetPrintLanguage();

// The locale identifier of the interface language, which a folio printed
// from a dialog is printed in (French, 1036, when the translation database
// does not know it).
int InterfaceLanguageKey();

// The locale of a language number; the main window installs the program's
// table (by default Qt's own for the number's language).
extern std::function<QLocale(int lcid)> PrintLocaleOfLanguageID;
// The language number of the user's own locale (0 when unknown).
extern std::function<int()> UserDefaultLanguageID;
// The thread locale for a language number: the user's own locale (with his
// settings) when it is his language, else that language's.
QLocale LanguageLocale(int lcid);
void SetLanguageLocale(int lcid);
// SetLanguageLocale, the program's number and date formats following it.
void ApplyLanguageLocale(int lcid);

} // namespace fer
