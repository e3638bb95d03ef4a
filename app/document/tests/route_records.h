#pragma once
// Route sections of a test project, written through its route list with
// their displacements and their end points already placed.
#include "document/project_document.h"
#include "document/record_store.h"
#include "records/rec_chem.h"
#include "studies/routes/list_chemins.h"

#include <QString>
#include <gtest/gtest.h>
#include <initializer_list>

namespace fer::test_support {

struct TRouteRow {
    const char *tenant, *about;
    int dx, dy, dz; // displacement from the start point
    int x, y, z;    // end point
    int num;        // upstream section, 0 from the origin
};

inline void AddRoute(TProjectDocument& doc, const TRouteRow& r)
{
    TRecChem rec{};
    rec.ChemData.Tenant.setText(QString::fromLatin1(r.tenant));
    rec.ChemData.Aboutissant.setText(QString::fromLatin1(r.about));
    rec.ChemData.DeltaX = int16_t(r.dx);
    rec.ChemData.DeltaY = int16_t(r.dy);
    rec.ChemData.DeltaZ = int16_t(r.dz);
    rec.ChemData.CoordX = int16_t(r.x);
    rec.ChemData.CoordY = int16_t(r.y);
    rec.ChemData.CoordZ = int16_t(r.z);
    rec.ChemData.NumTenant = int16_t(r.num);
    rec.ChemData.AfficheRep = true;
    ASSERT_GT(TRecordStore(doc).AddRecord(doc.Chemins(), &rec), 0);
}

inline void AddRoutes(TProjectDocument& doc, std::initializer_list<TRouteRow> rows)
{
    for (const TRouteRow& r : rows)
        AddRoute(doc, r);
}

} // namespace fer::test_support
