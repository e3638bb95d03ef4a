#pragma once
// Languages by three-letter code ("FRA", "ENG" ...) and by the system's
// locale number (1036 ...): the system language list and the program's list,
// both the rows of the program's language table (TLangues), and a fixed
// fallback between the two forms.
#include <QList>
#include <QString>

namespace fer {

struct TLanguageItem {
    QString name; // "French (France)"
    int lcid = 0;
    QString ext; // "FRA"
};
using TLanguageList = QList<TLanguageItem>;

// The system language list: the locales of the language table, named by the
// platform's locale data.
const TLanguageList& SystemLanguages();
// The program's languages: the rows of the language table.
const TLanguageList& ProgramLanguages();

// The code of the fixed fallback table ("FRA" for any number it lacks).
QString FallbackLanguageExt(int lcid);

// The locale number of the first system entry with that code (any case); 1036 when none.
int LanguageIDFromExt(const QString& ext, const TLanguageList& system = SystemLanguages());
// The name of a locale number: from the system list, else the program list, else the fallback code.
QString LanguageNameFromID(int lcid, const TLanguageList& system = SystemLanguages(),
                           const TLanguageList& program = ProgramLanguages());
// The code of a locale number: from the system list, else the program list, else the fallback table.
QString LanguageExtFromID(int lcid, const TLanguageList& system = SystemLanguages(),
                          const TLanguageList& program = ProgramLanguages());
// The locale number of a language name: an exact name (any case), else a name
// that matches before its first blank (its primary language with the default
// sub-language); 0 when none.
int LangueIDFromName(const QString& name, const TLanguageList& system = SystemLanguages(),
                     const TLanguageList& program = ProgramLanguages());

// True when a standard's code uses the special tables of NF C 15-100.
bool IsNormeUseTabSPEC15100(int codeNorme);

} // namespace fer
