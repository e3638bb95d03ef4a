/*
 * Gives the sizing checks one table of replaceable functions through which they reach the
 * calculation rules, and fills it by default with small adapters onto those rules. The table is
 * shared by the whole process, not held per project, and a function put in it serves every later
 * caller until the table is reset. The wrappers below test for an empty entry before calling; when
 * it is empty they report the absence for the circuit and return a neutral answer.
 */
#include "sizing/verification_services.h"

#include "calcrules/fault_loops.h"
#include "calcrules/max_fault_currents.h"
#include "calcrules/minimum_currents.h"
#include "calcrules/required_current.h"
#include "calcrules/theoretical_section.h"
#include "records/rec_cir.h"
#include "sizing/neutral_checks.h"
#include "sizing/neutral_sizing.h"
#include "sizing/persons_criterion.h"
#include "sizing/short_circuit_criterion.h"
#include "sizing/upstream_impedance_reuse.h"
#include "document/project_document.h"
#include "sizing/clearing_time.h"
#include "sizing/earth_path.h"
#include "upstream/upstream_short_circuit.h"

#include <QSet>

namespace fer {

namespace {

// Each adapter fits the table's signature to that of the rule: it fixes flags, converts results
// and sometimes reorders arguments.
TVerifServices CalculationServices()
{
    TVerifServices s;
    s.TempsCoupure = [](TProjectDocument& doc, const TRecCir& rec, int code, double current, double& seconds) {
        // Fault codes 14 and 3 take the clearing time for earth faults; any other code takes that
        // of the circuit's protection.
        const int kind = (code == 14 || code == 3) ? kTempsDefautTerre : kTempsProtCircuit;
        return GetTempsCoupureArc(doc, rec, kind, false, current, seconds);
    };
    s.KCond = [](TProjectDocument& doc, const TRecCir& rec, int kind, double section) {
        return double(CalculKCond(doc, rec, kind, section));
    };
    s.RapportZTerre = [](TProjectDocument& doc, const TRecCir& rec, int n, int kind, double section, double current) {
        // The order changes here: current comes before section, and kind goes last. These are all
        // numbers, so a swapped pair would compile and give a wrong ratio.
        return double(CalculRapportZTerre(doc, rec, n, current, section, kind));
    };
    s.I2tLimite = [](TProjectDocument& doc, int protBase, const TRecCir& rec, double seconds, QString& message,
                     double current) {
        // The fallback needs a positive time and current: 5000 A cleared in 0.1 s gives 5000² ×
        // 0.1 = 2,500,000 A²s. Failing these, the rule's own result is returned, even 0.
        const double w = CalculI2tLimite(doc, protBase, rec, message, current);
        // Without a let-through curve a device lets through I² × t of its clearing time.
        if (!(w > 0) && seconds > 0 && current > 0)
            return current * current * seconds;
        return w;
    };
    s.TensionContact = [](TProjectDocument& doc, TRecCir& rec) { return double(TensionContactCir(doc, rec)); };
    s.ZAmontTab = [](TProjectDocument& doc, const TRecCir& rec, int kind) { return GetZAmontTab(doc, rec, kind); };
    s.CalculZAmontCir = [](TProjectDocument& doc, const TRecCir& rec) {
        // Goes through the kept answers, so repeated trials on one circuit do not recalculate
        // while a scope is open. The earth flag is set for every network type but rt_SansResTe.
        ZAmontCirReutilisable(doc, rec, rec.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe);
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
        // A list of its own, dropped on return: what this check notes as reported does not silence
        // later messages of the caller.
        TErreursSignalees aucun;
        return VerifSectionNeutre(doc, rec, aucun, true, false);
    };
    // The link sizing's neutral step: the smallest neutral below the phase
    // section that the standard and the neutral checks allow, from the phase
    // position of the sections in hand.
    s.DimensionneNeutre = [](TProjectDocument& doc, TRecCir& rec) { CalculSectionNeutreReduite(doc, rec, true); };
    // The grouping factor of the phase conductors in parallel (0.8 or 1) from
    // their count, the circuit's unbalance flag and the criteria that sized them.
    s.KDesequilibre = [](TProjectDocument& doc, const TRecCir& rec) {
        return float(GetCoefParalleles(doc, rec.DataForc.NBCPH, rec.DataHors.AvecCoefDes,
                                       rec.DataResult.Critere.text()));
    };
    s.CritereCourtCircuit = [](TProjectDocument& doc, TRecCir& rec, bool& flag, TErreursSignalees& deja) {
        return CalculSectionCritereCC(doc, rec, flag, deja);
    };
    s.CriterePersonnes = [](TProjectDocument& doc, TRecCir& rec, TErreursSignalees& deja, bool& flag) {
        return int(VerifMagnetiqueSection(doc, rec, deja, flag));
    };
    return s;
}

// What was reported missing for the circuit reported last.
struct TAbsences {
    // Mark of the circuit that `what` belongs to; the set is emptied when another circuit reports.
    QString circuit;
    QSet<QString> what;
};

TAbsences& Absences()
{
    static TAbsences absences;
    return absences;
}

} // namespace

// Built on the first call and returned by reference, so that a caller can replace an entry in
// place.
TVerifServices& VerifServices()
{
    static TVerifServices services = CalculationServices();
    return services;
}

// Assigns into the same table: references to it stay valid, but every function put in since is
// dropped.
void ResetVerifServices() { VerifServices() = CalculationServices(); }

// Answers false when the service is absent, when it finds no time, or when the time is negative;
// `seconds` is then not to be used. A time of 0 is accepted.
bool TempsDispositif(TProjectDocument& doc, const TRecCir& rec, int code, double current, double& seconds)
{
    const auto& f = VerifServices().TempsCoupure;
    if (!f) {
        ServiceAbsent(doc, rec, "le temps de coupure de la protection");
        return false;
    }
    return f(doc, rec, code, current, seconds) && seconds >= 0;
}

// An absent service gives 0, which the caller cannot tell from a computed 0 except by the message
// in the log.
double ZAmont(TProjectDocument& doc, const TRecCir& rec, int kind)
{
    const auto& f = VerifServices().ZAmontTab;
    if (!f) {
        ServiceAbsent(doc, rec, "le courant de défaut amont");
        return 0;
    }
    return f(doc, rec, kind);
}

// The limit is asked for the protection in ProtFictiveCir, which must therefore be that of the
// circuit in hand.
double EnergieLimitee(TProjectDocument& doc, const TRecCir& rec, double seconds, double current)
{
    const auto& f = VerifServices().I2tLimite;
    if (!f) {
        ServiceAbsent(doc, rec, "l'énergie limitée par la protection");
        return 0;
    }
    QString message;
    const double w = f(doc, doc.FRecCan.ProtFictiveCir, rec, seconds, message, current);
    const QString mark = rec.DataSais.RepCir.text();
    // Only the last mark is remembered: repeated calls for one circuit log the message once, but
    // the sequence A, B, A logs it three times.
    if (!message.isEmpty() && doc.FRecCan.LimitationAbsenteSignalee != mark) {
        doc.FRecCan.LimitationAbsenteSignalee = mark;
        doc.Warning(mark, message, 0, mtInformation);
    }
    return w;
}

// Sizing asks for the same service at many trials, so each absence is logged once per circuit. Two
// different services missing for one circuit give two messages; coming back to a circuit after
// another one reports them again.
void ServiceAbsent(TProjectDocument& doc, const TRecCir& rec, const char* what)
{
    TAbsences& a = Absences();
    const QString mark = rec.DataSais.RepCir.text();
    if (a.circuit != mark) {
        a.circuit = mark;
        a.what.clear();
    }
    // The names passed in hold accented letters, as in "l'énergie limitée", and are read as UTF-8.
    const QString name = QString::fromUtf8(what);
    if (a.what.contains(name))
        return;
    a.what.insert(name);
    doc.Warning(mark, QStringLiteral("Vérification impossible : %1 non disponible.").arg(name), 0, mtError);
}

} // namespace fer
