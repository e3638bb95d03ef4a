#include "sizing/verification_services.h"

#include "calcrules/fault_loops.h"
#include "calcrules/max_fault_currents.h"
#include "calcrules/minimum_currents.h"
#include "calcrules/required_current.h"
#include "calcrules/theoretical_section.h"
#include "records/rec_cir.h"
#include "sizing/neutral_checks.h"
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
    s.IccMinProtection = [](TProjectDocument& doc, TRecCir& rec, int32_t& kind, bool withID) {
        return IccMinProtection(doc, rec, kind, withID);
    };
    s.CalculIDefautCir = [](TProjectDocument& doc, TRecCir& rec, int32_t nbPh, double sPh, int32_t nbPe, double sPe) {
        CalculIDefautCir(doc, rec, nbPh, sPh, nbPe, sPe);
    };
    s.CalculIccMaxCir = [](TProjectDocument& doc, TRecCir& rec, int32_t& code) { return CalculIccMaxCir(doc, rec, code); };
    s.IzSection = [](TProjectDocument& doc, const TRecCir& rec, int n, double section) {
        return CalculIzSection(doc, rec, n, section);
    };
    s.IzRequisAval = [](TProjectDocument& doc, TRecCir& rec, bool parCalibre) {
        return CalculIzRequisAval(doc, rec, parCalibre);
    };
    s.NeutreDimensionnant = [](TProjectDocument& doc, const TRecCir& rec) {
        return IsNeutreDimensionnant(doc, rec.DataSais.TypeHarmoniq, doc.FRecCan.CabPol, rec.CtrlX1.ProtNeutre);
    };
    s.VerifSectionNeutre = [](TProjectDocument& doc, TRecCir& rec, TErreursSignalees& deja) {
        return VerifSectionNeutre(doc, rec, deja, true, true);
    };
    s.SurchargeNeutre = [](TProjectDocument& doc, TRecCir& rec) {
        TErreursSignalees aucun;
        return VerifSectionNeutre(doc, rec, aucun, true, false);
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
