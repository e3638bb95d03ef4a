// The calculation of one distribution (a board or a busbar trunking): its
// circuits in list order, each written back, each feeder's downstream
// distribution verified, refreshed and its circuits marked to recalculate.
#include "globalcalc/calc_global.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "calcrules/cable_state.h"
#include "calcrules/limit_currents.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "globalcalc/calc_circuit.h"
#include "sizing/calc_errors.h"
#include "helpers/fer_exceptions.h"
#include "helpers/quiet_repaint.h"
#include "services/main_window_services.h"
#include "sources/source.h"

#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

namespace fer {

namespace {

// States 0, 4 and 8 count as calculated even when the circuit does not conform: 4 and 8 still
// leave results that what lies downstream can use. State 16 (erroneous), state 2 (to recalculate)
// and any other value do not. The test is on exact values, not on bits, so 12 is refused.
bool Calcule(uint8_t etat) { return etat == 0 || etat == 4 || etat == 8; }

// Kinds 6 and 9 feed a board and kind 7 a trunking. Kind 10 is left out on purpose: it feeds a
// busbar inside the same distribution, so the callers test for it separately.
bool EstDepart(uint8_t kind) { return kind == 6 || kind == 7 || kind == 9; }

// The circuit's 3P+PEN forced neutral is given up.
void LibereNeutrePEN(TRecCir& rec)
{
    // Any other cable content keeps its forced neutral untouched.
    if (rec.DataSais.CabContenu != TContenu::tc3PPEN)
        return;
    rec.DataForc.NBCNForce = false;
    rec.DataForc.NBCN = 0;
    rec.DataForc.SN = 0;
}

} // namespace

// Unknown values fall to the default, so a state that is not listed reads as a circuit to
// recalculate, in line with Calcule, which refuses it too.
QString EtatCirTexte(uint8_t etat)
{
    switch (etat) {
    case 0:
        return QStringLiteral("Circuit conforme");
    case 4:
        // The %s is returned as it stands; nothing is substituted here.
        return QStringLiteral("%s non conforme");
    case 8:
        return QStringLiteral("Prot. non conforme");
    case 16:
        return QStringLiteral("Circuit erroné");
    default:
        return QStringLiteral("Circuit à recalculer");
    }
}

// Boards are searched before trunkings, so a name present in both lists gives the board. List
// positions start at 1, which is why n > 0 means found. The result points into the list and is
// null for an empty or unknown reference.
const TIdx* TFCalcGlobal::TrouveDistrib(const QString& reference) const
{
    if (reference.isEmpty())
        return nullptr;
    for (TAfrListItems* list : {&CurDoc.TableauxItems(), &CurDoc.KanaPrefsItems()})
        if (const int n = list->NoItem(reference); n > 0)
            return list->GetIdx(n);
    return nullptr;
}

// Tells whether what feeds the distribution is ready, on the normal side and then on the backup
// side. Each side may name a supply, judged by its ARecalculer flag, or a feeder circuit, judged
// by its state in the list. Both sides must pass.
bool TFCalcGlobal::AmontDistribCalcule(const TIdx& entry)
{
    TListCircuits& circuits = CurDoc.Circuits();
    const auto etatDe = [&](const QString& amont, int& found) -> uint8_t {
        const int n = circuits.IndexOf(amont);
        found = n;
        return n > 0 ? circuits.GetEtatCir(n) : uint8_t(0);
    };
    const QString amontN = entry.Distrib.AmontN.text();
    const TSourceData* sn = CurDoc.SourceNormale();
    // A board fed by a supply waits for that supply's calculation.
    const bool parSource = sn && SameRef(amontN, sn->FData.Repere.text());
    // No normal upstream at all is accepted. A supply still to be recalculated is refused at once:
    // ok is false and parSource true, so the circuit lookup below is skipped.
    bool ok = amontN.isEmpty() || (parSource && !sn->FData.ARecalculer);
    if (!ok && !parSource) {
        int found = 0;
        const uint8_t etat = etatDe(amontN, found);
        // On the normal side a name that matches no circuit is a refusal; the backup side below is
        // more lenient.
        ok = found > 0 && Calcule(etat);
    }
    if (!ok)
        return false;
    const QString amontS = entry.Distrib.AmontS.text();
    const TSourceData* ss = CurDoc.SourceSecours();
    if (amontS.isEmpty())
        return true;
    // A backup supply awaiting calculation holds the board back only if the project really has a
    // backup.
    if (ss && SameRef(amontS, ss->FData.Repere.text()))
        return !ss->FData.ARecalculer || !CurDoc.SecoursExiste();
    int found = 0;
    const uint8_t etat = etatDe(amontS, found);
    // An unknown backup feeder does not block the board; only one that is found and not calculated
    // does.
    return found <= 0 || Calcule(etat);
}

// Sets state 2 in the list entries only, without reading or writing the records. That is enough
// for a limited run, whose skip test reads the list. An empty jdb means no filter on the busbar;
// an empty dist marks nothing.
void TFCalcGlobal::MarqueCirsARecalculer(const QString& dist, const QString& jdb, uint8_t modes)
{
    TListCircuits& circuits = CurDoc.Circuits();
    if (circuits.Count() == 0 || dist.isEmpty())
        return;
    const auto mark = [&](TIdx* e) {
        if (!jdb.isEmpty() && !SameRef(e->Cir.JdbAmont.text(), jdb))
            return;
        const uint8_t mode = e->Cir.ModeCir;
        // Bit n of modes selects the circuits of ModeCir n: the mask 2 + 4 + 8 = 14 used by the
        // callers takes modes 1, 2 and 3 and leaves mode 0. The test mode < 8 comes first to keep
        // the shift within the mask. Mode 2 is marked whatever the mask.
        if ((mode < 8 && (modes & (1u << mode))) || mode == 2)
            e->Etat = 2;
    };
    // The per-board list spares the full scan; without one, the loop below compares the upstream
    // name of every circuit.
    if (const std::vector<int>* own = circuits.CircuitsOfBoard(dist)) {
        for (int i : *own)
            if (TIdx* e = circuits.GetIdx(i))
                mark(e);
        return;
    }
    for (int i = 1; i <= circuits.Count(); ++i)
        if (TIdx* e = circuits.GetIdx(i); e && SameRef(e->Cir.TabAmont.text(), dist))
            mark(e);
}

// Returns false only when the run must stop: the user did not go on, or the dialog was destroyed
// meanwhile. A distribution whose upstream is not ready is passed over and still returns true, as
// does one with failed circuits.
bool TFCalcGlobal::CalculDistribution(const TIdx& entry, bool reporting)
{
    // Message boxes and waits let events run, and the dialog may be deleted during them. The guard
    // is tested after such calls, before any member is touched again.
    const QPointer<TFCalcGlobal> self(this);
    TListCircuits& circuits = CurDoc.Circuits();
    TListTableaux& boards = CurDoc.Tableaux();
    TListKanaPrefs& kans = CurDoc.KanaPrefs();
    const QString reference = entry.Repere.text();
    // 1. The circuits of this distribution, in list order: each is visited once.
    std::vector<int> numbers;
    // The numbers are copied, so the walk keeps its own list while records are being written.
    if (const std::vector<int>* own = circuits.CircuitsOfBoard(reference))
        numbers = *own;
    else
        for (int i = 1; i <= circuits.Count(); ++i)
            if (const TIdx* c = circuits.GetIdx(i); c && SameRef(c->Cir.TabAmont.text(), reference))
                numbers.push_back(i);
    FCurNumCir = numbers.empty() ? 1 : numbers.front();
    Avertir = true;
    bool result = true;
    const uint8_t modeTab = entry.Distrib.ModeSecTab;
    const QString modeLabel = modeTab == 2   ? QStringLiteral("Normal-Secours")
                              : modeTab == 3 ? QStringLiteral("Secours")
                                             : QStringLiteral("Normal");
    const TOptCalcAuto opts = Options();
    const bool logged = opts.AvecRapport;
    const TCalcAutoArret mode = opts.ArretCirc;
    // 2. The distribution as the upstream record; its circuits only once what feeds it is calculated.
    const int count = int(numbers.size());
    // Starting at the end means that the loop does nothing unless the upstream record is loaded
    // and calculated just below.
    int position = count;
    // What the previous distributions' circuits wrote is upstream of these: no gathering serves again.
    // (A guard more than a need: every write that can change what lies upstream of a circuit moves the
    // version already, a feeder, a busbar circuit, a circuit that was one, a distribution or a supply,
    // and a distribution is calculated only when a feeder reaches it. What is kept of an end circuit's
    // record is read only for a board that names it as its feeder, which a sound project never does.)
    CurDoc.UpstreamChanged();
    if (CurDoc.LitTabKan(reference, CurDoc.FRecFer.Amont) && AmontDistribCalcule(entry)) {
        position = 0;
        if (logged)
            CurDoc.Warning(QString(), modeLabel + QLatin1Char(' ') + reference, 0, TMsgDlgType(5));
    }
    // 3.
    {
        const TQuietRepaint quiet(*pbCirs);
        // A maximum of 0 would turn the Qt bar into a busy indicator, hence at least 1 for an
        // empty distribution.
        pbCirs->setMaximum(std::max(1, count));
        pbCirs->setValue(0);
    }
    const TMainWindowServices* main = MainWindowServices();
    // Decides whether a circuit's state lets the run go on. With the matching stop option off, any
    // state passes: an end circuit in state 16 is a success if StopCirTermErrone is false. Feeders
    // and busbar circuits (kind 10) follow StopCirErrone. Without a main window the run stops on
    // every uncalculated state.
    const auto succes = [&](uint8_t kind, uint8_t etat) {
        const bool feeder = EstDepart(kind) || kind == 10;
        const bool stop = main ? (feeder ? main->StopCirErrone() : main->StopCirTermErrone()) : true;
        return !stop || Calcule(etat);
    };
    // Step 4: the circuits in order.
    while (position < count) {
        // The position moves on before the work, so each continue below goes to the next circuit
        // instead of repeating this one.
        const int num = numbers[size_t(position++)];
        FCurNumCir = num;
        const TIdx* c = circuits.GetIdx(num);
        if (!c)
            continue;
        // Step 4.1
        NumCirAtteindre = mode == TCalcAutoArret::caa_Toujours ? num : 0;
        Button2->setEnabled(NumCirAtteindre > 0 && FIsShowed);
        AtteindreExecute = false;
        // Step 4.2
        const uint8_t kind = c->Recept;
        int numAval = 0;
        if (kind == 6 || kind == 9)
            numAval = boards.NumTabAval(c->Repere.text());
        else if (kind == 7)
            numAval = kans.NumKanAval(c->Repere.text());
        // The downstream distribution is found here by the name the feeder gives, while numAval is
        // found from the feeder's own reference. The write-back further down requires both.
        const TIdx* aval = EstDepart(kind) ? TrouveDistrib(c->Cir.RepAval.text()) : nullptr;
        // Step 4.3
        if (opts.Limite && Calcule(c->Etat) && !(aval && aval->Etat == 2))
            continue;
        // Step 4.4
        if (!Calcule(circuits.EtatAmontCir(num)))
            continue;
        // Step 4.5
        if (!CurDoc.LitCir(num, DonCir))
            continue;
        if (DonCir.DataSais.ProtBase == 15)
            DonCir.CtrlX1.ModeChoixProtec = 0;
        // The record before calculation: it is handed to the writes as the previous state, and put
        // back when a feeder has no downstream distribution.
        const TRecCir oldRec = DonCir;
        try {
            AfficheEnTeteCir();
        } catch (...) {
        }
        InitEtatCalculCir(CurDoc, DonCir);
        bool reussi = true;
        bool ecrit = false;
        if (EstDepart(kind) && numAval == 0) {
            // Step 4.6
            if (reporting)
                CurDoc.Warning(DonCir.DataSais.RepCir.text(),
                               QStringLiteral("Distribution amont erronée, calcul impossible (T8)"), 508, mtError);
            // Nothing is sized, so the record read is written back. The flag ecrit then prevents a
            // second write and the completion of the limit currents.
            CurDoc.EcritCir(num, oldRec, true, &oldRec);
            ecrit = true;
            reussi = false;
            DonCir = oldRec;
        } else if (kind == 11) {
            DonCir.DataSais.kUtil = 0;
        } else {
            // Step 4.7
            TTRec oldAval{};
            if (aval) {
                CurDoc.LitAval(aval->Repere.text());
                // Copied before the sizing and the verification, which work on FRecFer.Aval; the
                // write-back needs both the old and the new content.
                oldAval = CurDoc.FRecFer.Aval;
            }
            AfficheProgression(pbCirs, 0, count, position);
            // In an installed run only locked circuits are sized. The others skip this block but
            // still go through the state, verification and write steps.
            if (!FCalculAffaireInstallee || DonCir.DataSais.Verrou) {
                // The errors reported against the circuit while it is sized are its reasons.
                CurDoc.OublieRaisonsErreur(DonCir.DataSais.RepCir.text());
                const QScopedValueRollback noting(CurDoc.FNoteRaisons, true);
                try {
                    // An exception ends this circuit's sizing, not the run: it is reported, then
                    // the state left in the record decides between success and failure.
                    CalculerCircuit(CurDoc, DonCir, false);
                } catch (const EFerError& e) {
                    if (FIsShowed) {
                        CurDoc.NoteRaisonErreur(DonCir.DataSais.RepCir.text(), e.message(), mtError);
                        CurDoc.ShowMessageEx(e.message());
                    } else {
                        CurDoc.Warning(DonCir.DataSais.RepCir.text(), e.message(), 0, mtError);
                    }
                } catch (const std::exception& e) {
                    if (FIsShowed) {
                        CurDoc.NoteRaisonErreur(DonCir.DataSais.RepCir.text(), QString::fromUtf8(e.what()), mtError);
                        CurDoc.ShowMessageEx(QString::fromUtf8(e.what()));
                    } else {
                        CurDoc.Warning(DonCir.DataSais.RepCir.text(), QString::fromUtf8(e.what()), 0, mtError);
                    }
                }
            }
            if (!self)
                return false;
            // The list must hold the new state before going on, since the upstream test of later
            // circuits reads it there.
            circuits.SetEtatCir(DonCir, DonCir.DataResult.EtatCir, num);
            reussi = succes(kind, DonCir.DataResult.EtatCir);
            if (CurDoc.FRecCan.IErrDon == 0 && DonCir.DataSais.Pose.chars[0] != u'/')
                LibereNeutrePEN(DonCir);
            // Step 4.8
            if (reussi) {
                const TCalcSizer& sizer = CalcSizer();
                if (kind == 6 || kind == 9) {
                    // A success may still be uncalculated when the stop option is off. With state
                    // 16 the verification is then skipped and the downstream distribution is
                    // flagged with 2 instead.
                    if (Calcule(DonCir.DataResult.EtatCir)) {
                        if (kind == 6) {
                            CurDoc.FRecFer.NumTabSel = boards.NoItem(DonCir.CtrlX2.RepAval.text());
                            sizer.verifProtections(CurDoc, DonCir);
                        } else {
                            sizer.verifAmont(CurDoc, DonCir);
                        }
                    } else {
                        CurDoc.FRecFer.Aval.Tab.HorsData.ErroneTab = 2;
                    }
                    CurDoc.FRecCan.IErrDon = 0;
                    if (aval && numAval > 0) {
                        // The downstream circuits depend on what this feeder has just given, so
                        // they are marked even if they were calculated. Without this a limited run
                        // would skip them.
                        MarqueCirsARecalculer(aval->Repere.text(), QString(), (1u << 1) | (1u << 2) | (1u << 3));
                        CurDoc.EcritTabAval(numAval, DonCir, oldAval.Tab, CurDoc.FRecFer.Aval.Tab);
                    }
                } else if (kind == 7) {
                    if (Calcule(DonCir.DataResult.EtatCir)) {
                        sizer.verifCourantsDefaut(CurDoc, DonCir);
                        sizer.copieIDefautAmont(CurDoc, DonCir);
                    } else {
                        CurDoc.FRecFer.Aval.Kan.HorsData.ErroneKan = 2;
                    }
                    CurDoc.FRecCan.IErrDon = 0;
                    if (aval && numAval > 0) {
                        MarqueCirsARecalculer(aval->Repere.text(), QString(), (1u << 1) | (1u << 2) | (1u << 3));
                        CurDoc.EcritKanAval(numAval, DonCir, oldAval.Kan, CurDoc.FRecFer.Aval.Kan);
                    }
                } else if (kind == 10) {
                    // A busbar circuit feeds circuits of this same distribution. Those later in
                    // the list are seen as state 2 when the loop reaches them; earlier ones are
                    // not visited again in this pass.
                    MarqueCirsARecalculer(reference, DonCir.CtrlX2.JdBAval.text(),
                                          (1u << 1) | (1u << 2) | (1u << 3));
                }
            }
            // Step 4.9
            if (EstDepart(kind) || kind == 10)
                reussi = succes(kind, DonCir.DataResult.EtatCir);
        }
        if (!self)
            return false;
        // Step 4.10
        // The limit currents the calculation leaves unset are its currents,
        // as an opening of the project would take them.
        if (!ecrit)
            CompleteLimites(DonCir);
        if (reussi) {
            LibereNeutrePEN(DonCir);
            CurDoc.EcritCir(num, DonCir, false, &oldRec);
            AfficheResultatsCir();
            circuits.SetEtatCir(DonCir, DonCir.DataResult.EtatCir, num);
            CurDoc.AfficherEtatCir(DonCir);
            // The argument is false only when the run stops on each circuit and the dialog is
            // shown; a silent run passes true.
            const bool suite = AttendreSuite(mode != TCalcAutoArret::caa_Toujours || !FIsShowed);
            if (!self)
                return false;
            if (!suite) {
                FinCalcAval = true;
                return false;
            }
            RepriseApresAtteindre(position);
            continue;
        }
        if (!ecrit)
            CurDoc.EcritCir(num, DonCir, true, &oldRec);
        CurDoc.AfficherEtatCir(DonCir);
        // Step 4.11
        if (FIsShowed) {
            FlushResults();
            pcResults->setCurrentIndex(2);
            // Outside the mode that stops on each circuit, step 4.1 left this number at 0; it is
            // set here so that the button can reach the failed circuit.
            FCurNumCir = NumCirAtteindre = num;
            Button2->setEnabled(true);
            if (mode != TCalcAutoArret::caa_Jamais) {
                TOptCalcAuto o = Options();
                // Alerts are forced on for this one message. SetOptions does not touch the
                // controls, so the check box still holds the user's choice and serves to restore
                // it afterwards.
                o.ValiderAlertes = true;
                SetOptions(o);
                // The stop names what went wrong, as the log holds it.
                QString texte = QStringLiteral("Erreur... Vérifier les données de ce circuit");
                if (const QStringList raisons = RaisonsErreurCircuit(CurDoc, DonCir); !raisons.isEmpty())
                    texte += QStringLiteral(" :\r") + raisons.join(QLatin1Char('\r'));
                CurDoc.Warning(DonCir.DataSais.RepCir.text(), texte, 0, mtError);
                o.ValiderAlertes = ckValidAlertes->isChecked();
                SetOptions(o);
                Button1->setText(QStringLiteral("C&ontinuer"));
            }
            AddError(QStringLiteral("Distribution: %1  Circuit: %2").arg(reference, DonCir.DataSais.RepCir.text()));
            // What went wrong, as the log holds it, under the circuit on both pages.
            for (const QString& raison : RaisonsErreurCircuit(CurDoc, DonCir)) {
                AddError(QStringLiteral("    ") + raison);
                AddResult(QStringLiteral("Erreur: ") + raison);
            }
            const bool suite = AttendreSuite(mode == TCalcAutoArret::caa_Jamais);
            if (!self)
                return false;
            if (!suite) {
                SigmaIaFaire = false;
                FinCalcAval = true;
                Button2->setEnabled(true);
                return false;
            }
            RepriseApresAtteindre(position);
        }
        // Step 4.12: a silent run ignores failures.
        result = true;
    }
    return result;
}

} // namespace fer
