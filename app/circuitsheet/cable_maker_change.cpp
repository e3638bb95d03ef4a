/*
 * Lists the cable makers of a project and switches a circuit from one maker to another. A choice
 * passes through name lookup, the release of a forced section, the maker's rule and the code's
 * commit, and ends with the catalogue read again. That last step takes its input from the record,
 * so the rule and the code must already be there.
 */
#include "circuitsheet/cable_maker_change.h"

#include "catalogues/cable_labels.h"
#include "catalogues/fer_cables.h"
#include "circuitsheet/cable_mark_rows.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"

#include <exception>

namespace fer {

QStringList FabricantsCable(TProjectDocument& doc)
{
    try {
        // Empty pieces are dropped, so a trailing line break adds no blank maker.
        return TFerCables::GetConstructeurs(&doc).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    } catch (const std::exception&) {
        // A failed read gives an empty list; CodeFabricantCable then hands back the name itself,
        // trimmed.
        return {};
    }
}

QString CodeFabricantCable(const QStringList& codes, const QString& name)
{
    const QString n = name.trimmed();
    for (const QString& code : codes)
        if (code.compare(n, Qt::CaseInsensitive) == 0)
            return code;
    return n;
}

namespace {

// The project's cable catalogue is the circuit's maker's: a family it lacks
// is replaced by its family of the circuit's metal (and its first class).
void RelitCatalogueCable(TCirFormModel& model)
{
    TProjectDocument& doc = model.CurDoc;
    TRecCir& r = model.RecCir;
    const QString code = r.CableCodeConstTKR.text();
    // The catalogue in place already belongs to this maker: family, class and FR type all stay as
    // they are.
    if (doc.FerCables && doc.FerCables->CodeFabricant().compare(code, Qt::CaseInsensitive) == 0)
        return;
    TFerCables::RelitFerCables(&doc, code, r.DataSais.RepCir.text());
    // The read can leave no catalogue; the circuit then keeps its family, class and FR type.
    if (!doc.FerCables)
        return;
    const TFerCables& cables = *doc.FerCables;
    const QString famille = r.DataSais.TypCable.text();
    if (FamilleDuCatalogue(cables.ListeFamilles(), famille).isEmpty()) {
        r.DataSais.TypCable.setText(cables.GetFamilleMetal(cables.DefaultFamille(), r.DataSais.AmeCable).left(30));
        // Searched with the family just stored above, not the one replaced; a forced class is
        // kept.
        if (!r.CodeCPRCableForce)
            r.CodeCPRCable = TFerCables::FindFirstClasseOf(
                &doc, code, FamilleCableSansTemperature(r.DataSais.TypCable.text()));
    }
    // Set after the family is settled, so the FR type is that of a replacement family too.
    r.CirVital.VitalCableFR =
        TFerCables::GetFRTypeOf(&doc, code, FamilleCableSansTemperature(r.DataSais.TypCable.text()))
            ? TTypeFR1FR2::tfrFR
            : TTypeFR1FR2::tfrStd;
}

} // namespace

bool ChangeFabricantCable(TCirFormModel& model, const QStringList& codes, const QString& name, QString& warning)
{
    warning.clear();
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return false;
    // Cut before the comparison below, since the record receives this same cut form: "ABCDEFG" is
    // compared and stored as "ABCDE".
    const QString code = CodeFabricantCable(codes, name).left(5);
    TRecCir& r = model.RecCir;
    if (code.isEmpty() || code.compare(r.CableCodeConstTKR.text(), Qt::CaseInsensitive) == 0)
        return false;
    TProjectDocument& doc = model.CurDoc;
    // The choice's consequences.
    if (!TCirFormModel::IsChampSansRecalcul(QStringLiteral("CableCodeConstTKR")))
        model.EstARecalculer();
    if (r.DataForc.SPHForce && !r.IsDeuxConParPole)
        model.SetForcageCable(false);
    const TOptDefValues& defaults = doc.FOptGen.OptDefValues;
    if (code.compare(defaults.DefaultConstructeurCable.text().trimmed(), Qt::CaseInsensitive) != 0)
        warning = QStringLiteral("Le câble type %1 par défaut dans les \"Préférences\" sera peut-être ignoré pour le "
                                 "fabricant sélectionné.")
                      .arg(defaults.DefaultCable.text());
    // The rule comes first because it can change the conductor metal ("NOR1" sets 2), and
    // RelitCatalogueCable picks a replacement family by that metal.
    RegleFabricantCable(model, code);
    // The commit: the code, and the catalogue of that maker.
    r.CableCodeConstTKR.setText(code);
    RelitCatalogueCable(model);
    model.SetModified(true);
    return true;
}

} // namespace fer
