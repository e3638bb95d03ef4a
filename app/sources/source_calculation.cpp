// The calculation of a supply, alone or as the global calculation runs it:
// the main board and its UPS as working copies, and the driver of the passes.
#include "sources/source.h"

#include "boards/board_list.h"
#include "calcrules/impedances.h"
#include "calcrules/install_tables.h"
#include "calcrules/standards_file.h"
#include "calculation/earth_network.h"
#include "catalogues/fer_cables.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "sizing/supply_checks.h"
#include "helpers/message_dialogs.h"
#include "calcrules/board_feeders.h"
#include "sizing/calc_errors.h"
#include "records/shared_enums.h"
#include "services/main_window_services.h"
#include "sources/source_rules.h"
#include "sources/source_values_check.h"

namespace fer {

using namespace source_rules;


void TSource::PrepareStandAloneCalcul()
{
    if (!FAffaire)
        return;
    // The catalogue the supply names (its transformers or generator sets):
    // a project opened from its file, or whose last dialog was another
    // supply's, holds no table of it yet.
    FAffaire->DonAppGen(FData.NatSource, FData.FichierSource.text());
    const int num = GetNumTableau();
    TListTableaux& boards = FAffaire->Tableaux();
    if (num < 1 || num > boards.Count())
        return;
    boards.GetItems(num, FTabAval);
    FAsiAval = TRecASI{};
    FAsiAvalChanged = false;
    if (FTabAval.HorsData.ASI_Oui)
        FAffaire->LitAsi(FTabAval.TabEx.GUID.text(), FAsiAval);
}

void TSource::EndStandAloneCalcul()
{
    if (FAffaire)
        SetTableauAval(FTabAval);
}

void TSource::VerifTableauDeuxSources()
{
    TProjectDocument& doc = *FAffaire;
    TRecTab tab{};
    GetTableauAval(tab);
    const TTabData& d = tab.TabData;
    const TSourceData* normale = doc.SourceNormale();
    const TSourceData* secours = doc.SourceSecours();
    if (!FData.ARecalculer && FData.Schema == 3 && doc.SecoursExiste() && normale && secours &&
        In(FData.NatureAlim, {2, 4, 7}) && d.CircAmontN.text().compare(d.CircAmontS.text(), Qt::CaseInsensitive) != 0 &&
        d.CircAmontN.text().compare(normale->FData.Repere.text(), Qt::CaseInsensitive) == 0 &&
        d.CircAmontS.text().compare(secours->FData.Repere.text(), Qt::CaseInsensitive) == 0 &&
        !TypesReseauCompatibles(normale->FData.NatureAlim, secours->FData.NatureAlim, tab.NSData.PolProtN,
                                tab.NSData.PolProtS)) {
        const QString text = QStringLiteral("%1 erroné car alimenté par deux polarités différentes.").arg(d.RepTab.text());
        // A calculation that opens no window gives it to the log.
        if (doc.FCalculSansFenetre)
            doc.Warning(d.RepTab.text(), text, 511, mtError);
        else
            MessageDlgEx(text, mtError, btn(mbOK) | btn(mbHelp), 511, doc.HostWidget());
        FData.ARecalculer = true;
    }
    // The generator's checks of the board's incoming device on this supply's side.
    const bool s = IsSecours();
    VerifTempsMaintienGenerateur(doc, FData, tab, s ? 3 : 1, s ? tab.NSData.TempoTS : tab.NSData.TempoTN,
                                 s ? tab.NSData.INCCProtS : tab.NSData.INCCProtN, s ? d.ProtTabS : d.ProtTabN);
}

bool TSource::ValeursSaisiesValides()
{
    const auto fault = SourceInputFault(FData);
    if (!fault)
        return true;
    if (FAffaire) {
        const QString ref = FData.Repere.text();
        const QString text = SourceInputFaultText(ref, *fault);
        if (FAffaire->FIgnorerAlerte)
            FAffaire->LogLine(ref, text, mtError);
        else
            FAffaire->Warning(ref, text, 0, mtError);
    }
    FData.ARecalculer = true;
    return false;
}

bool TSource::fnCalcul(QObject* parent)
{
    (void)parent;
    if (!FAffaire)
        return false;
    TProjectDocument& doc = *FAffaire;
    TRecCan& can = doc.FRecCan;
    const QString ref = FData.Repere.text();
    // A supply with an impossible entered value is not calculated: nothing
    // is worked out of it, nothing under it is calculated.
    if (!ValeursSaisiesValides())
        return false;
    struct EnCours {
        bool& f;
        ~EnCours() { f = false; }
    } enCours{FCalculEnCours};
    FCalculEnCours = true;
    // The supply is calculated under its standard: loaded when another one
    // is; without it nothing can be calculated.
    try {
        QString norme = FData.NameNorme.text();
        const bool autre = !norme.isEmpty() && norme.compare(can.NormeLoad, Qt::CaseInsensitive) != 0;
        if (can.DefVar.CODE_NORME == 0 || autre)
            ChargeTablesModesPose(doc, norme, DossierConfiguration());
    } catch (const EErrFichiersNormes& e) {
        // A silent run ignores alerts: the log still says why nothing is calculated.
        if (doc.FIgnorerAlerte)
            doc.LogLine(ref, e.message(), mtError);
        else
            doc.Warning(ref, e.message(), 0, mtError);
        FData.ARecalculer = true;
        return false;
    }
    FInRecalc = false;
    FCalculable = !FData.Verrou || FData.ARecalculer;
    // Calculated on its own while the main window logs every calculation: a
    // section of the log of its own, headed by the supply.
    if (doc.LogDial() && !IsStandAloneCalcul) {
        const TMainWindowServices* main = MainWindowServices();
        if (main && main->GetCalcAuto().AvecRapport) {
            doc.StartLog(QString());
            doc.Warning(QString(), ref, 0, mtTrace);
        }
    }
    const uint8_t nat = FData.NatSource;
    FCoefR1 = (nat == 1 || nat == 2) ? RapportRhoR2R1(can) : 1.0;
    SetUVide(FData.NatureAlim, FData.Schema, FData.UaVide);
    doc.FRecFer.DonEcranCir.DataResult.EtatCir = 0;
    const bool tableauOk = ControleTableauAval(true);
    if (FData.ImpedGforce && !ImpedForceesCoherentes(nat))
        doc.Warning(ref,
                    QStringLiteral("Des caractéristiques saisies à 0 sont en contradiction avec les paramètres du réseau "
                                   "ou de la source."),
                    0, mtError);
    if (nat != 3 && nat != 4 && nat != 8) {
        TResTerre terre = FData.ReseauTerre;
        CalculRXResTerre(doc, terre, true);
        FData.ReseauTerre = terre;
    }
    if (nat >= 5 && nat <= 7 && FData.Schema == 3)
        doc.Warning(ref, QStringLiteral("Vérifier que les conditions de mise en œuvre du TN sont conformes à la norme."), 0,
                    mtWarning);
    if (FData.NbSourceMin > 1)
        doc.Warning(ref,
                    QStringLiteral("Le nombre de sources mini est supérieur à 1. Assurez-vous que cette configuration "
                                   "est correcte."),
                    0, mtError);
    if ((nat == 1 && FData.TFoncHTMax > 400) || (nat != 1 && FData.TFoncHTMin > 400))
        doc.Warning(ref, QStringLiteral("Le temps de fonctionnement supérieur à 400 ms exige l'accord du distributeur."), 0,
                    mtWarning);
    if (FData.Schema == 2 && (nat == 1 || nat == 2))
        VerifRA();
    if (!In(FData.NatureAlim, {2, 4, 7}))
        FData.TypeHarmoniq = 1;
    // The link's cables come from its maker's catalogue; without the cable
    // database the link cannot be sized.
    try {
        FData.CableCodeConstTKR.setText(
            TFerCables::RelitFerCables(&doc, FData.CableCodeConstTKR.text(), ref).left(5));
    } catch (const std::exception& e) {
        doc.Warning(ref, QString::fromUtf8(e.what()), 0, mtError);
        FData.ARecalculer = true;
        MajTableauAval();
        return false;
    }
    // The passes: a second one only when the main board's device must be
    // chosen again after the first; never more than two.
    for (int pass = 0; tableauOk && pass < 2; ++pass) {
        const int32_t err = CalculSource();
        if (err != 0) {
            MessageErreurCalcul(doc, can.IErrDon, doc.FRecFer.DonEcranCir);
            FData.ARecalculer = true;
            MajTableauAval();
            break;
        }
        if (pass == 0 && FData.IsCalcSI &&
            (FData.LiaisonTrTGBT == TLiaison::tlCable || FData.LiaisonTrTGBT == TLiaison::tlCableMulti) &&
            FData.LTRTGBT != 0 && (FData.NbPHG > 4 || FData.NbNEG > 4 || FData.NBTG > 4)) {
            const int code = can.DefVar.CODE_NORME;
            if (can.DefVar.Famille.text() == QLatin1String("C15100"))
                doc.Warning(ref,
                            (code == 122 || code == 123 || code == 234 || code == 235)
                                ? QStringLiteral("(NF C15100-1)  §523.7.2_Nombre de conducteurs supérieur à %1 interdit "
                                                 "(C75)")
                                      .arg(4)
                                : QStringLiteral("Attention !! La norme NFC 15-100 § 523.6 met en avant la mauvaise "
                                                 "répartition des courants et interdit un nombre de conducteurs "
                                                 "supérieur à %1 (C75)")
                                      .arg(4),
                            117, mtError);
            else
                doc.Warning(ref,
                            QStringLiteral("Au delà de 4 conducteurs en //, s'assurer que la pose n'engendre pas de "
                                           "déséquilibre."),
                            0, mtWarning);
        }
        const uint8_t board = CalculTableauAval(true, pass > 0);
        if (board != 4 || can.IErrDon == 11)
            break;
        FInRecalc = true;
    }
    if (!tableauOk) {
        FData.ARecalculer = true;
        MajTableauAval();
    }
    if (can.IErrDon == 126)
        MessageErreurCalcul(doc, can.IErrDon, doc.FRecFer.DonEcranCir);
    if (tableauOk)
        VerifTableauDeuxSources();
    // The admissible short-circuit times of the link's conductors.
    if (tableauOk && GroupeBStrict(can.DefVar.CODE_NORME)) {
        FData.TAdmisPh = float(CalculTempsAdmissible(double(FData.NbPHG) * FData.SPHG, 1, FData.ICCMaxG));
        FData.TAdmisNe = In(FData.NatureAlim, {2, 4, 5, 6, 7})
                             ? float(CalculTempsAdmissible(double(FData.NbNEG) * FData.SNEG, 2, FData.ICCMaxMonoG))
                             : 0.0f;
    }
    if (FData.ARecalculer && FData.ImpedGforce && (nat == 1 || nat == 2 || nat == 8))
        doc.Warning(ref,
                    QStringLiteral("Les impédances forcées peuvent ne plus correspondre aux paramètres de la source. "
                                   "Elles sont prises en compte dans le calcul sous votre responsabilité."),
                    0, mtError);
    return !FData.ARecalculer;
}

} // namespace fer
