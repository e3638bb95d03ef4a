#pragma once
// The project-file records of version 5.4 as the 5.3 step writes them, packed,
// with the table of their fields by name, offset and width.
#include "converters/v51/field_table.h"
#include "converters/v53/layout53.h"

#include <cstddef>
#include <cstdint>

namespace fer::l54 {

#pragma pack(push, 1)
using TDebRec = l53::TDebRec; // as in 5.2/5.3
struct [[gnu::packed]] TRecCoord {
    std::uint8_t Societe[41];
    std::uint8_t Nom[41];
    std::uint8_t Adresse1[41];
    std::uint8_t Adresse2[41];
    std::uint8_t CodePost[11];
    std::uint8_t Ville[41];
    std::uint8_t Tel[26];
    std::uint8_t Fax[26];
    std::uint8_t eMail[51];
    std::uint8_t Memo[488];
};
struct [[gnu::packed]] TInfoAfr {
    std::uint8_t Affaire[41];
    std::uint8_t Poste[26];
    std::uint8_t NoAffaire[26];
    std::uint8_t Armoire[26];
    std::uint8_t Desi1[41];
    std::uint8_t Desi2[41];
    std::uint8_t Desi3[41];
    TRecCoord Client;
    TRecCoord Etude;
    TRecCoord Oeuvre;
    TRecCoord Controle;
    TRecCoord Exploitant;
    std::uint8_t AfrName[256];
    std::uint8_t TypeAfr[17];
    std::uint8_t IndiceG[5];
    double DateCreation;
    std::uint16_t nbIndices;
    std::uint16_t nbCirs;
    std::uint16_t nbTabs;
    std::uint16_t nbKans;
    std::uint16_t nbChems;
    std::uint16_t nbCirsAss;
    float PrixAfr;
    std::uint8_t Status;
    std::uint8_t AffFerlan400;
    std::uint8_t AffFerlanLight;
    std::uint8_t NameNorme[13];
    std::uint8_t Filler[41];
};
using TOptEnregAfr = l53::TOptEnregAfr; // as in 5.2/5.3
using TOptAffiche = l53::TOptAffiche; // as in 5.2/5.3
struct [[gnu::packed]] TOptGrids {
    std::uint8_t AjuterCols;
    std::uint8_t ShowRowsHeader;
    std::uint8_t ShowGrid;
    std::uint8_t GridAppearence;
    std::uint8_t GridHeaderFont[60];
    std::uint32_t GridHeaderColor;
    std::uint8_t GridCirFont[60];
    std::uint32_t GridCirColor;
    std::int32_t ColFigee;
    std::uint8_t LargeursCols[92];
    std::int32_t ColsMasquees;
    std::uint8_t DisplayImg;
    std::int32_t CellSize;
    std::int32_t RepCellSize;
    std::uint8_t UnifShowRowsHeader;
    std::uint8_t UnifShowGrid;
    std::int32_t UnifColFigee;
    std::uint8_t UGNomTabBase[16];
    std::uint8_t UGGrille;
    std::uint8_t UGEtiquettes;
    std::uint8_t UGArboComplete;
    std::uint8_t UGCircTerminaux;
    std::int32_t UGZoom;
    std::int32_t UGCoefEtiquettes;
    std::uint8_t ShowRowsHeaderCh;
    std::uint8_t ShowGridCh;
    std::uint8_t GridAppearenceCh;
    std::uint8_t GridHeaderFontCh[60];
    std::uint32_t GridHeaderColorCh;
    std::uint8_t GridCirFontCh[60];
    std::uint32_t GridCirColorCh;
    std::int32_t ColFigeeCh;
    std::uint8_t LargeursColsCh[92];
    std::int32_t ColsMasqueesCh;
    std::uint8_t UseEN61082;
    std::uint8_t PositionBornier;
    std::uint8_t PositionBorne;
    std::uint8_t UnifShowSymbText;
};
using TOptPrintAfr = l53::TOptPrintAfr; // as in 5.2/5.3
struct [[gnu::packed]] TOptDefValues {
    std::uint8_t DefaultCable[11];
    std::uint8_t DefaultMdp[4];
    TRecCoord DefautEtude;
};
using TOptPrefixBase = l53::TOptPrefixBase; // as in 5.2/5.3
using TOptPrefixEx = l53::TOptPrefixEx; // as in 5.2/5.3
using TOptPrefixEquip = l53::TOptPrefixEquip; // as in 5.2/5.3
using TOptPrefixMateriel = l53::TOptPrefixMateriel; // as in 5.2/5.3
using TOptPrefix = l53::TOptPrefix; // as in 5.2/5.3
using TOptLastUse = l53::TOptLastUse; // as in 5.2/5.3
using TOptEtiqUnif = l53::TOptEtiqUnif; // as in 5.2/5.3
struct [[gnu::packed]] TOptTampon {
    std::uint8_t TamponTexte;
    std::uint8_t TexteTemponAvancement;
    std::uint8_t TexteOuPath[26];
    std::int16_t OffsetX;
    std::int16_t OffsetY;
    std::int16_t Scale;
    std::int16_t Rotation;
    std::int16_t Transparence;
    std::uint32_t CouleurTexte;
    std::uint8_t FonteTexte[33];
};
struct [[gnu::packed]] TPreferencesAfr {
    TOptEnregAfr OptEnregAfr;
    std::uint8_t Filler1[11];
    TOptAffiche OptAffiche;
    std::uint8_t Filler2[11];
    TOptGrids OptGrids;
    std::uint8_t Filler3[7];
    TOptPrintAfr OptPrintAfr;
    TOptDefValues OptDefValues;
    std::uint8_t Filler5[11];
    TOptPrefix OptPrefix;
    std::uint8_t Filler7[9];
    TOptLastUse OptLastUse;
    std::uint8_t Filler8[11];
    TOptEtiqUnif OptEtiqUnif;
    std::uint8_t Filler9[11];
    TOptTampon OptTampon;
    std::uint8_t Filler10[11];
    std::uint8_t AlternateSymbAfr;
    std::uint8_t ReplaceSymbEditionAfr;
    std::uint8_t FillerUnif[17];
};
struct [[gnu::packed]] TOptCalcProt {
    std::uint8_t AutomatProt;
    std::uint8_t AvecSel;
    std::uint8_t AvecLim;
    std::uint8_t AvecCoord;
    float kDeclasstTh;
    float kDeclasstFus;
    float kDeclasstSpe;
    std::uint8_t TetaProtDis;
    std::uint8_t TetaProtPdj;
    std::uint8_t AvecCoordIT;
    std::uint8_t FiliationFus;
    std::uint8_t LimitationFus;
    std::uint8_t VerifPdFInter;
    std::uint8_t P1D1Autor;
    std::uint8_t P2D1Autor;
    std::uint8_t P2D2Autor;
    std::uint8_t P3D3Autor;
    std::uint8_t P4D3Autor;
    std::uint8_t P4D4Autor;
    std::uint8_t P4D3N2Autor;
    std::uint8_t IsPseudoChrono;
    std::uint8_t IdxTempInter;
    std::uint8_t VerIcw;
};
struct [[gnu::packed]] TOptCalcCab {
    float SMaxMulti;
    float SMinAlu;
    std::uint8_t TolInSurch;
    std::uint8_t kSurchSrcTGBT;
    std::uint8_t PECondT;
    std::uint8_t NbCabPE;
    std::uint8_t RedNTab;
    std::uint8_t RedNDiv;
    std::uint8_t RedPETab;
    std::uint8_t RedPEDiv;
    std::uint8_t AppliquerFs;
    std::uint8_t WithEquipot;
    float SEquipot;
    std::uint8_t TypePEMin;
};
struct [[gnu::packed]] TOptCalc {
    std::uint8_t OptUC;
    std::uint8_t TabAEquipot;
    std::uint8_t UConsom;
    std::uint8_t OptMagBas;
    std::uint8_t NonAssSurchCC;
    std::uint8_t ReglageTh;
    std::uint8_t FormuleFoison;
    std::uint8_t NbPCaVide;
    std::uint8_t AffPrix;
    std::uint8_t PrixComplet;
    std::uint8_t TfMaxUC_Tab4AB;
    std::uint8_t CalcSpoParTab;
    std::uint8_t MonnaieAffaire[4];
    float MonnaieTauxConv;
    std::uint8_t IsCalcSI;
    std::uint8_t IsCalcDU;
    std::uint8_t IsCalcCI;
    std::uint8_t IsCalcCC;
};
struct [[gnu::packed]] TNameCons {
    std::uint8_t DisFichier[13];
    std::uint8_t PdjFichier[13];
    std::uint8_t PdmFichier[13];
    std::uint8_t dMAFichier[13];
    std::uint8_t dThFichier[13];
    std::uint8_t aMtFichier[13];
    std::uint8_t g1TFichier[13];
    std::uint8_t FusFichier[13];
    std::uint8_t CblFichier[13];
    std::uint8_t CabFichier[13];
    std::uint8_t PriFichier[13];
    std::uint8_t KanFichier[13];
    std::uint8_t TblFichier[13];
    std::uint8_t IntFichier[13];
    std::uint8_t StdFichier[13];
    std::uint8_t SecFichier[13];
    std::uint8_t ConFichier[13];
    std::uint8_t AutreFichier[13];
    std::uint8_t MonnaieBase[4];
    std::uint8_t FaMFichier[13];
    std::uint8_t FaRFichier[13];
    std::uint8_t FgRFichier[13];
    std::uint8_t FgSFichier[13];
};
using TOptChem = l53::TOptChem; // as in 5.2/5.3
struct [[gnu::packed]] TOptCalcul {
    std::uint8_t Filler1[26];
    TOptCalcProt OptCalcProt;
    std::uint8_t Filler2[16];
    TOptCalcCab OptCalcCab;
    std::uint8_t Filler3[14];
    TOptCalc OptCalc;
    std::uint8_t Filler4[9];
    TNameCons NameCons;
    std::uint8_t Filler5[8];
    TOptChem OptChemin;
    float BornesSectionMax;
    std::uint8_t Filler6[17];
};
using TCirParal = l53::TCirParal; // as in 5.2/5.3
struct [[gnu::packed]] TRecSource {
    std::uint8_t Repere[16];
    std::uint8_t Schema;
    std::uint8_t cbNorme;
    std::int16_t UTransfo;
    std::int16_t UaVide;
    double PccHTMax;
    double PccHTMin;
    float DuOrigine;
    std::uint8_t NatSource;
    std::uint8_t CaractSource;
    std::uint8_t FichierSource[13];
    float UccOuXd;
    float Xo;
    std::int16_t PSource;
    std::uint8_t NbSourceMin;
    std::uint8_t NbSourceMax;
    std::uint8_t LTRTGBT;
    std::uint8_t LiaisonTrTGBT;
    std::uint8_t AmeLiaison;
    std::uint8_t PoseG[4];
    std::uint8_t ConstrucKan[13];
    std::uint8_t TypKGForce;
    std::uint8_t TypKanTr[13];
    std::uint8_t KTGForce;
    float KTG;
    std::uint8_t KNGForce;
    float KNG;
    std::uint8_t FreqForce;
    std::uint8_t Frequence;
    std::uint8_t NbPHGForce;
    std::uint8_t NbPHG;
    std::uint8_t SPHGForce;
    float SPHG;
    std::uint8_t NbNEGforce;
    std::uint8_t NbNEG;
    std::uint8_t SNEGForce;
    float SNEG;
    std::uint8_t STGForce;
    float STG;
    float DUG;
    float INTransfo;
    float INUaVide;
    float ICCMaxG;
    float ICCMaxMonoG;
    float IDG;
    float ICCMonoG;
    float PrixGen;
    std::uint8_t ImpedGforce;
    float R0PhPhG;
    float R1PhPhG;
    float XPhPhG;
    float XPhG;
    float R0PhNG;
    float R1PhNG;
    float XPhNG;
    std::uint8_t TypeGen;
    std::uint8_t NameNorme[13];
    std::uint8_t NatureAlim;
    std::uint8_t TypeInstallation;
    float SthCalc;
    float XPhNGMin;
    std::int16_t TFoncHTMax;
    std::int16_t TFoncHTMin;
    std::uint8_t NBTG;
    std::uint8_t CoefDes;
    std::uint8_t ARecalculer;
    double GenModif;
    std::uint8_t IsNeCharge;
    std::uint8_t TypeHarmoniq;
    float SToNeutre;
    float IBNeutre;
    TCirParal CoefProx;
    double KDesequil;
    float R1PhPeG;
    float XPhPeG;
    std::uint8_t PoseKan;
    double Ip1SecHT;
    double n1SecHT;
    std::uint8_t GUID[41];
    std::uint8_t DataUnif[1110];
    std::uint8_t Img[1638];
    std::uint8_t IBForce;
    float IkForIcu;
    float Ip3SecHT;
    float nSecHT;
    std::uint8_t Verrou;
    std::uint8_t TypeCable;
    std::int16_t UnFinDech;
    std::uint8_t WithPtMilieuDC;
    float Ik2MinG;
    std::uint8_t SpoForce;
    std::uint8_t Npo;
    float Spo;
    float ResTerre;
    std::uint8_t IsHTEnParallele;
    float R0PhPeG;
    float XPhPeMinG;
    float IfMaxG;
    std::uint8_t IsCalcSI;
    std::uint8_t IsCalcCC;
    std::uint8_t RatioIn;
    float InConso;
    float ContribMot;
    std::uint8_t IsCalcDU;
    std::uint8_t MetalSPo;
    float Ik2MaxG;
    float Ip2SecHT;
    float n2SecHT;
    std::uint8_t NbSources;
    float KCompl;
    std::uint8_t IsRaOk;
    std::uint8_t ULMaxi;
    float KNeuCharge;
    std::uint8_t Reserve[36];
};
using TTabData = l53::TTabData; // as in 5.2/5.3
using TTabNSData = l53::TTabNSData; // as in 5.2/5.3
using TTabBilanData = l53::TTabBilanData; // as in 5.2/5.3
using TTabInfoData = l53::TTabInfoData; // as in 5.2/5.3
using TTabHorsData = l53::TTabHorsData; // as in 5.2/5.3
using TTabEx = l53::TTabEx; // as in 5.2/5.3
using TCirDataUnif = l53::TCirDataUnif; // as in 5.2/5.3
using TInsertImg = l53::TInsertImg; // as in 5.2/5.3
using TSchematique = l53::TSchematique; // as in 5.2/5.3
using TTabOptions = l53::TTabOptions; // as in 5.2/5.3
struct [[gnu::packed]] TBorniers {
    std::uint8_t CablageBorne;
    std::uint8_t ForceBorne;
    std::uint8_t NumBornier[16];
    std::uint8_t NbBornesSup;
    std::uint8_t BorneNum[11];
};
using TAuxiliaires = l53::TAuxiliaires; // as in 5.2/5.3
using TAppareil2Data = l53::TAppareil2Data; // as in 5.2/5.3
using TRepereApp = l53::TRepereApp; // as in 5.2/5.3
using TPrixProt = l53::TPrixProt; // as in 5.2/5.3
using TDataDC = l53::TDataDC; // as in 5.2/5.3
using TInfoArmoire = l53::TInfoArmoire; // as in 5.2/5.3
using TBilanTabSecours = l53::TBilanTabSecours; // as in 5.2/5.3
using TICrete = l53::TICrete; // as in 5.2/5.3
struct [[gnu::packed]] TRecTab {
    TDebRec DebR;
    TTabData TabData;
    TTabNSData NSData;
    TTabBilanData BilanData;
    TTabInfoData InfoData;
    TTabHorsData HorsData;
    TTabEx TabEx;
    TCirDataUnif DataUnifN;
    TInsertImg ImgN;
    TCirDataUnif DataUnifS;
    TInsertImg ImgS;
    std::uint8_t TypColArr[12];
    TSchematique Schematique;
    TTabOptions TabOptions;
    TBorniers BornierN;
    TBorniers BornierS;
    TAuxiliaires AuxiliairesN;
    TAuxiliaires AuxiliairesS;
    TAppareil2Data Appareil2N;
    TAppareil2Data Appareil2S;
    TRepereApp RepereAppN;
    TRepereApp RepereAppS;
    TPrixProt PrixProtN;
    TPrixProt PrixProtS;
    TDataDC DCDataN;
    TDataDC DCDataS;
    float CosPhiReelN2;
    float CosPhiReelN3;
    float CosPhiReelS2;
    float CosPhiReelS3;
    TInfoArmoire InfoArmoire;
    TBilanTabSecours BilanSecours;
    TICrete ICrete;
    float CalibreDeclasseN;
    float CalibreDeclasseS;
    std::uint8_t TypeBorneN;
    std::uint8_t TypeBorneS;
    float BornesSectionMax;
    std::uint8_t BilTabVide;
    std::uint8_t TechnoInterN;
    std::uint8_t TechnoInterS;
    float I2PhN;
    float I2NeN;
    float InFusNeN;
    std::uint8_t IsFusInParalN;
    std::uint8_t IsCoupVisN;
    std::uint8_t IsCoupAppN;
    std::uint8_t IsOmniN;
    std::uint8_t CategorieN;
    std::uint8_t TailleFusN;
    float I2PhS;
    float I2NeS;
    float InFusNeS;
    std::uint8_t IsFusInParalS;
    std::uint8_t IsCoupVisS;
    std::uint8_t IsCoupAppS;
    std::uint8_t IsOmniS;
    std::uint8_t CategorieS;
    std::uint8_t TailleFusS;
    std::uint8_t IdxTempInter;
    std::uint8_t IsCalcSI;
    std::uint8_t IsCalcDU;
    std::uint8_t IsCalcCI;
    std::uint8_t IsCalcCC;
    float IkForIcwN;
    float TForIcwN;
    float IkForIcwS;
    float TForIcwS;
    float Ik2MinN;
    float Ik2MinS;
    float IfMinN;
    float IfMinS;
    float Ip2N;
    float Ip2S;
    float KAsym2N;
    float KAsym2S;
    double I2tAdm;
    float KDeclFusN;
    std::uint8_t KDeclFusForcN;
    float KDeclFusS;
    std::uint8_t KDeclFusForcS;
    std::uint8_t IsVerifIcu;
    std::uint8_t FncInterN;
    std::uint8_t FncInterS;
    std::uint8_t Buffer[37];
};
using TKanData = l53::TKanData; // as in 5.2/5.3
using TResultKan = l53::TResultKan; // as in 5.2/5.3
using TKanInfoData = l53::TKanInfoData; // as in 5.2/5.3
using TKanHorsData = l53::TKanHorsData; // as in 5.2/5.3
using TKanConformite = l53::TKanConformite; // as in 5.2/5.3
using TKanEx = l53::TKanEx; // as in 5.2/5.3
using TBilanKanSecours = l53::TBilanKanSecours; // as in 5.2/5.3
struct [[gnu::packed]] TRecKan {
    TDebRec DebR;
    TKanData KanData;
    TResultKan ResultKan;
    TKanInfoData InfoData;
    TKanHorsData HorsData;
    TKanConformite KanConformite;
    TKanEx KanEx;
    TCirDataUnif DataUnif;
    TInsertImg Img;
    std::uint8_t TypColArr[12];
    TSchematique Schematique;
    TTabOptions TabOptions;
    TBorniers Bornier;
    TBilanKanSecours BilanSecours;
    TICrete ICrete;
    std::uint8_t TypeBorne;
    float BornesSectionMax;
    float CosPhiReelN2;
    float CosPhiReelN3;
    std::uint8_t BilKanVide;
    std::int16_t LPremApp;
    std::uint8_t IdxTempInter;
    float CosPhiReelS2;
    float CosPhiReelS3;
    std::uint8_t IsCalcSI;
    std::uint8_t IsCalcDU;
    std::uint8_t IsCalcCI;
    std::uint8_t IsCalcCC;
    float Ik2MaxExtrKN;
    float Ik2MinKN;
    float Ik2MaxExtrKS;
    float Ik2MinKS;
    float Ik1KS;
    float IfKS;
    float Ip2N;
    float Ip2S;
    float KAsym2N;
    float KAsym2S;
    float IfMaxTeteKN;
    float IfMaxTeteKS;
    float IfMaxExtrKN;
    float IfMaxExtrKS;
    float KNeuCharge;
    float I2LimPHK;
    float I2LimNEK;
    float I2LimPEK;
    float I2mxTpmPHK;
    float I2mxTpmNEK;
    float I2mxTpmPEK;
    float I2mxTdifPEK;
    std::uint8_t Buffer[8];
};
using TCirDataSais = l53::TCirDataSais; // as in 5.2/5.3
using TCirResultForc = l53::TCirResultForc; // as in 5.2/5.3
using TCirResultats = l53::TCirResultats; // as in 5.2/5.3
using TCirCtrlX1 = l53::TCirCtrlX1; // as in 5.2/5.3
struct [[gnu::packed]] TCirCtrlX2 {
    std::uint8_t RepAval[16];
    std::uint8_t JdBAval[16];
    std::uint8_t RepRecept[16];
    std::uint8_t Indice[5];
    std::uint8_t LMaxProtegee[13];
    float CosPhi;
    float kUtil;
    std::uint8_t ULMaxi;
    float DUCir;
    std::int16_t LargLiaison;
    std::int16_t hLiaison;
    float PoidsLiaison;
    float CosPhiD;
    float IDsurIN;
    float DUD;
};
using TTextes = l53::TTextes; // as in 5.2/5.3
using TCirDataHors = l53::TCirDataHors; // as in 5.2/5.3
using TCirHarmoV5 = l53::TCirHarmoV5; // as in 5.2/5.3
using TCirConformite = l53::TCirConformite; // as in 5.2/5.3
using TSelectivite = l53::TSelectivite; // as in 5.2/5.3
using TSelecGraf = l53::TSelecGraf; // as in 5.2/5.3
using TCourbeCharge = l53::TCourbeCharge; // as in 5.2/5.3
using TCirConfV5 = l53::TCirConfV5; // as in 5.2/5.3
using TCirEx = l53::TCirEx; // as in 5.2/5.3
using TCirOptions = l53::TCirOptions; // as in 5.2/5.3
using TCirCoefs = l53::TCirCoefs; // as in 5.2/5.3
struct [[gnu::packed]] TRecCir {
    TDebRec DebR;
    TCirDataSais DataSais;
    TCirResultForc DataForc;
    TCirResultats DataResult;
    TCirCtrlX1 CtrlX1;
    TCirCtrlX2 CtrlX2;
    TTextes Textes;
    TCirParal CoefProx;
    TCirDataHors DataHors;
    TCirDataUnif DataUnif;
    TCirHarmoV5 DataHarmoV5;
    TCirConformite CirConformite;
    TRepereApp ReperesApp;
    TSelecGraf SelecGraf;
    TInsertImg Img;
    TCourbeCharge Courbes;
    TCirConfV5 ConfHarmoV5;
    TCirEx CirEx;
    TCirOptions CirOptions;
    TBorniers Bornier;
    TCirCoefs CirCoefs;
    TPrixProt PrixProt;
    TAppareil2Data Appareil2Data;
    TAuxiliaires Auxiliaires;
    float CalibreDeclasse;
    float InNominalDeclasse;
    std::uint8_t IsCirIntermitent;
    std::int16_t DeltaUFinLig;
    std::int16_t DeltaUDemFinLig;
    std::uint8_t TypeBorne;
    TDataDC DCData;
    std::uint8_t BlocAcadMoteur[13];
    std::uint8_t PosThermique;
    float IkLimMinExt;
    float IkLimMaxExt;
    float IkLimMax;
    std::uint8_t CirVariateur;
    std::uint8_t StyleSpec;
    std::uint8_t CirInterne;
    std::uint8_t CirAttr1;
    std::uint8_t CirAttr2;
    std::uint8_t CirAttr3;
    std::uint8_t TechnoInter;
    float InFusNe;
    float IpAmont;
    std::uint8_t IsFusInParal;
    std::uint8_t IsCoupVis;
    std::uint8_t IsCoupApp;
    std::uint8_t IsOmni;
    std::uint8_t Categorie;
    std::uint8_t TailleFus;
    std::uint8_t IsCalcSI;
    std::uint8_t IsCalcDU;
    std::uint8_t IsCalcCI;
    std::uint8_t IsCalcCC;
    float IkForIcw;
    float TForIcw;
    std::int16_t UCCalc;
    float Ik2Max;
    float DUVariat;
    std::uint8_t LinkedCir[41];
    double I2tAdm;
    float KDeclFus;
    std::uint8_t KDeclFusForc;
    float I2tLimAval;
    std::uint8_t I2tURSupI2tRec;
    std::uint8_t IsVerifIcu;
    std::uint8_t FncInter;
    std::uint8_t Buffer[38];
};
using TChemData = l53::TChemData; // as in 5.2/5.3
using TRecChem = l53::TRecChem; // as in 5.2/5.3
using TIndData = l53::TIndData; // as in 5.2/5.3
using TRecIndice = l53::TRecIndice; // as in 5.2/5.3
#pragma pack(pop)

static_assert(sizeof(TDebRec) == 9);
static_assert(sizeof(TRecCoord) == 807);
static_assert(sizeof(TInfoAfr) == 4636);
static_assert(sizeof(TOptEnregAfr) == 33);
static_assert(sizeof(TOptAffiche) == 284);
static_assert(sizeof(TOptGrids) == 510);
static_assert(sizeof(TOptPrintAfr) == 58);
static_assert(sizeof(TOptDefValues) == 822);
static_assert(sizeof(TOptPrefixBase) == 57);
static_assert(sizeof(TOptPrefixEx) == 91);
static_assert(sizeof(TOptPrefixEquip) == 22);
static_assert(sizeof(TOptPrefixMateriel) == 58);
static_assert(sizeof(TOptPrefix) == 228);
static_assert(sizeof(TOptLastUse) == 20);
static_assert(sizeof(TOptEtiqUnif) == 130);
static_assert(sizeof(TOptTampon) == 75);
static_assert(sizeof(TPreferencesAfr) == 2261);
static_assert(sizeof(TOptCalcProt) == 32);
static_assert(sizeof(TOptCalcCab) == 23);
static_assert(sizeof(TOptCalc) == 24);
static_assert(sizeof(TNameCons) == 290);
static_assert(sizeof(TOptChem) == 46);
static_assert(sizeof(TOptCalcul) == 509);
static_assert(sizeof(TCirParal) == 12);
static_assert(sizeof(TRecSource) == 3195);
static_assert(sizeof(TTabData) == 162);
static_assert(sizeof(TTabNSData) == 266);
static_assert(sizeof(TTabBilanData) == 29);
static_assert(sizeof(TTabInfoData) == 72);
static_assert(sizeof(TTabHorsData) == 112);
static_assert(sizeof(TTabEx) == 149);
static_assert(sizeof(TCirDataUnif) == 185);
static_assert(sizeof(TInsertImg) == 273);
static_assert(sizeof(TSchematique) == 6);
static_assert(sizeof(TTabOptions) == 32);
static_assert(sizeof(TBorniers) == 30);
static_assert(sizeof(TAuxiliaires) == 32);
static_assert(sizeof(TAppareil2Data) == 20);
static_assert(sizeof(TRepereApp) == 48);
static_assert(sizeof(TPrixProt) == 16);
static_assert(sizeof(TDataDC) == 6);
static_assert(sizeof(TInfoArmoire) == 171);
static_assert(sizeof(TBilanTabSecours) == 40);
static_assert(sizeof(TICrete) == 32);
static_assert(sizeof(TRecTab) == 2492);
static_assert(sizeof(TKanData) == 148);
static_assert(sizeof(TResultKan) == 57);
static_assert(sizeof(TKanInfoData) == 108);
static_assert(sizeof(TKanHorsData) == 71);
static_assert(sizeof(TKanConformite) == 59);
static_assert(sizeof(TKanEx) == 175);
static_assert(sizeof(TBilanKanSecours) == 43);
static_assert(sizeof(TRecKan) == 1365);
static_assert(sizeof(TCirDataSais) == 209);
static_assert(sizeof(TCirResultForc) == 123);
static_assert(sizeof(TCirResultats) == 97);
static_assert(sizeof(TCirCtrlX1) == 136);
static_assert(sizeof(TCirCtrlX2) == 99);
static_assert(sizeof(TTextes) == 141);
static_assert(sizeof(TCirDataHors) == 64);
static_assert(sizeof(TCirHarmoV5) == 8);
static_assert(sizeof(TCirConformite) == 187);
static_assert(sizeof(TSelectivite) == 6);
static_assert(sizeof(TSelecGraf) == 72);
static_assert(sizeof(TCourbeCharge) == 12);
static_assert(sizeof(TCirConfV5) == 24);
static_assert(sizeof(TCirEx) == 59);
static_assert(sizeof(TCirOptions) == 4);
static_assert(sizeof(TCirCoefs) == 16);
static_assert(sizeof(TRecCir) == 2064);
static_assert(sizeof(TChemData) == 147);
static_assert(sizeof(TRecChem) == 156);
static_assert(sizeof(TIndData) == 100);
static_assert(sizeof(TRecIndice) == 109);

extern const TRecDesc kTRecCoordDesc;
const TRecDesc& DescOf(const TRecCoord&);
extern const TRecDesc kTInfoAfrDesc;
const TRecDesc& DescOf(const TInfoAfr&);
extern const TRecDesc kTOptGridsDesc;
const TRecDesc& DescOf(const TOptGrids&);
extern const TRecDesc kTOptDefValuesDesc;
const TRecDesc& DescOf(const TOptDefValues&);
extern const TRecDesc kTOptTamponDesc;
const TRecDesc& DescOf(const TOptTampon&);
extern const TRecDesc kTPreferencesAfrDesc;
const TRecDesc& DescOf(const TPreferencesAfr&);
extern const TRecDesc kTOptCalcProtDesc;
const TRecDesc& DescOf(const TOptCalcProt&);
extern const TRecDesc kTOptCalcCabDesc;
const TRecDesc& DescOf(const TOptCalcCab&);
extern const TRecDesc kTOptCalcDesc;
const TRecDesc& DescOf(const TOptCalc&);
extern const TRecDesc kTNameConsDesc;
const TRecDesc& DescOf(const TNameCons&);
extern const TRecDesc kTOptCalculDesc;
const TRecDesc& DescOf(const TOptCalcul&);
extern const TRecDesc kTRecSourceDesc;
const TRecDesc& DescOf(const TRecSource&);
extern const TRecDesc kTBorniersDesc;
const TRecDesc& DescOf(const TBorniers&);
extern const TRecDesc kTRecTabDesc;
const TRecDesc& DescOf(const TRecTab&);
extern const TRecDesc kTRecKanDesc;
const TRecDesc& DescOf(const TRecKan&);
extern const TRecDesc kTCirCtrlX2Desc;
const TRecDesc& DescOf(const TCirCtrlX2&);
extern const TRecDesc kTRecCirDesc;
const TRecDesc& DescOf(const TRecCir&);

} // namespace fer::l54
