#pragma once
// The program's currencies and their exchange rates, read from the text file
// "MONNAIES.DAT" of the configuration folder: one currency a line, fields
// separated by ";" (identifier; name; rate; symbol; euro-zone flag).
#include <QString>
#include <vector>

namespace fer {

struct TMonnaie {
    QString ID;
    QString Name;
    float Taux = 0;
    QString Symbole;
    bool ZoneEuro = false;
};

class TMonnaies {
public:
    // An empty list.
    TMonnaies() = default;
    // The list read from "MONNAIES.DAT" of the configuration folder.
    static TMonnaies FromConfigFolder();
    static QString DefaultFileName();

    // Empties the list, then reads the file; a missing or unreadable file
    // leaves it empty. A rate that is not a number raises EConvertError naming
    // the file and the line; the currencies of the lines before it stay.
    void LoadFromFile(const QString& fileName);

    int Count() const { return static_cast<int>(m_items.size()); }
    const TMonnaie& Items(int index) const;
    void SetItem(int index, const TMonnaie& value);
    TMonnaie& Add();

    // Index of the first currency whose identifier matches regardless of case; -1 when none.
    int IndexOfID(const QString& id) const;
    // Same by name, ignoring the case of the basic Latin letters only.
    int IndexOfName(const QString& name) const;

    // One line of the file (fields as the file stores them); raises EConvertError on a bad rate.
    static TMonnaie ParseLine(const QString& line);

private:
    std::vector<TMonnaie> m_items;
};

} // namespace fer
