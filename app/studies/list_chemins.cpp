/*
 * Keeps both ends of a route in its index entry whenever the record is indexed, so that finding a
 * route by its ends reads no record.
 */
#include "studies/list_chemins.h"

#include "document/record_types.h"
#include "records/rec_chem.h"

namespace fer {

TListChemins::TListChemins(TAfrListOwner* owner) : TAfrRecordList(owner, 32766, kRecChem) {}

int TListChemins::MajIdx(int index, int32_t aSeek, void* value)
{
    TAfrListItems::MajIdx(index, aSeek, value);
    auto* rec = static_cast<TRecChem*>(value);
    const QString tenant = rec->ChemData.Tenant.text();
    const QString about = rec->ChemData.Aboutissant.text();
    TIdx* item = IndexRecord(index, aSeek, value, kRecChem, tenant, rec->ChemData.GUID.text(),
                             tenant + QLatin1Char('/') + about);
    item->Chem.Tenant.setText(tenant);
    item->Chem.About.setText(about);
    return Count();
}

int TListChemins::NoItem(const QString& tenant, const QString& about) const
{
    // Numbers start at 1 and the first match wins; the ends are compared in order, tenant with
    // tenant, so asking for B/A does not match a route stored as A/B.
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (SameRef(item->Chem.Tenant.text(), tenant) && SameRef(item->Chem.About.text(), about))
            return i;
    }
    return -1;
}

} // namespace fer
