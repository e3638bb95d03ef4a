// Project window: the cable and receiver marks of circuits, and the busbars
// that a utility-connection board allows.
#include "circuits/list_circuits.h"
#include "projectwindow/mdi_child.h"

#include "editing/c14100_exclusions.h"

namespace fer {

QString TMDIChild::RepCableFromRepCir(const TRecCir& rec) const
{
    if (FOptGen.OptPrefix.PrefixEquip.CableIdentiqueCir)
        return rec.DataSais.RepCir.text();
    return rec.DataSais.RepereCable.text();
}

QString TMDIChild::RepReceptFromRepCir(const TRecCir& rec) const
{
    if (FOptGen.OptPrefix.PrefixEquip.ReceptIdentiqueCir)
        return rec.DataSais.RepCir.text();
    return rec.CtrlX2.RepRecept.text();
}

// Fills in only an empty mark. Unless CableIdentiqueCir is set, RepCableFromRepCir gives back that
// same empty mark, so the name comes from the generator, provided it has a prefix; otherwise the
// mark stays empty.
void TMDIChild::SetRepCable(TRecCir& rec)
{
    if (!rec.DataSais.RepereCable.isEmpty())
        return;
    TAutoName* names = FCircuits->UsedNumbersRepCable();
    QString mark = RepCableFromRepCir(rec).left(kMaxMarkLength);
    if (mark.isEmpty() && names && !names->NamePrefix().isEmpty())
        mark = names->GetUniqueName().trimmed().left(kMaxMarkLength);
    if (mark.isEmpty())
        return;
    rec.DataSais.RepereCable.setText(mark);
    // Marks copied from the circuit are registered as used too, not just generated ones.
    if (names)
        names->SetUniqueName(mark, true);
}

void TMDIChild::ClearRepCable(TRecCir& rec)
{
    // Released before the clear, because the name is read from the field being emptied.
    if (TAutoName* names = FCircuits->UsedNumbersRepCable())
        names->SetUniqueName(rec.DataSais.RepereCable.text(), false);
    rec.DataSais.RepereCable.clear();
}

void TMDIChild::ListJdbForC14100(QString& list, const TRecCir& rec, QChar separator)
{
    // The namespace qualifier is needed: the bare name would find this method, which hides the
    // free function.
    fer::ListJdbForC14100(*this, list, rec, separator);
}

} // namespace fer
