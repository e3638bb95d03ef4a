// The editing model's side of the import of an HV design project: the
// gateway's record copied into the supply, the LV voltage asked for when
// the project gives none.
#include "sources/source_form_model.h"

#include "sources/source.h"

#include <cmath>

namespace fer {

// The supply's present values serve as the starting record for the import. Its field list is
// mirrored by ChargerDataBT, so a field added to one must be added to the other.
TMyRecHT TGenFormModel::RecordImportHT() const
{
    TMyRecHT r;
    r.PSource = FRec.PSource;
    // Zero means that no service voltage is known: if it is still zero when the record comes back,
    // ChargerDataBT asks the user for it.
    r.UTransfo = 0;
    r.PccHTMax = FRec.PccHTMax;
    r.PccHTMin = FRec.PccHTMin;
    r.UccOuXd = FRec.UccOuXd;
    r.NbSourceMax = FRec.NbSourceMax;
    r.CouplageTr = FRec.CouplageTr;
    r.Schema = FRec.Schema;
    r.NatureAlim = FRec.NatureAlim;
    r.IsTnsImpedant = FRec.IsTnsImpedant;
    r.RnTns = FRec.RnTns;
    r.XnTns = FRec.XnTns;
    r.Frequence = FRec.Frequence;
    r.TFoncHTMax = FRec.TFoncHTMax;
    r.UnQ = FRec.UnQ;
    r.Pkrt = FRec.Pkrt;
    r.UVideTransfo = FRec.UVideTransfo;
    r.Catalogue = FRec.CatalogueTransfo.text();
    r.TechnoTransfo = FRec.TechnoTransfo;
    r.RecSelectHT = FRecHT;
    return r;
}

void TGenFormModel::PrepareImportHT()
{
    if (FRec.CaractSource != 4) {
        QString message;
        SetCaractSource(4, message);
    }
    FRec.RXQForce = false;
    FRec.RQMin = FRec.XQMin = FRec.RQMax = FRec.XQMax = 0;
}

// The catalogue, the technology and the HV record are copied only once the service voltage is
// settled. A refused or missing question clears the import flag through CoupeLienHT and returns
// false.
bool TGenFormModel::ChargerDataBT(const TMyRecHT& r, const TDemandeReel& demande)
{
    FRec.PSource = r.PSource;
    FRec.UTransfo = r.UTransfo;
    FRec.PccHTMax = r.PccHTMax;
    FRec.PccHTMin = r.PccHTMin;
    FRec.UccOuXd = r.UccOuXd;
    FRec.NbSourceMax = r.NbSourceMax;
    FRec.CouplageTr = r.CouplageTr;
    FRec.Schema = r.Schema;
    FRec.NatureAlim = r.NatureAlim;
    FRec.IsTnsImpedant = r.IsTnsImpedant;
    FRec.RnTns = r.RnTns;
    FRec.XnTns = r.XnTns;
    FRec.Frequence = r.Frequence;
    FRec.TFoncHTMax = r.TFoncHTMax;
    FRec.UnQ = r.UnQ;
    FRec.Pkrt = r.Pkrt;
    FRec.UVideTransfo = r.UVideTransfo;
    // For a no-load voltage of 410 V the lower bound is 410 / 1.15 = 356.5, shown rounded as 357,
    // and 410 is the value proposed.
    if (FRec.UTransfo == 0) {
        // The service voltage lies between the no-load voltage / 1.15 and the no-load voltage.
        const double vide = FRec.UVideTransfo, min = vide / 1.15;
        double valeur = vide;
        const QString texte = QStringLiteral("Veuillez saisir la tension de service.\rLa valeur doit être comprise "
                                             "entre %1 V≤U Service≤%2 V.")
                                  .arg(int(std::nearbyint(min)))
                                  .arg(int(FRec.UVideTransfo));
        // The answer is checked again here, so a value outside the bounds counts as a refusal even
        // if the question was accepted.
        if (!demande || !demande(QStringLiteral("Tension de service"), texte, valeur, min, vide) || valeur < min ||
            valeur > vide) {
            CoupeLienHT();
            Synchronise();
            return false;
        }
        FRec.UTransfo = int16_t(std::nearbyint(valeur));
    }
    FRec.CatalogueTransfo.setText(r.Catalogue.left(60));
    FRec.TechnoTransfo = r.TechnoTransfo;
    FRecHT = r.RecSelectHT;
    Change();
    return true;
}

// Setting ckFerlanHT to 1 is what makes the layout lock the HV network's data and show the import
// as active. Synchronise comes last, after the rules and the recalculation mark.
void TGenFormModel::FinImportHT()
{
    // The rules of the imported cable length apply as to a length typed.
    FRecHT.ckFerlanHT = 1;
    FModified = true;
    AppliqueRegles();
    FRec.ARecalculer = true;
    Synchronise();
}

// Only the flag goes: the values already imported stay in the records.
void TGenFormModel::CoupeLienHT()
{
    FRecHT.ckFerlanHT = 0;
    FModified = true;
    Synchronise();
}

} // namespace fer
