/*
 * Drives one run of the balance: RemplitBilanPuissances creates the window, loads the supplies
 * into its fields and attaches the calculator, the hook shows it, and LibereBilanPuissances
 * destroys it. The window and the distribution that was current at the start are kept in one
 * shared state, so there is a single run at a time and filling must come before freeing.
 * BilanPuissances ties these steps together and frees the window on every way out.
 */
#include "studies/powerbalance/forms/power_balance.h"

#include "document/project_document.h"
#include "document/source_data.h"
#include "records/rec_source.h"
#include "services/main_window_services.h"
#include "studies/common/phase_vectors.h"
#include "studies/powerbalance/forms/power_balance_dialog.h"
#include "studies/common/study_services.h"

#include "platform/dialogs/modal_dialogs.h"

#include <QSpinBox>
#include <QTabBar>
#include <cmath>
#include <memory>

namespace fer {

namespace {

// Distribution is what the document showed when the run began; LibereBilanPuissances compares with
// it to restore the view.
struct TEtatBilan {
    std::unique_ptr<TFBilan> Fenetre;
    TCurDist Distribution;
};

TEtatBilan& Etat()
{
    static TEtatBilan etat;
    return etat;
}

// A supply given by its fault current or its impedance takes its power from its consumed current.
void PuissanceSource(TSourceData* s)
{
    // The result is written into the supply's own record, so this must run before the record's
    // PSource is loaded into the field.
    if (!s)
        return;
    TRecSource& r = s->FData;
    if (r.NatSource == 3 || r.NatSource == 4)
        r.PSource = PSourceDepuisI(r.NatureAlim, r.NbSourceMax, r.UTransfo, r.InConso);
}

} // namespace

std::function<bool(TFBilan&)>& BilanShowHook()
{
    static std::function<bool(TFBilan&)> hook = [](TFBilan& w) {
        return platform::ExecDialog(w) == QDialog::Accepted;
    };
    return hook;
}

TFBilan* FenetreBilan() { return Etat().Fenetre.get(); }

int16_t PSourceDepuisI(TContenu natureAlim, int nbSourceMax, int uTransfo, float inConso)
{
    // Guards the division below. For a three-phase supply at 400 V with 1000 A and two sources,
    // the formula gives 1000 × 1.732 × 400 / 2000 = 346.4, so 346 kVA each.
    if (nbSourceMax == 0)
        return 0;
    const double k = EstTriphase(natureAlim) ? 1.732050807 : 1.0;
    return int16_t(std::nearbyint(double(inConso) * k * uTransfo / (nbSourceMax * 1000.0)));
}

TFBilan* RemplitBilanPuissances(TProjectDocument* doc, bool avecMessage, bool pourImpression, bool equilAFaire)
{
    if (!doc)
        return nullptr;
    TEtatBilan& etat = Etat();
    // Any earlier window is destroyed once the new one is built.
    etat.Fenetre = std::make_unique<TFBilan>(*doc, doc->HostWidget());
    TFBilan& w = *etat.Fenetre;
    w.FEquilAFaire = equilAFaire;
    const bool secours = doc->SecoursExiste();
    if (!secours)
        w.tbModes->removeTab(1);
    w.tbModes->setEnabled(secours);
    etat.Distribution = doc->CurTabIdx();
    w.lbPkVAS->hide();
    w.edPKvaS->hide();
    {
        const QSignalBlocker b1(w.tbModes), b2(w.edPKvaN), b3(w.edPKvaS);
        PuissanceSource(doc->SourceNormale());
        if (const TSourceData* n = doc->SourceNormale()) {
            w.edPKvaN->setValue(n->FData.PSource);
            w.EdRatioInN->setValue(n->FData.RatioIn);
        }
        if (secours) {
            PuissanceSource(doc->SourceSecours());
            if (const TSourceData* s = doc->SourceSecours()) {
                w.edPKvaS->setValue(s->FData.PSource);
                w.EdRatioInS->setValue(s->FData.RatioIn);
            }
        }
    }
    w.FCalBilan = std::make_unique<TCalBilanP>(*doc, avecMessage);
    // The window's edits are what the balance divides: the supplies' own values
    // until the user changes them.
    w.FCalBilan->PSource = {w.edPKvaS->value(), w.edPKvaN->value()};
    // Index 0 is the backup supply and index 1 the normal one, the order EditsVersCalcul also
    // uses.
    w.FCalBilan->RatioIn = {float(w.EdRatioInS->value()), float(w.EdRatioInN->value())};
    w.ChangeMode();
    // The window opens on the backup tab when the normal supply is not the active one, except for
    // printing. The blocker keeps setCurrentIndex from running ChangeMode by itself, so it runs
    // just once here.
    if (!pourImpression && secours && !svc::SrcNormaleActive(*doc)) {
        const QSignalBlocker b(w.tbModes);
        w.tbModes->setCurrentIndex(1);
        w.ChangeMode();
    }
    return &w;
}

void LibereBilanPuissances(TProjectDocument* doc)
{
    TEtatBilan& etat = Etat();
    // The destructor frees the window on each return below, including the early ones.
    struct TFin {
        TEtatBilan& etat;
        ~TFin() { etat.Fenetre.reset(); }
    } fin{etat};
    if (!doc || !etat.Fenetre)
        return;
    // During printing the window is freed but the document's current distribution is left as it
    // is.
    TMainWindowServices* main = MainWindowServices();
    if (main && main->Printing())
        return;
    svc::MarkSynoptic(*doc, true);
    struct TMarque {
        TProjectDocument& doc;
        ~TMarque() { svc::MarkSynoptic(doc, false); }
    } marque{*doc};
    // The distribution is set again only if its index or its type has changed since the start.
    if (doc->CurTabIdx().IdxDist != etat.Distribution.IdxDist || doc->CurTabIdx().TypeDist != etat.Distribution.TypeDist)
        doc->SetCurTabIdx(etat.Distribution);
}

bool BilanPuissances(TProjectDocument& doc, bool equilAFaire)
{
    TMainWindowServices* main = MainWindowServices();
    if (main)
        main->Progress(QStringLiteral("Bilan de puissance en cours..."), 0);
    struct TFin {
        TProjectDocument& doc;
        TMainWindowServices* main;
        ~TFin()
        {
            LibereBilanPuissances(&doc);
            if (main)
                main->ProgressEnd();
        }
    } fin{doc, main};
    // The hook's answer is obtained before fin is destroyed, so the window is still alive while it
    // is shown. An empty hook counts as not confirmed.
    TFBilan* w = RemplitBilanPuissances(&doc, true, false, equilAFaire);
    return w && BilanShowHook() && BilanShowHook()(*w);
}

} // namespace fer
