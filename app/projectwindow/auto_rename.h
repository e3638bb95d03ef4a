#pragma once
// A name register of the renaming tool for marks held by circuits and
// associated circuits (their own marks, cable marks, receiver marks): refilled
// for each distribution with the marks that keep their names there.
#include "document/auto_names.h"

#include <QString>
#include <functional>

namespace fer {

class TListCircuits;
struct TRecCir;

// Which mark of an item the register takes.
enum class TTypeRepere { tr_Cir, tr_CirAss, tr_Cable, tr_Recepteur };

class TAutoRename : public TAutoName {
public:
    TAutoRename(uint8_t kindRecord, TTypeRepere typeRepere, TListCircuits* liste, TListCircuits* liste2,
                bool prefixeGlobal);

    TListCircuits* Liste = nullptr;  // not owned
    TListCircuits* Liste2 = nullptr; // not owned, may be absent
    // The prefix does not carry the distribution's name: every distribution
    // shares one numbering.
    bool PrefixeGlobal = false;
    // The run covers the whole project.
    bool PorteeGlobale = false;
    TTypeRepere TypeRepere = TTypeRepere::tr_Cir;
    // Builds the prefix of a kind code for a distribution.
    std::function<QString(uint8_t kind, const QString& distribName)> FOnMkPrefix;
    // Whether a record keeps its marks (locked, and locked ones skipped).
    std::function<bool(const TRecCir& rec)> IsLocked;

    QString DoMkPrefix(uint8_t kind, const QString& distribName) const;
    // The register for `distribName`: its prefix, then the numbers of the
    // marks that stay (locked ones of the distribution, and with a shared
    // prefix those of every other distribution).
    void FillUsedNumbers(const QString& distribName);
};

} // namespace fer
