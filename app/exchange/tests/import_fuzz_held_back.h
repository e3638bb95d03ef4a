#pragma once
// Faults of the import the fuzz test found and reported to the import's
// owner, each held back here by a narrow rule until its fix lands on main,
// named by its entry in the notes (impfuzz-to-import.md). Remove an entry
// with its fix: the test then holds that case again.
#include "import_fuzz_universe.h"

#include <QString>

namespace fer::test::fuzz {

// F1: a distribution renamed to a name the opening upper-cases otherwise
// than letter for letter ("ß", "ﬁ", "ŉ" grow, "ı" folds apart): the saved
// project's next opening loses its circuits from the tree. The saved
// project is not held for such a case.
inline bool HeldBackF1(int kind, const QString& newName)
{
    if (kind != 2 && kind != 3)
        return false;
    const QString upper = newName.trimmed().toUpper();
    return upper.size() != newName.trimmed().size() || newName.contains(QChar(0x0131));
}

// F2: a circuit given a receiver kind that feeds a distribution (6, 7, 9)
// with no distribution fed: the tree's check makes a distribution without a
// reference, which the next opening drops. The saved project is not held
// for such a case.
inline bool HeldBackF2(int kind, const QString& field, const QString& value)
{
    const int receiver = value.trimmed().toInt();
    return kind == 4 && field == QLatin1String("TypRecepteur") && (receiver == 6 || receiver == 7 || receiver == 9);
}

// F3: fields the import offers and does not keep as written (a result the
// write or the save derives again): a cell of one may be dropped, an own
// value may change.
inline bool HeldBackF3(int kind, const QString& field)
{
    static const char* const circuits[] = {
        "PuisCir", "IBC",        "PCAssocie", "I2LimNE",  "I2LimPH",  "T3Logic",  "Tuc_Tfm",     "ConformiteIcuUniAsso",
        "PdCMono_Ik", "Rendement", "RepPh",   "NBCNForce", "Neutre",  "NbCondV",  "NbRecept",    "Dist1erRecep",
        "EtatCir",  "FlagImporte"};
    static const char* const boards[] = {
        "PosCirAssN", "PosCirAssS", "ProtTabS",  "ProtTabN", "InSurchProtN", "InSurchProtS", "SigmaITab",
        "ProtecForceN", "ProtecForceS", "PolesDisjN", "PolesDisjS", "FlagImporte", "PPh1N", "PPh2N", "PPh3N",
        "PPh1S", "PPh2S", "PPh3S", "IPh1N", "IPh2N", "IPh3N", "IPh1S", "IPh2S", "IPh3S", "PMoyInstalN",
        "PMoyInstalS", "IMoyInstalN", "IMoyInstalS", "CosPhiAbsN", "CosPhiAbsS", "CosPhiReelN1", "CosPhiReelN2",
        "CosPhiReelN3", "CosPhiReelS1", "CosPhiReelS2", "CosPhiReelS3", "CosComp1N", "CosComp2N", "CosComp3N",
        "CosComp1S", "CosComp2S", "CosComp3S", "IbAbsN", "IbAbsS"};
    const auto in = [&](const auto& list) {
        for (const char* f : list)
            if (field.compare(QLatin1String(f), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    return (kind == 4 && in(circuits)) || (kind == 2 && in(boards));
}

} // namespace fer::test::fuzz
