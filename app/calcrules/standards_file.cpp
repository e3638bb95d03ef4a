/*
 * Loads a named standard into the project's calculation record and, when none can be taken, puts a
 * built-in default in its place. Control runs through ChargeFichierNorme: the lookup or the
 * default fills can.DefVar first, then the parallel-conductor limits and the coefficient tables
 * are derived from it. That order matters, because both derivations read DefVar and would
 * otherwise keep the figures of the previous standard. The supply's frequency and the title shown
 * to the user are worked out here too.
 */
#include "calcrules/standards_file.h"
#include "calculation/power_rules.h"

#include "calcrules/standards_record_check.h"
#include "helpers/data_file_faults.h"

#include "records/def_var_si.h"
#include "document/project_document.h"
#include "document/rec_can.h"
#include "services/main_window_services.h"
#include "document/source_data.h"

#include <cstring>

namespace fer {

int16_t FrequenceSourceNormale(const TProjectDocument* doc)
{
    if (doc == nullptr || !doc->SourceNormale())
        return 50;
    const TRecSource& s = doc->SourceNormale()->FData;
    // Direct current is tested before the frequency code, so a battery whose record holds code 2
    // gives 0 and not 60.
    if (SourceNormaleContinue(*doc))
        return 0;
    return s.Frequence == 2 ? 60 : 50;
}

namespace {

// Without main window services the answer is 0, which InitParamNorme reads as not set and turns
// into 20.
int PreferenceParalleles()
{
    const TMainWindowServices* services = MainWindowServices();
    return services != nullptr ? services->NbMaxCabParalAuto() : 0;
}

} // namespace

void InitNormeDefaut(TRecCan& can, const TProjectDocument* doc)
{
    TDefVarSi& d = can.DefVar;
    d.NORME.setText(QString::fromLatin1(kNormeDefaut));
    d.BCENELEC = true;
    d.R0_20_CU = 18.51f;
    d.R0_20_ALU = 29.41f;
    // Multipliers of the 20 °C resistivities above: copper at R2_PVC comes to 18.51 × 1.38, about
    // 25.5 mΩ·mm²/m.
    d.R0_PVC = 1.0f;
    d.R0_PR = 1.0f;
    d.R1_PVC = 1.2f;
    d.R1_PR = 1.28f;
    d.R2_PVC = 1.38f;
    d.R2_PR = 1.6f;
    d.R2_PVC300 = 1.34f;
    d.R2_PR300 = 1.6f;
    d.R3_PVC = 1.3f;
    d.R3_PR = 1.48f;
    d.R3_PVC300 = 1.26f;
    d.R3_PR300 = 1.48f;
    // In Ω/m, so 0.00008 is 0.08 mΩ/m.
    d.REACT_MULT = 0.00008f;
    d.REACT_PLAT = 0.00009f;
    d.REACT_SEPA = 0.00013f;
    d.COEF_U_VIDE = 1.05f;
    d.C_MIN = 0.95f;
    d.C_MAX = 1.05f;
    d.SECMAXUNI = 300;
    d.SECMAXMULTI = 240;
    d.RES_SOL = 1.0f;
    d.KIMAGPDJ = 1.0f;
    d.KIMAGDIS = 1.2f;
    d.T_AIR = 30;
    d.T_SOL = 20;
    d.DU_ECLAI_PRIVE = 6;
    d.DU_AUTRE_PRIVE = 8;
    d.DU_ECLAI_PUBLI = 3;
    d.DU_AUTRE_PUBLI = 5;
    d.DU_DEMARRAGE = 15;
    d.NOM_CABLE = 0;
    d.CALCUL_UC = 0;
    d.CODE_NORME = 0;
    // A frequency left at 0 would make every AC peak current equal to Ik.
    d.NrmFrequence = FrequenceSourceNormale(doc);
}

void InitParamNorme(TRecCan& can, int prefParalleles)
{
    // A marine standard fixes its own limits, and the user's preference is not consulted.
    if (can.DefVar.IsTypeMarine) {
        can.MaxCondParalManu = 20;
        can.MaxCondParalAuto = 20;
        can.KnParDef = 1.0f;
        can.ProtUCParDef = 7;
        can.SCoeffIz = 2.5f;
        return;
    }
    // The limit is stored in one byte: 300 would wrap to 44, so anything outside 1 to 255 falls
    // back to 20.
    const int pref = prefParalleles > 0 && prefParalleles <= 255 ? prefParalleles : 20;
    can.MaxCondParalAuto = static_cast<uint8_t>(pref);
    // The manual limit never drops below 20: a preference of 4 gives 4 automatic and 20 manual,
    // while 32 gives 32 for both.
    can.MaxCondParalManu = static_cast<uint8_t>(pref > 20 ? pref : 20);
    const int code = can.DefVar.CODE_NORME;
    can.KnParDef = (code == 122 || code == 123 || code == 234 || code == 235) ? 0.73f : 0.72f;
    can.ProtUCParDef = 1;
    can.SCoeffIz = 16.0f;
}

void CopieCoefNorme(TRecCan& can)
{
    const TDefVarSi& d = can.DefVar;
    can.COEF_C_MIN = d.C_MIN;
    can.COEF_C_MAX = d.C_MAX;
    can.COEF_U_VID = d.COEF_U_VIDE;
    const float rows[6][2] = {{d.R0_PVC, d.R0_PR},       {d.R1_PVC, d.R1_PR}, {d.R2_PVC, d.R2_PR},
                              {d.R2_PVC300, d.R2_PR300}, {d.R3_PVC, d.R3_PR}, {d.R3_PVC300, d.R3_PR300}};
    // Copied as raw bytes, so KRHOX must hold floats in this same layout, two to a row with PVC
    // first and PR second; R2_PR300 lands in KRHOX[3][1].
    std::memcpy(can.KRHOX, rows, sizeof rows);
    can.RHO20[0] = d.R0_20_CU;
    // Index 1 alone is aluminium; the other three take the copper value.
    can.RHO20[1] = d.R0_20_ALU;
    can.RHO20[2] = d.R0_20_CU;
    can.RHO20[3] = d.R0_20_CU;
}

QString IntituleNormeAffaire(const TProjectDocument& doc)
{
    const TSourceData* source = doc.SourceNormale();
    const QString nom = source ? source->FData.NameNorme.text().trimmed() : QString();
    const TDefVarSi& norme = doc.FRecCan.DefVar;
    // The title belongs to the loaded standard, so it may only be shown when that is the one the
    // supply names; otherwise the supply's own name is returned, which may be empty.
    if (nom.isEmpty() || nom.compare(norme.NORME.text().trimmed(), Qt::CaseInsensitive) != 0)
        return nom;
    // The outer trim removes the joining space when the title or the year is empty.
    const QString intitule = (norme.NrmIntitule.text().trimmed() + QLatin1Char(' ') + norme.NrmAnnee.text().trimmed()).trimmed();
    return intitule.isEmpty() ? nom : intitule;
}

bool ChargeFichierNorme(TProjectDocument& doc, TRecCan& can, QString& name, const QString& cfgFolder)
{
    // The folder and file name are joined as they stand, so cfgFolder must end with a separator.
    const TNormeLue lue = LitNormeFichier(cfgFolder + QStringLiteral("Normes") + QStringLiteral(".nrm"), name);
    if (lue.Trouve)
        can.DefVar = lue.Record;
    // A damaged record is never taken: the default standard serves, and the
    // message names the file.
    if (!lue.Defaut.isEmpty()) {
        doc.Warning(QString(), lue.Defaut + QStringLiteral(" Les calculs se feront avec la norme par défaut."), 19,
                    mtError);
        ReportDataFileFault(lue.Defaut);
    }
    bool result = lue.Trouve;
    if (!lue.Trouve) {
        if (!doc.GetModifInterdite()) {
            // Damage has been announced above, so only a file that cannot be opened, or a readable
            // one without this name, still needs a warning.
            if (!lue.Ouvert) {
                const QString text = QStringLiteral("Fichier de norme (%1.NRM) non trouvé. Les calculs se feront avec "
                                                    "la norme par défaut (S11).")
                                         .arg(QStringLiteral("Normes"));
                doc.Warning(QString(), text, 11, mtError);
            }
            else if (lue.Defaut.isEmpty())
                doc.Warning(QString(),
                            QStringLiteral("La norme ne correspond pas au pays. Les calculs se feront avec la norme "
                                           "par défaut."),
                            19, mtError);
            InitNormeDefaut(can, &doc);
            name = QString::fromLatin1(kNormeDefaut);
            result = true;
        } else {
            // In a read-only project a missing file or name brings no warning here; the caller
            // learns of it from the false result.
            InitNormeDefaut(can, &doc);
        }
    }
    InitParamNorme(can, PreferenceParalleles());
    CopieCoefNorme(can);
    return result;
}

} // namespace fer
