#include "sizing/verification_services.h"

#include "calculation/upstream_impedances.h"
#include "document/project_document.h"
#include "upstream/upstream_short_circuit.h"

#include <QSet>

namespace fer {

namespace {

TVerifServices CalculationServices()
{
    TVerifServices s;
    s.ZAmontTab = [](TProjectDocument& doc, const TRecCir& rec, int kind) { return GetZAmontTab(doc, rec, kind); };
    s.CalculZAmontCir = [](TProjectDocument& doc, const TRecCir& rec) {
        CalculZAmontCir(doc, rec.DataSais.RepCir.text(),
                        rec.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe, rec.DataSais.CabContenu);
    };
    return s;
}

// What was reported missing for the circuit reported last.
struct TAbsences {
    QString circuit;
    QSet<QString> what;
};

TAbsences& Absences()
{
    static TAbsences absences;
    return absences;
}

} // namespace

TVerifServices& VerifServices()
{
    static TVerifServices services = CalculationServices();
    return services;
}

void ResetVerifServices() { VerifServices() = CalculationServices(); }

void ServiceAbsent(TProjectDocument& doc, const TRecCir& rec, const char* what)
{
    TAbsences& a = Absences();
    const QString mark = rec.DataSais.RepCir.text();
    if (a.circuit != mark) {
        a.circuit = mark;
        a.what.clear();
    }
    const QString name = QString::fromLatin1(what);
    if (a.what.contains(name))
        return;
    a.what.insert(name);
    doc.Warning(mark, QStringLiteral("Vérification impossible : %1 non disponible.").arg(name), 0, mtError);
}

} // namespace fer
