/*
 * Converts between language names, three-letter codes and locale numbers. Both language lists come
 * from the rows of the program's language table, and the lookups scan them in order, the first
 * match winning. When the lists have no answer, lookups by number end in the fixed codes of
 * FallbackLanguageExt.
 */
#include "mainwindow/languages.h"

#include "helpers/language_module.h"
#include "settings/language_table.h"

namespace fer {

namespace {

// Keeps the low ten bits, the primary language, and sets sub-language 1: 2060 (0x80C) gives 0x40C,
// which is 1036.
int primaryWithDefaultSub(int lcid) { return (lcid & 0x3FF) | 0x400; }

int findByName(const QString& name, const TLanguageList& list, bool subLanguage)
{
    // The whole list is searched for the full name first, so that a row matching only by its first
    // word cannot win over an exact one further down.
    for (const TLanguageItem& item : list)
        if (QString::compare(item.name, name, Qt::CaseInsensitive) == 0)
            return item.lcid;
    for (const TLanguageItem& item : list) {
        const QString head = item.name.section(QLatin1Char(' '), 0, 0);
        if (QString::compare(head, name, Qt::CaseInsensitive) == 0)
            return subLanguage ? primaryWithDefaultSub(item.lcid) : item.lcid;
    }
    return 0;
}

// The rows of the program's language table (the neutral locale aside) as a list.
TLanguageList TableLanguages()
{
    TLanguageList out;
    // Each row is named by its locale's own name ("Français (France)"), as
    // every other list of the program names it, so that a name chosen in one
    // list is found in the others.
    const TLangues& table = TLangues::Instance();
    int count = 0;
    const TLanguageEntry* rows = LanguageTable(count);
    for (int i = 0; i < table.GetCount(); ++i) {
        // Number 0 marks the neutral locale, and findByName also returns 0 for "not found".
        if (table.GetLCID(i) == 0)
            continue;
        // Row i of LanguageTable must describe the same language as entry i of TLangues. Past the
        // end of the rows, or with an empty locale, the table's own name is used.
        const QString name = i < count && *rows[i].locale
                                 ? LanguageDisplayName(QString::fromLatin1(rows[i].locale))
                                 : table.GetName(i);
        out.append(TLanguageItem{name, int(table.GetLCID(i)), table.GetExt(i)});
    }
    return out;
}

} // namespace

const TLanguageList& SystemLanguages()
{
    // The locales the platform knows, named by its locale data: the rows of
    // the program's language table.
    static const TLanguageList list = TableLanguages();
    return list;
}

const TLanguageList& ProgramLanguages()
{
    static const TLanguageList list = TableLanguages();
    return list;
}

QString FallbackLanguageExt(int lcid)
{
    switch (lcid) {
    case 1031: return QStringLiteral("DEU");
    case 1034: return QStringLiteral("ESP");
    case 1040: return QStringLiteral("ITA");
    case 1043: return QStringLiteral("NLD");
    case 2057: return QStringLiteral("ENG");
    case 2060: return QStringLiteral("FRB");
    case 2067: return QStringLiteral("NLB");
    case 2070: return QStringLiteral("PTG");
    default: return QStringLiteral("FRA");
    }
}

int LanguageIDFromExt(const QString& ext, const TLanguageList& system)
{
    for (const TLanguageItem& item : system)
        if (QString::compare(item.ext, ext, Qt::CaseInsensitive) == 0)
            return item.lcid;
    // 1036 goes with "FRA", the default of FallbackLanguageExt, so unknown values end at the same
    // language in both directions.
    return 1036;
}

QString LanguageNameFromID(int lcid, const TLanguageList& system, const TLanguageList& program)
{
    for (const TLanguageItem& item : system)
        if (item.lcid == lcid)
            return item.name;
    for (const TLanguageItem& item : program)
        if (item.lcid == lcid)
            return item.name;
    // The result is then a code, not a name: 1031 missing from both lists gives "DEU".
    return FallbackLanguageExt(lcid);
}

QString LanguageExtFromID(int lcid, const TLanguageList& system, const TLanguageList& program)
{
    for (const TLanguageItem& item : system)
        if (item.lcid == lcid)
            return item.ext;
    for (const TLanguageItem& item : program)
        if (item.lcid == lcid)
            return item.ext;
    return FallbackLanguageExt(lcid);
}

int LangueIDFromName(const QString& name, const TLanguageList& system, const TLanguageList& program)
{
    // The program list is searched only when the system list is empty, not when the name is
    // missing from it. A first-word match there returns the row's own number, without the default
    // sub-language.
    if (!system.isEmpty())
        return findByName(name, system, true);
    return findByName(name, program, false);
}

bool IsNormeUseTabSPEC15100(int code)
{
    if (code < 1 || code > 135)
        return false;
    // Both bounds are included, and a pair such as {33, 33} is a single code. Codes in the gaps
    // give false: 18, 25 and 34 do, and so do 129 to 135.
    static const int ranges[][2] = {{1, 17},  {19, 24}, {26, 27},   {29, 31},   {33, 33},   {37, 37},
                                    {39, 47}, {81, 98}, {101, 111}, {113, 115}, {118, 126}, {128, 128}};
    for (const auto& r : ranges)
        if (code >= r[0] && code <= r[1])
            return true;
    return false;
}

} // namespace fer
