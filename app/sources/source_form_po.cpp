// The protective conductor bonding the transformer substation in the
// dialog's model: its count, its standard section and its forcing.
#include "sources/source_form_model.h"

#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "sources/source.h"

#include <exception>

namespace fer {

void TGenFormModel::SetConducteurPo(int nombre, const QString& sectionNorme)
{
    if (nombre < 0 || nombre > 12)
        return;
    const uint8_t n = uint8_t(nombre == 0 ? 1 : nombre);
    const QString label = sectionNorme.trimmed().left(10);
    if (n == FRec.Npo && label == FRec.SPoNorme.text() && FRec.SpoForce)
        return;
    FRec.Npo = n;
    FRec.SPoNorme.setText(label);
    FRec.SpoForce = true;
    double reelle = 0;
    TProjectDocument* doc = FSource.Affaire();
    if (doc && doc->FerCables && !label.isEmpty()) {
        try {
            reelle = TFerCables::GetSecReelNorme(doc, doc->FerCables->CodeFabricant(), label);
        } catch (const std::exception&) {
            reelle = 0;
        }
    }
    FRec.Spo = float(reelle);
    Change();
}

void TGenFormModel::SetSpoForce(bool on)
{
    // A conductor without a section cannot be forced.
    if (on && !(FRec.Spo > 0)) {
        FRec.SpoForce = false;
        return;
    }
    if (on == bool(FRec.SpoForce))
        return;
    FRec.SpoForce = on;
    FModified = true;
    // A forcing removed sizes the conductor again.
    if (!on)
        Change();
    else
        Synchronise();
}

} // namespace fer
