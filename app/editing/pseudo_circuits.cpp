#include "editing/pseudo_circuits.h"

#include "calculation/small_routines.h"
#include "circuits/list_circuits.h"
#include "circuits/style_names.h"
#include "document/project_document.h"
#include "helpers/circuit_adjustments.h"
#include "records/tt_rec.h"

#include <cstring>

namespace fer {

namespace {

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Side of a head column: 0 when bit 3 is set, else bits 0-1.
uint8_t ColumnSide(const TRecTab& board, int col)
{
    const uint8_t t = board.TypColArr.at(col);
    return (t & 8) ? 0 : uint8_t(t & 3);
}

// The receiver kind of a style by its name: its built-in number (1-15), 0 when it is none of them.
int StyleKind(const QString& style)
{
    if (style.isEmpty())
        return 0;
    for (int k = 1; k <= 15; ++k)
        if (Same(BuiltInStyleName(k, false), style) || Same(BuiltInStyleName(k, true), style))
            return k;
    return 0;
}

// The style and receiver kind of a head column from its board side.
void StyleAndKind(TRecCir& out, const QString& style, uint8_t typArr, uint8_t fallbackKind, bool sourceColumn)
{
    if (!style.isEmpty()) {
        out.DataSais.Style.setText(style.left(25));
        if (typArr >= 13 && typArr <= 15) {
            out.DataSais.TypRecepteur = typArr;
        } else {
            const int k = StyleKind(style);
            out.DataSais.TypRecepteur = uint8_t(k ? k : (sourceColumn ? 13 : fallbackKind));
        }
        return;
    }
    uint8_t kind = sourceColumn ? 13 : fallbackKind;
    if (!sourceColumn && (kind == 6 || kind == 7 || kind == 9))
        kind = kind == 6 ? 26 : kind == 7 ? 27 : 28;
    out.DataSais.TypRecepteur = kind;
    const int styleNo = sourceColumn ? 13 : (kind == 26 ? 6 : kind == 27 ? 7 : kind == 28 ? 9 : kind);
    out.DataSais.Style.setText(BuiltInStyleName(styleNo, false).left(25));
}

// The protection data of a head column from the board's side (normal or backup).
void BoardProtection(TRecCir& out, const TRecTab& b, bool normal, bool sourceColumn, int k)
{
    const TTabNSData& ns = b.NSData;
    out.DataSais.ProtBase = normal ? b.TabData.ProtTabN : b.TabData.ProtTabS;
    out.DataSais.ProtUC = normal ? b.TabData.ProtUCN : b.TabData.ProtUCS;
    out.ConfHarmoV5.DDRSepare = out.DataSais.ProtUC == 5;
    out.DataForc.RefInterne = normal ? ns.RefInterneN : ns.RefInterneS;
    out.DataForc.ProtCalibre = float(normal ? ns.CalProtN : ns.CalProtS);
    out.DataForc.INSUR = normal ? ns.InSurchProtN : ns.InSurchProtS;
    out.DataForc.INCC = normal ? ns.INCCProtN : ns.INCCProtS;
    out.DataForc.RefInterneDTH.clear();
    out.DataForc.ProtFamille1 = normal ? ns.FamProtN1 : ns.FamProtS1;
    out.DataForc.ProtFamille2 = normal ? ns.FamProtN2 : ns.FamProtS2;
    out.DataForc.ProtFamille3 = normal ? ns.FamProtN3 : ns.FamProtS3;
    out.CtrlX1.ProtNeutre = normal ? ns.PolProtN : ns.PolProtS;
    out.DataResult.Magnetique = normal ? ns.MagnetiqueNTab : ns.MagnetiqueSTab;
    out.CtrlX1.FicConst = normal ? ns.FicConstTN : ns.FicConstTS;
    out.CtrlX1.FicDTH = normal ? b.TabEx.ConstrFusN : b.TabEx.ConstrFusS;
    out.DataComplement = normal ? b.DataComplementN : b.DataComplementS;
    out.FncInter = normal ? b.FncInterN : b.FncInterS;
    out.TechnoInter = normal ? b.TechnoInterN : b.TechnoInterS;
    out.CtrlX1.Tempo = normal ? ns.TempoTN : ns.TempoTS;
    out.CtrlX1.zzTempoDiff = normal ? ns.TempoDiffTN : ns.TempoDiffTS;
    const uint8_t uc = normal ? b.TabData.ProtUCN : b.TabData.ProtUCS;
    if (!sourceColumn || (uc != 1 && uc != 6 && uc != 7))
        out.CtrlX1.zzIrDiff = float(normal ? ns.IrDiffTN : ns.IrDiffTS);
    out.InNominalDeclasse = normal ? b.CalibreDeclasseN : b.CalibreDeclasseS;
    out.CtrlX1.PCProtection = float(normal ? b.HorsData.PdCNominal_N : b.HorsData.PdCNominal_S);
    out.CirEx.TLR = normal ? b.TabEx.TLRN : b.TabEx.TLRS;
    out.CirEx.IInstant = normal ? b.TabEx.IInstantN : b.TabEx.IInstantS;
    out.CirEx.TInstant = normal ? b.TabEx.TInstantN : b.TabEx.TInstantS;
    out.CirEx.IInstantOnOff = normal ? b.TabEx.IInstantOnOffN : b.TabEx.IInstantOnOffS;
    out.CirEx.I2TOnOff = normal ? b.TabEx.I2TOnOffN : b.TabEx.I2TOnOffS;
    out.CirEx.PdFDisj = normal ? b.TabEx.PdFDisjN : b.TabEx.PdFDisjS;
    out.IkForIcw = normal ? b.IkForIcwN : b.IkForIcwS;
    out.InFusNe = normal ? b.InFusNeN : b.InFusNeS;
    if (!sourceColumn || k == 1)
        out.DataAuxiliaire = normal ? b.DataAuxiliaireN : b.DataAuxiliaireS;
    out.TLongRetard = normal ? b.TLongRetardN : b.TLongRetardS;
    out.RegCrans = normal ? b.RegCransN : b.RegCransS;
    out.ProtReferencePGO = normal ? b.ProtReferencePGON : b.ProtReferencePGOS;
    if (sourceColumn) {
        out.Bornier = normal ? b.BornierN : b.BornierS;
        out.TypeBorne = normal ? b.TypeBorneN : b.TypeBorneS;
        out.Appareil2Data = normal ? b.Appareil2N : b.Appareil2S;
    } else {
        out.ReperesApp = normal ? b.RepereAppN : b.RepereAppS;
        out.ProtArcFault = normal ? b.ProtArcFaultN : b.ProtArcFaultS;
        out.ProtArcFaultType = normal ? b.ProtArcFaultTypeN : b.ProtArcFaultTypeS;
        std::memcpy(out.IdArticlesAppareils, normal ? b.IdArticlesAppareilsN : b.IdArticlesAppareilsS,
                    sizeof(out.IdArticlesAppareils));
        out.IsCoupVis = normal ? b.IsCoupVisN : b.IsCoupVisS;
        out.CtrlX1.IsDDRRetarde = normal ? ns.IsDDRRetardeN : ns.IsDDRRetardeS;
    }
}

const TSourceData* SourceOfRef(TProjectDocument& doc, const QString& ref)
{
    for (const TSourceData* s : {doc.SourceNormale(), doc.SourceSecours()})
        if (s && !s->FData.Repere.isEmpty() && Same(s->FData.Repere.text(), ref))
            return s;
    return nullptr;
}

} // namespace

bool Gen2Cir(TProjectDocument& doc, const TRecSource& src, TRecCir& out, const TRecTab& board, int col)
{
    // 1. The column and its side.
    if (col < 1 || col > 12)
        return false;
    uint8_t m = ColumnSide(board, col);
    out.DebR.Signature = kItemRecordSignature;
    out.DebR.tRec = 29;
    // 2. The place of the column among the columns of its side.
    int k = col;
    for (int c = 1; c < col; ++c)
        if ((board.TypColArr.at(c) & 3) != m)
            --k;
    if (k < 1 || k > 6)
        return false;
    // 3. The side of a column without one: the source's.
    if (m == 0) {
        const TSourceData* normal = doc.SourceNormale();
        const TSourceData* backup = doc.SourceSecours();
        if (normal && Same(src.Repere.text(), normal->FData.Repere.text()))
            m = 1;
        else if (backup && Same(src.Repere.text(), backup->FData.Repere.text()))
            m = 3;
    }
    if (src.TypeGen == 1)
        m = 1;
    else if (src.TypeGen == 2)
        m = 3;
    if (m == 0)
        return false;
    const bool normal = m != 3;
    // 4. Identity.
    out.CirEx.GUID = src.GUID;
    out.DataSais.TabAmont.clear();
    out.DataSais.JdbAmont.clear();
    out.DataSais.RepCir = src.Repere;
    out.DataSais.ModeCir = m;
    out.DataSais.CabContenu = src.NatureAlim;
    out.DataResult.Cable = src.Cable;
    out.DataResult.PE = src.PE;
    out.DataResult.Neutre = src.NEUTRE;
    out.TypeReseau = TTypeReseau(0);
    // 5. Style and receiver kind from the board's side.
    StyleAndKind(out, (normal ? board.TabData.StyleN : board.TabData.StyleS).text(),
                 normal ? board.HorsData.TypArrN : board.HorsData.TypArrS, 13, true);
    // 6. Protection data from the board's side.
    BoardProtection(out, board, normal, true, k);
    QString repereProt = (normal ? board.RepereAppN : board.RepereAppS).RepereProt.text();
    const TSourceData* side = normal ? doc.SourceNormale() : doc.SourceSecours();
    if (!repereProt.isEmpty()) {
        if (side && side->FData.NbSources > 1)
            repereProt += QChar(char16_t(u'a' + k - 1));
        out.ReperesApp.RepereProt.setText(repereProt.left(25));
    }
    // 7. Data from the source record.
    out.CirVital.VitalDureeFonct = 0;
    out.CtrlX2.ULMaxi = src.ULMaxi;
    out.DataSais.Verrou = src.Verrou;
    out.CoefProx = src.CoefProx;
    std::memcpy(out.IdArticlesAppareils, src.IdArticlesAppareils[k - 1], sizeof(out.IdArticlesAppareils));
    out.CirOptions.NbCondSup = 0;
    if (uint8_t(src.LiaisonTrTGBT) != 2 && src.NatSource != 3 && src.NatSource != 4 && src.NatSource != 8) {
        out.DataSais.CabMode = src.CabMode;
        if (uint8_t(src.LiaisonTrTGBT) == 1)
            out.DataHors.MemCabPol = 1;
        else if (uint8_t(src.LiaisonTrTGBT) == 3) {
            const uint8_t n = uint8_t(src.NatureAlim);
            out.DataHors.MemCabPol = (n == 1 || n == 2 || n == 5 || n == 9 || n == 11) ? 2 : 0;
        }
    }
    out.DataSais.Pose = src.PoseG;
    out.DataSais.KSimult = 1;
    out.DataHors.KDesequil = 1;
    out.DataSais.KT = src.KTG;
    out.DataSais.KN = src.KNG;
    out.DataSais.KexP = src.KCompl;
    out.KNeuCharge = src.IsNeCharge ? doc.FRecCan.DefVar.KNeutre : 1.0f;
    out.KDeclFusForc = false;
    out.KDeclFus = 1;
    UpdateKCumule(out);
    out.CableCodeConstTKR = src.CableCodeConstTKR;
    out.DataSais.TypCable = src.TypKanTr;
    out.DataSais.AmeCable = src.AmeLiaison;
    out.DataSais.NbRecept = 1;
    if (src.NatSource == 3 || src.NatSource == 4 || src.NatSource == 8)
        out.DataSais.Consommation.setText((QString::number(double(src.InConso), 'f', 2) + QLatin1Char('A')).left(12));
    else
        out.DataSais.Consommation.setText((QString::number(qRound64(double(src.PSource))) + QStringLiteral("kVA")).left(12));
    out.CirConformite.IrthForce = src.INTransfo;
    out.DataSais.PtRecepteur = board.TabData.PtTab;
    out.DataSais.zDesiCir = board.TabData.DesiTab;
    out.DataSais.DistOrigine = 0;
    out.DataSais.CosPhi = 0;
    out.DataSais.kUtil = 0;
    out.DataSais.Longueur = src.LTRTGBT;
    if (src.LTRTGBT == 0) {
        out.DataSais.TypCable.clear();
        out.DataSais.AmeCable = 255;
    }
    out.DataForc.NBCPH = src.NbPHG;
    out.DataForc.SPH = src.SPHG;
    out.SPhNorme = src.SPhNorme;
    const uint8_t nat = uint8_t(src.NatureAlim);
    if (nat == 2 || nat == 4 || nat == 5 || nat == 6) {
        out.DataForc.NBCN = src.NbNEG;
        out.DataForc.SN = src.SNEG;
        out.SNeNorme = src.SNeNorme;
    } else {
        out.DataForc.NBCN = 0;
        out.DataForc.SN = 0;
    }
    out.DataForc.NBCPE = src.NBTG ? src.NBTG : 1;
    if (nat == 7) {
        out.DataForc.NBCPE = src.NbNEG;
        out.DataForc.SPE = src.SNEG;
    } else {
        out.DataForc.SPE = src.STG;
    }
    out.SPeNorme = src.SPeNorme;
    out.DataResult.NbCab = std::max({out.DataForc.NBCN, out.DataForc.NBCPE, out.DataForc.NBCPH});
    out.DataSais.DUmax = src.DuOrigine;
    out.DataResult.DUTotal = src.DUG;
    out.DataResult.Critere.setText(CodeCritere(2).left(5));
    out.DataResult.IBC = src.InConso;
    out.DataResult.SINR_ = src.SthCalc;
    out.DataResult.PrixLiaison = src.PrixGen;
    out.DataResult.IrthMax = 0;
    out.DataResult.IrMagMax = 0;
    out.DataResult.Filiation = 0;
    out.DataResult.ICCMaxAm = 0;
    out.DataResult.ICCMaxAv = 0;
    out.DataResult.LChemin = 0;
    out.DataResult.Selectivite.clear();
    out.DataResult.EtatCir = src.ARecalculer ? 2 : 0;
    out.CtrlX2.LargLiaison = 0;
    out.CtrlX2.hLiaison = 0;
    out.CtrlX2.PoidsLiaison = 0;
    out.CtrlX2.DUCir = 0;
    out.CtrlX2.DUD = 0;
    out.CtrlX2.CosPhiD = 0;
    out.CtrlX2.IDsurIN = 0;
    out.CtrlX1.ICC3 = src.ICCMaxG;
    out.CtrlX1.ICC1max = src.ICCMaxMonoG;
    out.CtrlX1.ICC2Min = src.Ik2MinG;
    out.CtrlX1.ICC1 = src.ICCMonoG;
    out.CtrlX1.ID = src.IDG;
    // 8. Short-circuit corrections.
    const uint8_t content = uint8_t(out.DataSais.CabContenu);
    if (content == 1 || content == 3 || content == 8 || content == 9)
        out.CtrlX1.ICC1max = 0;
    if (src.Schema == 2)
        out.CtrlX1.ID = 0;
    else if ((src.NatSource == 3 || src.NatSource == 4 || src.NatSource == 8) &&
             (content == 3 || content == 4 || content == 6 || content == 8) && uint8_t(out.ReseauTerre.TypeResTerre) != 2)
        out.CtrlX1.ID = 0;
    if (content == 5 || content == 6)
        out.CtrlX1.ICC3 = 0;
    if (src.NatSource != 8 && !(content == 2 || content == 4 || content == 5 || content == 6 || content == 7))
        out.CtrlX1.ICC1 = 0;
    if (content == 5 || content == 6)
        out.CtrlX1.ICC2Min = 0;
    if (src.NatSource == 8)
        out.CtrlX1.ICC2Min = out.CtrlX1.ICC1;
    out.DataHors.IfMax = src.IfMaxG;
    out.Ik2Max = src.Ik2MaxG;
    out.CtrlX1.tMaxProt = 0;
    out.CtrlX1.SelTherm = 0;
    out.CtrlX1.SelectDiff = 0;
    out.CtrlX1.LimSelect = 0;
    out.CtrlX1.zzLongSel = 0;
    out.CtrlX1.tUC = 0;
    out.CtrlX1.tPH = 0;
    out.CtrlX1.tNE = 0;
    out.CtrlX1.tPE = 0;
    out.CtrlX2.Indice.clear();
    out.CtrlX1.Contacteur.clear();
    out.CtrlX1.RelaisTh.clear();
    out.CtrlX2.RepAval = board.TabData.RepTab;
    out.CtrlX2.RepRecept = board.TabData.RepTab;
    out.CtrlX2.JdBAval.clear();
    out.DataSais.TypeHarmoniq = src.TypeHarmoniq;
    out.DataHarmoV5.SToNeutre = src.SToNeutre;
    out.DataHarmoV5.IBNeutre = (src.NatSource == 3 || src.NatSource == 4) ? 0 : src.IBNeutre;
    out.DataSais.IsNeCharge = src.IsNeCharge;
    out.DataHors.KSurC = 1;
    out.CtrlX1.ICCCrLimite = src.Ip3SecHT / 1000;
    out.CirConformite.IpNonLimAval = src.Ip3SecHT / 1000;
    out.DataUnif = src.DataUnif[k - 1];
    out.Img = src.Img[k - 1];
    // 9. The calculation switches after the diagram data.
    out.IsVerifIcu = board.IsVerifIcu;
    out.IsCalcSI = src.IsCalcSI;
    out.IsCalcDU = src.IsCalcDU;
    out.IsCalcCC = src.IsCalcCC;
    out.IsCalcCI = true;
    out.CirCalcule = TTypeCalcul::tc_Complet;
    if (src.NatSource == 6 && board.TabData.ProtTabN == 15) {
        out.CirCalcule = TTypeCalcul::tc_AutreReferentiel;
        out.RefCalculIz.clear();
        out.MotifNonCalcul.setText(QStringLiteral("Liaison distributeur d'énergie"));
    }
    out.UsePStd = true;
    return true;
}

bool Tab2Cir(TProjectDocument& doc, const TRecTab& board, TRecCir& out, int col, bool isTGBTN)
{
    // 1. The column and its side.
    if (col < 1 || col > 12)
        return false;
    uint8_t m = ColumnSide(board, col);
    if (m == 0 && col <= 3)
        m = isTGBTN ? 1 : 3;
    if (m == 0)
        return false;
    // 2. The side taken.
    const QString amontN = board.TabData.CircAmontN.text(), amontS = board.TabData.CircAmontS.text();
    const bool normal = isTGBTN && m != 3 && !amontN.isEmpty();
    // 3-4. A column of a source.
    if (const TSourceData* src = SourceOfRef(doc, normal ? amontN : amontS))
        return Gen2Cir(doc, src->FData, out, board, col);
    // 5. A column fed by a circuit.
    const uint8_t recordKind = board.DebR.tRec;
    TRecCir fed{};
    if (!doc.LitCir(normal ? amontN : amontS, fed)) {
        out.DataSais.TypRecepteur = recordKind;
        return true;
    }
    out = fed;
    // 6. The feeder's record as the head's.
    const auto guid = out.CirEx.GUID;
    out.CirEx = TCirEx{};
    out.CirEx.GUID = guid;
    out.DataUnif = TCirDataUnif{};
    out.DataSais.ModeCir = m;
    out.DataSais.zDesiCir = board.TabData.DesiTab;
    const QString feederStyle = out.DataSais.Style.text();
    // 7. Style and receiver kind from the board's side.
    out.DataSais.Style.clear();
    StyleAndKind(out, (normal ? board.TabData.StyleN : board.TabData.StyleS).text(),
                 normal ? board.HorsData.TypArrN : board.HorsData.TypArrS, fed.DataSais.TypRecepteur, false);
    // 8. Protection data from the board's side.
    BoardProtection(out, board, normal, false, 1);
    // 9. The board's calculation switches.
    out.IsVerifIcu = board.IsVerifIcu;
    out.IsCalcSI = board.IsCalcSI;
    out.IsCalcDU = board.IsCalcDU;
    out.IsCalcCI = board.IsCalcCI;
    out.IsCalcCC = board.IsCalcCC;
    if (out.DataSais.Style.isEmpty())
        out.DataSais.Style.setText(feederStyle.left(25));
    // 10. The feeder's results that do not belong to the head.
    out.DataResult.IrMagMax = 0;
    out.DataResult.Filiation = 0;
    out.DataResult.Selectivite.clear();
    out.CtrlX1.ICCCrLimite = 0;
    out.CtrlX1.tMaxProt = 0;
    out.CtrlX1.SelTherm = 0;
    out.CtrlX1.SelectDiff = 0;
    out.CtrlX1.LimSelect = 0;
    out.CtrlX1.zzLongSel = 0;
    out.CtrlX1.tUC = 0;
    out.CtrlX1.tPH = 0;
    out.CtrlX1.tNE = 0;
    out.CtrlX1.tPE = 0;
    out.CtrlX1.Contacteur.clear();
    out.CtrlX1.RelaisTh.clear();
    // 11. The diagram data of the column's side (the images of both sides are ImgN).
    const bool backupSide = m == 3;
    out.DataUnif = backupSide ? board.DataUnifS : board.DataUnifN;
    out.Img = board.ImgN;
    out.Bornier = backupSide ? board.BornierS : board.BornierN;
    out.TypeBorne = backupSide ? board.TypeBorneS : board.TypeBorneN;
    out.Appareil2Data = backupSide ? board.Appareil2S : board.Appareil2N;
    out.ReperesApp = backupSide ? board.RepereAppS : board.RepereAppN;
    // 12. A column without a side of its own keeps only its rebuild bit.
    if (board.TypColArr.at(col) & 8)
        out.DataUnif.WfStPage &= 8;
    // 13. Standard power, vital kind.
    out.UsePStd = true;
    uint8_t temps = 0;
    out.CirVital.VitalCir = doc.DistributionVitale(board, temps);
    out.CirVital.VitalDureeFonct = temps;
    return true;
}

bool Kan2Cir(TProjectDocument& doc, const TRecKan& kan, TRecCir& out, int col)
{
    if (col < 1 || col > 12)
        return false;
    // 1. The feeder's record.
    TRecCir fed{};
    if (!doc.LitCir(kan.KanData.CircAmontKan.text(), fed))
        return false;
    out = fed;
    // 2. Identity.
    out.DataSais.TypRecepteur = kan.DebR.tRec;
    out.DataSais.zDesiCir = kan.KanData.DesiKan;
    const QString feederStyle = out.DataSais.Style.text();
    const auto guid = out.CirEx.GUID;
    out.CirEx = TCirEx{};
    out.CirEx.GUID = guid;
    out.DataUnif = TCirDataUnif{};
    if (out.DataSais.Longueur == 0)
        out.DataSais.TypCable.clear();
    // 3. Style and kind.
    out.DataSais.Style.clear();
    StyleAndKind(out, kan.KanData.Style.text(), kan.HorsData.TypArrN, fed.DataSais.TypRecepteur, false);
    if (out.DataSais.Style.isEmpty())
        out.DataSais.Style.setText(feederStyle.left(25));
    // 4. The trunking's distribution kind and installation in two result fields.
    out.DataResult.Magnetique = kan.KanData.TypDistrKan;
    out.DataResult.Filiation = kan.KanData.PoseKan;
    // 5. No protection of its own.
    out.Textes = TTextes{};
    out.DataSais.ProtBase = 15;
    out.DataSais.ProtUC = 1;
    out.DataForc.ProtecForce = false;
    out.DataForc.RefInterne.clear();
    out.DataForc.RefInterneDTH.clear();
    out.DataForc.ProtFamille1.clear();
    out.DataForc.ProtFamille2.clear();
    out.DataForc.ProtFamille3.clear();
    out.DataForc.ProtCalibre = 0;
    out.DataForc.INSUR = 0;
    out.DataForc.INCC = 0;
    out.DataResult.IrMagMax = 0;
    out.DataResult.Selectivite.clear();
    out.CtrlX1.FicConst.clear();
    out.CtrlX1.FicDTH.clear();
    out.DataComplement.ProtCodeConstTKR.clear();
    out.DataComplement.CdeCodeConstTKR.clear();
    out.DataComplement.RlsCodeConstTKR.clear();
    out.CtrlX1.PCProtection = 0;
    out.PCProtectionVerifIcu = 0;
    out.CtrlX1.Contacteur.clear();
    out.CtrlX1.RelaisTh.clear();
    out.CtrlX1.ICCCrLimite = 0;
    out.CtrlX1.tMaxProt = 0;
    out.CtrlX1.Tempo = 0;
    out.CtrlX1.zzIrDiff = 0;
    out.CtrlX1.SelTherm = 0;
    out.CtrlX1.zzTempoDiff = 0;
    out.CtrlX1.SelectDiff = 0;
    out.CtrlX1.LimSelect = 0;
    out.CtrlX1.zzLongSel = 0;
    out.CtrlX1.tUC = 0;
    out.CtrlX1.tPH = 0;
    out.CtrlX1.tNE = 0;
    out.CtrlX1.tPE = 0;
    out.ReperesApp = TRepereApp{};
    // 6. The trunking's diagram data.
    out.DataUnif = kan.DataUnif;
    out.Img = kan.Img;
    out.Bornier = kan.Bornier;
    out.TypeBorne = kan.TypeBorne;
    std::memcpy(out.IdArticlesAppareils, kan.IdArticlesAppareils, sizeof(out.IdArticlesAppareils));
    out.UsePStd = true;
    uint8_t temps = 0;
    out.CirVital.VitalCir = doc.DistributionVitale(kan, temps);
    return true;
}

bool Aval2Cir(TProjectDocument& doc, TRecCir& cir)
{
    const uint8_t kind = cir.DataSais.TypRecepteur;
    if (kind != 6 && kind != 7 && kind != 9)
        return false;
    TTRec dist{};
    const bool read = doc.LitTabKan(cir.CtrlX2.RepAval.text(), dist);
    if (kind == 7) {
        if (read)
            Kan2Cir(doc, dist.Kan, cir, 1);
        cir.DebR.tRec = 27;
    } else {
        if (read)
            Tab2Cir(doc, dist.Tab, cir, (cir.DataSais.ModeCir == 1 || cir.DataSais.ModeCir == 2) ? 1 : 2, true);
        cir.DebR.tRec = kind == 6 ? 26 : 28;
    }
    return true;
}

namespace {

// The feeder circuit of a copied-back head takes the head's lock.
void FeederLock(TProjectDocument& doc, const TRecCir& cir)
{
    TListCircuits& circuits = doc.Circuits();
    const int no = circuits.IndexOf(cir.DataSais.RepCir.text());
    if (no < 1)
        return;
    TRecCir feeder{};
    circuits.GetItems(no, feeder);
    if (bool(feeder.DataSais.Verrou) != bool(cir.DataSais.Verrou)) {
        feeder.DataSais.Verrou = bool(cir.DataSais.Verrou);
        circuits.SetItems(no, feeder);
    }
}

} // namespace

bool Cir2Tab(TProjectDocument& doc, TRecTab& board, const TRecCir& cir, int col, bool isTGBTN)
{
    (void)isTGBTN;
    if (col < 1 || col > 12)
        return false;
    const uint8_t side = board.TypColArr.at(col) & 3;
    if (side == 1 || side == 2 || side == 3) {
        const bool normal = side != 3;
        (normal ? board.DataUnifN : board.DataUnifS) = cir.DataUnif;
        board.ImgN = cir.Img;
        (normal ? board.BornierN : board.BornierS) = cir.Bornier;
        (normal ? board.TypeBorneN : board.TypeBorneS) = cir.TypeBorne;
        (normal ? board.Appareil2N : board.Appareil2S) = cir.Appareil2Data;
        (normal ? board.RepereAppN : board.RepereAppS) = cir.ReperesApp;
        std::memcpy(normal ? board.IdArticlesAppareilsN : board.IdArticlesAppareilsS, cir.IdArticlesAppareils,
                    sizeof(cir.IdArticlesAppareils));
        (normal ? board.DataAuxiliaireN : board.DataAuxiliaireS) = cir.DataAuxiliaire;
    }
    FeederLock(doc, cir);
    return true;
}

bool Cir2Kan(TProjectDocument& doc, TRecKan& kan, const TRecCir& cir, int col)
{
    (void)col;
    kan.DebR.tRec = 27;
    kan.KanData.LongKan = cir.DataSais.Longueur;
    kan.KanData.TypDistrKan = cir.DataResult.Magnetique;
    kan.KanData.PoseKan = cir.DataResult.Filiation;
    kan.DataUnif = cir.DataUnif;
    kan.Img = cir.Img;
    kan.Bornier = cir.Bornier;
    kan.TypeBorne = cir.TypeBorne;
    std::memcpy(kan.IdArticlesAppareils, cir.IdArticlesAppareils, sizeof(cir.IdArticlesAppareils));
    FeederLock(doc, cir);
    return true;
}

bool Cir2Gen(TProjectDocument& doc, TRecSource& src, const TRecCir& cir, TRecTab& board, int col, bool isNormal)
{
    (void)doc;
    const int k = std::clamp(col, 1, 6);
    src.DataUnif[k - 1] = cir.DataUnif;
    src.Img[k - 1] = cir.Img;
    std::memcpy(src.IdArticlesAppareils[k - 1], cir.IdArticlesAppareils, sizeof(src.IdArticlesAppareils[k - 1]));
    src.Verrou = bool(cir.DataSais.Verrou);
    (isNormal ? board.BornierN : board.BornierS) = cir.Bornier;
    (isNormal ? board.TypeBorneN : board.TypeBorneS) = cir.TypeBorne;
    (isNormal ? board.Appareil2N : board.Appareil2S) = cir.Appareil2Data;
    (isNormal ? board.RepereAppN : board.RepereAppS) = cir.ReperesApp;
    if (k == 1)
        (isNormal ? board.DataAuxiliaireN : board.DataAuxiliaireS) = cir.DataAuxiliaire;
    return true;
}

} // namespace fer
