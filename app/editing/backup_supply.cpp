/*
 * Moves the backup supply from one board to another and answers the questions that come before
 * such a move. ChangeTabSecours drives the work: it asks VerifBouclage first, detaches the old
 * board, attaches or creates the new one, then carries over protection, columns and associated
 * circuits before asking for a recalculation. Boards are addressed by their 1-based position in
 * the list, but names are what survive an insertion or deletion, so positions are looked up again
 * after one. The project's FRecFer record serves as shared working space along the way, and its
 * contents are overwritten.
 */
#include "editing/backup_supply.h"

#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/record_store.h"
#include "document/source_data.h"
#include "editing/circuit_insertion.h"
#include "editing/current_distrib_ops.h"
#include "editing/content_propagation.h"
#include "helpers/busy_cursor.h"
#include "helpers/message_dialogs.h"
#include "helpers/voltage_equality.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include <QSet>
#include <array>
#include <cstring>
#include <vector>

namespace fer {

// One switch for the whole process, not one per project: while it is false, VerifBouclage accepts
// a move in whichever project it is given.
bool BackupLoopCheck = true;

namespace {

constexpr uint32_t kMsgRefresh = 1343;

// A number outside 1..Count gives an empty name instead of reaching GetIdx, and ChangeTabSecours
// gives up on an empty name.
QString BoardRef(TProjectDocument& doc, int no)
{
    const TIdx* item = no >= 1 && no <= doc.Tableaux().Count() ? doc.Tableaux().GetIdx(no) : nullptr;
    return item ? item->Repere.text() : QString();
}

// Looks for a circuit whose upstream board is this one and stops at the first. The answer decides
// whether a backup-only board counts as empty, and so whether ChangeTabSecours deletes it or keeps
// it.
bool HasCircuits(TProjectDocument& doc, const QString& board)
{
    TListCircuits& circuits = doc.Circuits();
    for (int i = 1; i <= circuits.Count(); ++i)
        if (SameRef(circuits.GetIdx(i)->Cir.TabAmont, board))
            return true;
    return false;
}

QString BackupSourceName(TProjectDocument& doc)
{
    const TSourceData* s = doc.SecoursExiste() ? doc.SourceSecours() : nullptr;
    return s ? s->FData.Repere.text() : QString();
}

// The content a circuit or the normal source brings to a board.
TContenu FeederContent(TProjectDocument& doc, const QString& feeder)
{
    TRecCir rec{};
    // Only a circuit is looked up by name. A name that is no circuit, or a circuit whose record
    // cannot be read, falls through to the normal source without comparing names.
    if (const int no = doc.Circuits().NoItem(feeder); no > 0 && doc.LitCir(no, rec))
        return rec.DataSais.CabContenu;
    const TSourceData* normal = doc.SourceNormale();
    return normal ? TContenu(normal->FData.NatureAlim) : TContenu::tcNeant;
}

// The normal feeder circuit of a distribution set to be calculated again, or
// its source marked.
void MarkNormalFeeder(TProjectDocument& doc, const TRecTab& board)
{
    const QString feeder = board.TabData.CircAmontN.text();
    if (const int no = doc.Circuits().NoItem(feeder); no > 0) {
        TRecCir rec{};
        if (doc.LitCir(no, rec)) {
            // The copy has to be taken before the state changes, because EcritCir is handed both
            // the new record and the previous one.
            const TRecCir old = rec;
            rec.DataResult.EtatCir = 2;
            doc.EcritCir(no, rec, true, &old);
        }
    } else if (TSourceData* normal = doc.SourceNormale();
               normal && SameRef(normal->FData.Repere.text(), feeder)) {
        normal->SetRecalculerSource(true);
    }
}

} // namespace

int ChercheTabSecSepare(TProjectDocument& doc, int depart, const QString* feeder)
{
    TListTableaux& boards = doc.Tableaux();
    if (doc.Circuits().Count() == 0)
        return 0;
    // A start of zero or less begins at the first board. Callers go through all matches by passing
    // the last result plus one, so the returned board itself is included in the range searched.
    for (int i = std::max(1, depart); i <= boards.Count(); ++i) {
        const TIdx* item = boards.GetIdx(i);
        const QString n = item->Distrib.AmontN.text(), s = item->Distrib.AmontS.text();
        // Separately fed means two feeders, both named and different: C1 in normal with C2 in
        // backup qualifies, while C1 in both modes, or C1 alone, does not.
        if (n.isEmpty() || s.isEmpty() || SameRef(n, s))
            continue;
        if (!feeder || SameRef(s, *feeder))
            return i;
    }
    return 0;
}

bool VerifBouclage(TProjectDocument& doc, int oldTab, int newTab)
{
    if (!BackupLoopCheck)
        return true;
    BusyCursorScope busy;
    TListTableaux& boards = doc.Tableaux();
    TListKanaPrefs& kans = doc.KanaPrefs();
    TListCircuits& circuits = doc.Circuits();
    for (int s = ChercheTabSecSepare(doc, 1); s > 0; s = ChercheTabSecSepare(doc, s + 1)) {
        // The old board is left out of the walks because its own backup feed is the one being
        // moved.
        if (s == oldTab)
            continue;
        bool reachedOld = false, reachedNew = false, newFirst = false;
        // Names go in as upper case, so spellings that differ only in case count as one
        // distribution. The set also guarantees that the walk ends on a tree that loops.
        QSet<QString> met;
        QString ref = BoardRef(doc, s);
        while (true) {
            if (met.contains(ref.toUpper()))
                return false; // a looped supply tree
            met.insert(ref.toUpper());
            // A name is tried as a board first, then as a trunking. The board number is kept apart
            // in b because a trunking's number counts in another list and must not be compared
            // with oldTab or newTab.
            const int b = boards.NoItem(ref);
            const TIdx* item = b > 0 ? boards.GetIdx(b) : nullptr;
            if (!item) {
                const int k = kans.NoItem(ref);
                item = k > 0 ? kans.GetIdx(k) : nullptr;
            }
            if (b > 0 && b == oldTab)
                reachedOld = true;
            if (b > 0 && b == newTab) {
                // Records the order of the meeting. Walking up from a board through the new one
                // and then the old one sets newFirst and passes; meeting the old one first leaves
                // it false and the move is refused.
                newFirst = newFirst || !reachedOld;
                reachedNew = true;
            }
            // Once both boards are met the order is known and going higher adds nothing. A name
            // that is neither board nor trunking ends the walk as well.
            if ((reachedOld && reachedNew) || !item)
                break;
            const int feeder = circuits.NoItem(item->Distrib.AmontN.text());
            if (feeder <= 0)
                break; // a source
            ref = circuits.GetIdx(feeder)->Cir.TabAmont.text();
        }
        if (reachedOld && reachedNew && !newFirst)
            return false;
        // Meeting just one of the two refuses the move. When newTab is one past the list it
        // matches no board, so a separately fed board below the old one is enough to refuse.
        if (reachedOld != reachedNew)
            return false;
    }
    // A new board fed separately by a circuit cannot take the backup supply.
    if (const TIdx* target = newTab >= 1 && newTab <= boards.Count() ? boards.GetIdx(newTab) : nullptr) {
        const QString n = target->Distrib.AmontN.text(), s = target->Distrib.AmontS.text();
        if (circuits.NoItem(n) > 0 && !n.isEmpty() && !s.isEmpty() && !SameRef(n, s))
            return false;
    }
    return true;
}

int ChercheTabNRaccordable(TProjectDocument& doc, const QString& repere, uint8_t neutre, TContenu contenu,
                           int16_t us)
{
    TListTableaux& boards = doc.Tableaux();
    const int no = boards.NoItem(repere);
    // A name missing from the boards is tried among the trunkings, and the number returned is then
    // a position in the trunking list, not in the board list.
    if (no <= 0)
        return doc.KanaPrefs().NoItem(repere) > 0 ? doc.KanaPrefs().NoItem(repere) : 0;
    const TIdx* item = boards.GetIdx(no);
    // These cases answer before the record is read, so the error, neutral, voltage and content
    // tests below do not apply to them.
    if (item->Recept == 27 || item->Recept == 28 || !item->Distrib.AmontS.isEmpty())
        return no;
    TRecTab t{};
    if (!doc.LitTab(no, t))
        return 0;
    // The order of the tests decides the code returned: a board with both another neutral and
    // another voltage gives -2, not -3.
    if (t.HorsData.ErroneTab != 0)
        return -1;
    if (t.TabData.TabNeutre != neutre)
        return -2;
    if (!TensionsEgales(t.TabData.UsTab, us))
        return -3;
    // Contents in the same group can replace one another: 2 and 7 are both in group 2 and match,
    // whereas 1 and 2 fall in groups 1 and 2 and give -4.
    const auto group = [](TContenu c) {
        switch (int(c)) {
        case 1:
        case 3: return 1;
        case 2:
        case 4:
        case 7: return 2;
        case 5:
        case 6: return 3;
        case 8:
        case 9: return 4;
        default: return 0;
        }
    };
    const TContenu own = t.HorsData.ContenuTab;
    // Group 0 is tested on its own because two different ungrouped contents would otherwise
    // compare equal as 0 and 0. Such a content matches only itself.
    if (own != contenu && (group(own) == 0 || group(own) != group(contenu)))
        return -4;
    return no;
}

bool RacTabSecPossible(TProjectDocument& doc, int numTab, bool isCalcule)
{
    // The range test has to come before GetIdx below, which is called with numTab unchanged.
    if (!doc.SecoursExiste() || !isCalcule || numTab < 1 || numTab > doc.Tableaux().Count())
        return false;
    const TIdx* item = doc.Tableaux().GetIdx(numTab);
    return item->Distrib.ModeSecTab == 3 && !HasCircuits(doc, item->Repere.text());
}

void RestoreOldProtS(const TRecTab& oldBoard, TRecTab& newBoard)
{
    if (oldBoard.TabData.ProtTabS == 15)
        return;
    // Works on copies of the new board's data and overwrites only the backup-side fields, so that
    // the rest of its settings, the normal-side protection included, stays as it was. A
    // backup-side field added to the record has to be added here too, or it will not follow the
    // move.
    TTabData d = newBoard.TabData;
    d.StyleS = oldBoard.TabData.StyleS;
    d.ProtTabS = oldBoard.TabData.ProtTabS;
    d.ProtUCS = oldBoard.TabData.ProtUCS;
    d.PresentationS = oldBoard.TabData.PresentationS;
    newBoard.TabData = d;
    TTabNSData n = newBoard.NSData;
    const TTabNSData& o = oldBoard.NSData;
    n.FicConstTS = o.FicConstTS;
    n.ProtecForceS = o.ProtecForceS;
    n.RefInterneS = o.RefInterneS;
    n.FamProtS1 = o.FamProtS1;
    n.FamProtS2 = o.FamProtS2;
    n.FamProtS3 = o.FamProtS3;
    n.ModeChoixProtecS = o.ModeChoixProtecS;
    n.IsDDRRetardeS = o.IsDDRRetardeS;
    n.AvecFiliaITS = o.AvecFiliaITS;
    n.PolProtS = o.PolProtS;
    n.DemiDecCCS = o.DemiDecCCS;
    n.CalProtS = o.CalProtS;
    n.InSurchProtS = o.InSurchProtS;
    n.INCCProtS = o.INCCProtS;
    n.MagnetiqueSTab = o.MagnetiqueSTab;
    n.TempoTS = o.TempoTS;
    n.TempoDiffTS = o.TempoDiffTS;
    n.IrDiffTS = o.IrDiffTS;
    newBoard.NSData = n;
}

TContenu BackupBoardContent(TContenu normal, TContenu backup)
{
    if (normal == backup)
        return normal;
    // True when at least one supply brings one of the pair. The tests run from the fullest pair
    // down, so their order matters: tcPN with tc3PN stops at the first and gives tc3PNT, while
    // tcPN with tc2P reaches the second and gives tcPNT.
    const auto either = [&](TContenu a, TContenu b) { return normal == a || normal == b || backup == a || backup == b; };
    if (either(TContenu::tc3PNT, TContenu::tc3PN))
        return TContenu::tc3PNT;
    if (either(TContenu::tcPNT, TContenu::tcPN))
        return TContenu::tcPNT;
    if (either(TContenu::tc2P, TContenu::tc2PT))
        return TContenu::tc2PT;
    return normal;
}

namespace {

// Columns of a board's diagram: the low two bits give the supply side.
int ColumnSide(const TRecTab& board, int column) { return board.TypColArr.at(column) & 3; }

// Counts the columns whose side is 1 or 2 among positions 1 to 12; sides 0 and 3 are not counted.
int NormalColumns(const TRecTab& board)
{
    int n = 0;
    for (int j = 1; j <= 12; ++j)
        n += ColumnSide(board, j) == 1 || ColumnSide(board, j) == 2;
    return n;
}

// Where each backup column of the old board goes on the new board (0: nowhere).
std::array<int, 13> BackupColumnsMoved(const TRecTab& oldBoard, int normalOfNew)
{
    // Thirteen entries let the array be indexed directly by column number 1 to 12, with entry 0
    // unused.
    std::array<int, 13> to{};
    int k = 0;
    for (int p = 1; p <= 12; ++p) {
        const int side = ColumnSide(oldBoard, p);
        if (side == 1 || side == 2)
            ++k;
        else if (side == 3 && p + normalOfNew - k >= 1 && p + normalOfNew - k <= 12)
            to[p] = p + normalOfNew - k;
    }
    return to;
}

// A name for a board created to take the backup supply: the one asked when it
// is free, else "TGBTS", else the next board name.
QString NewBoardName(TProjectDocument& doc, const QString& asked)
{
    TListTableaux& boards = doc.Tableaux();
    // A name must be unused among boards, trunkings and circuits alike, since feeders and
    // distributions are found by name alone.
    const auto free = [&](const QString& n) {
        return !n.isEmpty() && boards.NoItem(n) <= 0 && doc.KanaPrefs().NoItem(n) <= 0 && doc.Circuits().NoItem(n) <= 0;
    };
    // The name is trimmed and cut to 25 characters before the test, so the name tested is exactly
    // the one returned.
    if (free(asked.trimmed().left(25)))
        return asked.trimmed().left(25);
    if (free(QStringLiteral("TGBTS")))
        return QStringLiteral("TGBTS");
    // The result is empty when the list keeps no used numbers, and ChangeTabSecours then stops
    // before writing anything.
    return boards.UsedNumbers() ? boards.UsedNumbers()->GetUniqueName() : QString();
}

// The backup-only board created to take the backup supply from `feeder`
// (a backup feeder circuit, or the backup source itself), on the network of
// the old board.
TRecTab NewBackupBoard(TProjectDocument& doc, const QString& name, const QString& feeder, const TRecTab& oldBoard,
                       uint8_t feederKind, TContenu content)
{
    // A circuit record that is never stored. It only carries the receiver kind, content and mode
    // from which InitDistAval prepares the downstream board.
    TRecCir pseudo{};
    pseudo.DataSais.TypRecepteur = feederKind;
    pseudo.DataSais.CabContenu = content;
    pseudo.DataSais.ModeCir = 3;
    pseudo.DataSais.PtRecepteur.setText(oldBoard.TabData.PtTab.text().left(25));
    InitDistAval(doc, pseudo, 3);
    // InitDistAval leaves its result in the project's shared record, so it is copied out at once,
    // before another call can overwrite it.
    TRecTab t = doc.FRecFer.Aval.Tab;
    t.TabData.RepTab.setText(name);
    t.TabData.CircAmontS.setText(feeder.left(25));
    // Kind 15 means no backup protection here. RestoreOldProtS later replaces it with the old
    // board's kind, unless that one is 15 too.
    t.TabData.ProtTabS = 15;
    t.TabData.ProtUCS = 1;
    t.HorsData.ModeTab = 3;
    t.HorsData.ContenuTab = content;
    t.HorsData.ErroneTab = 2;
    t.HorsData.TabPhase = oldBoard.HorsData.TabPhase;
    t.TabData.UsTab = oldBoard.TabData.UsTab;
    t.TabData.U0Tab = oldBoard.TabData.U0Tab;
    t.TabData.TabNeutre = oldBoard.TabData.TabNeutre;
    t.UVideTransfo = oldBoard.UVideTransfo;
    t.IsRaccToLEP = true;
    t.TabData.PtTab = oldBoard.TabData.PtTab;
    return t;
}

} // namespace

bool ChangeTabSecours(TProjectDocument& doc, const QString& oldTab, int newTab, const QString& newRefAsked)
{
    TListTableaux& boards = doc.Tableaux();
    TListCircuits& circuits = doc.Circuits();
    const int oldNo = boards.NoItem(oldTab);
    // A number past the list asks for a new board.
    const bool creating = newTab == boards.Count() + 1;
    if (oldNo <= 0 || newTab < 1 || newTab > boards.Count() + 1)
        return false;
    // The check comes before the first write, so a refused move leaves the records untouched.
    if (!VerifBouclage(doc, oldNo, newTab)) {
        MessageDlgEx(QStringLiteral("Impossible, risques de bouclage (C113)"), mtWarning, btn(mbOK), 0,
                     doc.HostWidget());
        return false;
    }
    TRecordStore store(doc);
    TRecTab oldBoard{}, newBoard{};
    if (!doc.LitTab(oldNo, oldBoard) || (!creating && !doc.LitTab(newTab, newBoard)))
        return false;
    // The old board as it was before its backup feeder is cleared. Protection, columns and symbols
    // are taken from this copy further down, when the stored board may already be changed or
    // deleted.
    const TRecTab savedOld = oldBoard;
    // The old board's associated circuits, before anything moves.
    TListCircuits& asso = doc.CircuitsAsso();
    std::vector<int> oldAsso;
    for (int i = 1; i <= asso.Count(); ++i)
        if (SameRef(asso.GetIdx(i)->Cir.TabAmont.text(), oldTab))
            oldAsso.push_back(i);
    // Counted before any backup column is added to the new board, since the moved columns are
    // placed just after this many.
    const int normalOfNew = NormalColumns(newBoard);
    QString newRef = creating ? NewBoardName(doc, newRefAsked) : BoardRef(doc, newTab);
    if (newRef.isEmpty())
        return false;
    const QString backupName = BackupSourceName(doc);
    // The backup feeder of the old board.
    QString feederRef = boards.GetIdx(oldNo)->Distrib.AmontS.text();
    int feederNo = circuits.NoItem(feederRef);
    // When the old board's backup feeder is neither a circuit nor the backup source, the new
    // board's own backup feeder is used instead.
    if (feederNo <= 0 && !SameRef(feederRef, backupName)) {
        feederRef = newBoard.TabData.CircAmontS.text();
        feederNo = circuits.NoItem(feederRef);
    }
    const TEditServices& services = doc.EditServices;
    // The old board stays a normal board, unless it was an empty backup-only one.
    if (oldBoard.HorsData.ModeTab != 3 || HasCircuits(doc, oldTab)) {
        oldBoard.HorsData.ModeTab = 1;
        oldBoard.TabData.CircAmontS.clear();
        // The record has to be stored first, because the recalculation below receives only the
        // board's name. An error text from it is shown but does not stop the move.
        store.WriteRecord(boards, oldNo, &oldBoard);
        if (services.DistribARecalc) {
            const QString error = services.DistribARecalc(oldTab, QString(), false, 3);
            if (!error.isEmpty())
                MessageDlgEx(error, mtWarning, btn(mbOK), 0, doc.HostWidget());
        }
        if (services.MaJModeDist)
            services.MaJModeDist(oldTab, 1);
        MarkNormalFeeder(doc, oldBoard);
    } else {
        if (TSourceData* backup = doc.SourceSecours())
            backup->FNumTableau = 0;
        if (services.EffaceTab)
            services.EffaceTab(oldNo, 26, false);
        // After the deletion newTab may no longer point at the same board, so the new board is
        // found again by name and its record read afresh.
        if (!creating && (boards.NoItem(newRef) <= 0 || !doc.LitTab(boards.NoItem(newRef), newBoard)))
            return false;
    }
    if (!creating)
        MarkNormalFeeder(doc, newBoard);
    // The backup feeder now feeds the new board; or the backup source feeds it directly.
    TContenu backupContent = TContenu::tcNeant;
    TRecCir feeder{};
    const bool byCircuit = feederNo > 0 && doc.LitCir(feederNo, feeder);
    if (byCircuit) {
        backupContent = feeder.DataSais.CabContenu;
    } else if (const TSourceData* backup = doc.SourceSecours()) {
        backupContent = TContenu(backup->FData.NatureAlim);
        if (feederRef.isEmpty())
            feederRef = backupName;
    }
    if (creating) {
        newBoard = NewBackupBoard(doc, newRef, feederRef, savedOld, byCircuit ? feeder.DataSais.TypRecepteur : 6,
                                  backupContent);
        store.AddRecord(boards, &newBoard);
    } else {
        newBoard.HorsData.ModeTab = 2;
        newBoard.TabData.CircAmontS.setText(feederRef.left(25));
    }
    if (byCircuit) {
        // The record is saved before RepAval and the state change, so that the previous version is
        // available when the feeder is written.
        doc.FRecFer.OldCur = feeder;
        feeder.CtrlX2.RepAval.setText(newRef);
        feeder.DataResult.EtatCir = 2;
        if (services.EcritCirSais)
            services.EcritCirSais(feeder, 0, true, false);
        else
            doc.EcritCir(feederNo, feeder, true, &doc.FRecFer.OldCur);
    }
    // Runs after both branches above, so a board just created receives the old protection as well
    // as an existing one.
    RestoreOldProtS(savedOld, newBoard);
    // The sources marked by what feeds the new board.
    if (TSourceData* normal = doc.SourceNormale(); normal && SameRef(newBoard.TabData.CircAmontN.text(), normal->FData.Repere.text()))
        normal->SetRecalculerSource(true);
    if (TSourceData* backup = doc.SourceSecours(); backup && SameRef(newBoard.TabData.CircAmontS.text(), backupName))
        backup->SetRecalculerSource(true);
    // The old board's backup columns, their symbols and associated circuits go over.
    const std::array<int, 13> moved = BackupColumnsMoved(savedOld, normalOfNew);
    for (int p = 1; p <= 12; ++p)
        if (moved[p] > 0)
            newBoard.TypColArr.set(moved[p], 11);
    {
        TCirDataUnif unif = newBoard.DataUnifS;
        const TCirDataUnif old = savedOld.DataUnifS;
        std::memcpy(&unif.Symboles, &old.Symboles, sizeof(unif.Symboles));
        unif.WfStPage = 8;
        newBoard.DataUnifS = unif;
    }
    // A board fed only in backup takes the backup content; one fed in both the fuller of the two.
    const QString normalFeeder = newBoard.TabData.CircAmontN.text();
    // The choice depends on the normal feeder: with none, the backup content is taken as it is;
    // otherwise tc3PN from the normal side and tcPN from the backup side give tc3PNT.
    newBoard.HorsData.ContenuTab =
        normalFeeder.isEmpty() ? backupContent : BackupBoardContent(FeederContent(doc, normalFeeder), backupContent);
    {
        // Comes after the content is set, because the phases are derived from it.
        TTRec phases = TTRec::from(newBoard);
        DerivePhasesFromContents(phases);
        newBoard = phases.Tab;
    }
    // Looked up by name, as the board may have been added, or others renumbered, since the start.
    const int newNo = boards.NoItem(newRef);
    if (newNo <= 0)
        return false;
    store.WriteRecord(boards, newNo, &newBoard);
    for (const int i : oldAsso) {
        TRecCir a{};
        if (i > asso.Count() || !doc.LitCirAss(i, a))
            continue;
        const int p = a.DataUnif.NumArr;
        // A circuit whose column has no place on the new board is skipped and keeps its old board
        // and column. Otherwise both change together: with column 3 moved to 5, NumArr goes from 3
        // to 5.
        if (p < 1 || p > 12 || moved[p] <= 0)
            continue;
        TCirDataUnif unif = a.DataUnif;
        unif.NumArr = uint8_t(moved[p]);
        a.DataUnif = unif;
        a.DataSais.TabAmont.setText(newRef);
        store.WriteRecord(asso, i, &a);
    }
    if (TSourceData* backup = doc.SourceSecours())
        backup->FNumTableau = 0;
    if (doc.RebuildTreeView)
        doc.RebuildTreeView();
    // The current distribution can be the old board that was just deleted; the new board then
    // takes its place, so that the current name still exists.
    if (boards.NoItem(doc.FCurDistrib.FName) <= 0 && doc.KanaPrefs().NoItem(doc.FCurDistrib.FName) <= 0)
        SetTabName(doc, newRef);
    if (services.DistribARecalc)
        services.DistribARecalc(newRef, QString(), false, 1);
    if (services.MaJModeDist)
        services.MaJModeDist(newRef, 2);
    doc.SendDocActive(kMsgRefresh, 1, -1);
    return true;
}

} // namespace fer
