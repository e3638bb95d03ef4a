/*
 * Gives the sizing code one shared table of calculation rules and one shared hook for choice
 * lists. The table is filled on first use and handed out by reference, so an entry replaced by one
 * caller is the one later callers get. The choice-list hook starts empty and, once installed,
 * takes the place of the program's own list. A caller that finds a rule unset reports it through
 * the last function, which leaves an error code in the document.
 */
#include "sizing/sizing_services.h"

#include "calcrules/earth_fault_kind.h"
#include "calcrules/max_fault_currents.h"
#include "calcrules/minimum_currents.h"
#include "sizing/clearing_time.h"
#include "sizing/earth_path.h"
#include "sizing/thermal_stress.h"
#include "sizing/upstream_conditions.h"

#include "controls/liste_choix.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

namespace fer {

namespace {

// The calculation's own rules; those not built yet stay unset.
TSizingServices RulesOfTheCalculation()
{
    TSizingServices s;
    s.EtatContrainteThermique = [](TProjectDocument& doc, TRecCir& rec, int n, int typeProt, int conducteur,
                                   double section) {
        // The table passes sections as double, but the rule works in float, so the section is
        // narrowed here.
        return EtatContrainteThermique(doc, rec, n, typeProt, conducteur, float(section));
    };
    s.TypeProtDefaut = [](TProjectDocument& doc, const TRecCir& rec) { return TypeProtDefaut(doc, rec); };
    s.IsTensionSupUL = [](TProjectDocument& doc, const TRecCir&, uint8_t ul) { return IsTensionSupUL(doc, ul); };
    s.CalculIDefautCir = [](TProjectDocument& doc, TRecCir& rec) {
        // The earth fault is calculated with the forced conductor counts and sections, so DataForc
        // must hold the phase and PE values to be checked before this entry is called.
        CalculIDefautCir(doc, rec, rec.DataForc.NBCPH, rec.DataForc.SPH, rec.DataForc.NBCPE, rec.DataForc.SPE);
    };
    s.CalculIccMinCir = [](TProjectDocument& doc, TRecCir& rec) { CalculIccMinCir(doc, rec); };
    s.GetTempsCoupureArc = [](TProjectDocument& doc, const TRecCir& rec, int courbe, bool flag, double courant,
                              double& secondes) { return GetTempsCoupureArc(doc, rec, courbe, flag, courant, secondes); };
    s.TensionContact = [](TProjectDocument& doc, TRecCir& rec) { return double(TensionContactCir(doc, rec)); };
    return s;
}

} // namespace

TSizingServices& SizingServices()
{
    // Building the table inside the function means it exists by the time the first caller uses it,
    // whatever the start-up order of the other sources.
    static TSizingServices services = RulesOfTheCalculation();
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
    // No window in a calculation that opens none: the caller keeps its first fitting line.
    if (doc.FCalculSansFenetre)
        return false;
    // The windowless test above comes first, so an installed hook is not called in that mode
    // either, and num is left as the caller set it.
    if (const TChoixListe& hook = ChoixListe())
        return hook(doc, kind, num, liste, colonnes, titre);
    return ExecListeChoix(&doc, kind, num, nullptr, nullptr, nullptr, 0, 0, liste, colonnes, titre);
}

void SignaleServiceAbsent(TProjectDocument& doc, const TRecCir& rec, const QString& nom, TErreursSignalees* deja)
{
    // An error code already present is kept. This runs before the test of the warning set, so the
    // calculation is marked as failed even when the message has already been shown.
    if (doc.FRecCan.IErrDon == 0)
        doc.FRecCan.IErrDon = 255;
    if (deja && deja->test(255))
        return;
    // Without a warning set there is nowhere to remember the report, and each call shows the
    // message again.
    if (deja)
        deja->set(255);
    doc.Warning(rec.DataSais.RepCir.text(),
                QStringLiteral("Calcul impossible : la règle \"%1\" n'est pas disponible.").arg(nom), 0, mtError);
}

} // namespace fer
