// The transformer's magnetising data on the HV side (inrush multiple Ne and
// its time constant Te): the catalogue's unless the user typed them.
#include "sources/source_form_model.h"

#include "document/project_document.h"
#include "helpers/fer_exceptions.h"
#include "sources/source.h"

#include <cmath>

namespace fer {

void TGenFormModel::SetMagnetisationHT(bool te, float value)
{
    if (!std::isfinite(value) || value < 0 || FRec.Verrou)
        return;
    TRecTransfoHT t = FRecHT.TransfoHT;
    if ((te ? t.TeHT : t.NeHT) == value)
        return;
    // A value typed is the user's: the catalogue no longer replaces it.
    if (te)
        t.TeHT = value;
    else
        t.NeHT = value;
    t.TeNeHTForce = true;
    FRecHT.TransfoHT = t;
    FModified = true;
    Synchronise();
}

void TGenFormModel::SetTeNeHTForce(bool on)
{
    // Ticking the box by hand does nothing: typing a value forces them.
    if (on || !FRecHT.TransfoHT.TeNeHTForce || FRec.Verrou)
        return;
    TRecTransfoHT t = FRecHT.TransfoHT;
    // The values of the supply's transformer in the project's table, 0 without one.
    t.TeHT = t.NeHT = 0;
    if (const TProjectDocument* doc = FSource.Affaire())
        for (const TTypTR& tr : doc->FRecCan.DtaCons2.TabTR)
            if (TSource::IsTransfoOk(tr, FRec, false, FRec.PSource)) {
                t.TeHT = tr.te;
                t.NeHT = tr.ne;
                break;
            }
    t.TeNeHTForce = false;
    FRecHT.TransfoHT = t;
    Change();
    // Missing ones are read from the transformer database, where the HV data apply.
    if ((!(t.TeHT > 0) || !(t.NeHT > 0)) && genform::HTApplicable(FRec.NatSource, CodeNorme())) {
        const TRecSource savedRec = FSource.FData;
        const TRecSelectiviteHT savedHT = FSource.FRecSelectiviteHT;
        FSource.FData = FRec;
        FSource.FRecSelectiviteHT = FRecHT;
        try {
            if (FSource.MajTeNeTransfo())
                FRecHT.TransfoHT = FSource.FRecSelectiviteHT.TransfoHT;
        } catch (const std::exception&) {
            // Without the database the values stay 0: the calculation tells it.
        }
        FSource.FData = savedRec;
        FSource.FRecSelectiviteHT = savedHT;
    }
    Synchronise();
}

} // namespace fer
