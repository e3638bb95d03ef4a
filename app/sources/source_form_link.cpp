// The link's editors in the dialog's model beyond its kind and family: the
// core metal of the link and of the substation's conductor, the busbar
// trunking's arrangement and the forcing of its type, fire safety and the
// cable's fire class, and the help files the panel opens.
#include "sources/source_form_model.h"

#include "calcrules/install_tables.h"
#include "catalogues/cable_labels.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "services/folders.h"
#include "sizing/cable_kind.h"
#include "sources/source.h"

#include <exception>

namespace fer {

namespace {

bool LiaisonCable(const TRecSource& r)
{
    return r.LiaisonTrTGBT == TLiaison::tlCable || r.LiaisonTrTGBT == TLiaison::tlCableMulti;
}

} // namespace

std::vector<TValeurListe> TGenFormModel::Metaux()
{
    return {{1, QStringLiteral("Cuivre")}, {2, QStringLiteral("Aluminium")}};
}

std::vector<TValeurListe> TGenFormModel::PosesCanalisation()
{
    return {{1, QStringLiteral("À plat")}, {2, QStringLiteral("Sur chant")}, {3, QStringLiteral("Verticale")}};
}

void TGenFormModel::SelectionneSections()
{
    TProjectDocument* doc = FSource.Affaire();
    if (!doc || !doc->FerCables || !LiaisonCable(FRec))
        return;
    TRecCir cir{};
    SurLaSource([&] { FSource.PrepareCirLiaison(cir); });
    cir.DataSais.TypCable.setText(FRec.TypKanTr.text());
    try {
        SelectSectionsCir(*doc, cir);
    } catch (const std::exception&) {
        // The sections offered stay those of before; the calculation tells what is missing.
    }
}

void TGenFormModel::SetAmeLiaison(int ame)
{
    if (ame == FRec.AmeLiaison || LibelleDe(Metaux(), ame).isEmpty() || Verrouille())
        return;
    // The metal is chosen for a cable; a busbar trunking's is its catalogue's.
    const genform::TMiseEnPage m = MiseEnPage();
    if (!m.Visible(QStringLiteral("dxAmeLiaison")) || !m.Enabled(QStringLiteral("dxAmeLiaison")))
        return;
    FRec.AmeLiaison = uint8_t(ame);
    TProjectDocument* doc = FSource.Affaire();
    if (FRec.LiaisonTrTGBT == TLiaison::tlCEP) {
        RafraichitCanalisation();
    } else if (doc && doc->FerCables && LiaisonCable(FRec)) {
        // The family of that metal, and its sections.
        // The family as the catalogue names it ("XLPE-1KV" is "XLPE-1KV (90°C)").
        const QString famille = FamilleDuCatalogue(doc->FerCables->ListeFamilles(), FRec.TypKanTr.text());
        if (!famille.isEmpty()) {
            try {
                const QString metal = doc->FerCables->GetFamilleMetal(famille, FRec.AmeLiaison);
                if (!metal.trimmed().isEmpty())
                    FRec.TypKanTr.setText(metal.left(30));
            } catch (const std::exception&) {
            }
        }
        SelectionneSections();
    }
    Change();
}

void TGenFormModel::SetMetalSPo(int metal)
{
    if (metal == FRec.MetalSPo || LibelleDe(Metaux(), metal).isEmpty() || Verrouille())
        return;
    FRec.MetalSPo = uint8_t(metal);
    Change();
}

void TGenFormModel::SetPoseKan(int pose)
{
    if (pose < 1 || pose > 3 || pose == FRec.PoseKan || Verrouille() || FRec.LiaisonTrTGBT != TLiaison::tlCEP)
        return;
    FRec.PoseKan = uint8_t(pose);
    RafraichitCanalisation();
    Change();
}

void TGenFormModel::SetTypKGForce(bool on)
{
    if (on == bool(FRec.TypKGForce) || Verrouille() || FRec.LiaisonTrTGBT != TLiaison::tlCEP)
        return;
    FRec.TypKGForce = on;
    if (on) {
        FModified = true;
        AppliqueRegles();
        return;
    }
    // No longer forced: the types that fit are chosen again.
    RafraichitCanalisation();
    Change();
}

void TGenFormModel::SetFireSafety(bool on)
{
    if (on == bool(FRec.FireSafety) || Verrouille() || !MiseEnPage().Visible(QStringLiteral("dxFireSafety")))
        return;
    FRec.FireSafety = on;
    FRec.KTG = 1.0f;
    FSource.KTGX = 1.0f;
    // The factors of a fire-safety cable are 1, the grouping one the user's;
    // without, the grouping factor is the calculation's again unless forced.
    if (on) {
        FRec.KNG = 1.0f;
        FRec.KTGForce = false;
        FRec.KNGForce = true;
    }
    Change();
}

QString TGenFormModel::FamilleClasse() const { return FamilleCableSansTemperature(FRec.TypKanTr.text()); }

void TGenFormModel::SetClasseCPR(int classe)
{
    if (classe < 0 || classe > 255 || classe == FRec.CodeCPRCable || Verrouille())
        return;
    TProjectDocument* doc = FSource.Affaire();
    FRec.CodeCPRCable = uint8_t(classe);
    // A class the manufacturer does not make for the family is the user's.
    bool existe = true;
    try {
        existe = doc && TFerCables::ClasseExisteDansDB(doc, FRec.CableCodeConstTKR.text(), FamilleClasse(), classe);
    } catch (const std::exception&) {
        existe = false;
    }
    FRec.CodeCPRCableForce = !existe;
    FModified = true;
    AppliqueRegles();
}

void TGenFormModel::SetClasseCPRForce(bool on)
{
    // Only the program forces a class: the user may release it.
    if (on || !FRec.CodeCPRCableForce || Verrouille())
        return;
    FRec.CodeCPRCableForce = false;
    if (TProjectDocument* doc = FSource.Affaire()) {
        try {
            FRec.CodeCPRCable = TFerCables::FindFirstClasseOf(doc, FRec.CableCodeConstTKR.text(), FamilleClasse());
        } catch (const std::exception&) {
        }
    }
    FModified = true;
    AppliqueRegles();
}

QString TGenFormModel::FichierAidePose() const
{
    const QString norme = FRec.NameNorme.text().trimmed();
    const QString dossier = FDossierConfig.isEmpty() ? DossierConfiguration() : FDossierConfig;
    return dossier + QStringLiteral("MDP-") + norme + QStringLiteral(".chm");
}

QString TGenFormModel::FichierAideSecuriteIncendie() const
{
    return Folders().RepCommon() + QStringLiteral("Firesafety.chm");
}

} // namespace fer
