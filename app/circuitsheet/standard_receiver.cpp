/*
 * Links the receiver panel to the standard-receiver table and the charging-point data of the
 * circuit. For a standard receiver, ColonnesRecepteurs picks the titles and list mode,
 * ListeRecepteursStd produces the text, and AppliqueRecepteurStd reads the confirmed line back
 * into the circuit; the same text must be passed to both steps, since the line number only has
 * meaning in it. The functions that modify the circuit do nothing while the model is
 * uninitialised, locked or its document forbids changes.
 */
#include "circuitsheet/standard_receiver.h"

#include "catalogues/puis_std.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/receiver_consumption.h"
#include "document/project_document.h"
#include "helpers/cir_predicates.h"
#include "records/rec_cir.h"

#include <cstring>

namespace fer {

namespace {

void SansProduitIrve(TRecCir& r)
{
    // The catalogue file is saved first because the memset clears the whole charging-point block,
    // this field included.
    const auto fichier = r.BorneIRVE.IrveFichierConst;
    std::memset(&r.BorneIRVE, 0, sizeof r.BorneIRVE);
    r.BorneIRVE.IrveFichierConst = fichier;
    r.NomRecepteur.clear();
}

bool MemeTexte(const QString& a, const QString& b, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    return a.compare(b, cs) == 0;
}

} // namespace

TColonnesRecepteurs ColonnesRecepteurs(const TRecCir& rec, uint8_t typeTransfoAval)
{
    const uint8_t kind = rec.DataSais.TypRecepteur;
    const QString nominale = QStringLiteral("ID\tP nominale\tRéférence\tPôles\tTension");
    switch (kind) {
    case 10:
        // With another CirAttr1 the case falls out of the switch: the titles stay empty and the
        // mode is the plain kind, 10.
        if (rec.CirAttr1 == 1)
            return {nominale, 100};
        break;
    case 1:
        return {QStringLiteral("ID\tP mécanique\tRécepteur\tPôles\tTension"), 1};
    case 2:
        return {QStringLiteral("ID\tIn\tRécepteur\tPôles"), 2};
    case 3:
        return {QStringLiteral("ID\tP nominale\tRécepteur\tPôles\tTension"), 3};
    case 9:
        // For kind 9, either CirAttr1 3 or a downstream transformer of kind 1 is enough to ask for
        // list 200 instead of 9.
        return {QStringLiteral("ID\tP nominale\tRécepteur\tPôles\tTension"),
                uint8_t(rec.CirAttr1 == 3 || typeTransfoAval == 1 ? 200 : 9)};
    default:
        break;
    }
    return {QString(), kind};
}

QString ListeRecepteursStd(TCirFormModel& model, const TColonnesRecepteurs& colonnes, int& ligne)
{
    ligne = 0;
    TPuisStd* table = model.CurDoc.PuisStd.get();
    if (!table)
        return QString();
    const TRecCir& r = model.RecCir;
    // The table placed on the circuit: its upstream distribution gives the
    // receiver's voltage.
    TRecCir copie = r;
    // SetConso works on a copy, so merely opening the list leaves the sheet's circuit as it was.
    table->SetConso(copie);
    ligne = r.IDPuisStd;
    const QString liste = table->GetListeRecepts(colonnes.Mode, r.ContenuRecepteur, r.DataSais.ModeCir, ligne);
    // A stored line past the end of the list is dropped: with IDPuisStd 12 and a list of 5 lines
    // (4 line breaks), 12 > 5 gives 0. The test applies only if the line still equals IDPuisStd
    // after the call.
    if (ligne == r.IDPuisStd && ligne > liste.count(QLatin1Char('\n')) + 1)
        ligne = 0;
    return liste;
}

void AppliqueRecepteurStd(TCirFormModel& model, const QString& liste, int ligne, const QString& consoTapee)
{
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return;
    TRecCir& r = model.RecCir;
    TPuisStd* table = model.CurDoc.PuisStd.get();
    const QStringList lignes = liste.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Lines count from 1, so 0 means none chosen and lignes.at(ligne - 1) stays in range. Typed
    // text is cut to 12 characters.
    if (ligne < 1 || ligne > lignes.size()) {
        r.DataSais.Consommation.setText(consoTapee.left(12));
    } else {
        // The line's columns: id, consumption, receiver, poles.
        TPuisStd::ListeToValues(lignes.at(ligne - 1).trimmed().split(QLatin1Char('\t')), r);
    }
    // The box follows the receiver's name: a line that gives a name sets it, and a blank name
    // clears it even if a consumption was typed.
    r.UsePStd = !r.NomRecepteur.text().trimmed().isEmpty();
    if (table)
        table->SetConso(r);
    // Runs after the consumption is in the record, because it works from the model and is not
    // given the new text.
    MajConsommation(model, QStringLiteral("dxNomRecepteur"));
    // Only a circuit whose EtatCir is 0 is marked for recalculation here; the modified flag is set
    // in both cases.
    if (r.DataResult.EtatCir == 0)
        model.EstARecalculer();
    model.SetModified(true);
}

void RecepteurNonStandard(TCirFormModel& model)
{
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return;
    // A circuit without a receiver name is left alone, so the project is not marked modified for
    // nothing.
    if (model.RecCir.NomRecepteur.isEmpty())
        return;
    model.RecCir.NomRecepteur.clear();
    model.SetModified(true);
}

bool AppliqueBorneIrve(TCirFormModel& model, const TRecCir& choisi, bool fichierRemplace)
{
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return false;
    const TBorneIRVE& a = choisi.BorneIRVE;
    const TBorneIRVE& b = model.RecCir.BorneIRVE;
    // The reference must match exactly, while the simplified name and the description may differ
    // in case. A reference "ab1" for "AB1" is therefore a change, but a description "Wall" for
    // "WALL" is not.
    const bool change =
        fichierRemplace || !MemeTexte(a.IrveReferenceInterne.text(), b.IrveReferenceInterne.text()) ||
        !MemeTexte(a.IrveNomSimplifie.text(), b.IrveNomSimplifie.text(), Qt::CaseInsensitive) ||
        a.IrveNbPointsCharge != b.IrveNbPointsCharge || a.IrveModeT4 != b.IrveModeT4 ||
        a.IrveTypeDifferentiel != b.IrveTypeDifferentiel || a.IrveDifferentielCC != b.IrveDifferentielCC ||
        !MemeTexte(a.IrveDescription.text(), b.IrveDescription.text(), Qt::CaseInsensitive);
    if (!change)
        return false;
    // The whole record is replaced, not just the charging point, so `choisi` must be a full copy
    // of the circuit. The comparison has to come first: `b` refers into this record and would show
    // the new product afterwards.
    model.RecCir = choisi;
    model.EstARecalculer();
    model.SetModified(true);
    return true;
}

void SetUsePStd(TCirFormModel& model, bool checked)
{
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return;
    TProjectDocument& doc = model.CurDoc;
    TRecCir& r = model.RecCir;
    // Checking the box only reruns the receiver-count step and sets the flag; the name and
    // consumption are cleared on the other path alone.
    if (checked) {
        dxNbReceptExit(model, QStringLiteral("dxNomRecepteur"));
        model.EstARecalculer();
        r.UsePStd = true;
        return;
    }
    if (IsCirType5Attr10(r))
        SansProduitIrve(r);
    r.NomRecepteur.clear();
    r.IDPuisStd = 0;
    r.UsePStd = false;
    // Reset before the consumption is worked out again, so that a code 27 read below comes from
    // this pass and not from an earlier one.
    doc.FRecCan.IErrDon = 0;
    MajConsommation(model, QStringLiteral("dxConsommation"));
    // A unit the receiver does not take is not kept.
    if (doc.FRecCan.IErrDon == 27 && !r.DataSais.Consommation.isEmpty())
        r.DataSais.Consommation.clear();
    model.EstARecalculer();
}

bool NomRecepteurVisible(const TCirFormModel& model)
{
    const TRecCir& r = model.RecCir;
    // A charging point is accepted before the table is looked at, so its name can be chosen even
    // in a project without standard receivers.
    if (IsCirType5Attr10(r))
        return true;
    const uint8_t kind = r.DataSais.TypRecepteur;
    return model.CurDoc.PuisStd && ((kind >= 1 && kind <= 3) || kind == 9 || (kind == 10 && r.CirAttr1 == 1));
}

} // namespace fer
