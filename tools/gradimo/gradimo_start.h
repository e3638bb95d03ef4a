#pragma once
// What Gradimo reads before its window exists: the registry root that holds
// its key, the command line, and the values it keeps between runs under
// "Software\Orvo\Gradimo".
#include "selectivity_model.h"

#include "platform/registry/registry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace gradimo {

inline const QString kGradimoKey = QStringLiteral("Software\\Orvo\\Gradimo");

// The root whose key holds a "DataBase" value: the user's, else the
// machine's; none when neither does (the program then ends with code 255).
std::optional<platform::HKEY> ReadDataBaseKey();

struct TGradimoStart {
    QString captionSuffix;     // "/A", upper-cased
    QString baseFolder;        // "/B", kept only when the folder exists
    bool baseFromSwitch = false;
    int wholeNumber = 0;       // "/W"
    double ratingLimit = 0;    // "/LC"; 0 when not given
};

// The root the program starts from: the one whose key holds a "DataBase"
// value, else the user's when "/B" gives an existing base folder. None when
// neither does: `why` then holds what the user is told.
std::optional<platform::HKEY> StartRoot(const TGradimoStart& start, QString* why = nullptr);

// The language's three-letter code as Gradimo takes it: upper-cased, the
// two-letter codes FR, DE, EN, ES, IT, NL, PT given their program's forms
// (FRB, DEU, ENG, ESP, ITA, NLD, PTG), any other code kept.
QString NormalizeLanguageCode(const QString& code);
// The program's language: the one stored for it (the user's, else the
// machine's, then copied to the user's), "FRA" written for the user when none
// is; it becomes the number and date locale, and its translation module
// (Gradimo.<EXT>, else Gradimo.<EX>, beside the program) replaces the
// built-in French texts when there is one. Returns the code taken.
QString SelectLanguage();

// The switches "/A", "/B", "/W", "/LC" (names without case; the folder keeps
// its letter case). A value that cannot be converted ends the reading there.
TGradimoStart ReadCommandLine(const QStringList& arguments);

struct TGradimoStored {
    TStoredChoices choices;
    QString dataBase;
    double limiteCal = 0;
    int apparence = 0;
    // The window's place on the screen, as it was last closed (empty: centred).
    QByteArray placement;
};
// The stored values under `root` (their defaults when missing or mistyped).
TGradimoStored ReadStoredValues(platform::HKEY root);
// Writes them under the user's root; false when the key cannot be written.
bool WriteStoredValues(const TGradimoStored& stored);

// The caption: "Association et sélectivité", then "[suffix]" when one is given.
QString GradimoCaption(const QString& suffix);
// The rating limit: the switch's, else the stored one, else the largest whole number.
double EffectiveRatingLimit(double fromSwitch, double stored);

} // namespace gradimo
