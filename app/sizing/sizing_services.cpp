#include "sizing/sizing_services.h"

#include "document/project_document.h"
#include "records/rec_cir.h"

namespace fer {

TSizingServices& SizingServices()
{
    static TSizingServices services;
    return services;
}

void SignaleServiceAbsent(TProjectDocument& doc, const TRecCir& rec, const QString& nom, TErreursSignalees* deja)
{
    if (doc.FRecCan.IErrDon == 0)
        doc.FRecCan.IErrDon = 255;
    if (deja && deja->test(255))
        return;
    if (deja)
        deja->set(255);
    doc.Warning(rec.DataSais.RepCir.text(),
                QStringLiteral("Calcul impossible : la règle \"%1\" n'est pas disponible.").arg(nom), 0, mtError);
}

} // namespace fer
