/*
 * Answers questions about the distribution tree: what may feed a distribution, which chain feeds a
 * circuit, and where a reference or GUID stands in the lists. List positions are 1-based, so zero
 * or less means not found. Boards are looked up before busbar trunkings throughout.
 */
#include "editing/distribution_queries.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"
#include "services/program_limits.h"

#include <QSet>

namespace fer {

namespace {

const QChar kCr = QLatin1Char('\r');

// The shared list of distributions met, cleared around a walk.
struct TVisitedScope {
    // The list is shared between walks, so it is emptied on entry against leftovers and on exit so
    // that none remain. A null list is skipped.
    TVisitedScope()
    {
        if (QStringList* visited = VisitedDistributions())
            visited->clear();
    }
    ~TVisitedScope()
    {
        if (QStringList* visited = VisitedDistributions())
            visited->clear();
    }
};

// Builds the chain from the supply end down, each board preceded by a carriage return. If C2 hangs
// on TD, and TD is fed by C1 on TGBT, which has no feeder, C2 gives CR TGBT CR TD.
QString AmontOfPrim(TProjectDocument& doc, const QString& repCir, QSet<QString>& seen)
{
    TListCircuits& circuits = doc.Circuits();
    const int no = repCir.isEmpty() ? 0 : circuits.NoItem(repCir);
    if (no <= 0)
        return {};
    // A chain that comes back to a circuit already met stops there.
    const QString key = repCir.toUpper();
    // `seen` is shared by the normal and backup branches, so a circuit met on one is not expanded
    // again on the other.
    if (seen.contains(key))
        return {};
    seen.insert(key);
    const QString board = circuits.GetIdx(no)->Cir.TabAmont.text();
    if (const int b = doc.Tableaux().NoItem(board); b > 0) {
        const TIdx* item = doc.Tableaux().GetIdx(b);
        const QString normal = item->Distrib.AmontN.text();
        const QString backup = item->Distrib.AmontS.text();
        // Two different feeders give two chains before the board's name. Equal ones, whatever
        // their case, fall through to the backup test and are followed once.
        if (!normal.isEmpty() && !backup.isEmpty() && normal.compare(backup, Qt::CaseInsensitive) != 0)
            return AmontOfPrim(doc, normal, seen) + kCr + AmontOfPrim(doc, backup, seen) + kCr + board;
        if (!backup.isEmpty())
            return AmontOfPrim(doc, backup, seen) + kCr + board;
        // With no feeder at all the recursion returns empty at once, and the board still gets its
        // place at the head of the chain.
        return AmontOfPrim(doc, normal, seen) + kCr + board;
    }
    if (const int k = doc.KanaPrefs().NoItem(board); k > 0)
        return AmontOfPrim(doc, doc.KanaPrefs().GetIdx(k)->Distrib.AmontN.text(), seen) + kCr + board;
    return {};
}

} // namespace

QString AmontsPossibles(TProjectDocument& doc, const QString& distribution, uint8_t modeDist)
{
    // Must outlive the calls below: its destructor clears the shared list once the result is
    // built.
    const TVisitedScope scope;
    const QString excluded = doc.Circuits().Descendance(distribution, modeDist);
    return doc.Tableaux().ListeAmontsPossibles(excluded, modeDist) +
           doc.KanaPrefs().ListeAmontsPossibles(excluded, modeDist);
}

QString AmontOf(TProjectDocument& doc, const QString& repCir)
{
    QSet<QString> seen;
    return AmontOfPrim(doc, repCir, seen);
}

bool CtrlBouclageDist(TProjectDocument& doc, const QString& distribution, const TRecCir* cir)
{
    if (cir) {
        AmontsPossibles(doc, cir->CtrlX2.RepAval.text(), cir->DataSais.ModeCir);
        return false;
    }
    if (const int b = doc.Tableaux().NoItem(distribution); b > 0) {
        const TIdx* item = doc.Tableaux().GetIdx(b);
        const bool normal = !item->Distrib.AmontN.text().isEmpty();
        const bool backup = !item->Distrib.AmontS.text().isEmpty();
        if (normal)
            AmontsPossibles(doc, distribution, 1);
        if (backup)
            AmontsPossibles(doc, distribution, 3);
        return false;
    }
    AmontsPossibles(doc, distribution, 2);
    return false;
}

// Above zero means the reference is in use. The number alone does not tell which list it belongs
// to, since a supply also gives 1.
int NwRepDistExist(TProjectDocument& doc, const QString& repere)
{
    const TSourceData* normal = doc.SourceNormale();
    if (normal && repere.compare(normal->FData.Repere.text(), Qt::CaseInsensitive) == 0)
        return 1;
    const TSourceData* backup = doc.SecoursExiste() ? doc.SourceSecours() : nullptr;
    if (backup && repere.compare(backup->FData.Repere.text(), Qt::CaseInsensitive) == 0)
        return 1;
    if (const int b = doc.Tableaux().NoItem(repere); b > 0)
        return b;
    return doc.KanaPrefs().NoItem(repere);
}

int NumCirByGUID(TProjectDocument& doc, const QString& guid)
{
    if (guid.isEmpty())
        return 0;
    if (const int no = doc.Circuits().NoItemByGUID(guid); no > 0)
        return no;
    // Associated circuits are shifted past the ordinary positions: the first gives 32768, and
    // subtracting 32767 gives back its place in the associated list.
    if (const int no = doc.CircuitsAsso().NoItemByGUID(guid); no > 0)
        return no + 32767;
    return 0;
}

bool CirByGUID(TProjectDocument& doc, const QString& guid, TRecCir& rec)
{
    // Reset first, so an empty or unknown GUID leaves a blank record, not the caller's former
    // data. Unlike NumCirByGUID, associated circuits are not searched.
    rec = TRecCir{};
    const int no = guid.isEmpty() ? 0 : doc.Circuits().NoItemByGUID(guid);
    return no > 0 && doc.LitCir(no, rec);
}

bool DistByGUID(TProjectDocument& doc, const QString& guid, TTRec& rec)
{
    rec = TTRec{};
    if (guid.isEmpty())
        return false;
    // The position found is turned back into a reference, because LitTabKan reads boards and
    // trunkings alike by reference.
    if (const int b = doc.Tableaux().NoItemByGUID(guid); b > 0)
        return doc.LitTabKan(doc.Tableaux().GetIdx(b)->Repere.text(), rec);
    if (const int k = doc.KanaPrefs().NoItemByGUID(guid); k > 0)
        return doc.LitTabKan(doc.KanaPrefs().GetIdx(k)->Repere.text(), rec);
    return false;
}

} // namespace fer
