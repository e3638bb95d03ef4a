// The correction factors of the supply's link in the dialog's model: the
// temperature factor (typed, or from the ambient temperature), the grouping
// factor (typed, or from the proximity dialog), the loaded neutral and the
// voltage drop at the origin.
#include "sources/source_form_model.h"

#include "calcrules/cable_state.h"
#include "calcrules/install_tables.h"
#include "calcrules/temperature_factors.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "helpers/number_helpers.h"
#include "platform/paths/stored_path.h"
#include "sizing/cable_kind.h"
#include "sources/source.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace fer {

TSaisieCoefProximite SaisieCoefProximiteSource;

namespace {

// The field bounds of the factors.
constexpr double kKTGMin = 0.1, kKTGMax = 2.0, kKNGMin = 0.2, kKNGMax = 1.0;

bool LiaisonCable(const TRecSource& r)
{
    return r.LiaisonTrTGBT == TLiaison::tlCable || r.LiaisonTrTGBT == TLiaison::tlCableMulti;
}

} // namespace

void TGenFormModel::SetKTG(double k)
{
    if (!(k >= kKTGMin) || k > kKTGMax)
        return;
    if (float(k) == FRec.KTG && FRec.KTGForce)
        return;
    FRec.KTG = float(k);
    FRec.KTGForce = true;
    Change();
}

void TGenFormModel::SetKTGForce(bool on)
{
    if (on == bool(FRec.KTGForce))
        return;
    FRec.KTGForce = on;
    if (!on) {
        FRec.KTG = 1.0f;
        FSource.KTGX = 1.0f;
    }
    Change();
}

bool TGenFormModel::CalculeKTG(const TDemandeReel& demande, QString& message)
{
    message.clear();
    TProjectDocument* doc = FSource.Affaire();
    if (!doc || !doc->FerCables || !demande)
        return false;
    TFerCables& cables = *doc->FerCables;
    const bool cable = LiaisonCable(FRec);
    const QString famille = FRec.TypKanTr.text();
    const bool enterre = IsPoseEnterree(*doc, FRec.PoseG.text());
    // The project's cable state for the link's mode and conductors.
    InitEtatCalculCable(*doc, FRec.CabMode, FRec.NatureAlim);
    // The starting temperature: the one the factor stands for, of the
    // family's sections; a busbar trunking starts at 0.
    double t = 0;
    if (cable) {
        TRecCir cir{};
        SurLaSource([&] { FSource.PrepareCirLiaison(cir); });
        cir.DataSais.TypCable.setText(famille);
        try {
            SelectSectionsCir(*doc, cir);
        } catch (const std::exception&) {
        }
        t = std::nearbyint(CalculTempAmbiante(*doc, famille, enterre, FRec.KTG));
    }
    // The catalogue's range of ambient temperatures.
    const TCableDB& db = cables.DataDB();
    const auto [tmin, tmax] = genform::BornesTemperatureAmbiante(db.TempAmbMin, db.TempAmbMax,
                                                                 cables.GetTempMaxAdm(famille));
    // The question.
    if (!demande(QStringLiteral("Calcul coefficient de température"),
                 QStringLiteral("T° ambiante des locaux traversés par les câbles de %1 à %2°C)").arg(tmin).arg(tmax), t,
                 tmin, tmax))
        return false;
    // The factor of that temperature, never below the field's least.
    const float k = std::max<float>(CalculKT(*doc, famille, std::nearbyint(t), enterre), float(kKTGMin));
    // A cable's factor must stand for a temperature of its range of use, and
    // so must the temperature asked: the factor of one within 10 °C of the
    // conductor's limit or above stands for that limit less 10 °C.
    if (cable) {
        const int asked = int(std::nearbyint(t));
        const int factor = int(std::nearbyint(CalculTempAmbiante(*doc, famille, enterre, k)));
        const int t2 = asked < tmin || asked > tmax ? asked : factor;
        if (t2 < tmin || t2 > tmax) {
            message = QStringLiteral("La température ambiante (%1 °C) est en dehors de la fourchette de températures "
                                     "d'usage (%2 à %3 °C) du câble sélectionné")
                          .arg(t2)
                          .arg(tmin)
                          .arg(tmax);
            return false;
        }
    }
    // Accepted: the factor is the user's.
    FRec.KTG = k;
    FRec.KTGForce = true;
    Change();
    return true;
}

QString TGenFormModel::TexteKTG() const
{
    const QString k = ShownDecimal(FRec.KTG, 2);
    TProjectDocument* doc = FSource.Affaire();
    if (!doc || !LiaisonCable(FRec))
        return k;
    const bool enterre = IsPoseEnterree(*doc, FRec.PoseG.text());
    const int t = int(std::nearbyint(CalculTempAmbiante(*doc, FRec.TypKanTr.text(), enterre, FRec.KTG)));
    return QStringLiteral("%1 (%2°C)").arg(k).arg(t);
}

void TGenFormModel::SetKNG(double k)
{
    if (!(k >= kKNGMin) || k > kKNGMax)
        return;
    if (float(k) == FRec.KNG && FRec.KNGForce)
        return;
    FRec.KNG = float(k);
    FRec.KNGForce = true;
    Change();
}

void TGenFormModel::SetKNGForce(bool on)
{
    if (on == bool(FRec.KNGForce))
        return;
    FRec.KNGForce = on;
    Change();
}

QString TGenFormModel::FichierProximite() const
{
    TProjectDocument* doc = FSource.Affaire();
    const QString pose = FRec.PoseG.text();
    if (IsPose72AB73AB(doc, pose) || IsPose72CF73CF85(doc, pose))
        return {};
    // The normal supply's standard names the file.
    const TSourceData* normale = doc ? doc->SourceNormale() : nullptr;
    const QString norme =
        (FIsNormal || !normale ? FRec.NameNorme.text() : normale->FData.NameNorme.text()).trimmed();
    if (norme.isEmpty())
        return {};
    const QString chemin = (FDossierConfig.isEmpty() ? DossierConfiguration() : FDossierConfig) + norme +
                           QStringLiteral(".dat");
    const QString trouve = QFileInfo(chemin).isFile() ? chemin : platform::findPathIgnoringCase(chemin);
    return trouve.isEmpty() ? chemin : trouve;
}

bool TGenFormModel::CalculeKNG()
{
    TProjectDocument* doc = FSource.Affaire();
    if (!doc || !SaisieCoefProximiteSource)
        return false;
    float kn = FRec.KNG;
    TCirParal prox = FRec.CoefProx;
    if (!SaisieCoefProximiteSource(*doc, FichierProximite(), FRec.PoseG.text(), std::max<int>(FRec.NbPHG, 1), kn,
                                   prox, FRec.CabMode))
        return false;
    FRec.CoefProx = prox;
    FRec.KNG = float(std::clamp<double>(kn, kKNGMin, kKNGMax));
    FRec.KNGForce = true;
    Change();
    return true;
}

void TGenFormModel::SetIsNeCharge(bool on)
{
    if (on == bool(FRec.IsNeCharge))
        return;
    FRec.IsNeCharge = on;
    float kn = 1.0f;
    if (on) {
        const TProjectDocument* doc = FSource.Affaire();
        const float standard = doc ? doc->FRecCan.DefVar.KNeutre : 0.0f;
        kn = standard != 0 ? standard : 0.86f;
    }
    FRec.KNeuCharge = kn;
    Change();
}

void TGenFormModel::SetDuOrigine(double percent)
{
    if (!(percent >= -50) || percent > 50)
        return;
    // A change is what shows as another value to two decimals.
    if (QString::number(percent, 'f', 2) == QString::number(FRec.DuOrigine, 'f', 2))
        return;
    FRec.DuOrigine = float(percent);
    Change();
}

} // namespace fer
