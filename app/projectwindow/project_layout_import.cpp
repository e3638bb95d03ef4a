#include "projectwindow/project_layout_import.h"

#include "document/source_data.h"
#include "editing/circuit_insertion.h"
#include "editing/diagram_order.h"
#include "editing/rename_distrib.h"
#include "exchange/layout/implant_form_model.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/network_check.h"
#include "projectwindow/source_bim_mapping.h"

namespace fer {

void InstallLayoutImportHost()
{
    TLayoutImportHost& host = LayoutImportHost();
    host.CheckArbo = [](TProjectDocument& doc) {
        auto* child = dynamic_cast<TMDIChild*>(&doc);
        return child && child->CheckArbo(true);
    };
    host.VerificationReseau = [](TProjectDocument& doc) {
        if (auto* child = dynamic_cast<TMDIChild*>(&doc))
            VerificationReseau(*child, false);
    };
    host.WriteInfos = [](TProjectDocument& doc) {
        if (auto* child = dynamic_cast<TMDIChild*>(&doc))
            child->EcritInfosAfr();
    };
    host.NewCircuitOfStyle = [](TProjectDocument& doc, const QString& style) { return NewCircuitOfStyle(doc, style); };
    host.RenameDistribution = [](TProjectDocument& doc, const QString& oldName, QString& newName) {
        return RenommeDistribution(doc, oldName, newName);
    };
    host.SortCircuits = [](TProjectDocument& doc, const QString& distribution) {
        TriCirsSuivantSchema(doc, distribution);
    };
    host.ApplyBimSupply = [](TProjectDocument& doc, const TSourceBim& bim, bool normal) {
        auto* child = dynamic_cast<TMDIChild*>(&doc);
        TSourceData* data = normal ? doc.SourceNormale() : doc.SourceSecours();
        if (!child || !data)
            return true; // a backup supply the project lacks is not created here
        TRecSource rec = data->FData;
        AppliqueSourceBim(*child, bim, rec, TSourceBimLookups{});
        data->FData = rec;
        return doc.EcritSource(normal);
    };
}

} // namespace fer
