// The calculation of a selection of circuits that a work view asks for: each
// circuit checked against its distribution and upstream side, calculated,
// committed, its downstream distributions marked to recalculate and its
// state logged; one undoable action "Calcul".
#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "calculation/distribution_state.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "editing/circuit_entry_prep.h"
#include "editing/recalc_marks.h"
#include "helpers/rec_array.h"
#include "globalcalc/calc_circuit.h"
#include "helpers/busy_cursor.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/mdi_child.h"
#include "services/main_window_services.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScopedValueRollback>

namespace fer {

namespace {

constexpr uint32_t kMsgRefreshView = 1343;
const QString kImpossible = QStringLiteral("Calcul impossible, tableau amont ou jeu de barres amont non calculé !");
const QString kErreurCircuit = QStringLiteral("Erreur... Vérifier les données de ce circuit");

// States 0, 4 and 8 count as calculated. A state such as 2 or 16 does not, and a circuit fed from
// such a distribution is refused.
bool Calcule(uint8_t etat) { return etat == 0 || etat == 4 || etat == 8; }

// The distribution check of the run, with what it remembers from one circuit to the next.
struct TDistribCheck {
    TMDIChild& doc;
    bool logged;
    QStringList* errors;
    // Each field remembers one name, so a message is held back while consecutive circuits share a
    // distribution: circuits of A, A, B, A give the heading three times, for A, for B and for A
    // again.
    QString lastHeader, lastFailed;

    // Judges the distribution named in FCurDistrib, so the caller sets that name first. Mode 0 is
    // resolved to the board's ModeSecTab, or to 1 when the distribution is not in the board list.
    bool operator()(uint8_t mode)
    {
        const QString dist = doc.FCurDistrib.FName;
        uint8_t m = mode;
        if (m == 0) {
            TAfrListItems& boards = doc.TableauxItems();
            const int n = boards.NoItem(dist);
            const TIdx* e = n > 0 ? boards.GetIdx(n) : nullptr;
            m = e ? e->Distrib.ModeSecTab : uint8_t(1);
        }
        const QString label = m == 2 ? QStringLiteral("Normal-Secours") : m == 3 ? QStringLiteral("Secours")
                                                                                  : QStringLiteral("Normal");
        // Modes 1 and 3 are passed on as they are; mode 2, like any other value, goes as 0.
        const bool ok = Calcule(GetEtatDistribution(doc, m == 1 || m == 3 ? m : uint8_t(0), dist));
        if (logged && QString::compare(dist, lastHeader, Qt::CaseInsensitive) != 0) {
            doc.Warning(QString(), QStringLiteral("%1 %2").arg(label, dist), 0, TMsgDlgType(5));
            lastHeader = dist;
        }
        // The failure is reported with or without a log section, but once for consecutive circuits
        // of the same distribution. The return value still refuses each of them.
        if (!ok && QString::compare(dist, lastFailed, Qt::CaseInsensitive) != 0) {
            lastFailed = dist;
            const QString line = QStringLiteral("%1 %2").arg(kImpossible, dist);
            doc.Warning(QString(), line, 0, mtError);
            if (errors)
                errors->append(line);
        }
        return ok;
    }
};

} // namespace

void TMDIChild::LogEscapedError(const QString& message)
{
    // Without a log window the message is dropped.
    if (TLogDial* log = LogDial())
        log->AddLogLine(TLogDial::WarningLine(QString(), message), mtError);
}

// Takes a counted list: numbers[0] says how many circuit numbers follow, from index 1. An entry
// whose distribution is refused is set to 0, so {2, 5, 9} comes back as {2, 5, 0} when the
// distribution of circuit 9 is not calculated. True means the run went through the list, even if
// single circuits failed; false means that a run was already going on or that an error ended this
// one.
bool TMDIChild::CalculerCircuits(std::vector<int32_t>& numbers)
{
    // processEvents in the loop can deliver a second calculation command while the first still
    // runs; the flag turns it away before an undo step or a log section is opened.
    if (FCalculEnCours)
        return false;
    TMainWindowServices* main = MainWindowServices();
    const TOptCalcAuto options = main ? main->GetCalcAuto() : TOptCalcAuto{{0}, {}, {1}, {0}, {1}, {1}, {1}};
    const bool logged = options.AvecRapport && LogDial();
    QStringList errorList;
    // With ValiderAlertes set nothing is collected. Otherwise the title is the first entry, which
    // is why the closing message needs more than one entry to appear.
    QStringList* errors = options.ValiderAlertes ? nullptr : &errorList;
    if (errors)
        errors->append(QStringLiteral("Erreurs de calcul:"));
    BeginBusyCursor();
    if (main)
        main->SetBusy(true);
    FCalculEnCours = true;
    FRecFer.HTirage = FRecFer.HRacct = 0;
    bool avecRapport = options.AvecRapport;
    if (logged)
        avecRapport = BeginLog(QString(), false);
    BeginUndo(QStringLiteral("Calcul"));
    // Runs after the try block both on success and after an error, since the catches below let
    // nothing through. The undo step, the running flag and the busy state are released before the
    // collected errors are shown.
    const auto cleanUp = [&] {
        FRecFer.DonEcranCir = TRecCir{};
        SetCurrentCir(FRecFer.DonEcranCir);
        if (logged)
            EndLog(avecRapport);
        EndUndo();
        FCalculEnCours = false;
        EndBusyCursor();
        if (main) {
            main->SetBusy(false);
            main->ProgressEnd();
        }
        if (errors && errors->size() > 1)
            ShowMessageEx(errors->join(QStringLiteral("\r\n")));
    };
    bool result = false;
    try {
        FDistribARecalculer = false;
        if (main)
            main->Progress(QStringLiteral("Calcul du circuit : "), 100);
        const int n = numbers.empty() ? 0 : numbers[0];
        TDistribCheck check{*this, logged, errors, {}, {}};
        const QString curDist = FCurDistrib.FName;
        TListCircuits& circuits = Circuits();
        // One array serves the preparation of every circuit of the run.
        TCirArray prepared;
        int kPos = 0;
        // Shift held at the start of the run lifts the Limite restriction, so circuits already
        // calculated are calculated again.
        const bool shift = QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
        // Bounded by the count and by the vector's size: {5, 12} handles circuit 12 and stops.
        for (int i = 1; i <= n && i < int(numbers.size()); ++i) {
            QCoreApplication::processEvents();
            const int num = numbers[size_t(i)];
            const TIdx* e = circuits.GetIdx(num);
            if (!e)
                continue;
            const QString tab = e->Cir.TabAmont.text();
            if (QString::compare(tab, FCurDistrib.FName, Qt::CaseInsensitive) != 0 && Views.SetCurrentDistribution)
                Views.SetCurrentDistribution(tab);
            // Set even when the view hook is absent or the names differ in letter case alone,
            // because the check below reads this name.
            FCurDistrib.FName = tab;
            if (!check(e->Cir.ModeCir)) {
                numbers[size_t(i)] = 0;
                continue;
            }
            const uint8_t kind = e->Recept;
            // 2 stands for a downstream side still to be calculated, and it stays when no
            // downstream distribution is found. The Limite test below then does not hold the
            // circuit back.
            uint8_t d = 2;
            QString aval;
            if (kind == 6 || kind == 9) {
                const int b = Tableaux().NumTabAval(e->Repere.text());
                if (const TIdx* t = b > 0 ? Tableaux().GetIdx(b) : nullptr) {
                    d = t->Etat;
                    aval = t->Repere.text();
                }
            } else if (kind == 7) {
                const int k = KanaPrefs().NumKanAval(e->Repere.text());
                if (const TIdx* t = k > 0 ? KanaPrefs().GetIdx(k) : nullptr) {
                    d = t->Etat;
                    aval = t->Repere.text();
                }
            }
            TRecCir r{};
            if (!LitCir(num, r))
                continue;
            bool marquer = false;
            // A locked circuit is not calculated. Under Limite a calculated circuit is passed over
            // unless d is 2: state 0 with d = 0 is skipped, state 0 with d = 2 is calculated
            // again.
            if (!r.DataSais.Verrou && !(options.Limite && !shift && Calcule(e->Etat) && d != 2)) {
                if (!Calcule(circuits.EtatAmontCir(num))) {
                    // State 2 goes into the local copy for the log line; this path does not write
                    // the circuit.
                    r.DataResult.EtatCir = 2;
                    Warning(r.DataSais.RepCir.text(), kImpossible, 0, mtWarning);
                    AfficherEtatCir(r);
                } else if (!PrepSaisCir(*this, num, prepared, kPos)) {
                    // The circuit could not be made ready: its stored state is what the log shows.
                    AfficherEtatCir(r);
                } else {
                    // The prepared record replaces the one read by LitCir; what is calculated and
                    // committed from here on is this copy.
                    r = prepared.Items(kPos).Cir;
                    LitTabKan(tab, FRecFer.Amont);
                    FRecFer.NumTabSel = DistIsTab(tab) ? Tableaux().NoItem(FRecFer.Aval.Tab.TabData.RepTab.text()) : -1;
                    // Checked a second time because the prepared record's mode need not equal the
                    // listed one tested above.
                    if (!check(r.DataSais.ModeCir)) {
                        numbers[size_t(i)] = 0;
                    } else {
                        try {
                            CalculerCircuit(*this, r, false);
                        } catch (const EFerError& err) {
                            // The circuit is abandoned; the run goes on with the next one.
                            Warning(r.DataSais.RepCir.text(), err.message(), 0, mtError);
                            // Leaves out the commit, the marking and the progress step of this
                            // circuit.
                            continue;
                        } catch (const std::exception& err) {
                            Warning(r.DataSais.RepCir.text(), QString::fromUtf8(err.what()), 0, mtError);
                            continue;
                        }
                        const uint8_t etat = r.DataResult.EtatCir;
                        if (kind == 10 || kind == 6 || kind == 7 || kind == 9)
                            marquer = true;
                        // A result of 2 or 16 is carried to the downstream record, which gets
                        // state 2 before EcritCirSais runs.
                        if ((kind == 6 || kind == 7 || kind == 9) && (etat == 2 || etat == 16)) {
                            if (kind == 7)
                                FRecFer.Aval.Kan.HorsData.ErroneKan = 2;
                            else
                                FRecFer.Aval.Tab.HorsData.ErroneTab = 2;
                        }
                        // These checks need a calculated state and a phase conductor count other
                        // than 0. Kinds 10 and 11 have none.
                        if (kind != 10 && kind != 11 && Calcule(etat) && r.DataForc.NBCPH != 0) {
                            const TCalcSizer& sizer = CalcSizer();
                            if (kind == 6)
                                sizer.verifProtections(*this, r);
                            else if (kind == 9)
                                sizer.verifAmont(*this, r);
                            else if (kind == 7) {
                                sizer.verifCourantsDefaut(*this, r);
                                sizer.copieIDefautAmont(*this, r);
                            }
                        }
                        // Committed whatever state the calculation ended in, so a failed result is
                        // stored and logged too.
                        EcritCirSais(r, 0, true, true);
                        AfficherEtatCir(r);
                        // The state is read from r again and not from etat, since r has been
                        // through the checks and the commit in between.
                        if (!Calcule(r.DataResult.EtatCir)) {
                            if (errors)
                                errors->append(kErreurCircuit + QLatin1Char(' ') + r.DataSais.RepCir.text());
                            Warning(r.DataSais.RepCir.text(), kErreurCircuit, 0, mtWarning);
                        }
                    }
                }
            }
            // A flag that is already set counts as well, so a circuit passed over as locked or up
            // to date can still mark its downstream distribution. Kind 10 marks through its
            // upstream distribution and the busbar in JdBAval; kinds 6, 7 and 9 mark the board or
            // trunking found above, if there was one.
            if (marquer || FDistribARecalculer) {
                QString ignored;
                FDistribARecalculer = true;
                if (kind == 10)
                    DistribARecalc(*this, r.DataSais.TabAmont.text(), r.CtrlX2.JdBAval.text(), r.DataSais.ModeCir,
                                   false, ignored, false);
                else if (!aval.isEmpty())
                    DistribARecalc(*this, aval, QString(), 1, false, ignored, false);
            }
            if (main) {
                main->Progress(QStringLiteral("Calcul du circuit : %1").arg(r.DataSais.RepCir.text()), 100);
                // Percentage of the count: circuit 3 of 4 gives 75. The product is widened to 64
                // bits before the division.
                main->ProgressStep(qint64(i) * 100 / n);
            }
        }
        if (FCurDistrib.FName != curDist && Views.SetCurrentDistribution)
            Views.SetCurrentDistribution(curDist);
        FCurDistrib.FName = curDist;
        // Entries set to 0 were refused and get no refresh.
        if (FShowGrid != TShowVision::tvUnifGen)
            for (int i = 1; i <= n && i < int(numbers.size()); ++i)
                if (numbers[size_t(i)] != 0)
                    SendDocActive(kMsgRefreshView, 1, numbers[size_t(i)]);
        // Set before MajAmont, so an error there is logged while the run still returns true.
        result = true;
        MajAmont(nullptr, false);
    } catch (const EFerError& err) {
        // An error that escapes the run ends it without a message; the log keeps it.
        LogEscapedError(err.message());
    } catch (const std::exception& err) {
        LogEscapedError(QString::fromUtf8(err.what()));
    } catch (...) {
        LogEscapedError(QStringLiteral("Erreur inattendue pendant le calcul des circuits"));
    }
    cleanUp();
    return result;
}

} // namespace fer
