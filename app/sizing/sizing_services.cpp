#include "sizing/sizing_services.h"

#include "controls/liste_choix.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

namespace fer {

TSizingServices& SizingServices()
{
    static TSizingServices services;
    return services;
}

TChoixListe& ChoixListe()
{
    static TChoixListe hook;
    return hook;
}

bool ExecChoixListe(TProjectDocument& doc, int kind, int& num, const QString& liste, const QString& colonnes,
                    const QString& titre)
{
    if (const TChoixListe& hook = ChoixListe())
        return hook(doc, kind, num, liste, colonnes, titre);
    return ExecListeChoix(&doc, kind, num, nullptr, nullptr, nullptr, 0, 0, liste, colonnes, titre);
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
