#pragma once
// The process-wide table of the languages the program can name: 58 rows by
// locale identifier, each with its three-letter extension (the program's
// language code), three names and the locale's currency symbol; and the list
// of interface languages installed beside the program.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace fer {

struct TLangue {
    uint32_t ID = 0;
    QString AbrevName;     // at most 4 characters
    QString LocalizedName; // at most 100 characters each
    QString EnglishName;
    QString NativeName;
    QString CurrencyStr;
};

class TLangues {
public:
    // The 58 rows with their texts filled from the locale data.
    TLangues();
    // The one table of the run.
    static const TLangues& Instance();

    int GetCount() const { return static_cast<int>(FSysLangs.size()); }
    TLangue GetLangue(int index) const { return FSysLangs.at(index); }
    QString GetExt(int index) const { return FSysLangs.at(index).AbrevName; }
    // "$" and eight upper-case hexadecimal digits.
    QString GetID(int index) const;
    uint32_t GetLCID(int index) const { return FSysLangs.at(index).ID; }
    QString GetName(int index) const { return FSysLangs.at(index).LocalizedName; }

    // The first row with the identifier; -1 when none.
    int IndexOf(uint32_t id) const;
    // The first row with the extension, regardless of case; -1 when none.
    int IndexOf(const QString& ext) const;
    // "<inconnu>" when no row has the identifier or its name is empty.
    QString GetNameFromLocaleID(uint32_t id) const;
    // The identifier as decimal text or hexadecimal after "$"; not a number counts as 0.
    QString GetNameFromLCID(const QString& text) const;
    QString GetExtFromLocaleID(uint32_t id) const;
    uint32_t GetLocaleIDFromExt(const QString& ext) const;
    // Every row whose extension starts with the two letters `ext` (any case), in row order.
    bool IndexesOf(const QString& ext, std::vector<int32_t>& indexList) const;

private:
    std::vector<TLangue> FSysLangs;
};

// The interface languages available: "FRA" (built in) and the extension of
// every translation module beside the program named like it ("Pravelo.DEU"),
// sorted and without duplicates regardless of case.
QStringList GetLanguesDisponibles();
// The same for a given program file (tests, other programs of the suite).
QStringList GetLanguesDisponibles(const QString& programFile);

} // namespace fer
