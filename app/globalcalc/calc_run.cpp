// One run of the global calculation: the supplies, the level loop, the wait
// between two steps and the closing balance.
#include "globalcalc/calc_global.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "calcrules/network_levels.h"
#include "calcrules/upstream_reads.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "document/record_write_batch.h"
#include "document/sheet_write_batch.h"
#include "editing/distrib_walk.h"
#include "helpers/message_dialogs.h"
#include "helpers/quiet_repaint.h"
#include "services/fatal_quit.h"
#include "services/main_window_services.h"
#include "sizing/entry_currents.h"
#include "sources/source.h"

#include "platform/dialogs/unattended.h"
#include "platform/files/disk_lookups.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSet>

namespace fer {

namespace {

class TBusy {
public:
    TBusy()
    {
        if (TMainWindowServices* main = MainWindowServices())
            main->SetBusy(true);
    }
    ~TBusy()
    {
        if (TMainWindowServices* main = MainWindowServices())
            main->SetBusy(false);
    }
    TBusy(const TBusy&) = delete;
    TBusy& operator=(const TBusy&) = delete;
};

} // namespace

QString SourceNonCalculeeTexte(const QString& repere, const QStringList& raisons)
{
    if (raisons.isEmpty())
        return QStringLiteral("Calcul interrompu : la source %1 n'a pas pu être calculée.\rLe journal de calcul en "
                              "donne la raison ; aucun circuit n'est calculé sous elle.")
            .arg(repere);
    return QStringLiteral("Calcul interrompu : la source %1 n'a pas pu être calculée.\r%2\rAucun circuit n'est calculé "
                          "sous elle.")
        .arg(repere, raisons.join(QLatin1Char('\r')));
}

void TFCalcGlobal::acCalculerExecute()
{
    const TBusy busy;
    const bool mode0 = Options().ArretCirc == TCalcAutoArret::caa_Toujours;
    if (!mode0) {
        if (Button1->text() != QLatin1String("C&ontinuer")) {
            bFin = false;
            bASuivre = true;
            Button1->setText(QStringLiteral("C&ontinuer"));
        } else {
            bFin = bCont;
            bASuivre = true;
            Button1->setText(QStringLiteral("&Pause"));
        }
    } else {
        bFin = bCont;
        bASuivre = true;
    }
    if (bFin && FWait)
        FWait->quit();
    if (!PremLancement)
        return;
    // The run reads the catalogues, curve and steps files as they stand at
    // its start: each file's stamp and path are asked for once.
    const platform::DiskLookupScope lookups;
    const TFeederEarthScope earths; // ... and a board's feeder's earth network for the board's circuits
    const TCourantsDuCalcul courants; // ... and the circuits' design currents, worked out once
    FCalculTente = true;
    ClearResults();
    FCurNumT = FCurNumK = FCurNumCir = 1;
    FCurNiveau = 0;
    // What the circuits' entries give (their design currents, a feeder's use
    // factor on the distribution it feeds) first: the balancing and the
    // boards' sums below read them before the circuits are sized.
    PrepareCourantsDesEntrees(CurDoc);
    if (!FBilanFait)
        BalanceStep();
    PremLancement = false;
    LancerCalcul();
}

void TFCalcGlobal::BalanceStep()
{
    FBilanFait = true;
    CurDoc.SetaEquilibrer(true);
    if (FShift)
        return;
    const TOptCalcAuto o = Options();
    setEnabled(false);
    struct Enable {
        QWidget* w;
        ~Enable() { w->setEnabled(true); }
    } enable{this};
    // The power balance first, in its window, when the option asks for it and
    // someone is there to read it (an unattended run has no window).
    if (o.AvecBilanPuissance && !platform::Unattended::active())
        if (TMainWindowServices* main = MainWindowServices())
            main->PowerBalance(CurDoc);
    // The boards left unbalanced go to the calculation log, not to a window
    // in the middle of the run.
    if (o.AvecEquilibrage && CurDoc.EquilibrerPhases) {
        const QScopedValueRollback quiet(CurDoc.FIgnorerAlerte, true);
        CurDoc.SetaEquilibrer(CurDoc.EquilibrerPhases(CurDoc));
    }
}

bool TFCalcGlobal::CalculSource(bool normale)
{
    TSource* source = CurDoc.Source(normale);
    if (!source)
        return true;
    if (!source->ARecalculerSrc() && source->Verrou() && FIsShowed) {
        // A locked supply is kept as calculated: its main board counts as calculated too.
        source->SetARecalculerSrc(false);
        return true;
    }
    // Nothing is worked out of a supply with an impossible value.
    if (!source->ValeursSaisiesValides()) {
        CurDoc.EcritSource(normale);
        CurDoc.EditSource(normale);
        return false;
    }
    const bool verrou = source->Verrou();
    source->PrepareStandAloneCalcul();
    source->SetVerrou(false);
    struct End {
        TSource* s;
        bool verrou;
        bool done = false;
        ~End()
        {
            if (!done) {
                s->EndStandAloneCalcul();
                s->SetVerrou(verrou);
            }
        }
    } end{source, verrou};
    source->SetTensionsVides();
    const uint8_t nat = source->FData.NatSource;
    if (nat != 3 && nat != 4 && nat != 8)
        source->InitIks();
    // The errors reported against the supply while it is calculated are its
    // reasons: the end of the run and the batch name them.
    CurDoc.OublieRaisonsErreur(source->FData.Repere.text());
    {
        const QScopedValueRollback noting(CurDoc.FNoteRaisons, true);
        source->fnCalcul(this);
    }
    source->UpdateChampImped();
    source->EndStandAloneCalcul();
    source->SetVerrou(verrou);
    end.done = true;
    // The main board's record takes the supply's state with its index entry:
    // a later write of the board keeps it.
    source->SetARecalculerSrc(source->ARecalculerSrc());
    CurDoc.EcritSource(normale);
    if (source->ARecalculerSrc()) {
        FSourceEchouee = source->FData.Repere.text();
        CurDoc.EditSource(normale);
        return false;
    }
    const QString main = normale ? CurDoc.RepereTGBTN() : CurDoc.RepereTGBTS();
    TAfrListItems& boards = CurDoc.TableauxItems();
    const int n = main.isEmpty() ? 0 : boards.NoItem(main);
    TIdx* e = n > 0 ? boards.GetIdx(n) : nullptr;
    if (e)
        e->Etat = 0;
    return !source->ARecalculerSrc() && (!e || e->Etat == 0);
}

void TFCalcGlobal::LancerCalcul()
{
    const bool logged = Options().AvecRapport;
    if (CurDoc.Views.CommitCircuitGrid)
        CurDoc.Views.CommitCircuitGrid();
    CurDoc.FRecFer.HTirage = CurDoc.FRecFer.HRacct = 0;
    if (logged)
        CurDoc.StartLog(QString());
    ActiveOptions(false);
    const bool mode0 = Options().ArretCirc == TCalcAutoArret::caa_Toujours;
    Button1->setText(!mode0 || !FIsShowed ? QStringLiteral("&Pause") : QStringLiteral("C&ontinuer"));
    SetCloseCaption(QStringLiteral("&Abandon"));
    CurDoc.FRecFer.CalAval = false;
    FinCalcAval = false;
    SigmaIaFaire = true;
    CalcOk = true;
    FSourceEchouee.clear();
    FNbCirsProjet = CurDoc.CircuitList() ? CurDoc.CircuitList()->Count() : 0;
    FCompteurCir = 0;
    const QPointer<TFCalcGlobal> self(this);
    const auto finish = [&] {
        if (!self)
            return;
        if (FIsShowed) {
            Button1->setText(QStringLiteral("&Calculer"));
            Button1->setEnabled(false);
            SetCloseCaption(QStringLiteral("&Fermer"));
            PremLancement = true;
            if (isVisible() && isEnabled())
                Button3->setFocus();
            ActiveOptions(true);
        }
        PremLancement = true;
        BilanNonCalcules();
        if (FIsShowed)
            FlushResults();
        pbDistribs->reset();
        if (logged)
            CurDoc.StopLog();
    };
    try {
        // The boards' current sums first: the supplies' main boards and the
        // feeders choose their devices on this run's sums, not the last run's.
        if (CurDoc.Circuits().CirExiste())
            for (int i = 1; i <= CurDoc.Tableaux().Count(); ++i) {
                const TIdx* e = CurDoc.TableauxItems().GetIdx(i);
                TTRec d{};
                if (!e || !CurDoc.LitTabKan(e->Repere.text(), d) || d.DebR.tRec == kRecTransfo)
                    continue;
                CurDoc.Tableaux().SigmaIT(d.Tab);
                CurDoc.EcritTabKan(d.Tab.TabData.RepTab.text(), d);
            }
        if (CurDoc.SecoursExiste() && !CalculSource(false))
            CalcOk = false;
        if (CalcOk && !CalculSource(true))
            CalcOk = false;
        {
            const QScopedValueRollback calAval(CurDoc.FRecFer.CalAval, true);
            if (CalcOk)
                CalculNiveaux();
        }
        if (!self)
            return;
        if (SigmaIaFaire && CalcOk) {
            AddResult(QString());
            AddResult(QString());
            AddResult(QStringLiteral("Bilan de puissance"));
            if (!BilanTableaux() && self)
                BilanKanas();
            AddResult(QString());
        }
        NumCirAtteindre = 0;
        if (FIsShowed && self) {
            FlushResults();
            raise();
            // A run that could not calculate a supply, or was abandoned, says so.
            if (!FSourceEchouee.isEmpty())
                MessageDlgEx(SourceNonCalculeeTexte(FSourceEchouee, CurDoc.RaisonsErreur(FSourceEchouee)), mtError,
                             btn(mbOK), 0, this);
            else if (FinCalcAval)
                MessageDlgEx(QStringLiteral("Calcul interrompu."), mtWarning, btn(mbOK), 0, this);
            else if (CalcOk || !Avertir)
                MessageDlgEx(QStringLiteral("Calcul achevé."), mtInformation, btn(mbOK), 0, this);
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void TFCalcGlobal::CalculNiveaux()
{
    int derNiv = 0;
    // A distribution no supply reaches is not calculated: the log says why.
    QSet<QString> nonAlimentees;
    {
        const TIndexNS index(CurDoc);
        derNiv = index.FDerNiv;
        const bool debut = FCurNiveau == 0 && FCurNumT == 1 && FCurNumK == 1;
        for (const TIndexNS::TNonAlimentee& d : index.FNonAlimentees) {
            nonAlimentees.insert(d.Repere.toUpper());
            if (debut)
                CurDoc.Warning(QString(), d.Boucle ? BouclageText(d.Repere) : NonAlimenteeText(d.Repere), 304,
                               mtError);
        }
    }
    TAfrListItems& boards = CurDoc.TableauxItems();
    TAfrListItems& kans = CurDoc.KanaPrefsItems();
    const int total = boards.Count() + kans.Count();
    int compteur = 0;
    const QPointer<TFCalcGlobal> self(this);
    const auto leave = [&] {
        if (!self)
            return;
        if (!FBilanFait)
            BalanceStep();
        Button2->setEnabled(false);
        pbDistribs->setFormat(QString());
        pbCirs->reset();
    };
    int level = FCurNiveau;
    // The distributions of one list at the level, from `from`; false when the
    // run stops, with the place to take it up again kept by `stopAt`.
    const auto calcList = [&](TAfrListItems& list, int from, const auto& stopAt) {
        for (int i = from; i <= list.Count(); ++i) {
            const TIdx* e = list.GetIdx(i);
            if (!e || e->Distrib.NivTab != level || nonAlimentees.contains(e->Repere.text().toUpper()))
                continue;
            AfficheProgression(pbDistribs, 0, total, ++compteur);
            pbDistribs->setFormat(e->Repere.text());
            const TIdx entry = *e;
            if (!CalculDistribution(entry, true)) {
                if (self) {
                    CalcOk = false;
                    stopAt(i);
                    FCurNiveau = level;
                }
                return false;
            }
        }
        return true;
    };
    try {
        for (; level <= derNiv; ++level) {
            if (!calcList(boards, FCurNumT, [&](int i) { FCurNumT = i; }) || !calcList(kans, FCurNumK, [&](int k) {
                    FCurNumK = k;
                    FCurNumT = boards.Count() + 1;
                })) {
                leave();
                return;
            }
            FCurNumT = FCurNumK = FCurNumCir = 1;
        }
    } catch (...) {
        leave();
        throw;
    }
    FCurNiveau = level;
    leave();
}

bool TFCalcGlobal::AttendreSuite(bool running)
{
    const TMainWindowServices* main = MainWindowServices();
    if (main && main->AppClosing())
        FatalQuit(QString());
    const QPointer<TFCalcGlobal> self(this);
    bFin = false;
    bCont = true;
    if (!FIsShowed || (running && Button1->text() == QLatin1String("&Pause"))) {
        // The run goes on: the events (a press of Pause or Abandon, the
        // paint of what changed) are let through at most every 50 ms.
        if (!FPassage.isValid() || FPassage.hasExpired(kPassageMs)) {
            QCoreApplication::processEvents();
            FPassage.start();
        }
    } else {
        // The run waits: what it wrote shows first, and the sheets it wrote
        // are in the project's database.
        FlushResults();
        FlushSheetWriteBatch();
        FlushRecordWriteBatch();
        QEventLoop loop;
        FWait = &loop;
        while (self && !bFin)
            loop.exec();
        if (!self)
            return false;
        FWait = nullptr;
    }
    if (!self)
        return false;
    bCont = false;
    return bASuivre;
}

void TFCalcGlobal::AfficheProgression(QProgressBar* bar, int minimum, int maximum, int position)
{
    // The bars (and the status line of a silent run) follow the run at most
    // every 50 ms, and at the last step; a bar is painted with the next
    // events, never at once.
    if (FIsShowed) {
        TPaceTimer& shown = bar == pbDistribs ? FBarreDistribs : FBarreCirs;
        const bool last = position >= maximum;
        if (shown.isValid() && !shown.hasExpired(kPassageMs) && !last && bar->maximum() == std::max(maximum, 1))
            return;
        shown.start();
        const TQuietRepaint quiet(*bar);
        bar->setMinimum(minimum);
        if (bar->maximum() > 0 || maximum > 0)
            bar->setMaximum(std::max(maximum, 1));
        bar->setValue(std::min(position, bar->maximum()));
        return;
    }
    if (maximum > 0) {
        ++FCompteurCir;
        if (FBarreCirs.isValid() && !FBarreCirs.hasExpired(kPassageMs) && FCompteurCir < FNbCirsProjet)
            return;
        FBarreCirs.start();
        if (TMainWindowServices* main = MainWindowServices()) {
            main->Progress(QStringLiteral("Calcul du circuit : ") + DonCir.DataSais.RepCir.text(), FNbCirsProjet);
            main->ProgressStep(FCompteurCir);
        }
    }
}

} // namespace fer
