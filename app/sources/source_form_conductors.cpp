// The conductors of the supply's link in the dialog's model: phase, neutral
// (or PEN) and protective conductor, their counts in parallel, their
// sections and the forcing of the cable. What the user types is forced, so
// that the calculation keeps it.
#include "sources/source_form_model.h"

#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "sources/source.h"
#include "sources/source_form_rules.h"

#include <cmath>
#include <exception>

namespace fer {

namespace {

const char* NomChampNombre(TGenFormModel::TConducteur c)
{
    switch (c) {
    case TGenFormModel::TConducteur::Phase: return "NBPHG";
    case TGenFormModel::TConducteur::Neutre: return "NBNEG";
    case TGenFormModel::TConducteur::PE: return "NBTG";
    }
    return "NBPHG";
}

} // namespace

void TGenFormModel::ForceCable(bool on)
{
    FRec.SNEGForce = FRec.SPHGForce = FRec.NbNEGforce = FRec.NbPHGForce = FRec.STGForce = on;
}

void TGenFormModel::SetNombreConducteurs(TConducteur c, int nombre, QString& message)
{
    message.clear();
    if (nombre < 0 || nombre > 255)
        return;
    // No conductor is one conductor.
    const int16_t n = FDatasets->BorneEntier(QLatin1String(NomChampNombre(c)), int16_t(nombre == 0 ? 1 : nombre));
    uint8_t& compte = c == TConducteur::Phase ? FRec.NbPHG : c == TConducteur::Neutre ? FRec.NbNEG : FRec.NBTG;
    if (n == compte)
        return;
    compte = uint8_t(n);
    // A monitored-power connection is made of single conductors: the count
    // stays as typed, the user is told.
    if (FRec.NatSource == 6 && n != 1)
        message = genform::EstNormeC15100Actuelle(CodeNorme())
                      ? QStringLiteral("(NF C15100-1) § 52_La mise en parallèle de plusieurs conducteurs est interdite "
                                       "pour la réalisation du branchement NF C14-100")
                      : QStringLiteral("La mise en parallèle de plusieurs conducteurs est interdite pour la "
                                       "réalisation du branchement NF C 14100§5.2");
    ForceCable(true);
    Change();
}

void TGenFormModel::SetSectionPhase(double section)
{
    if (!(section > 0) || section > 10000)
        return;
    // A change is what shows as another section to one decimal.
    if (std::abs(section - double(FRec.SPHG)) < 0.05)
        return;
    FRec.SPHG = float(section);
    ForceCable(true);
    Change();
}

void TGenFormModel::SetSectionNorme(TConducteur c, const QString& sectionNorme)
{
    const QString label = LabelSectionNorme(sectionNorme);
    if (label.isEmpty() || c == TConducteur::Phase)
        return;
    WideText<11>& norme = c == TConducteur::Neutre ? FRec.SNeNorme : FRec.SPeNorme;
    if (label == norme.text())
        return;
    norme.setText(label);
    // The real section of the label in the project's cable catalogue; a
    // label it does not list has none.
    double reelle = 0;
    TProjectDocument* doc = FSource.Affaire();
    if (doc && doc->FerCables) {
        try {
            reelle = TFerCables::GetSecReelNorme(doc, doc->FerCables->CodeFabricant(), label);
        } catch (const std::exception&) {
            reelle = 0;
        }
    }
    if (c == TConducteur::Neutre)
        FRec.SNEG = float(reelle);
    else
        FRec.STG = float(reelle);
    ForceCable(true);
    Change();
}

void TGenFormModel::SetForceCable(bool on)
{
    if (on == (FRec.NbPHGForce && FRec.SPHGForce))
        return;
    ForceCable(on);
    // A cable no longer forced is sized again.
    if (!on) {
        Change();
        return;
    }
    FModified = true;
    AppliqueRegles();
}

QString TGenFormModel::LabelSectionNorme(const QString& texte) const
{
    // Labels hold the point; a section typed with the comma, or without its
    // unit ("95" for "95 mm²"), is the catalogue's label of that section.
    const QString tape = QString(texte).replace(u',', u'.').trimmed();
    if (tape.isEmpty())
        return {};
    const QStringList labels = SectionsNormalisees();
    for (const QString& l : labels)
        if (l.compare(tape, Qt::CaseInsensitive) == 0)
            return l.left(10);
    for (const QString& l : labels)
        if (l.section(u' ', 0, 0).compare(tape, Qt::CaseInsensitive) == 0)
            return l.left(10);
    return tape.left(10);
}

QStringList TGenFormModel::SectionsNormalisees() const
{
    TProjectDocument* doc = FSource.Affaire();
    if (!doc || !doc->FerCables)
        return {};
    try {
        return TFerCables::ListesSectionNormalisees(
            doc, TFerCables::IDTableForFabricant(doc, doc->FerCables->CodeFabricant()));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace fer
