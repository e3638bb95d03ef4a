#include "sizing/verification_services.h"

#include "calculation/upstream_impedances.h"
#include "document/project_document.h"
#include "sizing/clearing_time.h"
#include "sizing/earth_path.h"
#include "upstream/upstream_short_circuit.h"

#include <QSet>

namespace fer {

namespace {

TVerifServices CalculationServices()
{
    TVerifServices s;
    s.TempsCoupure = [](TProjectDocument& doc, const TRecCir& rec, int code, double current, double& seconds) {
        const int kind = (code == 14 || code == 3) ? kTempsDefautTerre : kTempsProtCircuit;
        return GetTempsCoupureArc(doc, rec, kind, false, current, seconds);
    };
    s.KCond = [](TProjectDocument& doc, const TRecCir& rec, int kind, double section) {
        return double(CalculKCond(doc, rec, kind, section));
    };
    s.RapportZTerre = [](TProjectDocument& doc, const TRecCir& rec, int n, int kind, double section, double current) {
        return double(CalculRapportZTerre(doc, rec, n, current, section, kind));
    };
    s.I2tLimite = [](TProjectDocument& doc, int protBase, const TRecCir& rec, double seconds, QString& message,
                     double current) {
        const double w = CalculI2tLimite(doc, protBase, rec, message, current);
        // Without a let-through curve a device lets through I² × t of its clearing time.
        if (!(w > 0) && seconds > 0 && current > 0)
            return current * current * seconds;
        return w;
    };
    s.RPE = [](TProjectDocument& doc, TRecCir& rec) { return double(CalculRPE(doc, rec)); };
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
