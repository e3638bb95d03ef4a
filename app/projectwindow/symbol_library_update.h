#pragma once
// The project's symbol library brought up to date from the program's
// standard library: which project symbols may take the standard one of the
// same identifier, and the report of what was and was not updated.
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {
class SqlConnection;
}

namespace fer {

// The classification of a library row (columns FUNC, GENRE, COMPLEMENT).
struct TSymbolClass {
    int func = 0;
    int genre = 0;
    int complement = 0;
};

// A project symbol compared with the standard one of its identifier.
struct TSymbolUpdateCheck {
    bool allowed = false;
    bool funcDiffers = false;
    bool genreDiffers = false;
    bool complementDiffers = false;
};
// Allowed when the three are equal; or the function is equal and the
// project's kind is 0; or the function is equal and it is 4 (Divers); or the
// function and the kind are equal for a function 3 to 6.
TSymbolUpdateCheck CheckSymbolUpdate(const TSymbolClass& project, const TSymbolClass& standard);

// A symbol left as it was: its identifier, and why (absent from the standard
// library, or the check's differences).
struct TSymbolNotUpdated {
    QString id;
    bool absent = false;
    TSymbolUpdateCheck check;
};

// The caption of a function in the library grid ("Connexion" ... "Commande"); empty beyond.
QString SymbolFunctionName(int func);
// The identifier left-padded with "0" to 3 characters.
QString PaddedSymbolId(const QString& id);
// The line of a new symbol: its padded identifier, three blanks, its function's name.
QString NewSymbolLine(const QString& id, int func);

// The message shown once the update ran (both lists are sorted here).
QString LibraryUpdateReport(QList<TSymbolNotUpdated> notUpdated, QStringList added);

// Brings the project's library table (BIBLIOT) up to date from the standard
// library's: each project symbol whose classification allows it takes every
// column of the standard row of its identifier (NAME); the standard symbols
// the project lacks are appended. Values are bound, never pasted into the
// statements. `notUpdated` and `added` receive what the report lists.
void UpdateLibraryFromStandard(platform::SqlConnection& project, platform::SqlConnection& standard,
                               QList<TSymbolNotUpdated>& notUpdated, QStringList& added);
// Replaces the project's symbol of identifier `id` by the standard one; false
// when the standard library has none (the project's row is left as it was).
bool ReplaceSymbolFromStandard(platform::SqlConnection& project, platform::SqlConnection& standard, const QString& id);

} // namespace fer
