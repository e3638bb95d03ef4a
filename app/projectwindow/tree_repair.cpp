// The passes of the project tree check: GUIDs, circuit, distribution and
// associated-circuit index analyses and their repairs, the recovery board and
// the free slots still in use.
#include "projectwindow/tree_repair.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "circuits/style_service.h"
#include "document/list_libre.h"
#include "document/record_store.h"
#include "editing/assoc_positions.h"
#include "editing/circuit_insertion.h"
#include "helpers/guid_text.h"
#include "helpers/message_dialogs.h"
#include "projectwindow/mdi_child.h"
#include "records/tt_rec.h"
#include "services/main_window_services.h"
#include "studies/routes/list_chemins.h"

#include <QHash>
#include <QSet>
#include <cmath>
#include <memory>

namespace fer {

// One name serves for two records: CreeTabRecup gives it both to the recovery circuit and to the
// board which that circuit feeds. Circuits that lost their upstream are attached to it.
QString RecoveryBoardName() { return QStringLiteral("[RECUP]"); }

namespace {

// References in messages are padded to 25 characters and followed by a tab,
// so that the log shows columns.
QString P(const QString& s) { return s.leftJustified(25, QLatin1Char(' ')) + QLatin1Char('\t'); }

// The circuits whose downstream name is a distribution: 6 feeds a board, 9 an LV/LV transformer, 7
// a busbar trunking. Kind 10 is left out, as it feeds a busbar and not a distribution.
bool IsFeederKind(uint8_t kind) { return kind == 6 || kind == 7 || kind == 9; }

// A reference of a distribution list: through its dictionary, else by a walk.
int PositionIn(TAfrListItems& list, const QString& ref)
{
    if (ref.isEmpty())
        return 0;
    TIdx* item = nullptr;
    // A dictionary hit counts only if the item still carries the reference and still has a place
    // in the list; otherwise the walk decides. Positions start at 1, and callers take 0 or less as
    // not found.
    if (list.Dic().TryGetIdx(ref, item) && item && SameRef(item->Repere.text(), ref)) {
        const int at = list.PositionOf(item);
        if (at > 0)
            return at;
    }
    return list.NoItem(ref);
}

// Ties the main window's progress display to a scope: the destructor ends it on every way out,
// early returns and exceptions included. Without a main window every call does nothing.
class TProgress {
public:
    TProgress(const QString& text, qint64 max) : FMain(MainWindowServices())
    {
        if (FMain)
            FMain->Progress(text, max);
    }
    ~TProgress()
    {
        if (FMain)
            FMain->ProgressEnd();
    }
    void Step(qint64 position)
    {
        if (FMain)
            FMain->ProgressStep(position);
    }

private:
    TMainWindowServices* FMain;
};

// Writes a whole record back at its place in the given list. The index is a position in that list,
// so an associated circuit is passed without the offset of its circuit number. Callers read the
// record first, or the fields they do not set would be lost.
template <typename R>
bool Store(TMDIChild& doc, TAfrListItems& list, int index, R& rec)
{
    return TRecordStore(doc).WriteRecord(list, index, &rec);
}

} // namespace

void TTreeRepair::Log(const QString& ref, const QString& msg, int type)
{
    // Every finding is collected; it reaches the calculation log when the project
    // has one (a project without its window, as in a batch run, shows no box per line).
    FDoc.ListeAvertissement << ref.trimmed() + QLatin1Char('\t') + msg;
    if (FDoc.LogDial())
        FDoc.Warning(ref, msg, 0, TMsgDlgType(type));
}

// Goes to the log alone and not to ListeAvertissement, which so holds findings without headings.
void TTreeRepair::Title(const QString& title)
{
    if (FDoc.LogDial())
        FDoc.Warning(QStringLiteral(" "), title, 0, mtTrace);
}

bool TTreeRepair::IsBoard(const QString& ref) { return PositionIn(FDoc.TableauxItems(), ref) > 0; }
bool TTreeRepair::IsTrunking(const QString& ref) { return PositionIn(FDoc.KanaPrefsItems(), ref) > 0; }

bool TTreeRepair::IsSourceRef(const QString& ref) const
{
    // A missing source is passed over, and an empty reference matches none, so a distribution
    // without an upstream name is not taken for one fed by a source.
    for (const TSourceData* s : {FDoc.SourceNormale(), FDoc.SourceSecours()})
        if (s && !ref.isEmpty() && SameRef(s->FData.Repere.text(), ref))
            return true;
    return false;
}

// ---------------------------------------------------------------- options

void TTreeRepair::CheckIdxTempInter()
{
    // AnalyseIndexDistributions reads this flag to decide whether to correct the same field in the
    // boards and trunkings, so this check has to run before it. Clearing it first keeps an earlier
    // run from counting.
    FControlerIdxTempInter = false;
    // 0 is the value of a project that never set it (the calculations take their
    // default column then): only a value beyond the table is corrected.
    uint8_t& idx = FDoc.FOptCalc.OptCalcProt.IdxTempInter;
    // 254 and 255 become 3, while 0 and 253 stay as they are.
    if (idx > 253) {
        idx = 3;
        FControlerIdxTempInter = true;
        Log(QStringLiteral("Options de calcul"),
            QStringLiteral("La température d'installation des interrupteurs est incorrecte. Corrigée: 30°\n"),
            mtCustom);
    }
}

// ---------------------------------------------------------------- GUIDs

void TTreeRepair::CheckGUIDsAbsents()
{
    // 1. The sources.
    if (TSourceData* n = FDoc.SourceNormale(); n && n->FData.GUID.text().isEmpty()) {
        // The same text goes into the record and the log line; EcritSource(true) then writes the
        // normal source, and false the backup one.
        const QString g = NewGuidText();
        n->FData.GUID.setText(g);
        FDoc.EcritSource(true);
        Log(QStringLiteral(" "), QStringLiteral("Source : %1\t\t%2\tCréation du GUID %3")
                                     .arg(P(n->FData.Repere.text()), QStringLiteral("GUID absent"), g));
    }
    if (TSourceData* s = FDoc.SourceSecours(); s && s->FData.GUID.text().isEmpty()) {
        s->FData.GUID.setText(NewGuidText());
        FDoc.EcritSource(false);
    }
    // 2. Circuits, associated circuits, boards, trunkings, cable routes.
    auto missing = [this](TAfrListItems& list, auto setGuid, bool logIt) {
        for (int i = 1; i <= list.Count(); ++i) {
            TIdx* idx = list.GetIdx(i);
            if (!idx || !idx->GUID.text().isEmpty())
                continue;
            const QString g = NewGuidText();
            // The GUID is held twice, in the index entry and in the stored record. Both get the
            // same text here; with only one set, index and record would disagree.
            idx->GUID.setText(g);
            setGuid(list, i, g);
            if (logIt)
                Log(idx->Repere.text(), QStringLiteral("Circuit associé: %1\t%2\tCréation du GUID %3")
                                            .arg(P(idx->Repere.text()), QStringLiteral("GUID absent"), g));
        }
    };
    auto cirGuid = [this](TAfrListItems& list, int i, const QString& g) {
        // The cast below holds because this function is passed with the two circuit lists only.
        // The record is read in full before its GUID changes, so that writing it back keeps the
        // rest.
        TRecCir r;
        static_cast<TListCircuits&>(list).GetItems(i, r);
        r.CirEx.GUID.setText(g);
        Store(FDoc, list, i, r);
    };
    missing(FDoc.Circuits(), cirGuid, false);
    missing(FDoc.CircuitsAsso(), cirGuid, true);
    missing(
        FDoc.Tableaux(),
        [this](TAfrListItems& list, int i, const QString& g) {
            TRecTab r;
            FDoc.Tableaux().GetItems(i, r);
            r.TabEx.GUID.setText(g);
            Store(FDoc, list, i, r);
        },
        false);
    missing(
        FDoc.KanaPrefs(),
        [this](TAfrListItems& list, int i, const QString& g) {
            TRecKan r;
            FDoc.KanaPrefs().GetItems(i, r);
            r.KanEx.GUID.setText(g);
            Store(FDoc, list, i, r);
        },
        false);
    missing(
        FDoc.Chemins(),
        [this](TAfrListItems& list, int i, const QString& g) {
            TRecChem r;
            FDoc.Chemins().GetItems(i, r);
            r.ChemData.GUID.setText(g);
            Store(FDoc, list, i, r);
        },
        false);
    // 3. The duplicates.
    CheckGUIDs();
}

// Walks each list twice, first counting its GUIDs, then renewing the duplicates. Texts are
// compared in upper case, so two that differ only in case are duplicates. A list is compared with
// itself, and the associated circuits with the main circuits as well. Empty GUIDs are skipped;
// CheckGUIDsAbsents fills them before it calls this.
bool TTreeRepair::CheckGUIDs()
{
    Title(QStringLiteral("Analyse des GUID"));
    const bool calAval = FDoc.FRecFer.CalAval;
    TListCircuits& cirs = FDoc.Circuits();
    TListCircuits& asso = FDoc.CircuitsAsso();
    const qint64 total = cirs.Count() + asso.Count() + FDoc.Tableaux().Count() + FDoc.KanaPrefs().Count() +
                         FDoc.Chemins().Count();
    TProgress progress(QStringLiteral("Doublon de GUID"), total);
    bool changed = false;
    qint64 running = 0;
    QSet<QString> circuitGuids;
    // Collected before the circuits are walked, so a GUID that a duplicate circuit gives up below
    // still counts as taken when the associated circuits are checked.
    for (int i = 1; i <= cirs.Count(); ++i)
        if (const TIdx* idx = cirs.GetIdx(i))
            circuitGuids.insert(idx->GUID.text().toUpper());
    auto walk = [&](TAfrListItems& list, bool withCircuits, auto renew) {
        QHash<QString, int> counts;
        for (int i = 1; i <= list.Count(); ++i)
            if (const TIdx* idx = list.GetIdx(i); idx && !idx->GUID.text().isEmpty())
                ++counts[idx->GUID.text().toUpper()];
        for (int i = 1; i <= list.Count(); ++i) {
            progress.Step(++running);
            TIdx* idx = list.GetIdx(i);
            if (!idx || idx->GUID.text().isEmpty())
                continue;
            const QString key = idx->GUID.text().toUpper();
            // An associated circuit sharing a GUID with a main circuit is renewed even if it is
            // the only one of its own list to have it.
            if (counts.value(key) < 2 && !(withCircuits && circuitGuids.contains(key)))
                continue;
            // The first met is renewed; the other occurrence is then unique.
            --counts[key];
            const QString g = NewGuidText();
            idx->GUID.setText(g);
            renew(i, g, idx->Repere.text());
            changed = true;
        }
    };
    // Puts CalAval back to its value at entry, whatever the record writes below do to it. Being a
    // destructor, it also runs when one of them throws.
    struct TRestore {
        TMDIChild& doc;
        bool calAval;
        ~TRestore() { doc.FRecFer.CalAval = calAval; }
    } restore{FDoc, calAval};
    walk(cirs, false, [&](int i, const QString& g, const QString&) {
        TRecCir r;
        cirs.GetItems(i, r);
        r.CirEx.GUID.setText(g);
        Store(FDoc, cirs, i, r);
    });
    walk(asso, true, [&](int i, const QString& g, const QString&) {
        TRecCir r;
        asso.GetItems(i, r);
        r.CirEx.GUID.setText(g);
        Store(FDoc, asso, i, r);
    });
    walk(FDoc.Tableaux(), false, [&](int i, const QString& g, const QString&) {
        TRecTab r;
        FDoc.Tableaux().GetItems(i, r);
        r.TabEx.GUID.setText(g);
        Store(FDoc, FDoc.Tableaux(), i, r);
    });
    walk(FDoc.KanaPrefs(), false, [&](int i, const QString& g, const QString& ref) {
        TRecKan r;
        FDoc.KanaPrefs().GetItems(i, r);
        r.KanEx.GUID.setText(g);
        Store(FDoc, FDoc.KanaPrefs(), i, r);
        Log(ref, QStringLiteral("Canalisation préfabriquée : %1\t%2\tCréation du GUID %3")
                     .arg(P(ref), QStringLiteral("Doublon de GUID"), g));
    });
    walk(FDoc.Chemins(), false, [&](int i, const QString& g, const QString&) {
        TRecChem r;
        FDoc.Chemins().GetItems(i, r);
        r.ChemData.GUID.setText(g);
        Store(FDoc, FDoc.Chemins(), i, r);
    });
    // A check that renews nothing leaves the project unmodified.
    if (changed)
        FDoc.SetAffModified(true);
    return changed;
}

// ---------------------------------------------------------------- circuits

bool TTreeRepair::ControleImageCir(int no)
{
    // One number covers both lists: up to 32767 it is a circuit's position, above that an
    // associated circuit's position plus 32767. So 32770 is associated circuit 3.
    const bool asso = no > 32767;
    TListCircuits& list = asso ? FDoc.CircuitsAsso() : FDoc.Circuits();
    const int i = asso ? no - 32767 : no;
    const TIdx* idx = list.GetIdx(i);
    // Bit 2 says that the circuit has an image. It is tested on the index entry first, so that the
    // full record is read only for circuits which carry the flag.
    if (!idx || !(idx->Cir.WfStPage & 2))
        return false;
    TRecCir r;
    list.GetItems(i, r);
    if (!r.Img.FileName.text().isEmpty())
        return false;
    // Removes that bit alone: 10 becomes 8, so a symbol line waiting to be rebuilt is still
    // rebuilt.
    r.DataUnif.WfStPage &= uint8_t(~2u);
    // The former value is put back after the write rather than false, so a caller that had already
    // set the flag keeps it.
    const bool before = FDoc.NoControleChildAss;
    FDoc.NoControleChildAss = true;
    Store(FDoc, list, i, r);
    FDoc.NoControleChildAss = before;
    return true;
}

// Checks that each circuit's distributions exist. FErase sets what happens to a broken link: 0
// only reports it, 1 repairs it, and 2 erases a circuit without upstream instead of attaching it
// elsewhere.
bool TTreeRepair::AnalyseIndexCircuits()
{
    const QString title = QStringLiteral("Analyse de l'index des circuits");
    Title(title);
    TProgress progress(title, FDoc.Circuits().Count());
    // Shared by the two passes: a circuit is stepped in the one pass that handles it, so the count
    // runs on from the feeders to the others.
    FStepped = 0;
    QString aval, amont;
    // The texts take two values when FErase is 0 and three otherwise. CircuitPass makes the same
    // test when it fills them in, so the two places must change together.
    if (FErase == 0) {
        aval = QStringLiteral("Circuit : %1 Distribution Aval : %2 Non Trouvée.");
        amont = QStringLiteral("Circuit : %1 Distribution Amont : %2 Non Trouvée.");
    } else {
        aval = QStringLiteral("Circuit : %1 Distribution Aval : %2 Non Trouvée. Circuit : %3 Corrigé");
        amont = QStringLiteral("Circuit : %1 Distribution Amont : %2 Non Trouvée. Circuit : %3 Corrigé");
    }
    // Feeders first, so that the distributions they create are there for the others.
    const bool feeders = CircuitPass(true, aval, amont);
    const bool others = CircuitPass(false, aval, amont);
    // Both results are taken before they are combined; with the calls written inside the
    // expression, a finding among the feeders would skip the other circuits.
    return feeders || others;
}

// Handles the circuits that are feeders, or those that are not, in three stages: field
// corrections, then the downstream distribution of a feeder, then the upstream distribution. Field
// corrections are logged but do not by themselves make the result true; that is kept for broken
// links.
bool TTreeRepair::CircuitPass(bool feeders, const QString& avalMessage, const QString& amontMessage)
{
    TListCircuits& cirs = FDoc.Circuits();
    bool result = false;
    // Goes from last to first because step 6 may erase the current circuit, which leaves the
    // positions still to come unchanged. The test against Count() covers a list that has become
    // shorter than i.
    for (int i = cirs.Count(); i >= 1; --i) {
        if (i > cirs.Count())
            continue;
        const TIdx* idx = cirs.GetIdx(i);
        if (!idx || IsFeederKind(idx->Recept) != feeders)
            continue;
        TRecCir rec;
        cirs.GetItems(i, rec);
        // Taken as a copy: the log line at the end still needs the name after the circuit, and
        // with it the entry idx points to, has been erased.
        const QString ref = idx->Repere.text();
        // 1. Is its upstream a distribution of the project?
        const QString tabAmont = idx->Cir.TabAmont.text();
        const int boardAt = PositionIn(FDoc.TableauxItems(), tabAmont);
        // Trunkings are searched only when no board has the name, so at most one of the two
        // positions is above 0. Both at 0 means that the upstream is missing.
        const int kanAt = boardAt > 0 ? 0 : PositionIn(FDoc.KanaPrefsItems(), tabAmont);
        // 2. One receiver: no diversity.
        if (FErase == 0 && rec.DataSais.NbRecept == 1 && rec.DataSais.KFoison != 1.0f) {
            // One receiver with a factor of 0.8, for instance, gets 1.0; state 2 then has the
            // circuit recalculated, since its results were obtained with the old factor.
            rec.DataSais.KFoison = 1.0f;
            rec.DataResult.EtatCir = 2;
            Store(FDoc, cirs, i, rec);
            Log(ref, QStringLiteral("Coefficient de foisonnement incorrect (corrigé)"));
            FDoc.SetAffModified(true);
        }
        // 3. A supply mode that is none.
        if (rec.DataSais.ModeCir < 1 || rec.DataSais.ModeCir > 3) {
            // The mode comes from the upstream distribution and falls back to 1 when there is none
            // or its own mode is out of range. A circuit in mode 0 on a board in mode 3 gets 3; on
            // a board in mode 7 it gets 1.
            uint8_t mode = 0;
            if (boardAt > 0) {
                TRecTab t;
                FDoc.Tableaux().GetItems(boardAt, t);
                mode = t.HorsData.ModeTab;
            } else if (kanAt > 0) {
                TRecKan k;
                FDoc.KanaPrefs().GetItems(kanAt, k);
                mode = k.HorsData.ModeKan;
            }
            rec.DataSais.ModeCir = mode >= 1 && mode <= 3 ? mode : 1;
            Store(FDoc, cirs, i, rec);
            Log(ref, QStringLiteral("Mode d'alimentation du circuit incorrect (corrigé)"));
            FDoc.SetAffModified(true);
        }
        // 4. Its image flag and the associated circuits' places on its board.
        if (FErase == 0) {
            // ControleImageCir writes its own copy of the record, so this one is read again;
            // otherwise the next Store of rec would bring the image flag back.
            if (ControleImageCir(i))
                cirs.GetItems(i, rec);
            CheckPosCirAssoOf(FDoc, tabAmont, ref);
        }
        // Set when step 5 creates a distribution for this circuit; step 6 is then skipped for it.
        bool created = false;
        // 5. A feeder's downstream distribution.
        if (feeders) {
            const QString repAval = rec.CtrlX2.RepAval.text();
            bool broken = true;
            bool otherOwner = false;
            // True when neither upstream name is this circuit and at least one is an existing
            // circuit. Names that are empty or lead nowhere do not make another owner, so the link
            // then stands here and AnalyseIndexDistributions judges the distribution's side.
            auto ownedElsewhere = [&](const QString& a, const QString& b) {
                const bool mine = SameRef(a, ref) || SameRef(b, ref);
                const bool other = (!a.isEmpty() && cirs.NoItem(a) > 0) || (!b.isEmpty() && cirs.NoItem(b) > 0);
                return !mine && other;
            };
            if (const int t = PositionIn(FDoc.TableauxItems(), repAval); t > 0) {
                const TIdx* ti = FDoc.Tableaux().GetIdx(t);
                otherOwner = ownedElsewhere(ti->Distrib.AmontN.text(), ti->Distrib.AmontS.text());
                broken = otherOwner;
            } else if (const int k = PositionIn(FDoc.KanaPrefsItems(), repAval); k > 0) {
                const TIdx* ki = FDoc.KanaPrefs().GetIdx(k);
                otherOwner = ownedElsewhere(ki->Distrib.AmontN.text(), QString());
                broken = otherOwner;
            }
            if (broken) {
                QString msg = FErase == 0 ? avalMessage.arg(P(ref), P(repAval)) : avalMessage.arg(P(ref), P(repAval), P(ref));
                if (FErase == 1 || FErase == 2) {
                    // Another circuit rightly feeds the distribution of that name, so this one
                    // gets a name of its own: "TD1" becomes "TD1$". Cutting to 24 characters
                    // leaves room for the sign within 25. It is stored before going on because
                    // CreateTabAvalForCir reads the circuit again and names the new distribution
                    // from it.
                    if (FErase == 1 && otherOwner) {
                        const QString renamed = repAval.left(24) + QLatin1Char('$');
                        rec.CtrlX2.RepAval.setText(renamed);
                        rec.CtrlX2.RepRecept.setText(renamed);
                        Store(FDoc, cirs, i, rec);
                    }
                    int position = 0;
                    bool isTab = false;
                    // A distribution may still name this circuit as its upstream. Then only the
                    // circuit's end of the link is wrong, and correcting its downstream name is
                    // enough; a new distribution is made only when none is found.
                    if (TrouveDistribAval(ref, position, isTab)) {
                        const QString found = isTab ? FDoc.Tableaux().GetIdx(position)->Repere.text()
                                                    : FDoc.KanaPrefs().GetIdx(position)->Repere.text();
                        rec.CtrlX2.RepAval.setText(found);
                        rec.CtrlX2.RepRecept.setText(found);
                        Store(FDoc, cirs, i, rec);
                        msg = QStringLiteral("Circuit : %1 Distribution Aval : %2 Non Trouvée. Circuit : %3 Corrigé")
                                  .arg(P(ref), P(repAval), P(ref));
                    } else {
                        TTRec dist{};
                        CreateTabAvalForCir(i, dist);
                        created = true;
                    }
                }
                Log(ref, msg);
                result = true;
            }
        }
        // 6. The upstream distribution.
        if (!created && boardAt == 0 && kanAt == 0) {
            QString msg = FErase == 0 ? amontMessage.arg(P(ref), P(tabAmont)) : amontMessage.arg(P(ref), P(tabAmont), P(ref));
            if (FErase == 0) {
                result = true;
            } else if (FErase == 1) {
                // The message is passed by reference and rewritten there, so that the log tells
                // where the circuit is now connected.
                RattacheCirAmont(i, msg);
                result = true;
            } else {
                result = cirs.Efface(i, false, false, true, true);
            }
            Log(ref, msg);
        }
        // 7.
        if (TMainWindowServices* main = MainWindowServices())
            main->ProgressStep(++FStepped);
    }
    return result;
}

// Searches the link from its other end, by the upstream names the distributions hold. Boards come
// first, then trunkings, and the first match is taken. isTab tells which list position belongs to;
// on false both are left as they were.
bool TTreeRepair::TrouveDistribAval(const QString& repCir, int& position, bool& isTab)
{
    TListTableaux& boards = FDoc.Tableaux();
    for (int i = 1; i <= boards.Count(); ++i)
        if (const TIdx* idx = boards.GetIdx(i);
            idx && (SameRef(idx->Distrib.AmontN.text(), repCir) || SameRef(idx->Distrib.AmontS.text(), repCir))) {
            position = i;
            isTab = true;
            return true;
        }
    TListKanaPrefs& kans = FDoc.KanaPrefs();
    for (int i = 1; i <= kans.Count(); ++i)
        if (const TIdx* idx = kans.GetIdx(i);
            idx && (idx->Distrib.AmontN.text().isEmpty() || SameRef(idx->Distrib.AmontN.text(), repCir))) {
            position = i;
            isTab = false;
            return true;
        }
    return false;
}

// Makes the distribution that a feeder names but the project lacks. It is named after the
// circuit's downstream name and gets the circuit as its upstream, so the two ends agree from the
// start. The style gives the other values, and dist returns the record made.
void TTreeRepair::CreateTabAvalForCir(int no, TTRec& dist)
{
    // 1. The upstream distribution: its kind and phase conductors.
    dist = TTRec{};
    TRecCir cir;
    FDoc.Circuits().GetItems(no, cir);
    TTRec up{};
    const bool upKnown = FDoc.LitTabKan(cir.DataSais.TabAmont.text(), up);
    // The type has to be known before either half of the record is read: 27 is a busbar trunking,
    // whose fields are in Kan; the others are read from Tab.
    const bool upIsKan = upKnown && up.DebR.tRec == 27;
    TPhase phase{};
    bool withN = false, withT = false, withPen = false;
    if (upKnown) {
        if (upIsKan) {
            phase = up.Kan.HorsData.KanPhase;
            withN = up.Kan.HorsData.KanAvecN;
            withT = up.Kan.HorsData.KanAvecT;
            withPen = up.Kan.HorsData.KanAvecPEN;
        } else {
            phase = up.Tab.HorsData.TabPhase;
            withN = up.Tab.HorsData.TabAvecN;
            withT = up.Tab.HorsData.TabAvecT;
            withPen = up.Tab.HorsData.TabAvecPEN;
        }
    }
    const uint8_t kind = cir.DataSais.TypRecepteur;
    const uint8_t mode = cir.DataSais.ModeCir;
    const QString ref = cir.DataSais.RepCir.text();
    TEditStyles styles(FDoc);
    auto style = std::make_unique<TStyle>();
    if (kind == 6 || kind == 9) {
        // 2. A board or an LV/LV transformer.
        styles.Def().GetStylePrim(kind == 6 ? 15 : 13, *style, true, true);
        TRecTab& t = dist.Tab;
        styles.Def().InitTabWithStylePrim(*style, AllStyleValues(), mode, false, true, t);
        if (upKnown) {
            // Done after the style has filled the record, which would otherwise overwrite it: the
            // conductors are those of the upstream distribution. When that one is unknown, the
            // style's stay.
            t.HorsData.TabPhase = phase;
            t.HorsData.TabAvecN = withN;
            t.HorsData.TabAvecT = withT;
            t.HorsData.TabAvecPEN = withPen;
        }
        t.TabData.RepTab.setText(cir.CtrlX2.RepAval.text());
        // Mode 1 is fed on the normal side, 3 on the backup side and 2 on both, so a circuit "C4"
        // in mode 2 is written in both fields and one in mode 3 in the second alone.
        t.TabData.CircAmontN.setText(mode == 1 || mode == 2 ? ref : QString());
        t.TabData.CircAmontS.setText(mode == 2 || mode == 3 ? ref : QString());
        t.TabData.kFoistT = FDoc.FOptCalc.OptBilanPuis.DefaultkFoist;
        t.TabData.ProtTabN = 15;
        t.TabData.ProtUCN = 1;
        t.TabData.ProtTabS = 15;
        t.TabData.ProtUCS = 1;
        t.HorsData.ContenuTab = cir.DataSais.CabContenu;
        t.HorsData.ModeTab = mode;
        t.HorsData.ErroneTab = 2;
        // Boards (26) and LV/LV transformers (28) share one list, so this type is what tells them
        // apart afterwards.
        t.DebR.tRec = kind == 6 ? 26 : 28;
        if (FDoc.EditServices.TabMajTypeReseau)
            FDoc.EditServices.TabMajTypeReseau(t, t);
        TRecordStore(FDoc).AddRecord(FDoc.Tableaux(), &t);
    } else if (kind == 7) {
        // 3. A busbar trunking.
        styles.Def().GetStylePrim(27, *style, true, true);
        TRecKan& k = dist.Kan;
        styles.Def().InitKanWithStylePrim(*style, AllStyleValues(), false, true, k);
        if (upKnown) {
            k.HorsData.KanPhase = phase;
            k.HorsData.KanAvecN = withN;
            k.HorsData.KanAvecT = withT;
            k.HorsData.KanAvecPEN = withPen;
        }
        k.KanData.KFoistK = FDoc.FOptCalc.OptBilanPuis.DefaultkFoist;
        k.KanData.RepKan.setText(cir.CtrlX2.RepAval.text());
        // A trunking has a single upstream field, used whatever the mode; the side it is fed from
        // shows only in ModeKan.
        k.KanData.CircAmontKan.setText(ref);
        k.KanData.ContenuKan = cir.DataSais.CabContenu;
        k.HorsData.ModeKan = mode;
        k.HorsData.ErroneKan = 2;
        k.DebR.tRec = 27;
        TRecordStore(FDoc).AddRecord(FDoc.KanaPrefs(), &k);
    }
    // 4. Other kinds feed nothing.
}

void TTreeRepair::CreeTabRecup()
{
    // Can be called before any repair that needs the recovery board: once its circuit exists,
    // nothing more is done. Otherwise it adds the circuit on the main board first and then the
    // board it feeds.
    const QString recup = RecoveryBoardName();
    if (FDoc.Circuits().NoItem(recup) > 0)
        return;
    const QString main = FDoc.RepereTGBTN();
    // Stays zeroed when the main board is not found. The circuit's CabContenu is then 0, the mode
    // is 1 and the recovery board keeps the values of its style.
    TRecTab mainBoard{};
    const int mainAt = PositionIn(FDoc.TableauxItems(), main);
    uint8_t mainMode = 1;
    if (mainAt > 0) {
        FDoc.Tableaux().GetItems(mainAt, mainBoard);
        mainMode = FDoc.Tableaux().GetIdx(mainAt)->Distrib.ModeSecTab;
    }
    TEditStyles styles(FDoc);
    // The recovery circuit on the main board.
    auto style = std::make_unique<TStyle>();
    styles.Def().GetStylePrim(6, *style, true, false);
    TRecCir cir{};
    styles.Def().InitCirWithStylePrim(*style, AllStyleValues(), cir, true, false, false);
    cir.DataSais.TabAmont.setText(main);
    cir.DataSais.RepCir.setText(recup);
    cir.CtrlX2.RepAval.setText(recup);
    cir.CtrlX2.RepRecept.setText(recup);
    cir.DataSais.CabContenu = mainBoard.HorsData.ContenuTab;
    cir.DataSais.ModeCir = mainMode;
    cir.DataSais.TypRecepteur = 6;
    cir.DataResult.EtatCir = 2;
    cir.DebR.tRec = 6;
    TRecordStore(FDoc).AddRecord(FDoc.Circuits(), &cir);
    // The recovery board it feeds.
    styles.Def().GetStylePrim(15, *style, true, true);
    TRecTab tab{};
    styles.Def().InitTabWithStylePrim(*style, AllStyleValues(), mainMode, false, true, tab);
    if (mainAt > 0) {
        // The recovery board takes these values from the main board, over those of the style, so
        // that circuits attached to it find there what the main board would give them.
        tab.TabData.TabNeutre = mainBoard.TabData.TabNeutre;
        tab.TabData.UsTab = mainBoard.TabData.UsTab;
        tab.TabData.U0Tab = mainBoard.TabData.U0Tab;
        tab.HorsData.TabPhase = mainBoard.HorsData.TabPhase;
        tab.HorsData.TabAvecN = mainBoard.HorsData.TabAvecN;
        tab.HorsData.TabAvecT = mainBoard.HorsData.TabAvecT;
        tab.HorsData.TabAvecPEN = mainBoard.HorsData.TabAvecPEN;
        tab.HorsData.ContenuTab = mainBoard.HorsData.ContenuTab;
    }
    tab.TabData.RepTab.setText(recup);
    tab.TabData.CircAmontN.setText(mainMode == 1 || mainMode == 2 ? recup : QString());
    tab.TabData.CircAmontS.setText(mainMode == 2 ? recup : QString());
    tab.TabData.kFoistT = FDoc.FOptCalc.OptBilanPuis.DefaultkFoist;
    tab.TabData.ProtTabN = 15;
    tab.TabData.ProtUCN = 1;
    tab.TabData.ProtTabS = 15;
    tab.TabData.ProtUCS = 1;
    tab.HorsData.ModeTab = mainMode;
    tab.HorsData.ErroneTab = 2;
    tab.DebR.tRec = 26;
    // A failure to add the board is shown as a message and goes no further, so the check carries
    // on.
    try {
        TRecordStore(FDoc).AddRecord(FDoc.Tableaux(), &tab);
    } catch (const std::exception& e) {
        FDoc.ShowMessageEx(QString::fromUtf8(e.what()));
    }
}

// Gives a circuit whose upstream distribution is missing a new one and stores it. The caller's
// message is replaced by one that names the former upstream and the new one.
void TTreeRepair::RattacheCirAmont(int no, QString& message)
{
    TListCircuits& cirs = FDoc.Circuits();
    TRecCir rec;
    cirs.GetItems(no, rec);
    const QString ref = rec.DataSais.RepCir.text();
    const QString former = rec.DataSais.TabAmont.text();
    QString upstream;
    // 1. An associated circuit that names it downstream gives its board.
    TListCircuits& asso = FDoc.CircuitsAsso();
    for (int i = 1; i <= asso.Count(); ++i) {
        const TIdx* idx = asso.GetIdx(i);
        // An associated circuit names its main circuit downstream and keeps its own upstream
        // board. If "C5" lost its board and an associated circuit naming "C5" is on "TD2", C5 goes
        // to TD2. Kind 12 is passed over, as what it names is a busbar circuit.
        if (idx && idx->Recept != 12 && SameRef(idx->Cir.RepAval.text(), ref)) {
            upstream = idx->Cir.TabAmont.text();
            break;
        }
    }
    // 2. Else the recovery board.
    if (upstream.isEmpty()) {
        // The board has to be there before the circuit is made to name it; the call does nothing
        // if it is.
        CreeTabRecup();
        upstream = RecoveryBoardName();
    }
    rec.DataSais.TabAmont.setText(upstream);
    Store(FDoc, cirs, no, rec);
    // 3.
    message = QStringLiteral("Circuit : %1 Distribution Amont : %2 Non Trouvée. Connecté sur %3")
                  .arg(P(ref), P(former), upstream);
}

// ---------------------------------------------------------------- distributions

TTreeRepair::TUpstream TTreeRepair::UpstreamTest(const QString& dist, const QString& name)
{
    // Three outcomes matter to the caller. Resolved: a source, or a feeder that names this
    // distribution. notFeeder: the circuit exists but has another kind, so it can be turned into
    // the feeder. Neither: the name is empty, unknown, or a feeder of another distribution. An
    // empty name is not logged.
    TUpstream out;
    if (name.isEmpty())
        return out;
    TListCircuits& cirs = FDoc.Circuits();
    if (const int c = cirs.NoItem(name); c > 0) {
        const TIdx* idx = cirs.GetIdx(c);
        // Both ends must agree: it is not enough that the distribution names the circuit, the
        // circuit must name the distribution too.
        if (IsFeederKind(idx->Recept) && SameRef(idx->Cir.RepAval.text(), dist)) {
            out.resolved = true;
            return out;
        }
        if (!IsFeederKind(idx->Recept))
            out.notFeeder = true;
    } else if (IsSourceRef(name)) {
        out.resolved = true;
        return out;
    }
    Log(dist, QStringLiteral("Distribution : %1 Circuit N: %2 Non Trouvé.").arg(P(dist), P(name)));
    return out;
}

// Checks either the boards with the LV/LV transformers, or the trunkings, which have no backup
// side. Fields are corrected only when FErase is 0 and links repaired only when it is 1 or 2. The
// result tells of wrong links; a corrected field alone leaves it false.
bool TTreeRepair::AnalyseIndexDistributions(bool trunkings)
{
    TAfrListItems& list = trunkings ? FDoc.KanaPrefsItems() : FDoc.TableauxItems();
    bool result = false;
    // From last to first, since a distribution that cannot be fed may be erased on the way.
    for (int i = list.Count(); i >= 1; --i) {
        if (i > list.Count())
            continue;
        const TIdx* idx = list.GetIdx(i);
        if (!idx)
            continue;
        const QString ref = idx->Repere.text();
        // 1. Field corrections.
        if (FErase == 0) {
            if (trunkings) {
                TRecKan k;
                FDoc.KanaPrefs().GetItems(i, k);
                bool store = false;
                // Corrected only when CheckIdxTempInter has just corrected the project's option,
                // whose new value is copied here.
                if (FControlerIdxTempInter && k.IdxTempInter > 253) {
                    k.IdxTempInter = FDoc.FOptCalc.OptCalcProt.IdxTempInter;
                    k.HorsData.ErroneKan = 2;
                    store = true;
                    Log(ref, QStringLiteral("La température d'installation des interrupteurs est incorrecte. "
                                            "Corrigée: 30°"));
                }
                if (k.HorsData.ModeKan < 1 || k.HorsData.ModeKan > 3) {
                    TRecCir up;
                    // The trunking takes the mode of the circuit that feeds it. An unknown
                    // circuit, or one whose own mode is out of range, gives 1.
                    const bool known = FDoc.LitCir(k.KanData.CircAmontKan.text(), up);
                    const uint8_t m = known ? up.DataSais.ModeCir : 1;
                    k.HorsData.ModeKan = m >= 1 && m <= 3 ? m : 1;
                    k.HorsData.ErroneKan = 2;
                    store = true;
                    FDoc.SetAffModified(true);
                    Log(ref, QStringLiteral("Mode d'alimentation de la distribution incorrect (corrigé)"));
                }
                // Accepts values above 0 and up to 1: 1 stays, 0 and 1.2 get the project's
                // default. Written as a negation so that a value that is not a number, for which
                // every comparison is false, is replaced too.
                if (!(k.KanData.KFoistK > 0 && k.KanData.KFoistK <= 1)) {
                    k.KanData.KFoistK = FDoc.FOptCalc.OptBilanPuis.DefaultkFoist;
                    k.HorsData.ErroneKan = 2;
                    store = true;
                    FDoc.SetAffModified(true);
                    Log(ref, QStringLiteral("Coefficient de foisonnement incorrect (corrigé)"));
                }
                // One write covers all the corrections above, and a record without any is not
                // written.
                if (store)
                    Store(FDoc, list, i, k);
            } else {
                TRecTab t;
                FDoc.Tableaux().GetItems(i, t);
                bool store = false;
                if (FControlerIdxTempInter && t.IdxTempInter > 253) {
                    t.IdxTempInter = FDoc.FOptCalc.OptCalcProt.IdxTempInter;
                    t.HorsData.ErroneTab = 2;
                    store = true;
                    Log(ref, QStringLiteral("La température d'installation des interrupteurs est incorrecte. "
                                            "Corrigée: 30°"));
                }
                if (t.HorsData.ModeTab < 1 || t.HorsData.ModeTab > 3) {
                    const bool n = !t.TabData.CircAmontN.text().isEmpty();
                    const bool s = !t.TabData.CircAmontS.text().isEmpty();
                    // Derived from the upstream names the board holds: both give 2, the backup one
                    // alone 3, and the normal one alone or no name at all 1.
                    t.HorsData.ModeTab = n && s ? 2 : (s ? 3 : 1);
                    t.HorsData.ErroneTab = 2;
                    store = true;
                    FDoc.SetAffModified(true);
                    Log(ref, QStringLiteral("Mode d'alimentation de la distribution incorrect (corrigé)"));
                }
                if (!(t.TabData.kFoistT > 0 && t.TabData.kFoistT <= 1)) {
                    t.TabData.kFoistT = FDoc.FOptCalc.OptBilanPuis.DefaultkFoist;
                    t.HorsData.ErroneTab = 2;
                    store = true;
                    FDoc.SetAffModified(true);
                    Log(ref, QStringLiteral("Coefficient de foisonnement incorrect (corrigé)"));
                }
                if (store)
                    Store(FDoc, list, i, t);
            }
        }
        // 2. The normal and the backup upstream names.
        const TIdx* item = list.GetIdx(i);
        // Both names are copied, as the repairs below change or remove the entry they come from.
        const QString amontN = item->Distrib.AmontN.text();
        const QString amontS = trunkings ? QString() : item->Distrib.AmontS.text();
        const TUpstream n = UpstreamTest(ref, amontN);
        // A board with the same circuit on both sides is tested once, so a missing circuit is
        // logged once. A trunking gets an unresolved backup side, which is why step 4 leaves
        // trunkings out.
        const TUpstream s = trunkings ? TUpstream{} : (SameRef(amontS, amontN) ? n : UpstreamTest(ref, amontS));
        if (!n.resolved && !s.resolved) {
            // 3. Neither side is fed.
            if (FErase == 1 || FErase == 2) {
                QString msg = QStringLiteral("Distribution : %1 Corrigée").arg(P(ref));
                // A circuit that the distribution names but that is no feeder is turned into its
                // feeder, which keeps the name already written on the distribution. The normal
                // side is preferred when both offer one.
                const bool useN = n.notFeeder;
                const bool useS = !useN && s.notFeeder;
                if (useN || useS) {
                    TListCircuits& cirs = FDoc.Circuits();
                    const int c = cirs.NoItem(useN ? amontN : amontS);
                    TRecCir cir;
                    cirs.GetItems(c, cir);
                    // The reverse of the choice in CreateTabAvalForCir: a trunking needs a circuit
                    // of kind 7, a transformer (28) one of kind 9, a board one of kind 6.
                    const uint8_t kind = trunkings ? 7 : (item->Recept == 28 ? 9 : 6);
                    cir.DataSais.TypRecepteur = kind;
                    cir.DebR.tRec = kind;
                    cir.CtrlX2.RepAval.setText(ref);
                    cir.CtrlX2.RepRecept.setText(ref);
                    // The circuit may hang on the very distribution it is now to feed, which would
                    // close a loop. It is then moved to the main board of the side it was found
                    // on.
                    if (SameRef(cir.DataSais.TabAmont.text(), ref))
                        cir.DataSais.TabAmont.setText(useN ? FDoc.RepereTGBTN() : FDoc.RepereTGBTS());
                    Store(FDoc, cirs, c, cir);
                } else if (FErase != 1 || !RepareAmontDistrib(i, trunkings)) {
                    // Reached at once when FErase is 2; when it is 1, only after
                    // RepareAmontDistrib has obtained no feeder.
                    msg = QStringLiteral("Distribution : %1 Effacée").arg(P(ref));
                    if (FDoc.EditServices.EffaceTab)
                        FDoc.EditServices.EffaceTab(i, trunkings ? 27 : 26, true);
                }
                Log(ref, msg);
            }
            result = true;
        } else if (!trunkings && (!n.resolved || !s.resolved)) {
            // 4. One side of a board names what does not feed it.
            const bool backupSide = n.resolved;
            const QString name = backupSide ? amontS : amontN;
            // An empty name here is the usual case of a board fed from one side only. Only a name
            // that does not lead to a feeder or a source counts as wrong.
            if (!name.isEmpty()) {
                TRecTab t;
                FDoc.Tableaux().GetItems(i, t);
                if (backupSide && FEcrasementSource && FDoc.SourceSecours()) {
                    // Both sources carried one reference: the backup one takes the backup name.
                    FDoc.SourceSecours()->FData.Repere.setText(name);
                    FDoc.EcritSource(false);
                    FEcrasementSource = false;
                    MessageDlgEx(QStringLiteral("Un écrasement des données de la source secours s'est produit.\r"
                                                "Veuillez contrôler la source secours."),
                                 mtError, btn(mbOK), 0, FDoc.HostWidget());
                } else if (backupSide) {
                    t.TabData.CircAmontS.setText(QString());
                } else {
                    t.TabData.CircAmontN.setText(QString());
                }
                // When FErase is 0 the name was cleared in the local copy alone: the fault is
                // reported through the result and the stored board keeps it.
                if (FErase == 1 || FErase == 2)
                    Store(FDoc, list, i, t);
                result = true;
            }
        }
        // 5.
        if (StepMain)
            StepMain();
    }
    return result;
}

// Finds or makes a circuit able to feed the distribution in the given mode and returns its
// reference, empty if none could be added. The distribution's own upstream name is not written
// here; the caller does that with Link.
QString TTreeRepair::ProvideUpstream(int position, bool trunkings, uint8_t mode)
{
    TAfrListItems& list = trunkings ? FDoc.KanaPrefsItems() : FDoc.TableauxItems();
    const TIdx* idx = list.GetIdx(position);
    const QString dist = idx->Repere.text();
    TListCircuits& cirs = FDoc.Circuits();
    // 1. A circuit that feeds it in that mode already.
    for (int i = 1; i <= cirs.Count(); ++i) {
        const TIdx* c = cirs.GetIdx(i);
        // Mode 2 feeds both sides, so it suits any request: for mode 3 a circuit in mode 3 or 2 is
        // taken, one in mode 1 is not.
        if (c && IsFeederKind(c->Recept) && SameRef(c->Cir.RepAval.text(), dist) &&
            (c->Cir.ModeCir == mode || c->Cir.ModeCir == 2))
            return c->Repere.text();
    }
    // 2. A circuit of the expected name.
    const QString expected = mode == 3 ? idx->Distrib.AmontS.text() : idx->Distrib.AmontN.text();
    if (!expected.isEmpty()) {
        if (const int c = cirs.NoItem(expected); c > 0) {
            TRecCir cir;
            cirs.GetItems(c, cir);
            if (cir.DataSais.ModeCir != mode) {
                // The circuit keeps the side it already serves and gains the other: one in mode 1
                // asked for mode 3 becomes 2, not 3.
                cir.DataSais.ModeCir = 2;
                Store(FDoc, cirs, c, cir);
            }
            return expected;
        }
    }
    // 3. A new circuit on the recovery board.
    const uint8_t kind = trunkings ? 7 : (idx->Recept == 28 ? 9 : 6);
    TEditStyles styles(FDoc);
    auto style = std::make_unique<TStyle>();
    styles.Def().GetStylePrim(kind, *style, true, false);
    TRecCir cir{};
    styles.Def().InitCirWithStylePrim(*style, AllStyleValues(), cir, true, false, false);
    // Relies on the recovery board being there, which is why RepareAmontDistrib creates it before
    // anything else.
    cir.DataSais.TabAmont.setText(RecoveryBoardName());
    // The circuit takes the name that the distribution already holds: a board that names a missing
    // "C7" gets a new C7 on the recovery board.
    cir.DataSais.RepCir.setText(expected);
    cir.CtrlX2.RepAval.setText(dist);
    cir.CtrlX2.RepRecept.setText(dist);
    cir.DataSais.ModeCir = mode;
    TListTableaux& boards = FDoc.Tableaux();
    if (boards.Count() > 0) {
        TRecTab last;
        boards.GetItems(boards.Count(), last);
        cir.DataSais.CabContenu = last.HorsData.ContenuTab;
    }
    cir.DataSais.TypRecepteur = kind;
    cir.DataResult.EtatCir = 2;
    cir.DebR.tRec = kind;
    const int at = TRecordStore(FDoc).AddRecord(cirs, &cir);
    // The reference is read back from the index, so the caller links the name under which the
    // circuit was stored.
    return at > 0 ? cirs.GetIdx(at)->Repere.text() : QString();
}

// Writes the circuit's name on the distribution: on the normal side for mode 1, the backup side
// for 3, both for 2. A trunking has one field, so the mode plays no part there. The record is read
// afresh, so earlier writes to it are kept.
void TTreeRepair::Link(int position, bool trunkings, const QString& circuit, uint8_t mode)
{
    if (trunkings) {
        TRecKan k;
        FDoc.KanaPrefs().GetItems(position, k);
        k.KanData.CircAmontKan.setText(circuit);
        Store(FDoc, FDoc.KanaPrefs(), position, k);
        return;
    }
    TRecTab t;
    FDoc.Tableaux().GetItems(position, t);
    if (mode == 1 || mode == 2)
        t.TabData.CircAmontN.setText(circuit);
    if (mode == 2 || mode == 3)
        t.TabData.CircAmontS.setText(circuit);
    Store(FDoc, FDoc.Tableaux(), position, t);
}

bool TTreeRepair::RepareAmontDistrib(int position, bool trunkings)
{
    // 1.
    CreeTabRecup();
    TAfrListItems& list = trunkings ? FDoc.KanaPrefsItems() : FDoc.TableauxItems();
    TListCircuits& cirs = FDoc.Circuits();
    // Empties one upstream name and leaves the other; for a trunking the argument is ignored, as
    // it has only one.
    auto clearSide = [&](bool normal) {
        if (trunkings) {
            TRecKan k;
            FDoc.KanaPrefs().GetItems(position, k);
            k.KanData.CircAmontKan.setText(QString());
            Store(FDoc, list, position, k);
        } else {
            TRecTab t;
            FDoc.Tableaux().GetItems(position, t);
            (normal ? t.TabData.CircAmontN : t.TabData.CircAmontS).setText(QString());
            Store(FDoc, list, position, t);
        }
    };
    // Tells the caller whether a feeder was linked. On false, AnalyseIndexDistributions erases the
    // distribution.
    bool obtained = false;
    // 2. The normal side.
    QString amontN = list.GetIdx(position)->Distrib.AmontN.text();
    QString amontS = trunkings ? QString() : list.GetIdx(position)->Distrib.AmontS.text();
    if (!amontN.isEmpty()) {
        // This is reached only when the name did not resolve and its circuit was not of another
        // kind, so an existing circuit feeds some other distribution. The name is withdrawn here
        // and that circuit left alone.
        if (cirs.NoItem(amontN) > 0) {
            clearSide(true);
        } else {
            // The same name on both sides asks for a single circuit in mode 2, which Link then
            // writes in both fields. Step 3 skips that case for the same reason.
            const uint8_t mode = SameRef(amontS, amontN) ? 2 : 1;
            const QString c = ProvideUpstream(position, trunkings, mode);
            if (!c.isEmpty()) {
                Link(position, trunkings, c, mode);
                obtained = true;
            }
        }
    }
    // 3. The backup side.
    if (!amontS.isEmpty() && !SameRef(amontS, amontN)) {
        if (cirs.NoItem(amontS) > 0) {
            clearSide(false);
        } else {
            const QString c = ProvideUpstream(position, trunkings, 3);
            if (!c.isEmpty()) {
                Link(position, trunkings, c, 3);
                obtained = true;
            }
        }
    }
    // 4. Nothing left: a new feeder in normal mode.
    amontN = list.GetIdx(position)->Distrib.AmontN.text();
    // Both names are read from the index again, since the steps above may have cleared or replaced
    // them; the first copies would hide that nothing is left.
    amontS = trunkings ? QString() : list.GetIdx(position)->Distrib.AmontS.text();
    if (amontN.isEmpty() && amontS.isEmpty()) {
        const QString c = ProvideUpstream(position, trunkings, 1);
        if (!c.isEmpty()) {
            if (!trunkings) {
                TRecTab t;
                FDoc.Tableaux().GetItems(position, t);
                if (t.HorsData.ModeTab == 0 || t.HorsData.ModeTab > 3)
                    t.HorsData.ModeTab = 1;
                // A board without a neutral system takes that of the source feeding it: the backup
                // source in mode 3, the normal one otherwise.
                if (t.TabData.TabNeutre == 0) {
                    const TSourceData* src =
                        t.HorsData.ModeTab == 3 ? FDoc.SourceSecours() : FDoc.SourceNormale();
                    if (src)
                        t.TabData.TabNeutre = src->FData.Schema;
                }
                // Has to come before Link, which reads the record again. The other way round, this
                // older copy would wipe out the upstream name just written.
                Store(FDoc, list, position, t);
            }
            Link(position, trunkings, c, 1);
            obtained = true;
        }
    }
    // 5.
    return obtained;
}

// ---------------------------------------------------------------- associated circuits

void TTreeRepair::RecreateParent(int assoIndex, const QString& parent)
{
    // Makes the busbar circuit (kind 10) that an associated circuit of kind 12 needs as its
    // parent. The new circuit is put on the same upstream board, and its downstream busbar is
    // named after the associated circuit, so that each names the other.
    TListCircuits& asso = FDoc.CircuitsAsso();
    TListCircuits& cirs = FDoc.Circuits();
    TRecCir child;
    asso.GetItems(assoIndex, child);
    TEditStyles styles(FDoc);
    auto style = std::make_unique<TStyle>();
    styles.Def().GetStylePrim(10, *style, true, false);
    TRecCir cir{};
    styles.Def().InitCirWithStylePrim(*style, AllStyleValues(), cir, true, false, false);
    const QString tabAmont = child.DataSais.TabAmont.text();
    cir.DataSais.TabAmont.setText(tabAmont);
    QString name = parent;
    if (cirs.NoItem(parent) > 0) {
        // The name is taken by a circuit of another kind: the associated circuit follows the new parent.
        name = (QStringLiteral("C_") + child.DataSais.RepCir.text()).left(25);
        // The associated circuit "R1" gives the parent "C_R1", cut to 25 characters. The child is
        // stored with that name too, or it would go on naming the circuit of the other kind.
        child.CtrlX2.RepAval.setText(name);
        Store(FDoc, asso, assoIndex, child);
    }
    cir.DataSais.RepCir.setText(name);
    cir.CtrlX2.JdBAval.setText(child.DataSais.RepCir.text());
    cir.CtrlX2.RepRecept.setText(child.DataSais.RepCir.text());
    const uint8_t m = child.DataSais.ModeCir;
    // Modes 2 and 3 need a backup supply: in a project without one, a child in mode 3 gets a
    // parent in mode 1.
    cir.DataSais.ModeCir = (m == 2 || m == 3) && FDoc.SecoursExiste() ? m : 1;
    // Only a board gives its contents to the new circuit; under a trunking or an unknown upstream
    // the style's value stays.
    if (const int b = PositionIn(FDoc.TableauxItems(), tabAmont); b > 0) {
        TRecTab t;
        FDoc.Tableaux().GetItems(b, t);
        cir.DataSais.CabContenu = t.HorsData.ContenuTab;
    }
    cir.DataSais.TypRecepteur = 10;
    cir.DataResult.EtatCir = 2;
    cir.DebR.tRec = 10;
    TRecordStore(FDoc).AddRecord(cirs, &cir);
}

// Checks that each associated circuit has its parent, the circuit it names downstream. When FErase
// is 1, a missing busbar parent is made again; other orphans are erased when it is 1 or 2, and 0
// only reports them.
bool TTreeRepair::AnalyseIndexCircuitsAsso()
{
    const QString title = QStringLiteral("Analyse de l'index des circuits associés");
    Title(title);
    TListCircuits& asso = FDoc.CircuitsAsso();
    TListCircuits& cirs = FDoc.Circuits();
    TProgress progress(title, asso.Count());
    bool result = false;
    int done = 0;
    // From last to first, as orphans are erased during the walk.
    for (int i = asso.Count(); i >= 1; --i) {
        if (i > asso.Count())
            continue;
        const TIdx* idx = asso.GetIdx(i);
        if (!idx)
            continue;
        // 1. Its parent, by its downstream name; a source is a parent of its own.
        const QString parent = idx->Cir.RepAval.text();
        const QString ref = idx->Repere.text();
        // A source is not in the circuit list, so without this test an associated circuit hanging
        // on one would be taken for an orphan and erased.
        if (IsSourceRef(parent)) {
            progress.Step(++done);
            continue;
        }
        // 2.
        QString msg = QStringLiteral("Circuit : %1 Non Trouvé.").arg(P(parent));
        // The offset turns the position into the circuit number that ControleImageCir expects:
        // position 3 is passed as 32770.
        if (FErase == 0)
            ControleImageCir(i + 32767);
        const int p = cirs.NoItem(parent);
        if (idx->Recept == 12) {
            // 3. A busbar return needs a busbar circuit.
            if (p <= 0 || cirs.GetIdx(p)->Recept != 10) {
                if (FErase == 1 || FErase == 2) {
                    msg = QStringLiteral("Circuit : %1 Non Trouvé. Corrigé").arg(P(parent));
                    // The parent's name may exist with another kind; RecreateParent then finds a
                    // new name instead of changing that circuit.
                    if (FErase == 1)
                        RecreateParent(i, parent);
                    else
                        FDoc.EffaceCir(uint16_t(i + kAssocCirBase));
                }
                Log(ref, msg);
                result = true;
            }
        } else if (p <= 0) {
            // 4. Any other associated circuit without parent goes.
            if (FErase == 1 || FErase == 2) {
                msg = QStringLiteral("Circuit : %1 Non Trouvé. Circuit : %2 Effacé").arg(P(parent), P(ref));
                // EffaceCir takes a 16-bit circuit number covering both lists, hence the base
                // added to the position. Both names in the message were copied earlier and outlast
                // the entry.
                FDoc.EffaceCir(uint16_t(i + kAssocCirBase));
            }
            Log(ref, msg);
            result = true;
        }
        // 5.
        progress.Step(++done);
    }
    return result;
}

// ---------------------------------------------------------------- free slots

bool TTreeRepair::CheckListeLibre()
{
    // Takes out of the free list each slot that a record of the lists searched below still
    // occupies. Left there, the slot could be given to a new record, which would overwrite the one
    // in use. Without a free list there is nothing to check.
    TListLibre* libre = FDoc.RecLibre();
    if (!libre)
        return false;
    bool changed = false;
    // From last to first because MajIdx with tcl_Delete takes the entry out of the list being
    // walked.
    for (int s = libre->Count(); s >= 1; --s) {
        if (s > libre->Count())
            continue;
        const int32_t slot = libre->Items(s).Position;
        bool found = false;
        for (TAfrListItems* list : {static_cast<TAfrListItems*>(&FDoc.Circuits()),
                                    static_cast<TAfrListItems*>(&FDoc.CircuitsAsso()), &FDoc.TableauxItems(),
                                    &FDoc.KanaPrefsItems()}) {
            for (int i = 1; i <= list->Count() && !found; ++i)
                if (const TIdx* idx = list->GetIdx(i); idx && idx->IdxSeek == slot) {
                    // The record's header is read from the file at that slot, because MajIdx is
                    // given it together with the position.
                    TDebRec head{};
                    FDoc.ReadAff(&head, sizeof head, slot);
                    libre->MajIdx(head, slot, tcl_Delete);
                    found = true;
                }
            if (found)
                break;
        }
        // Stays true once any slot has been taken out, whatever the later ones give.
        changed = changed || found;
    }
    return changed;
}

} // namespace fer
