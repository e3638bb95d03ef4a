// The link from a supply to its main board sized as a circuit: the link's
// data copied into the project's work circuit, the link sizing run on it,
// the neutral, protective conductor and PEN adjusted, and the results
// copied back into the supply record and its computed link values.
#include "sources/source.h"

#include "calcrules/conductor_constants.h"
#include "calcrules/cable_state.h"
#include "calcrules/install_tables.h"
#include "calcrules/theoretical_section.h"
#include "calculation/small_routines.h"
#include "catalogues/cable_results.h"
#include "catalogues/fer_cables.h"
#include "calcrules/mode_pose_table.h"
#include "calcrules/proximity_coefficient.h"
#include "document/project_document.h"
#include "sizing/cable_kind.h"
#include "sizing/link_sizing.h"
#include "sizing/neutral_checks.h"
#include "sizing/neutral_sizing.h"
#include "sizing/pe_checks.h"
#include "sizing/second_device.h"
#include "sizing/section_choice_list.h"
#include "sources/link_neutral.h"
#include "sources/source_rules.h"

#include <algorithm>

namespace fer {

using namespace source_rules;

namespace {

// In this file the answer only picks which edition of the standard a warning quotes; no section
// depends on it.
bool CodeHarmonique(int code) { return code == 122 || code == 123 || code == 234 || code == 235; }

// Contents whose neutral is not sized by itself.
bool SansNeutreASizer(TContenu c) { return In(c, {5, 6, 8, 9, 10, 11}); }

// Contents without a neutral conductor of their own.
bool SansNeutreSepare(TContenu c) { return In(c, {1, 3, 8, 9, 10, 11}); }

} // namespace

// Runs CalculSectionPh under the right options. Its result is not passed on: a failure shows
// through the warnings and the error code left in the project's calculation record.
void TSource::DimensionneLiaison()
{
    TProjectDocument& doc = *FAffaire;
    // A copy, not a reference: it is what the options are restored from once SetOptCalcTemp has
    // replaced them. `cab` points into this copy, so the warning below still quotes the original
    // percentage.
    const TOptCalcul options = doc.FOptCalc;
    const TOptCalcCab& cab = options.OptCalcCab;
    // Some installation methods take no overload tolerance on Iz: the link is
    // sized without it, and the options come back afterwards whatever happens.
    const bool sansTolerance = cab.kSurchSrcTGBT && cab.TolInSurch != 0 &&
                               IsPose3135Norme(&doc, FData.PoseG.text(), int(FData.CabMode));
    if (sansTolerance) {
        // Only the tolerance changes; the other options stay those of the project.
        TOptCalcul o = options;
        o.OptCalcCab.TolInSurch = 0;
        doc.SetOptCalcTemp(o);
        doc.Warning(FData.Repere.text(),
                    QStringLiteral("Le mode de pose choisi n'est pas éligible à la tolérance de %1% sur Iz (523.1.2)")
                        .arg(double(cab.TolInSurch), 0, 'f', 2),
                    0, mtInformation);
    }
    // Its destructor puts the options back on a normal return and on an exception from the sizing.
    // It holds references to `doc` and `options`, so it must be declared after them to be
    // destroyed before them.
    struct TRestaure {
        TProjectDocument& doc;
        const TOptCalcul& options;
        bool actif;
        ~TRestaure()
        {
            if (actif)
                doc.SetOptCalcTemp(options);
        }
    } restaure{doc, options, sansTolerance};
    CalculSectionPh();
}

// Takes the link as entered, without sizing it. Only nature 6 goes further and looks up catalogue
// cables for the given sections, through the same work circuit as the sizing.
void TSource::PrendLiaisonDonnee()
{
    CopieConducteursX();
    if (FData.NatSource != 6)
        return;
    // A utility connection: the sections the utility imposes.
    TProjectDocument& doc = *FAffaire;
    TRecCan& can = doc.FRecCan;
    // Emptied before PrepareCirLiaison, which copies the cable, neutral and PE names into the
    // circuit; otherwise the old names would go into the lookup.
    FData.Cable.setText(QString());
    FData.NEUTRE.setText(QString());
    FData.PE.setText(QString());
    FData.Po.setText(QString());
    // The project's shared work circuit, reset so that nothing of the circuit last handled in it
    // remains.
    TRecCir& cir = doc.FRecFer.DonEcranCir;
    cir = TRecCir{};
    PrepareCirLiaison(cir);
    if (doc.FerCables) {
        QString famille = FData.TypKanTr.text();
        // One forced section among phases, neutral and PE is enough to make the whole selection a
        // forced one.
        const bool force = FData.SPHGForce || FData.SNEGForce || FData.STGForce;
        if (doc.FerCables->SelectSections(FData.NatureAlim, famille, FData.AmeLiaison, false, FData.SPHG, 0, force,
                                          FData.UTransfo) > 0)
            doc.FerCables->SetSections(cir, true, false, false, false);
    }
    // These two errors do not count for a link whose sections are given; another error code is
    // kept.
    if (can.IErrDon == 43 || can.IErrDon == 46)
        can.IErrDon = 0;
    RecupereCirLiaison(cir);
    // Given on every pass for a utility connection, even when the catalogue had no matching
    // sections.
    doc.Warning(QStringLiteral("SOURCE"),
                QStringLiteral("%1: Vérifiez que la section et le type de câble sont ceux imposés par le fournisseur "
                               "d'énergie.")
                    .arg(QStringLiteral("SOURCE")),
                0, mtWarning);
}

// Once the grouping file and the installation method are found, the answer is false only outside a
// recalculation, for a standard in the list, with a method neither in conduit nor buried. Code 15
// with such a method gives false; code 3, which is not listed, gives true.
bool TSource::AvertirProximite(int codeNorme)
{
    TProjectDocument& doc = *FAffaire;
    const QString fichier = FichierCoefProximite(doc.FRecCan.NormeLoad);
    // Without the standard's grouping data the factor was not computed.
    if (fichier.isEmpty())
        return true;
    // A method missing from the standard's table gives false, whatever the standard.
    TModePose* modes = TabModePose(doc, fichier);
    if (!modes || modes->GetLigModePose(FData.PoseG.text()) < 0)
        return false;
    static constexpr int kNormesSansAvis[] = {1, 2, 9, 13, 15, 39, 87, 96, 104, 107, 110, 119, 120, 121, 200, 202, 221};
    const bool listee = std::find(std::begin(kNormesSansAvis), std::end(kNormesSansAvis), codeNorme) !=
                        std::end(kNormesSansAvis);
    return FInRecalc || !listee || modes->IsSousConduit() || modes->IsEnterre();
}

// Fills a circuit from the supply record, so that the circuit sizing can work on the link. Both
// callers pass a freshly reset circuit, as not every field is set here. It also writes to the
// project's calculation record, so it must run before the sizing reads that record.
// RecupereCirLiaison is the way back.
void TSource::PrepareCirLiaison(TRecCir& cir)
{
    TProjectDocument& doc = *FAffaire;
    TRecCan& can = doc.FRecCan;
    const bool s = IsSecours();
    cir.CirOptions.PECondTC = doc.FOptCalc.OptCalcCab.PECondT;
    cir.CirOptions.NbCabPEC = doc.FOptCalc.OptCalcCab.NbCabPE;
    cir.DataSais.Verrou = FData.Verrou;
    // The board has one protection for each side; the supply's side, normal or backup, decides
    // which one the link is sized with.
    const uint8_t prot = s ? FTabAval.TabData.ProtTabS : FTabAval.TabData.ProtTabN;
    cir.DataSais.ProtBase = prot;
    can.ProtFictiveCir = prot;
    cir.DataSais.ModeCir = FTabAval.HorsData.ModeTab;
    cir.DataSais.RepCir.setText(FData.Repere.text());
    cir.CtrlX2.RepAval.setText(FTabAval.TabData.RepTab.text());
    cir.DataSais.AmeCable = FData.AmeLiaison;
    cir.DataSais.Pose.setText(FData.PoseG.text());
    cir.DataSais.TypCable.setText(FData.TypKanTr.text());
    cir.DataResult.IBC = FData.InConso;
    cir.CodeCPRCable = FData.CodeCPRCable;
    cir.CodeCPRCableForce = FData.CodeCPRCableForce;
    cir.CableCodeConstTKR.setText(FData.CableCodeConstTKR.text());
    InitEtatCalculCable(doc, FData.CabMode, FData.NatureAlim);
    cir.DataSais.CabMode = FData.CabMode;
    cir.DataSais.CabContenu = FData.NatureAlim;
    cir.DataSais.TypeHarmoniq = FData.TypeHarmoniq;
    const TContenu c = FData.NatureAlim;
    // Count, section and standard section of the neutral and the PE come from these helpers rather
    // than straight from the record's fields.
    const TConducteurLiaison neutre = NeutreLiaison(FData);
    const TConducteurLiaison pe = PELiaison(FData);
    // 3 unless a case below applies. 6 needs harmonic type 1 and either the reduced neutral option
    // or a forced neutral smaller in total than a phase: 2 x 95 per phase against a forced 1 x 95
    // compares 190 with 95 and gives 6.
    uint8_t protNeutre = 3;
    if (c == TContenu::tc2P)
        protNeutre = 2;
    else if (c != TContenu::tc3P && FData.TypeHarmoniq == 1 &&
             (doc.FOptCalc.OptCalcCab.RedNTab ||
              ((FData.NbNEGforce || FData.SNEGForce) &&
               double(FData.NbPHG) * FData.SPHG > double(neutre.nombre) * neutre.section)))
        protNeutre = 6;
    cir.CtrlX1.ProtNeutre = protNeutre;
    TCirResultForc& f = cir.DataForc;
    // Counts and sections are copied whether forced or not; the Force flags tell the sizing which
    // ones it must keep.
    f.SPH = FData.SPHG;
    f.SN = neutre.section;
    f.SPE = pe.section;
    // The calculation record starts from the same sections as the circuit.
    can.SPHX = FData.SPHG;
    can.SNX = neutre.section;
    can.SPEX = pe.section;
    f.NBCPHForce = FData.NbPHGForce;
    f.NBCPH = FData.NbPHG;
    f.SPHForce = FData.SPHGForce;
    f.NBCNForce = FData.NbNEGforce;
    f.NBCN = neutre.nombre;
    f.SNForce = FData.SNEGForce;
    // The supply has a single flag for its protective conductor, so count and section are forced
    // together, while phases and neutral have a flag for each.
    f.NBCPEForce = FData.STGForce;
    f.NBCPE = pe.nombre;
    f.SPEForce = FData.STGForce;
    // Read again in step 18 for the theoretical section of the phases.
    cir.CirConformite.I2Prot = CalculI2ProtTGBT();
    cir.DataSais.KN = FData.KNG;
    cir.DataSais.KT = FData.KTG;
    cir.DataSais.KexP = FData.KCompl;
    cir.DataSais.IsNeCharge = FData.IsNeCharge;
    cir.KNeuCharge = FData.KNeuCharge;
    cir.TauxHarmo = FData.TauxHarmo;
    // A symmetry factor of 0 counts as one (no factor), never as 255.
    cir.DataHors.AvecCoefDes = uint8_t(std::max<int>(FData.CoefDes, 1) - 1);
    cir.DataSais.TypRecepteur = 6;
    cir.DataSais.Longueur = FData.LTRTGBT;
    cir.DataResult.Critere.setText(CodeCritere(2));
    cir.CoefProx = FData.CoefProx;
    cir.DataResult.SINR_ = FData.SthCalc;
    cir.DataHarmoV5.SToNeutre = FData.SToNeutre;
    cir.DataHarmoV5.IBNeutre = FData.IBNeutre;
    cir.DataHors.KDesequil = float(FData.KDesequil);
    // 0 when no cable catalogue is loaded.
    cir.DataHors.SectionMin = doc.FerCables ? float(doc.FerCables->Sections().GetSectIdxNormeReel(1)) : 0.0f;
    cir.DataHors.KSurC = 1;
    cir.IsCalcSI = FData.IsCalcSI;
    cir.IsCalcDU = FData.IsCalcDU;
    cir.IsCalcCC = FData.IsCalcCC;
    cir.IsCalcCI = true;
    cir.KDeclFus = 1;
    cir.KDeclFusForc = false;
    cir.SPhNorme.setText(FData.SPhNorme.text());
    cir.SNeNorme.setText(neutre.sectionNorme);
    cir.SPeNorme.setText(pe.sectionNorme);
    cir.DataResult.Cable.setText(FData.Cable.text());
    cir.DataResult.Neutre.setText(FData.NEUTRE.text());
    cir.DataResult.PE.setText(FData.PE.text());
}

// Brings back the results of the circuit, but not all that PrepareCirLiaison sent. The count and
// section of the PE are left out, as they reach the supply through NBTGX and STGX; the Force
// flags, the cable type and KT are not returned either.
void TSource::RecupereCirLiaison(const TRecCir& cir)
{
    FData.NbPHG = uint8_t(cir.DataForc.NBCPH);
    FData.SPHG = cir.DataForc.SPH;
    FData.NbNEG = uint8_t(cir.DataForc.NBCN);
    FData.SNEG = cir.DataForc.SN;
    FData.KNG = cir.DataSais.KN;
    FData.SthCalc = cir.DataResult.SINR_;
    FData.SToNeutre = cir.DataHarmoV5.SToNeutre;
    FData.IBNeutre = cir.DataHarmoV5.IBNeutre;
    FData.KDesequil = cir.DataHors.KDesequil;
    FData.KCompl = cir.DataSais.KexP;
    FData.AmeLiaison = cir.DataSais.AmeCable;
    FData.Cable.setText(cir.DataResult.Cable.text());
    FData.NEUTRE.setText(cir.DataResult.Neutre.text());
    FData.PE.setText(cir.DataResult.PE.text());
    FData.SPhNorme.setText(cir.SPhNorme.text());
    FData.SNeNorme.setText(cir.SNeNorme.text());
    FData.SPeNorme.setText(cir.SPeNorme.text());
}

// Sizes the link in numbered steps whose order matters: each works on the circuit and calculation
// record left by the one before. It returns false only when the catalogue has no sections for the
// cable family. Other errors still return true and are left in can.IErrDon.
bool TSource::CalculSectionPh()
{
    TProjectDocument& doc = *FAffaire;
    TRecCan& can = doc.FRecCan;
    TRecCir& cir = doc.FRecFer.DonEcranCir;
    // A reference to the project's current options, so that it follows the tolerance
    // DimensionneLiaison may have set to 0.
    const TOptCalcCab& opt = doc.FOptCalc.OptCalcCab;
    const QString ref = FData.Repere.text();
    const int codeNorme = can.DefVar.CODE_NORME;
    const TContenu c = FData.NatureAlim;

    // 1.
    if (!FData.KTGForce)
        FData.KTG = KTGX = 1;
    // A factor that is not forced starts again from 1, so the last run's value does not feed this
    // one; step 8 may then replace it.
    if (!FData.KNGForce)
        FData.KNG = 1;
    // These contents have no neutral to size, so a force flag left from other contents must not
    // hold one.
    if (SansNeutreASizer(c))
        FData.NbNEGforce = FData.SNEGForce = false;

    // 2. Neutral load and harmonics of the supply.
    {
        // Worked on in locals, then stored back. The rate is an int here and one byte in the
        // record, hence the clamp: 300 would be stored as 255.
        float kNeu = FData.KNeuCharge;
        bool charge = FData.IsNeCharge;
        int taux = FData.TauxHarmo;
        CalculCoefHarmonique(doc, int(c), FData.TypeHarmoniq, kNeu, charge, taux);
        FData.KNeuCharge = kNeu;
        FData.IsNeCharge = charge;
        FData.TauxHarmo = uint8_t(std::clamp(taux, 0, 255));
    }
    // Settled before PrepareCirLiaison, which copies both values into the circuit. From harmonic
    // type 3 up, a three-phase link with neutral or PEN carries InConso x KHarmo: 100 A with a
    // factor of 1.3 gives 130 A.
    if (FData.TypeHarmoniq < 3) {
        FData.SToNeutre = FData.IBNeutre = 0;
    } else if (In(c, {2, 4, 7})) {
        FData.IBNeutre = FData.InConso * can.KHarmo;
    } else {
        FData.SToNeutre = FData.IBNeutre = 0;
    }

    // 3. The circuit of the link and the section lists of its cable type.
    cir = TRecCir{};
    PrepareCirLiaison(cir);
    // Kept because the fallback below may replace the type, and the warnings must name the one the
    // designer chose.
    const QString typeAvant = FData.TypKanTr.text();
    int sections = SelectSectionsCir(doc, cir);
    // Second chance for a V54 catalogue: the circuit gets a standard cable type and the selection
    // runs again. The supply keeps the construction and CPR codes of that type, but not its name.
    if (sections == 0 && doc.FerCables && doc.FerCables->IsCableV54()) {
        TFerCables::SetTypeCableStd(&doc, cir);
        FData.TypKanTr.setText(cir.DataSais.TypCable.text());
        FData.CableCodeConstTKR.setText(cir.CableCodeConstTKR.text());
        FData.CodeCPRCable = cir.CodeCPRCable;
        FData.CodeCPRCableForce = cir.CodeCPRCableForce;
        sections = SelectSectionsCir(doc, cir);
        if (sections > 0)
            doc.Warning(ref, QStringLiteral("Vérifiez la température max admissible du câble %1.").arg(typeAvant), 0,
                        mtError);
    }
    // The standard type served only for the selection.
    FData.TypKanTr.setText(typeAvant);
    if (sections == 0) {
        // Without this warning the supply only ends "not calculated": the
        // designer is told which family the catalogue lacks.
        doc.Warning(ref,
                    QStringLiteral("Liaison source-TGBT de la source %1 : la famille de câble \"%2\" n'existe pas "
                                   "dans le catalogue des câbles. Fichier de câble spécifié non trouvé (C117)")
                        .arg(ref, typeAvant.trimmed()),
                    317, mtError);
        // Leaves before anything is sized: the link's sections in the supply stay as they were.
        can.IErrDon = 11;
        return false;
    }

    // 4. The calculation record for the link.
    can.NotAppliFs = cir.DataHors.AvecCoefDes == 1 && cir.DataHors.KDesequil == 1;
    // A tolerance of 5 gives 1.05. When DimensionneLiaison has set it aside, TolInSurch is 0 and
    // the factor is 1.
    can.ToleranceIth = opt.kSurchSrcTGBT ? 1 + opt.TolInSurch / 100.0 : 1.0;
    const TContenu cc = cir.DataSais.CabContenu;
    // A PEN sets PENPresent alone, neither NPresent nor TPresente, yet it counts as four-wire in
    // Tetra below.
    can.PENPresent = cc == TContenu::tc3PPEN;
    can.NPresent = In(cc, {2, 4, 5, 6});
    can.TPresente = AvecPESepare(cc);
    can.DCUni = can.Mono = In(cc, {5, 6, 10, 11});
    can.Bi = Biphase(cc);
    can.Tri = In(cc, {1, 2, 3, 4, 7});
    can.Tetra = In(cc, {2, 4, 7});
    can.TolCCDisj = 1;

    // 5. Phases and neutral by current, voltage drop and short circuit.
    const TCirResultForc forceesAvant = cir.DataForc;
    bool choix = false;
    TErreursSignalees deja;
    uint8_t critere = 0;
    // Runs even when the sizing by current is switched off, for the other results it leaves; the
    // sections are then put back just below.
    CalculSectionsLiaison(doc, cir, choix, deja, critere, 1, 0);
    // Without sizing by current the designer's counts and sections stand. They are restored in
    // both the circuit and the calculation record, as the later steps read from both.
    if (!FData.IsCalcSI) {
        cir.DataForc = forceesAvant;
        can.NBCPHX = int16_t(forceesAvant.NBCPH);
        can.SPHX = forceesAvant.SPH;
        can.NBCNX = int16_t(forceesAvant.NBCN);
        can.SNX = forceesAvant.SN;
        can.NBCPEX = int16_t(forceesAvant.NBCPE);
        can.SPEX = forceesAvant.SPE;
    }

    // 6.
    NBPHGX = uint8_t(std::clamp<int>(can.NBCPHX, 0, 255));
    // Only a warning: the parallel conductors are kept as calculated.
    if (FData.NatSource == 6 && (can.NBCPHX > 1 || can.NBCNX > 1 || can.NBCPEX > 1))
        doc.Warning(ref,
                    CodeHarmonique(codeNorme)
                        ? QStringLiteral("(NF C15100-1) § 52_La mise en parallèle de plusieurs conducteurs est interdite "
                                         "pour la réalisation du branchement NF C14-100")
                        : QStringLiteral("La mise en parallèle de plusieurs conducteurs est interdite pour la "
                                         "réalisation du branchement NF C 14100§5.2"),
                    0, mtError);

    // 7. The (count, section) solutions and the symmetry factor of the phases:
    // the user chooses among them when the dialog's "..." asked for the list.
    can.ChoixManu = false;
    const bool liste = ListeChoixSections(doc, cir, choix, lcsCourant, cir.DataForc.NBCPH, can.AffListeSections);
    CopieResultatsCable(doc, cir);
    // The phase count is used as a column of the solutions table, so it must be checked against
    // the table's width. A symmetry factor of 0 means no usable solution and leaves KDesequil as
    // it was; otherwise the new one counts in step 18.
    if (can.NBCPHX >= 1 && can.NBCPHX < TChoixSecTable::kColonnes) {
        const double fs = can.DtaCons2.vChoixSec(lcsCourant, can.NBCPHX).Fs;
        if (fs > 0)
            cir.DataHors.KDesequil = float(fs);
    }

    // 8. Proximity of the link's conductors.
    if (FData.IsCalcSI) {
        const QString fichier = FichierCoefProximite(doc.FRecCan.NormeLoad);
        if (!fichier.isEmpty() && !FData.KNGForce) {
            // `kn` and `paral` are copies, so a failed lookup leaves the supply's own factor and
            // grouping data untouched.
            float kn = FData.KNG;
            TCirParal paral = FData.CoefProx;
            bool trouve = false;
            if (CalculCoefProximite(false, fichier, FData.PoseG.text(), std::max<int>(cir.DataForc.NBCPH, 1), kn, paral,
                                    false, false, trouve, doc, FData.CabMode))
                FData.KNG = kn;
        }
        // The circuit was filled while the factor was still 1. Without this line step 18 would
        // ignore the proximity, and RecupereCirLiaison would overwrite the supply's factor with
        // the old one.
        cir.DataSais.KN = FData.KNG;
    }

    // 9. The neutral.
    const bool tousForces = FData.SPHGForce && FData.SNEGForce && FData.STGForce;
    // With sizing by current or by short circuit switched off, the neutral is taken as given: the
    // error is cleared and the supply counts as calculated.
    if (!FData.IsCalcSI || !FData.IsCalcCC) {
        can.IErrDon = 0;
        FData.ARecalculer = false;
    } else if (!liste || !tousForces) {
        const bool reduit = CalculSectionNeutreReduite(doc, cir, true);
        can.CondNReduit = reduit;
        // The PEN is also the neutral, so a reduction of one is a reduction of the other.
        if (cc == TContenu::tc3PPEN)
            can.CondPENReduit = reduit;
        // The link's neutral against its current; its thermal stress is the
        // supply's own currents' business, not an upstream walk's.
        if (FData.NbNEGforce && !VerifNeutre(doc, cir, true, false) && !FInRecalc)
            doc.Warning(ref,
                        cir.DataSais.TypeHarmoniq == 2
                            ? QStringLiteral("La réduction du neutre n'est pas autorisée pour un taux d'harmoniques > à "
                                             "15%.")
                            : QStringLiteral("La section réduite forcée du neutre non vérifiée ou calcul non programmé"),
                        0, mtError);
    }

    // 10.
    if (cir.DataForc.SPHForce) {
        // With forced phases, the PE entered is set first, so that the step below starts from it.
        NBTGX = uint8_t(cir.DataForc.NBCPE);
        STGX = cir.DataForc.SPE;
    }
    // Called after each group of changes to the ...X values: here, at the end of step 17 and at
    // the end of step 20. A change made to them after the last call would not be applied.
    AppliqueValeursLiaison();

    // 11. The protective conductor by the thermal stress at the terminals.
    const uint8_t nat = FData.NatSource;
    // Skipped for natures 3, 4, 6 and 8, for a tlCEP link, and when the supply cannot be
    // calculated; the PE then stays as the earlier steps left it.
    if (FData.IsCalcCC && FCalculable && !(nat == 3 || nat == 4 || nat == 6 || nat == 8) && FData.LiaisonTrTGBT != TLiaison::tlCEP) {
        CalculSectionPE();
        can.NBCPEX = FData.NBTG;
        can.SPEX = FData.STG;
        CopieResultatsCable(doc, cir);
        if (AvecPE(cc) && opt.TypePEMin == 1) {
            // With this option the standard's table replaces the thermal stress result, but never
            // goes below a forced section: a forced 50 against 35 in the table keeps 50, and
            // without forcing the result is 35.
            const float forcee = cir.DataForc.SPEForce ? float(cir.DataForc.SPE) : 0.0f;
            can.SPEX = std::max(forcee, CalculSectionPESource(doc, cir));
        }
    }

    // 12. A PEN takes the larger of the neutral and the protective conductor.
    if (cc == TContenu::tc3PPEN) {
        // One conductor does both jobs, so both get the same values. Count and section are
        // compared separately: a neutral of 2 x 50 and a PE of 1 x 95 give 2 x 95.
        can.NBCPEX = std::max(can.NBCNX, can.NBCPEX);
        can.SPEX = std::max(can.SNX, can.SPEX);
        can.NBCNX = can.NBCPEX;
        can.SNX = can.SPEX;
        // For these cables the PE section is replaced by its standard equivalent when the
        // catalogue has one; the neutral keeps the section found above.
        if (doc.FerCables && FData.CableCodeConstTKR.text() == QLatin1String("NOR1")) {
            const float norme = doc.FerCables->GetSphToSecNormeCablesNordiques(can.SPEX, true);
            if (norme > 0)
                can.SPEX = norme;
        }
    }

    // 13. The least PEN section of the French standard.
    if (can.DefVar.IsC15100France && cc == TContenu::tc3PPEN) {
        // 10 for core code 1, 16 for the others. Either the phase or the neutral being under it is
        // enough to act.
        const float mini = cir.DataSais.AmeCable == 1 ? 10.0f : 16.0f;
        if (can.SPHX < mini || can.SNX < mini) {
            // A forced section is never changed, only refused: error 248 also makes step 20 drop
            // the protective conductor.
            if (cir.DataForc.SPHForce || cir.DataForc.SNForce) {
                can.IErrDon = 248;
                doc.Warning(ref, QStringLiteral("La section forcée du PEN est inférieure à la section minimal exigée par la "
                                                "norme."),
                            248, mtError);
            } else {
                // Not forced, so both are raised: with a minimum of 10, a phase of 6 becomes 10
                // and one of 25 stays.
                can.SPHX = std::max(can.SPHX, mini);
                can.SNX = std::max(can.SNX, mini);
            }
        }
    }

    // 14. The phases and the neutral are never thinner than the protective conductor.
    if (FData.TypeHarmoniq < 3 && AvecPE(cc))
        can.SPHX = std::max(can.SPHX, can.SPEX);
    // Unlike the phases above, the neutral is raised whatever the harmonic type: a neutral of 50
    // with a PE of 70 becomes 70.
    if (In(cc, {2, 4, 5, 6, 7}))
        can.SNX = std::max(can.SNX, can.SPEX);

    // 15. The catalogue's cables for the sections.
    CopieResultatsCable(doc, cir);
    // After the copy above, so that the cables are chosen for the sections as raised by steps 12
    // to 14.
    if (doc.FerCables)
        doc.FerCables->SetSections(cir, true, false, false, false);
    VerifPENReduit(doc, cir, true);

    // 16. A forced protective conductor below the standard's table.
    if (FData.IsCalcCC && cir.DataForc.SPEForce) {
        // Compares total sections: for 95 required, a forced 1 x 70 gives a warning and a forced 2
        // x 50 does not. The forced value is kept in both cases.
        const double mini = CalculSectionPESource(doc, cir);
        if (mini > double(cir.DataForc.NBCPE) * cir.DataForc.SPE) {
            if (can.DefVar.IsC15100France)
                doc.Warning(ref,
                            QStringLiteral("La section du PE est trop faible %1")
                                .arg(CodeHarmonique(codeNorme) ? QStringLiteral("(NF C15100-1) Tab. 54.1")
                                                               : QStringLiteral("(Tableaux A.54 NFC15 100)")),
                            0, mtWarning);
            else
                doc.Warning(ref, QStringLiteral("Section du conducteur %1 à vérifier. (C100)").arg(QStringLiteral("PE ou PEN")),
                            300, mtWarning);
        }
    }

    // 17.
    NBTGX = uint8_t(std::clamp<int>(can.NBCPEX, 0, 255));
    STGX = can.SPEX;
    AppliqueValeursLiaison();
    if (FData.IsCalcSI)
        VerifCoefSymetrie(doc, cir, true);

    // 18. Theoretical sections of the phases and the neutral.
    {
        // Temperature, proximity and symmetry together: 1 x 0.8 x 0.9 gives 0.72. The phases and
        // the neutral share it.
        const double k = double(cir.DataSais.KT) * cir.DataSais.KN * cir.DataHors.KDesequil;
        TSectionTheoInput in = SectionTheoInputCir(doc, cir, cir.DataForc.NBCPH, k, cir.CirConformite.I2Prot);
        cir.DataResult.SINR_ = CalculSectionTheoIz(doc, in);
        if (In(cc, {2, 4, 7})) {
            // `v` is a tripping current, like I2Prot for the phases, so it goes undivided into the
            // section calculation. Divided by 1.45, the usual ratio to the permissible current, it
            // gives IBNeutre: 145 A becomes 100 A. This replaces the value of step 2.
            const double v = CalculISurchNeutreProt(doc, cir);
            cir.DataHarmoV5.IBNeutre = float(v / 1.45);
            TSectionTheoInput n = SectionTheoInputCir(doc, cir, cir.DataForc.NBCN, k, v);
            cir.DataHarmoV5.SToNeutre = CalculSectionTheoIz(doc, n);
        } else {
            cir.DataHarmoV5.IBNeutre = cir.DataHarmoV5.SToNeutre = 0;
        }
    }

    // 19. Back into the supply.
    RecupereCirLiaison(cir);
    // RecupereCirLiaison does not return the PE count; for these cables it is simply that of the
    // phases.
    if (FData.CableCodeConstTKR.text() == QLatin1String("NOR1"))
        FData.NBTG = FData.NbPHG;
    KNGX = FData.KNG;
    KTGX = FData.KTG;
    // Must come before the copies below: it compares the new neutral with the last known one, and
    // after them the two would always be equal. A change means the distribution has to be
    // calculated again.
    if (FData.IsCalcSI && FData.IsCalcCC && (FData.NbNEG != NBNEGX || FData.SNEG != SNEGX))
        doc.FDistribARecalculer = true;
    NBPHGX = FData.NbPHG;
    SPHGX = FData.SPHG;
    NBNEGX = FData.NbNEG;
    SNEGX = FData.SNEG;
    NBTGX = FData.NBTG;
    STGX = FData.STG;
    // A single conductor per phase has nothing to share current with, so the symmetry factor goes
    // back to 1.
    if (FData.NbPHG == 1)
        FData.CoefDes = 1;

    // 20. Contents without a neutral, or without a protective conductor.
    if (SansNeutreSepare(c)) {
        // An absent conductor is recorded as one of section 0, not as a count of 0.
        FData.SNEGForce = false;
        NBNEGX = 1;
        SNEGX = 0;
        FData.SNeNorme.setText(QString());
    }
    // Also reached with a PEN refused in step 13, whose contents do have a protective conductor.
    if (FData.IsCalcCC && (!AvecPE(c) || can.IErrDon == 248)) {
        FData.STGForce = false;
        NBTGX = 1;
        STGX = 0;
        FData.SPeNorme.setText(QString());
    }
    AppliqueValeursLiaison();

    // 21.
    if (FData.RatioIn != 100 && FData.IsCalcSI && !FInRecalc)
        doc.Warning(ref,
                    QStringLiteral("La protection et la liaison source-TGBT sont dimensionnés avec %1% de In source "
                                   "(%2A).")
                        .arg(double(FData.RatioIn), 0, 'f', 2)
                        .arg(double(FData.InConso), 0, 'f', 2),
                    0, mtWarning);
    // Also returned after a PEN refused with error 248: a caller that needs to know must read
    // can.IErrDon.
    return true;
}

} // namespace fer
