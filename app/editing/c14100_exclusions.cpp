// Protection kinds excluded inside the utility's domain of a monitored-power connection.
#include "editing/c14100_exclusions.h"

#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "editing/network_types.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include <QScopedValueRollback>

namespace fer {

// Both ends are included, and a range with from above to gives an empty mask.
TProtMask ProtKinds(int from, int to)
{
    TProtMask m;
    for (int k = from; k <= to; ++k)
        m.set(size_t(k));
    return m;
}

// Each branch assigns a whole new mask and then adjusts single kinds, so the adjustments must
// follow the assignment. Among kinds 1 to 20, those left out of the ranges are the ones still
// offered.
void CircuitExclusions(TProtMask& mask, uint8_t kind, uint8_t b, uint8_t p, bool fedBoardC14100, bool busbarFed)
{
    if (p == 1 || p == 10)
        return;
    if (kind == 6) {
        switch (b) {
        case 1: mask = ProtKinds(2, 20); break;
        case 7:
            // Leaves only kind 7 on offer, plus kind 15 when p is 7.
            mask = ProtKinds(1, 6) | ProtKinds(8, 20);
            if (p == 7)
                mask.reset(15);
            break;
        case 10: mask = ProtKinds(1, 9) | ProtKinds(11, 20); break;
        default:
            // Starts by leaving 1, 7 and 15. With p at 11, kind 10 opens and 7 closes, leaving 1,
            // 10 and 15; a fed board in the domain then removes 1 as well.
            mask = ProtKinds(2, 6) | ProtKinds(8, 14) | ProtKinds(16, 20);
            if (p == 11)
                mask.reset(10);
            if (fedBoardC14100)
                mask.set(1);
            if (p == 11)
                mask.set(7);
            break;
        }
    } else if (kind == 10) {
        if (b == 1 && busbarFed) {
            mask = ProtKinds(2, 20);
        } else if (b == 11 && busbarFed) {
            mask = ProtKinds(1, 10) | ProtKinds(12, 20);
            if (p == 11)
                mask.reset(15);
        } else if (b == 7 && busbarFed) {
            mask = ProtKinds(1, 6) | ProtKinds(8, 20);
            if (p == 7)
                mask.reset(15);
        } else {
            // Also reached by a busbar without a feeding circuit, whatever its own protection. It
            // leaves 1, 7, 11 and 15; a feeding circuit removes 1, and p at 11 removes 7.
            mask = ProtKinds(2, 6) | ProtKinds(8, 10) | ProtKinds(12, 14) | ProtKinds(16, 20);
            if (busbarFed)
                mask.set(1);
            if (p == 11)
                mask.set(7);
        }
    }
}

void BoardExclusions(TProtMask& mask, uint8_t protTabN, uint8_t p, bool boardC14100)
{
    // Leaves 1, 11 and 15 on offer. When the board's circuits lie in the domain, a normal
    // protection of 1 narrows this to 1 alone, and one of 11 to 11 alone unless p is 11. Other
    // protections keep all three.
    mask = ProtKinds(2, 10) | ProtKinds(12, 14) | ProtKinds(16, 20);
    if (!boardC14100)
        return;
    if (protTabN == 1) {
        mask.set(11);
        mask.set(15);
    } else if (protTabN == 11 && p != 11) {
        mask.set(1);
        mask.set(15);
    }
}

void ExclusionProtCircuitC14100(TProjectDocument& doc, TProtMask& mask, const TRecCir& rec)
{
    const uint8_t kind = rec.DataSais.TypRecepteur;
    if ((kind != 6 && kind != 10) || !TabIsC14100(doc, rec.DataSais.TabAmont.text(), false))
        return;
    const uint8_t p = ProtAmontPourDomaineTarifJaune(doc, rec, false, false, true);
    bool fedBoard = false, busbarFed = false;
    TListCircuits& cirs = doc.Circuits();
    if (kind == 6) {
        // The flag matters only in the default case of CircuitExclusions, so the search through
        // the board's circuits is skipped for the values of p and ProtBase that never get there.
        fedBoard = p != 1 && p != 10 && rec.DataSais.ProtBase != 1 && rec.DataSais.ProtBase != 7 &&
                   rec.DataSais.ProtBase != 10 && cirs.CirsOnTabIsC14100(rec.CtrlX2.RepAval.text(), false, 0);
    } else {
        const int at = cirs.NoItem(rec.DataSais.RepCir.text());
        if (at <= 0)
            return;
        busbarFed = cirs.JdbAlimCir(*cirs.GetIdx(at)) > 0;
    }
    CircuitExclusions(mask, kind, rec.DataSais.ProtBase, p, fedBoard, busbarFed);
}

void ExclusionProtTableauC14100(TProjectDocument& doc, TProtMask& mask, const TRecTab& rec, const TRecCir* feeder)
{
    const TSourceData* normal = doc.SourceNormale();
    if (!normal || normal->FData.NatSource != kSourceBranchementSurveille)
        return;
    // Declared outside the block because feeder may point to it until the end of the function.
    TRecCir found{};
    if (!feeder) {
        TListCircuits& cirs = doc.Circuits();
        const int at = cirs.CircuitFromTab(rec.TabData.RepTab.text(), 1);
        if (at <= 0)
            return;
        cirs.GetItems(at, found);
        feeder = &found;
    }
    // A feeder calculated under another type leaves the mask as the caller filled it.
    if (feeder->CirCalcule != TTypeCalcul::tc_AutreReferentiel)
        return;
    const uint8_t p = ProtAmontPourDomaineTarifJaune(doc, *feeder, false, false, true);
    BoardExclusions(mask, rec.TabData.ProtTabN, p,
                    doc.Circuits().CirsOnTabIsC14100(rec.TabData.RepTab.text(), false, 0));
}

bool C14100BusbarAccepts(uint8_t busbarType, uint8_t circuitType, uint8_t protBase, uint8_t receiverKind)
{
    const uint8_t e = busbarType, a = circuitType;
    if (e == a)
        return true;
    // The table is not symmetrical: a type 2 busbar takes a type 1 circuit only with protection 1,
    // while a type 1 busbar refuses type 2 altogether. A type 3 busbar also takes receiver kinds
    // 1, 3 and 5 whatever the circuit's type.
    switch (e) {
    case 1: return a == 3 || a == 4;
    case 2: return a == 3 || (a == 1 && protBase == 1);
    case 3: return (a == 1 && protBase == 1) || a == 2 || receiverKind == 1 || receiverKind == 3 || receiverKind == 5;
    case 4: return a == 1 || a == 3;
    default: return false;
    }
}

void ListJdbForC14100(TProjectDocument& doc, QString& list, const TRecCir& rec, QChar separator)
{
    const QString tab = rec.DataSais.TabAmont.text();
    // The domain test sets the style filter of the board it examines: a list
    // of busbars leaves the project's filter as it was.
    const QScopedValueRollback filter(doc.FFiltreStyles);
    if (list.isEmpty() || !TabIsC14100(doc, tab, false))
        return;
    const bool tabs = separator == QLatin1Char('\t');
    // The break found in the list is used both to split and to join, so the text keeps its own
    // line ending.
    const QString lineBreak = list.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QStringList lines = tabs ? list.split(QLatin1Char('\t')) : list.split(lineBreak);
    const uint8_t circuitType = uint8_t(rec.TypeReseau);
    const uint8_t protBase = rec.DataSais.ProtBase;
    const uint8_t kind = rec.DataSais.TypRecepteur;
    TListCircuits& circuits = doc.Circuits();
    // Goes from last to first, so removing an entry does not shift those still to be examined.
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        const QString mark = lines[i].trimmed();
        if (mark.isEmpty())
            continue;
        const int item = circuits.SearchJdb(tab, mark);
        const uint8_t busbarType = item > 0 ? circuits.GetIdx(item)->TypeReseau
                                            : uint8_t(TypeReseauTableau(doc, tab, false));
        if (!C14100BusbarAccepts(busbarType, circuitType, protBase, kind))
            lines.removeAt(i);
    }
    list = lines.join(tabs ? QStringLiteral("\t") : lineBreak);
}

} // namespace fer
