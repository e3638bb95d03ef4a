/*
 * Runs the balancing of a whole project and cleans up after it. EquilibreReseau decides whether a
 * run is due, takes a copy of the distributions, then calls Passe for the backup network, if there
 * is one, and for the normal network. Passe balances the distributions level by level and writes
 * the results in a second loop, once the phases have been propagated. TEtatsInitiaux then gives
 * unchanged distributions their old stamp back. An EJdbBouclage ends the run, while another error
 * inside the balancing of one distribution is shown and the next one follows.
 */
#include "studies/phasebalance/network_balancing.h"
#include "document/balance_state.h"

#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "document/source_data.h"
#include "helpers/message_dialogs.h"
#include "services/main_window_services.h"
#include "studies/phasebalance/board_balancing.h"
#include "studies/phasebalance/distrib_currents.h"
#include "studies/phasebalance/distrib_list.h"
#include "studies/common/distribution_fields.h"
#include "studies/phasebalance/forms/global_balance_dialog.h"
#include "studies/common/phase_vectors.h"
#include "studies/common/study_services.h"
#include "studies/phasebalance/sub_busbars.h"

#include "platform/dialogs/modal_dialogs.h"
#include "platform/dialogs/unattended.h"
#include "platform/rtl/format.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <vector>

namespace fer {

namespace {

const QString kEnCours = QStringLiteral("Equilibrage des phases en cours...");

// The progress of the run, shown at most every 50 ms.
class TProgres {
public:
    TProgres() { FHorloge.start(); }
    // Being in the destructor, this also ends the progress line when the run leaves by an
    // exception.
    ~TProgres()
    {
        if (TMainWindowServices* m = MainWindowServices())
            m->ProgressEnd();
    }
    // The first call gets through whatever the clock says; a later one within 50 ms of the last
    // display is dropped, so the last count shown may lag behind the real one. A total of 0 shows
    // the text without a count.
    void Montre(int fait, int total)
    {
        TMainWindowServices* m = MainWindowServices();
        if (!m || (FMontre && FHorloge.elapsed() < 50))
            return;
        FMontre = true;
        FHorloge.restart();
        m->Progress(total > 0 ? QStringLiteral("%1 %2/%3").arg(kEnCours).arg(fait).arg(total) : kEnCours, total);
        m->ProgressStep(fait);
    }

private:
    QElapsedTimer FHorloge;
    bool FMontre = false;
};

// Every board of a network from the deepest level up.
void Passe(TEquilRun& run, uint8_t mode, int derNiv, bool majCirAmont, bool cosDistCourante, bool forcer, int& total,
           int& fait, TProgres& progres)
{
    TProjectDocument& doc = run.doc;
    // The list is rebuilt for the mode, so item numbers from one pass mean nothing in the other.
    ConstruitListeDistrib(run, mode);
    // The total and the count done run on over both passes: with 12 distributions in backup and 10
    // in normal, the second pass counts against 22.
    total += run.Lst.Count();
    RecalculeIbCircuits(doc);
    if (run.Lst.Count() == 0)
        return;
    // The caller's depth is a starting point; an item lying deeper raises it, or the loop below
    // would miss that item.
    int niveauMax = derNiv;
    for (int k = 1; k <= run.Lst.Count(); ++k)
        niveauMax = std::max(niveauMax, run.Lst.Items(k).Niveau);
    // Picks the backup or the normal side of the record wherever a figure exists for both.
    const bool secours = mode != 1;
    for (int niveau = niveauMax; niveau >= 0; --niveau)
        for (int k = 1; k <= run.Lst.Count(); ++k) {
            // One scan of the list per level: within a level, the distributions keep their list
            // order.
            if (run.Lst.Items(k).Niveau != niveau)
                continue;
            try {
                TDistRec rec;
                const QString nom = run.Lst.Items(k).Nom.text();
                if (!rec.Lit(doc, nom))
                    continue;
                MajCompensationReactive(doc, rec);
                TPhasesDistrib& d = run.Lst.Items(k);
                if (rec.IsKan()) {
                    d.Polarite = rec.Contenu();
                } else if (rec.IsTransfo()) {
                    d.Polarite = ContenuCirAmontTransfo(doc, nom, mode, rec.Contenu());
                } else {
                    d.Polarite = rec.Contenu();
                }
                d.BilDistVide = rec.BilVide();
                // In a run from the power balance, the adjustment entry of that name replaces the
                // four settings held in the record. Without an entry, or in another run, the
                // record's own settings apply.
                const int opt = BalanceState(doc).IsFromBP ? NoOptAdjust(doc, nom) : -1;
                if (opt >= 0) {
                    const TOptAdjust& o = BalanceState(doc).TabOptAdjust[size_t(opt)];
                    d.Adjusted = bool(o.Adjusted);
                    d.Disponibilite = o.Disponibilite;
                    d.ModeCalc = o.ModeCalc;
                    d.WithSJB = bool(o.WithSJB);
                } else {
                    d.Adjusted = rec.Adjusted();
                    d.Disponibilite = rec.Disponibilite();
                    d.ModeCalc = rec.ModeCalc();
                    d.WithSJB = rec.SJBAdjusted();
                }
                // Turns reactive power into a line current: 10 at 400 V gives 10 * 1000 / 400 /
                // 1.732, about 14.4 A. A voltage near zero would blow up the division, so IAr then
                // stays as it was.
                if (rec.Us() > 0.01f)
                    d.IAr = rec.Bilan(secours).CompensationPReactive * 1000.0f / float(rec.Us()) / std::sqrt(3.0f);
                RazTotauxDistrib(doc, rec, mode);
                ++fait;
                TRecCir cirAmont{};
                LitCirAmontDistrib(doc, rec, mode, cirAmont);
                progres.Montre(fait, total);
                bool modifie = false;
                EquilibreTableau(run, false, true, false, rec, k, nom, modifie, mode, cirAmont, majCirAmont,
                                 cosDistCourante);
                // The compensated phases go back into the list before the level above is reached,
                // since the rotation of a board reads its downstream distributions from there.
                run.Lst.Items(k) = CompensePhasesDistrib(doc, run.Lst.Items(k));
                EcritTotauxDistrib(run, rec, k, mode, true);
            } catch (const EJdbBouclage&) {
                // Passed on to EquilibreReseau, which can open the circuit the message names. The
                // errors below cost no more than their own distribution.
                throw;
            } catch (const EFerError& e) {
                ShowMessageEx(e.message());
            } catch (const std::exception& e) {
                ShowMessageEx(QString::fromUtf8(e.what()));
            }
        }
    // The records get their phases after this call, hence a second loop over the list rather than
    // writes in the first one.
    PropagePhasesReseau(run);
    for (int k = 1; k <= run.Lst.Count(); ++k) {
        TPhasesDistrib& d = run.Lst.Items(k);
        const QString nom = d.Nom.text();
        // Power factor from the tangent: an active part of 80 and a reactive part of 60 give t =
        // 0.75 and a cosine of 0.8. The test on the active part keeps the division from zero.
        if (cosDistCourante && SameRef(BalanceState(doc).DistribEquilName, nom) && d.ICosMoyReel > 0) {
            const float t = d.ISinMoyReel / d.ICosMoyReel;
            BalanceState(doc).CosPhiCurDist = std::sqrt(1.0f / (t * t + 1.0f));
        }
        TDistRec rec;
        if (!rec.Lit(doc, nom))
            continue;
        EcritTotauxDistrib(run, rec, k, mode, false);
        const TContenu c = rec.Contenu();
        if (EstMonoOuBi(c)) {
            // A one- or two-phase distribution stores where it hangs. The text "123" names no such
            // place, so it is stored just for a record that IsKan.
            const QString flot = RepPhFlot(d);
            if (rec.IsKan() || flot != QLatin1String("123"))
                rec.SetRepartiPhase(d.Mode == 3, flot);
        } else {
            // A three-phase distribution has a fixed phase text; what the run found is stored as a
            // current and a power factor per phase.
            rec.SetRepartiPhase(secours, QStringLiteral("123"));
            TPhaseGroup g;
            CumulVersIPhases(CumulLigneDistrib(run, k), g.I, g.Cos);
            for (int p = 0; p < 3; ++p) {
                rec.SetZZI(secours, p, g.I[p]);
                rec.SetCosReel(secours, p, g.Cos[p]);
            }
        }
        EcritTotauxEquil(run, k, rec, mode);
        // The setters above change the copy in memory; this write is what puts them into the
        // project.
        rec.Ecrit(doc);
    }
    // The sub-busbar totals place one- and two-phase circuits by the phase text in their records,
    // so they are computed last.
    InitPhasesCircuits(doc, forcer);
    CumulsSousJdB(run, mode);
}

// The distributions as a run found them. A distribution that ends the run as
// it began gets its stamp of last change back: the run's passing writes do
// not count as a change of a board whose phases did not move.
class TEtatsInitiaux {
public:
    // Copies the records by value, so later writes to the project do not touch them. A record that
    // can't be read is left out and its stamp is not handled.
    explicit TEtatsInitiaux(TProjectDocument& doc) : FDoc(doc)
    {
        for (TAfrListItems* list : {&doc.TableauxItems(), &doc.KanaPrefsItems()})
            for (int i = 1; i <= list->Count(); ++i)
                if (const TIdx* e = list->GetIdx(i)) {
                    TDistRec rec;
                    if (rec.Lit(doc, e->Repere.text()))
                        FAvant.push_back(rec);
                }
    }
    // Needs the passes to be over, as it compares what they wrote with the copies. Three states
    // are in play: `avant` before the run, `ecrite` as the run left it, and `apres` with the
    // near-equal figures put back.
    void RendLesDates()
    {
        for (const TDistRec& avant : FAvant) {
            TDistRec apres;
            if (!apres.Lit(FDoc, avant.Repere()))
                continue;
            const TDistRec ecrite = apres;
            GardeAbsorbes(avant, apres);
            // A byte comparison of the whole record: true when GardeAbsorbes put back at least one
            // figure that differed.
            const bool arrondis = std::memcmp(&apres.R, &ecrite.R, sizeof apres.R) != 0;
            TDistRec sansDate = apres;
            SetDate(sansDate, Date(avant));
            // With the old stamp put in, equality means the stamp was the sole remaining
            // difference.
            if (std::memcmp(&sansDate.R, &avant.R, sizeof avant.R) == 0) {
                // The figures first, then the stamp: a write that changes no
                // more than the stamp keeps the one it brings.
                if (arrondis)
                    apres.Ecrit(FDoc);
                if (std::memcmp(&ecrite.R, &avant.R, sizeof avant.R) != 0)
                    avant.Ecrit(FDoc);
            } else if (arrondis) {
                // The distribution did change: it keeps its new stamp and gets just the near-equal
                // figures back.
                apres.Ecrit(FDoc);
            }
        }
    }

private:
    // The absorbed current and power factor the run found again but for the
    // rounding of another path to them (a calculation's balancing runs before
    // its supply is calculated, a later one after): taken as they were.
    static void GardeAbsorbes(const TDistRec& avant, TDistRec& apres)
    {
        // The tolerance is relative above 1 and absolute below: 0.0025 for a current of 250,
        // 0.00001 for a factor of 0.9.
        const auto proche = [](float a, float b) { return std::fabs(a - b) <= 1e-5f * std::max(1.0f, std::fabs(a)); };
        for (const bool secours : {false, true}) {
            const TBilanPuissance a = avant.Bilan(secours);
            TBilanPuissance b = apres.Bilan(secours);
            // Current and factor are put back together or not at all, so the stored pair comes
            // from one calculation.
            if (proche(a.IbAbs, b.IbAbs) && proche(a.CosPhiAbs, b.CosPhiAbs)) {
                b.IbAbs = a.IbAbs;
                b.CosPhiAbs = a.CosPhiAbs;
                apres.SetBilan(secours, b);
            }
        }
    }
    static TDateTime Date(const TDistRec& r)
    {
        return r.IsKan() ? TDateTime(r.R.Kan.HorsData.KanModif) : TDateTime(r.R.Tab.HorsData.TabModif);
    }
    static void SetDate(TDistRec& r, TDateTime date)
    {
        if (r.IsKan())
            r.R.Kan.HorsData.KanModif = date;
        else
            r.R.Tab.HorsData.TabModif = date;
    }
    // Held by reference: the document must outlive this object.
    TProjectDocument& FDoc;
    std::vector<TDistRec> FAvant;
};

} // namespace

// The hook is empty until a test assigns it through the returned reference, and stays set until it
// is cleared.
std::function<void(const QString&, const QStringList&)>& RapportDesequilibresHook()
{
    static std::function<void(const QString&, const QStringList&)> hook;
    return hook;
}

int NoOptAdjust(const TProjectDocument& doc, const QString& repere)
{
    const auto& tab = BalanceState(doc).TabOptAdjust;
    // The first entry of that name wins, whatever its case.
    for (size_t i = 0; i < tab.size(); ++i)
        if (tab[i].RepDist.equals(repere, Qt::CaseInsensitive))
            return int(i);
    return -1;
}

void AfficheDesequilibres(TProjectDocument& doc, const QStringList& lignes, bool fenetre)
{
    const QString caption = platform::Format(QStringLiteral("Distributions dont le déséquilibre est > à %d%%"), {10});
    // Tested before the other conditions, so a hook receives the report even where the log would
    // have had it.
    if (RapportDesequilibresHook()) {
        RapportDesequilibresHook()(caption, lignes);
        return;
    }
    // Only the balancing command shows a window; a balancing run by another
    // step (a calculation, the power balance, a save), while alerts are
    // ignored or without a user, writes the lines to the calculation log.
    if (!fenetre || doc.FIgnorerAlerte || platform::Unattended::active()) {
        doc.LogLine(QString(), caption, mtTrace);
        for (const QString& l : lignes)
            doc.LogLine(QString(), l, mtWarning);
        return;
    }
    QDialog dialog(doc.HostWidget());
    dialog.setWindowTitle(caption);
    const double dpi = (dialog.screen() ? dialog.screen()->logicalDotsPerInch() : 96.0) / 96.0;
    const int w = int(400 * dpi), h = int(400 * dpi);
    dialog.resize(w, h);
    auto* liste = new QListWidget(&dialog);
    liste->addItems(lignes);
    liste->setGeometry(0, 0, w, h - int(80 * dpi));
    auto* ok = new QPushButton(QStringLiteral("Ok"), &dialog);
    ok->resize(int(90 * dpi), int(30 * dpi));
    // At 96 dpi the button lands at x 290, y 330; its lower edge, 360, is halfway down the strip
    // of 80 under the list.
    ok->move(liste->width() - ok->width() - int(20 * dpi), liste->height() + int(40 * dpi) - ok->height());
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::reject);
    platform::ExecDialog(dialog);
}

bool EquilibreReseau(TProjectDocument& doc, bool avecDialogue, bool majCirAmont, bool depuisBilan,
                     bool cosDistCourante)
{
    // Both values are set before the first return, so a refused run still leaves CosPhiCurDist at
    // 0 and not at an earlier run's result.
    BalanceState(doc).IsFromBP = depuisBilan;
    BalanceState(doc).CosPhiCurDist = 0;
    if (doc.GetModifInterdite())
        return false;
    // Puts the flag back on each return and on an exception. It holds the previous value rather
    // than false, so a caller that had already set the flag finds it still set.
    struct TInterne {
        TProjectDocument& d;
        bool avant;
        ~TInterne() { d.FModifInterne = avant; }
    } interne{doc, doc.FModifInterne};
    doc.FModifInterne = true;
    QStringList rapport;
    try {
        bool forcer = false, annuler = false;
        // Without the dialog the run counts as confirmed with both options off, so FaEquilibrer
        // alone decides.
        int result = 1;
        if (avecDialogue)
            result = ExecuteDialEquilGlob(forcer, annuler);
        if (result != 1 || !(forcer || annuler || doc.FaEquilibrer))
            return false;
        // A run with nothing to balance leaves the progress line to its owner.
        TProgres progres;
        progres.Montre(0, 0);
        TRecordReads lectures(doc);
        doc.Circuits().BeginBoardIndex();
        // Closes the index opened above on the way out, exceptions included.
        struct TIndex {
            TListCircuits& l;
            ~TIndex() { l.EndBoardIndex(); }
        } index{doc.Circuits()};
        // Must come before the first change to a distribution, or the comparison at the end would
        // start from altered figures.
        TEtatsInitiaux etats(doc);
        RazBilansDistrib(doc);
        if (annuler) {
            TListCircuits& list = doc.Circuits();
            for (int no = 1; no <= list.Count(); ++no) {
                TRecCir rec{};
                // Locked circuits keep their forced phases, and circuits that are not forced need
                // no write.
                if (!doc.LitCir(no, rec) || rec.DataSais.Verrou || !rec.DataHors.RepPhFor)
                    continue;
                const TRecCir old = rec;
                rec.DataHors.RepPhFor = false;
                if (!rec.DataSais.RepCir.isEmpty())
                    doc.EcritCir(no, rec, true, &old);
            }
        }
        TEquilRun run(doc);
        run.Rapport = &rapport;
        const int derNiv = svc::DerNiveau(doc);
        int total = 0, fait = 0;
        // The normal pass comes last, so its value stands where both passes set CosPhiCurDist.
        if (doc.SecoursExiste())
            Passe(run, 3, derNiv, majCirAmont, cosDistCourante, forcer, total, fait, progres);
        Passe(run, 1, derNiv, majCirAmont, cosDistCourante, forcer, total, fait, progres);
        run.Rapport = nullptr;
        etats.RendLesDates();
        // The run with the dialog is the one that asks for a window.
        if (!rapport.isEmpty())
            AfficheDesequilibres(doc, rapport, avecDialogue);
        return false;
    } catch (const EJdbBouclage& e) {
        // "circuit|text": the text is shown and the circuit opened to be put right.
        const QString message = e.message();
        // For "C12|text" the bar is at 3: the circuit is "C12" and "text" is shown. Without a bar
        // the whole message is shown and no circuit is opened.
        const int sep = message.indexOf(QLatin1Char('|'));
        // Unwinding has already ended the progress line and closed the index, but records written
        // before the error stay written.
        ShowMessageEx(sep >= 0 ? message.mid(sep + 1) : message, doc.HostWidget());
        TMainWindowServices* main = MainWindowServices();
        // No circuit is opened while a print is under way.
        const bool impression = doc.FPrinting || (main && main->Printing());
        if (!impression && sep > 0 && doc.SaisCir) {
            const int no = doc.Circuits().NoItem(message.left(sep));
            if (no > 0)
                doc.SaisCir(no);
        }
        return true;
    } catch (const EFerError& e) {
        ShowMessageEx(e.message(), doc.HostWidget());
        return true;
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()), doc.HostWidget());
        return true;
    }
}

} // namespace fer
