#pragma once
// Faults of the import the fuzz test found and reported to the import's
// owner, each held back here by a narrow rule until its fix lands on main,
// named by its entry in the notes (impfuzz-to-import.md). Remove an entry
// with its fix: the test then holds that case again.
#include "import_fuzz_universe.h"

#include <QString>

#include <cstddef>
#include <iterator>

namespace fer::test::fuzz {

// FERLAN_IMPORT_FUZZ_HOLD=0 runs the cases without holding anything back
// (to see a fix at work before its entry goes).
inline bool HoldingBack() { return qEnvironmentVariable("FERLAN_IMPORT_FUZZ_HOLD") != QLatin1String("0"); }

// The fields of a held-back entry, by kind code, ";" separated.
struct THeldBackFields {
    const char* code;
    const char* fields;
};
inline bool InHeldBack(const THeldBackFields* list, std::size_t count, int kind, const QString& field)
{
    const QString code = ExchangeKindCode(kind);
    for (std::size_t i = 0; i < count; ++i)
        if (code == QLatin1String(list[i].code) &&
            QString::fromLatin1(list[i].fields).split(QLatin1Char(';')).contains(field, Qt::CaseInsensitive))
            return true;
    return false;
}

// F3: fields the import offers and does not keep as written, without a
// line (a result the write or the save derives again, a backup side's
// value on a board without one, a field never taken): a cell of one may be
// dropped, an own value may change.
inline bool HeldBackF3(int kind, const QString& field)
{
    static const THeldBackFields fields[] = {
        {"CI",
         "CPP1SectionCu;CPP1XTeParM;CPP2SectionCu;CPP2XTeParM;CPSectionCu;CPXTeParM;Cable;"
         "ClasseConso;ConformiteIcuUniAsso;DUVariat;Dist1erRecep;DistOrigine;EspacemtCond;EtatCir;"
         "FlagImporte;IBC;IccMonoIT;Icn;Icu1TN;IcuDC;IrMagMax;IsAbsencePEEnEquipo;IsVerifIcu;"
         "KFoison;NBCNForce;NBCPEForce;NBCPHForce;NbCirMaxParCond;NbCondH;NbCondV;"
         "NbPolesSerieDCMoins;NbPolesSerieDCPlus;NbRecept;Neutre;PCAssocie;PCProtection;PdCMono_Ik;"
         "ProtReferencePGO;PuisCir;Rendement;RepPh;SNForce;Style;T2Logic;T3Logic;TInstant;"
         "TLongRetard;TauxHarmo;Tuc_Tfm;TypeHarmoniq;ULMaxi;USCharge;WfStPage;zzTempoDiff;"
         "CosPhiD;EtatCir;FicConst;I2miTfuNE;I2miTfuPE;I2miTfuPH;IInstant;IcuAsso400V;IrthMax;IrveDescription;"
         "NxSCalcule;PE;PdCMonoDJ;PosCirAss;PrixLiaison;RepRecept;SPEForce;SPH;SPhNorme;WfStPage;zzLongSel;"},
        {"ETD", "NameNorme;nbASIs;nbChems;nbCirs;nbCirsAss;nbIndices;nbKans;nbTabs;"},
        {"GEN",
         "ConstrucKan;DUG;DuOrigine;FichierSource;ICCMaxG;ICCMaxMonoG;ICCMonoG;INTransfo;INUaVide;"
         "ImpedGforce;PoseKan;PrixGen;R1PhNG;TauxHarmo;TechnoTransfo;Ukr0;XPhNG;XPhPhG;Xo;"},
        {"PAR", "IntFichier;KanFichier;PdmFichier;"},
        {"TAB",
         "AvecFiliaITS;CalProtS;CosComp1N;CosComp1S;CosComp2N;CosComp2S;CosComp3N;CosComp3S;"
         "CosPhiAbsN;CosPhiAbsS;CosPhiReel;CosPhiReelN2;CosPhiReelN3;CosPhiReelS;CosPhiReelS2;"
         "CosPhiReelS3;CosPhiTab;CosPhiTabS;Couplage;Declencheurs;DemiDecCCS;FamProtS1;FamProtS3;"
         "FlagImporte;I2TOnOffN;I2TOnOffS;IAutoriseTab;IAutoriseTabS;ICC1TabS;ICCMaxTabMonoS;"
         "IDispoTab;IDispoTabS;IInstantN;IInstantS;IMoyInstalN;IMoyInstalS;INCCProtS;IPh1N;IPh1S;"
         "IPh2N;IPh2S;IPh3N;IPh3S;IbAbsN;IbAbsS;IcuDCS;InSurchProtN;InSurchProtS;IrDiffTS;IrThSurIZ;"
         "IrThSurIZS;IsDDRRetardeS;MagnetiqueSTab;ModeChoixProtecS;NbPolesSerieDCMoinsN;"
         "NbPolesSerieDCMoinsS;NbPolesSerieDCPlusN;NbPolesSerieDCPlusS;PMoyInstalN;PMoyInstalS;"
         "PPh1N;PPh1S;PPh2N;PPh2S;PPh3N;PPh3S;PTrBT;PolProtS;PolesDisjN;PolesDisjS;"
         "ProtReferencePGOS;ProtTabN;ProtTabS;ProtUCS;ProtecForceN;ProtecForceS;R0PhNeAmS;R0PhPhAmS;"
         "R1PhNeAmS;R1PhPEAmS;R1PhPhAmS;RefInterneS;RepartiPhaseS;SigmaITab;SigmaITabS;T2LogicN;"
         "T2LogicS;T3LogicN;T3LogicS;TInstantS;TempoDiffTS;TempoTS;TypeReseau;VitalTab;XPhAmS;"
         "XPhPEAmS;XPhPhAmS;ZZI1TabS;ZZI2TabS;ZZI3TabS;"
         "CalProtN;CompensationPReactiveN;CompensationPReactiveS;DUamontTabS;Disponibilite;ErroneTab;FamProtS2;"
         "FicConstTS;FlagImporte;ICCMaxTabTriS;INCCProtN;INonCompenseN;INonCompenseS;InSurchProtN;IsVerifIcu;"
         "ProtReferencePGON;ProtecForceN;TInstantN;TLongRetardN;UccTrBT;XPhNAmS;ZZI1Tab;ZZI2Tab;ZZI3Tab;"},
    };
    return InHeldBack(fields, std::size(fields), kind, field);
}

// F6: integer fields whose record keeps fewer bytes than the dataset says:
// a number taken is stored wrapped. F8: numbers of fields shown in an
// exponent form are refused. F9: a text of a field with a printed unit
// gets the unit glued to it.
inline bool HeldBackF689(int kind, const QString& field)
{
    static const THeldBackFields fields[] = {
        {"CI",
         "I2LimNE;I2LimPH;I2mxTpmPE;I2mxTpmPH;KS2NE_I2mxTpm;KS2PE;KS2PE_I2Lim;KS2PE_I2mxTpm;KS2PH;"
         "KS2PH_I2Lim;KS2PH_I2mxTpm;SPeNorme;"},
        {"GEN", "InConso;PosCirAss1;PosCirAss2;PosCirAss3;PosCirAss4;PosCirAss5;PosCirAss6;"},
        {"TAB", "PosCirAssN;PosCirAssS;"},
    };
    return InHeldBack(fields, std::size(fields), kind, field);
}

// The entry that holds back a field's cells (F3, F6, F8, F9), empty for none.
inline QString HeldBackField(int kind, const QString& field)
{
    if (!HoldingBack())
        return QString();
    return HeldBackF3(kind, field)     ? QStringLiteral("F3")
           : HeldBackF689(kind, field) ? QStringLiteral("F6/F8/F9")
                                       : QString();
}

// F10: the records in the window are not in the order the save writes and
// the next opening reads (after a rename, after a run refused whole): the
// dumps are compared record by record, whatever their order.
inline bool HeldBackF10() { return HoldingBack(); }

// F11: a new record whose reference is refused (too long once upper-cased)
// is made all the same, without one, and the run is refused whole ("un
// élément n'a pu être écrit").
inline bool HeldBackF11() { return HoldingBack(); }

} // namespace fer::test::fuzz
