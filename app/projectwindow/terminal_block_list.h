#pragma once
// The terminal blocks of one distribution: their names sorted, the empty name
// first (no terminal block), and new names from the list's own register. A
// block's number is the position of its name in the list (0: no name).
#include "document/auto_names.h"

#include <QString>
#include <QStringList>

namespace fer {

class TProjectDocument;

class TListeBorniers {
public:
    explicit TListeBorniers(TProjectDocument* owner);

    TProjectDocument* Owner() const { return FOwner; }
    TAutoName& DefaultName() { return FDefaultName; }

    // Marks the name's number in the register and adds it (duplicates, in
    // any letter case, are ignored).
    void AjouteBornier(const QString& nomBornier);
    // The register's next name, added to the list.
    QString NewBornier();
    // The register's prefix and digit count from the project's preferences.
    void MajPrefixe();
    // The list rebuilt for a board or busbar trunking: its wired incoming
    // blocks, then those of its circuits and associated circuits.
    void MakeListeBorniers(const QString& distribution);

    int Count() const { return int(FNames.size()); }
    const QString& Name(int number) const { return FNames.at(number); }
    // The number of a block name, -1 when the list does not hold it.
    int IndexOf(const QString& name) const;
    // The list as one text, one name per line.
    QString ListeBorniers() const { return FNames.join(QStringLiteral("\r\n")); }

private:
    TProjectDocument* FOwner;
    TAutoName FDefaultName;
    QStringList FNames;
};

} // namespace fer
