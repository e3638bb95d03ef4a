#include "editing/backup_supply.h"

#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/record_store.h"
#include "document/source_data.h"
#include "helpers/busy_cursor.h"
#include "helpers/message_dialogs.h"
#include "helpers/voltage_equality.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include <QSet>

namespace fer {

bool BackupLoopCheck = true;

namespace {

constexpr uint32_t kMsgRefresh = 1343;

QString BoardRef(TProjectDocument& doc, int no)
{
    const TIdx* item = no >= 1 && no <= doc.Tableaux().Count() ? doc.Tableaux().GetIdx(no) : nullptr;
    return item ? item->Repere.text() : QString();
}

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
    for (int i = std::max(1, depart); i <= boards.Count(); ++i) {
        const TIdx* item = boards.GetIdx(i);
        const QString n = item->Distrib.AmontN.text(), s = item->Distrib.AmontS.text();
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
        if (s == oldTab)
            continue;
        bool reachedOld = false, reachedNew = false, newFirst = false;
        QSet<QString> met;
        QString ref = BoardRef(doc, s);
        while (true) {
            if (met.contains(ref.toUpper()))
                return false; // a looped supply tree
            met.insert(ref.toUpper());
            const int b = boards.NoItem(ref);
            const TIdx* item = b > 0 ? boards.GetIdx(b) : nullptr;
            if (!item) {
                const int k = kans.NoItem(ref);
                item = k > 0 ? kans.GetIdx(k) : nullptr;
            }
            if (b > 0 && b == oldTab)
                reachedOld = true;
            if (b > 0 && b == newTab) {
                newFirst = newFirst || !reachedOld;
                reachedNew = true;
            }
            if ((reachedOld && reachedNew) || !item)
                break;
            const int feeder = circuits.NoItem(item->Distrib.AmontN.text());
            if (feeder <= 0)
                break; // a source
            ref = circuits.GetIdx(feeder)->Cir.TabAmont.text();
        }
        if (reachedOld && reachedNew && !newFirst)
            return false;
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
    if (no <= 0)
        return doc.KanaPrefs().NoItem(repere) > 0 ? doc.KanaPrefs().NoItem(repere) : 0;
    const TIdx* item = boards.GetIdx(no);
    if (item->Recept == 27 || item->Recept == 28 || !item->Distrib.AmontS.isEmpty())
        return no;
    TRecTab t{};
    if (!doc.LitTab(no, t))
        return 0;
    if (t.HorsData.ErroneTab != 0)
        return -1;
    if (t.TabData.TabNeutre != neutre)
        return -2;
    if (!TensionsEgales(t.TabData.UsTab, us))
        return -3;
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
    if (own != contenu && (group(own) == 0 || group(own) != group(contenu)))
        return -4;
    return no;
}

bool RacTabSecPossible(TProjectDocument& doc, int numTab, bool isCalcule)
{
    if (!doc.SecoursExiste() || !isCalcule || numTab < 1 || numTab > doc.Tableaux().Count())
        return false;
    const TIdx* item = doc.Tableaux().GetIdx(numTab);
    return item->Distrib.ModeSecTab == 3 && !HasCircuits(doc, item->Repere.text());
}

void RestoreOldProtS(const TRecTab& oldBoard, TRecTab& newBoard)
{
    if (oldBoard.TabData.ProtTabS == 15)
        return;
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
    const auto either = [&](TContenu a, TContenu b) { return normal == a || normal == b || backup == a || backup == b; };
    if (either(TContenu::tc3PNT, TContenu::tc3PN))
        return TContenu::tc3PNT;
    if (either(TContenu::tcPNT, TContenu::tcPN))
        return TContenu::tcPNT;
    if (either(TContenu::tc2P, TContenu::tc2PT))
        return TContenu::tc2PT;
    return normal;
}

bool ChangeTabSecours(TProjectDocument& doc, const QString& oldTab, int newTab)
{
    TListTableaux& boards = doc.Tableaux();
    TListCircuits& circuits = doc.Circuits();
    const int oldNo = boards.NoItem(oldTab);
    if (oldNo <= 0 || newTab < 1 || newTab > boards.Count())
        return false;
    if (!VerifBouclage(doc, oldNo, newTab)) {
        MessageDlgEx(QStringLiteral("Impossible, risques de bouclage (C113)"), mtWarning, btn(mbOK), 0,
                     doc.HostWidget());
        return false;
    }
    TRecordStore store(doc);
    TRecTab oldBoard{}, newBoard{};
    if (!doc.LitTab(oldNo, oldBoard) || !doc.LitTab(newTab, newBoard))
        return false;
    const TRecTab savedOld = oldBoard;
    const QString newRef = BoardRef(doc, newTab);
    const QString backupName = BackupSourceName(doc);
    // The backup feeder of the old board.
    QString feederRef = boards.GetIdx(oldNo)->Distrib.AmontS.text();
    int feederNo = circuits.NoItem(feederRef);
    if (feederNo <= 0 && !SameRef(feederRef, backupName)) {
        feederRef = newBoard.TabData.CircAmontS.text();
        feederNo = circuits.NoItem(feederRef);
    }
    const TEditServices& services = doc.EditServices;
    // The old board stays a normal board, unless it was an empty backup-only one.
    int newNo = newTab;
    if (oldBoard.HorsData.ModeTab != 3 || HasCircuits(doc, oldTab)) {
        oldBoard.HorsData.ModeTab = 1;
        oldBoard.TabData.CircAmontS.clear();
        store.WriteRecord(boards, oldNo, &oldBoard);
        if (services.DistribARecalc) {
            const QString error = services.DistribARecalc(oldTab, QString(), false, 1);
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
        newNo = boards.NoItem(newRef);
        if (newNo <= 0 || !doc.LitTab(newNo, newBoard))
            return false;
    }
    MarkNormalFeeder(doc, newBoard);
    newBoard.HorsData.ModeTab = 2;
    TContenu backupContent = TContenu::tcNeant;
    if (feederNo > 0) {
        TRecCir feeder{};
        if (doc.LitCir(feederNo, feeder)) {
            doc.FRecFer.OldCur = feeder;
            feeder.CtrlX2.RepAval.setText(newRef);
            feeder.DataResult.EtatCir = 2;
            backupContent = feeder.DataSais.CabContenu;
            newBoard.TabData.CircAmontS.setText(feederRef);
            if (services.EcritCirSais)
                services.EcritCirSais(feeder, 0, true, false);
            else
                doc.EcritCir(feederNo, feeder, true, &doc.FRecFer.OldCur);
        }
    } else {
        // The backup source feeds the new board directly.
        newBoard.TabData.CircAmontS.setText(feederRef.isEmpty() ? backupName : feederRef);
        if (const TSourceData* backup = doc.SourceSecours())
            backupContent = TContenu(backup->FData.NatureAlim);
        if (TSourceData* backup = doc.SourceSecours())
            backup->SetRecalculerSource(true);
    }
    RestoreOldProtS(savedOld, newBoard);
    newBoard.HorsData.ContenuTab =
        BackupBoardContent(FeederContent(doc, newBoard.TabData.CircAmontN.text()), backupContent);
    newNo = boards.NoItem(newRef);
    store.WriteRecord(boards, newNo, &newBoard);
    if (TSourceData* backup = doc.SourceSecours())
        backup->FNumTableau = 0;
    if (services.DistribARecalc)
        services.DistribARecalc(newRef, QString(), false, 1);
    if (services.MaJModeDist)
        services.MaJModeDist(newRef, 2);
    if (doc.RebuildTreeView)
        doc.RebuildTreeView();
    doc.SendDocActive(kMsgRefresh, 1, -1);
    return true;
}

} // namespace fer
