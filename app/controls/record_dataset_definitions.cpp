/*
 * Builds a ready record dataset from nothing but its name. The name selects a definition, the
 * definition's declaration id selects a declaration text, and the text is parsed into members from
 * which the fields are made; display formats are laid over the numeric fields last. Two
 * declarations that give no member list are kept here with their field definitions written out,
 * and they take a separate branch when the fields are made. The tables are constant and shared by
 * all datasets, while each call makes a new dataset that belongs to the caller.
 */
#include "controls/record_dataset_definitions.h"

#include "controls/declarations/record_declaration_texts.h"
#include "helpers/field_name_index.h"

#include <cstring>
#include <optional>

namespace fer {

namespace {

// FerWork has two member lines and no record line: it parses to no list and serves only as
// the owner of the work pick lists. FerDic has no declaration at all.
const char* const kWorkDeclaration = "FerWork";
// This id is given an entry with an empty text in inlineDeclarations. The entry is what lets the
// dataset be created without fields, because a definition whose id finds no text at all yields a
// null result.
const char* const kNoDeclaration = "FerDic";

// Pairs a declaration id with its text and with the fields that the parser cannot supply. The id
// is compared with the declaration of a dataset definition, not with the dataset's name, although
// for both present entries the two happen to be spelled alike.
struct InlineDeclaration {
    const char* id;
    const char* text;
    std::vector<platform::TFieldDef> fields; // the fields of a declaration without a list
};

// Returns a reference to a table that is filled at the first call and lives until the program
// ends. CreateRecordDataset relies on this when it keeps a pointer to an entry after its search
// loop has finished.
const std::vector<InlineDeclaration>& inlineDeclarations()
{
    // The text and the field definitions of an entry are written separately and nothing compares
    // them. A member added to the text of the work declaration therefore needs its own definition
    // in the list beside it, in the same position, or the dataset will have no field for it.
    static const std::vector<InlineDeclaration> decls = {
        {kWorkDeclaration,
         "  ProtNeutreFus: Byte;\n  ProtNeutreDisj: Byte;",
         {{QStringLiteral("ProtNeutreFus"), platform::TFieldType::ftByte, 0, {}},
          {QStringLiteral("ProtNeutreDisj"), platform::TFieldType::ftByte, 0, {}}}},
        {kNoDeclaration, "", {}},
    };
    return decls;
}

} // namespace

// Each row gives the dataset name, its signature and the id of its declaration. Signatures and
// declarations may repeat: ARM stands for FerArmoire and FerArmoireA, so a search by signature
// that takes the first row ends at FerArmoire. Moving rows can change such a result, and new rows
// with a used signature belong after the existing one.
const std::vector<TRecordDatasetDefinition>& RecordDatasetDefinitions()
{
    // The central data module's datasets in their component order (a look-up by signature
    // takes the first), then those of the calculation-options form.
    static const std::vector<TRecordDatasetDefinition> defs = {
        {"FerCirs", "CI", "Circuits"},
        {"FerGen", "GEN", "TRecSource"},
        {"FerEtude", "ETD", "TInfoAfr"},
        {"FerCartouche", "CA", "TRecCartouche"},
        {"FerIndices", "IND", "TRecIndice"},
        {"FerParams", "PAR", "ParametresCalcul"},
        {"FerBilanPuissance", "BP", "TBilan"},
        {"FerChemins", "CHE", "TRecChem"},
        {"FerCoupesChem", "CHC", "TRecCoupe"},
        {"FerItinChem", "CHI", "TRecItineraire"},
        {"FerNomCable", "NC", "TNomCab"},
        {"FerLstFolios", "LDF", "TListFolio"},
        {"FerPref", "PRE", "ParametresPref"},
        {"CirConf", "CONF", "CirConforme"},
        {"FerImpExp", "IMPEXP", "ParametresImpExp"},
        {"FerNomProt", "NP", "TNomProt"},
        {"FerNomKana", "NK", "TNomKana"},
        {"FerNomRecept", "NR", "TNomRecept"},
        {"FerGraph", "GRF", "TGraph"},
        {"FerProximite", "PROX", "Proximite"},
        {"FerNomAppAss", "NA", "TNomAppAss"},
        {"FerSelectivite", "SEL", "TypTCS"},
        {"FerWork", "WRK", kWorkDeclaration},
        {"FerArmoire", "ARM", "TInfoArmoireEx"},
        {"FerDic", "DIC", kNoDeclaration},
        {"FerStylesFavoris", "STF", "TStylesFavoris"},
        {"FerKanA", "KANA", "CanaPrefs"},
        {"FerCableDS", "CBL", "TCableDB"},
        {"FerFolios", "MFO", "TFolioRec"},
        {"FerAssoFolios", "AFO", "TAssoFolioRec"},
        {"FerImagesUnifTab", "IUT", "TInsertImgEx"},
        {"FerDisj", "DISJ", "TTypDIS52"},
        {"FerInter", "INTER", "TTypInter"},
        {"FerExchange", "XCH", "TExchangeHistory"},
        {"FerPuisStd", "PUI", "TypStd"},
        {"FerPuisStdTrad", "PSTDL", "TypStdTrad"},
        {"FerClConso", "CLC", "TypClConso"},
        {"FerSaveHistory", "IUT", "TSaveHistory"},
        {"FerASI", "ASI", "TDataASI"},
        {"FerTabs", "TAB", "Tableau"},
        {"FerKans", "KAN", "CanaPrefs"},
        {"FerDistribFavorites", "DFAV", "TDistFav"},
        {"FerSHT", "SHT", "TRecSelectiviteHT"},
        {"FerTabA", "TABA", "Tableau"},
        {"FerASIA", "ASI", "TDataASI"},
        {"FerArmoireA", "ARM", "TInfoArmoireEx"},
        {"FerAFS", "AFS", "TRecArcFlash"},
        {"FerAFSDetail", "AFSD", "TRecArcFlashDetail"},
        {"FerPJ", "PJ", "TPertesJoule"},
        {"AutoCalc", "AC", "TOptCalcAuto"},
    };
    return defs;
}

namespace {

// One display format for one field of one dataset. Rows apply by dataset name and not by
// declaration: FerTabs and FerTabA share the declaration Tableau, but only FerTabs has rows here,
// so the fields of FerTabA get no format from this table.
struct DisplayFormat {
    // Has to repeat the definition's name with the same upper and lower case. A row spelled
    // otherwise matches no dataset and is passed over without an error.
    const char* dataset;
    const char* field;
    // Kept as UTF-8 because the units include signs such as ², Ω and °, which take two bytes each.
    // Read as Latin-1, every such sign would show as two characters.
    const char* format;
};

// Formats that show the unit of a value.
const DisplayFormat kFormats[] = {
    {"FerCirs", "SectionMin", "#.### mm²"},
    // The arc-flash study's figures as its window shows them (the energy and
    // distances take the project's unit labels when they print).
    {"FerAFS", "SCC", "0.00"},
    {"FerAFS", "Ia", "0.00"},
    {"FerAFS", "TripCur", "0"},
    {"FerAFS", "ArcingTime", "0.00"},
    {"FerAFS", "CondGap", "0"},
    {"FerAFS", "Ei", "0.00"},
    {"FerAFS", "WdLimit", "0"},
    {"FerAFS", "Wd", "0"},
    {"FerCirs", "MinProt", "0.## A"},
    {"FerCirs", "Dist1erRecep", "0 m"},
    {"FerCirs", "DistOrigine", "0 m"},
    {"FerCirs", "INCC", "0.# A"},
    {"FerCirs", "INSUR", "0.## A"},
    {"FerCirs", "KDesequil", "0.00"},
    {"FerCirs", "KN", "0.00"},
    {"FerCirs", "KExp", "0.00"},
    {"FerCirs", "KSimult", "0.##"},
    {"FerCirs", "KSurC", "0.##"},
    {"FerCirs", "KT", "0.00"},
    {"FerCirs", "kUtil", "0.##"},
    {"FerCirs", "LimSelect", "0 A"},
    {"FerCirs", "ProtCalibre", "0.## A"},
    {"FerCirs", "IBC", "0.0 A"},
    {"FerCirs", "DUTotal", "0.00 %"},
    {"FerCirs", "DUCir", "0.00 %"},
    // The fault currents in whole amperes, as the sheet's results show them.
    {"FerCirs", "ICC3", "0 A"},
    {"FerCirs", "ICC2Min", "0 A"},
    {"FerCirs", "ICC1", "0 A"},
    {"FerCirs", "ID", "0 A"},
    {"FerCirs", "ICC1max", "0 A"},
    {"FerCirs", "SN", "#.### mm²"},
    {"FerCirs", "SPE", "#.### mm²"},
    {"FerCirs", "SPH", "#.### mm²"},
    {"FerCirs", "Tempo", "0 ms"},
    {"FerCirs", "zzTempoDiff", "0 ms"},
    {"FerCirs", "zzIrDiff", "0 mA"},
    {"FerCirs", "KFoison", "0.##"},
    {"FerCirs", "Longueur", "0 m"},
    {"FerCirs", "DUMax", "0.## %"},
    {"FerCirs", "ICCCrLimite", "0.00 kA"},
    {"FerCirs", "Icn", "0.### kA"},
    {"FerCirs", "IcuAsso400V", "0.### kA"},
    {"FerCirs", "LongVital", "0 m"},
    {"FerCirs", "DureeIncendie", "0 mn"},
    {"FerCirs", "TempIncendie", "0 °C"},
    {"FerCirs", "VitalDureeFonct", "0 mn"},
    {"FerCirs", "VitalDU", "0.## %"},
    {"FerCirs", "VitalCableFR", "0.## %"},
    {"FerCirs", "tUC", "0 ms"},
    {"CirConf", "CalibreAppareil2", "0.# A"},
    {"CirConf", "IInstant", "0 A"},
    {"CirConf", "K52G", "#.##"},
    {"CirConf", "KCumule", "0.00"},
    {"CirConf", "KDeclFus", "0.00"},
    {"CirConf", "KNeuCharge", "0.##"},
    {"CirConf", "T2Logic", "0 ms"},
    {"CirConf", "T3Logic", "0 ms"},
    {"CirConf", "TauxHarmo", "0 %"},
    {"CirConf", "TLongRetard", "0.## s"},
    {"CirConf", "I2miTfuNE", "###.###e+ A²s"},
    {"CirConf", "I2miTfuPE", "###.###e+ A²s"},
    {"CirConf", "KS2PE", "###.###e+ A²/s"},
    {"CirConf", "I2mxTpmPE", "###.###e+ A²s"},
    {"CirConf", "I2LimPE", "###.###e+ A²s"},
    {"CirConf", "KS2NE", "###.###e+ A²/s"},
    {"CirConf", "I2LimNE", "###.###e+ A²s"},
    {"CirConf", "KS2PH", "###.###e+ A²/s"},
    {"CirConf", "I2LimPH", "###.###e+ A²s"},
    {"CirConf", "NxSCalcule", "0.00 mm²"},
    {"CirConf", "NxSForce", "0.00 mm²"},
    {"CirConf", "ZteMesure", "0.0000 Ω"},
    {"CirConf", "CPP1Long", "0 m"},
    {"CirConf", "CPP1SectionCu", "0.0 mm²"},
    {"CirConf", "CPP1XTeParM", "0.000 mΩ/m"},
    {"CirConf", "CPP2Long", "0 m"},
    {"CirConf", "CPP2SectionCu", "0.0 mm²"},
    {"CirConf", "CPP2XTeParM", "0.000 mΩ/m"},
    {"CirConf", "CPLong", "0 m"},
    {"CirConf", "CPSectionCu", "0.0 mm²"},
    {"CirConf", "CPXTeParM", "0.000 mΩ/m"},
    {"CirConf", "Rte", "0.0000 Ω"},
    {"CirConf", "Xte", "0.0000 Ω"},
    {"CirConf", "SteTheo", "0.000 mm²"},
    {"CirConf", "IccMonoIT", "0.0 kA"},
    {"CirConf", "PdCMonoDJ", "#.# kA"},
    {"CirConf", "IkMaxChoixProt", "0.0 kA"},
    {"CirConf", "TFusible", "0 ms"},
    {"FerTabs", "CalProtN", "# A"},
    {"FerTabs", "UsTab", "0 V"},
    {"FerTabs", "ICCMaxTabTriN", "0. A"},
    {"FerTabs", "CalProtS", "# A"},
    {"FerTabs", "KDeclFusN", "0.00"},
    {"FerTabs", "KDeclFusS", "0.00"},
    {"FerTabs", "TempoTN", "# ms"},
    {"FerTabs", "TempoDiffTN", "# ms"},
    {"FerTabs", "IrDiffTN", "# mA"},
    {"FerTabs", "TempoTS", "# ms"},
    {"FerTabs", "TempoDiffTS", "# ms"},
    {"FerTabs", "IrDiffTS", "# mA"},
    {"FerTabs", "CosPhiTab", "0.00"},
    {"FerTabs", "INonCompenseN", "0.00 A"},
    {"FerTabs", "CompensationPReactiveN", "0.0 kVAr"},
    {"FerTabs", "CosPhiTabS", "0.00"},
    {"FerTabs", "INonCompenseS", "0.00 A"},
    {"FerTabs", "CompensationPReactiveS", "0.0 kVAr"},
    {"FerTabs", "PTrBT", "0.0 kVA"},
    {"FerTabs", "Ik2MaxN", "0 A"},
    {"FerTabs", "Ik2MaxS", "0 A"},
    {"FerTabs", "IpLimN", "# A"},
    // The balance currents, as the sheet shows a circuit's service current.
    {"FerTabs", "IAutoriseTab", "0.0 A"},
    {"FerTabs", "IDispoTab", "0.0 A"},
    {"FerTabs", "SigmaITab", "0.0 A"},
    {"FerTabs", "IAutoriseTabS", "0.0 A"},
    {"FerTabs", "IDispoTabS", "0.0 A"},
    {"FerTabs", "SigmaITabS", "0.0 A"},
    {"FerTabs", "IPh1N", "0.0 A"},
    {"FerTabs", "IPh2N", "0.0 A"},
    {"FerTabs", "IPh3N", "0.0 A"},
    {"FerTabs", "IPh1S", "0.0 A"},
    {"FerTabs", "IPh2S", "0.0 A"},
    {"FerTabs", "IPh3S", "0.0 A"},
    {"FerTabs", "IMoyInstalN", "0.0 A"},
    {"FerTabs", "IMoyInstalS", "0.0 A"},
    {"FerASI", "ASI_Un", "0 V"},
    {"FerASI", "ASI_Puissance", "0.0 kVA"},
    {"FerASI", "nI3Max", "0.0 A"},
    {"FerASI", "t3Max", "0 ms"},
    {"FerASI", "nI2Max", "0.0 A"},
    {"FerASI", "t2Max", "0 ms"},
    {"FerASI", "nI1Max", "0.0 A"},
    {"FerASI", "t1Max", "0 ms"},
    {"FerASI", "nI3Min", "0.0 A"},
    {"FerASI", "t3Min", "0 ms"},
    {"FerASI", "nI2Min", "0.0 A"},
    {"FerASI", "t2Min", "0 ms"},
    {"FerASI", "nI1Min", "0.0 A"},
    {"FerASI", "t1Min", "0 ms"},
    {"FerASI", "ISurchA", "0.0 A"},
    {"FerASI", "tSurchA", "0.0 s"},
    {"FerASI", "ISurchB", "0.0 A"},
    {"FerASI", "tSurchB", "0.0 s"},
    {"FerASI", "ISurchC", "0.0 A"},
    {"FerASI", "tSurchC", "0.0 s"},
    {"FerASI", "ISurchD", "0.0 A"},
    {"FerASI", "tSurchD", "0.0 s"},
    {"FerASI", "ISurchE", "0.0 A"},
    {"FerASI", "tSurchE", "0.0 s"},
    {"FerASI", "Ukr", "0.0 %"},
    {"FerASI", "Icw", "0.0 A"},
    {"FerASI", "Tcw", "0.0 ms"},
    {"FerASI", "VitalDureeFonct", "0 mn"},
    {"FerKans", "LPremApp", "0 m"},
    {"FerKans", "KNKan", "0.00"},
    {"FerKans", "CosPhiKan", "0.00"},
    {"FerKans", "INonCompenseN", "0.00 A"},
    {"FerKans", "CompensationPReactiveN", "0.0 kVAr"},
    {"FerKans", "INonCompenseS", "0.00 A"},
    {"FerKans", "CompensationPReactiveS", "0.0 kVAr"},
    {"FerKans", "KTKan", "0.00"},
    {"FerKans", "IAutoriseKan", "0.0 A"},
    {"FerKans", "IDispoKan", "0.0 A"},
    {"FerKans", "SigmaIKan", "0.0 A"},
    {"FerKans", "IAutoriseKanS", "0.0 A"},
    {"FerKans", "IDispoKanS", "0.0 A"},
    {"FerKans", "SigmaIKanS", "0.0 A"},
    {"FerKans", "IPh1N", "0.0 A"},
    {"FerKans", "IPh2N", "0.0 A"},
    {"FerKans", "IPh3N", "0.0 A"},
    {"FerKans", "IPh1S", "0.0 A"},
    {"FerKans", "IPh2S", "0.0 A"},
    {"FerKans", "IPh3S", "0.0 A"},
    {"FerKans", "IMoyInstalN", "0.0 A"},
    {"FerKans", "IMoyInstalS", "0.0 A"},
    {"FerGen", "LTRTGBT", "0 m"},
    {"FerGen", "PSource", "0 kVA"},
    {"FerGen", "DuOrigine", "0.00 %"},
    {"FerGen", "INTRANSFO", "0 A"},
    {"FerGen", "UccOuXd", "0.00 %"},
    {"FerGen", "TauxHarmo", "0 %"},
    {"FerGen", "UaVide", "0 V"},
    {"FerGen", "UVideTransfo", "0 V"},
    {"FerGen", "STG", "#.### mm²"},
    {"FerGen", "KCompl", "0.00"},
    {"FerGen", "KDesequil", "0.0"},
    {"FerGen", "RatioIn", "0.00 %"},
    {"FerGen", "CosPhi", "0.##"},
    {"FerGen", "KNG", "0.00"},
    {"FerGen", "KNeuCharge", "0.00"},
    {"FerGen", "ResTerre", "0.0 Ω"},
    {"FerGen", "RnTns", "0.0000 Ω"},
    {"FerGen", "XnTns", "0.0000 Ω"},
    {"FerGen", "Pkrt", "0.### kW"},
    {"FerGen", "Rt", "0.0000 Ω"},
    {"FerGen", "Xt", "0.0000 Ω"},
    {"FerGen", "TFoncHTMax", "0 ms"},
    {"FerGen", "TFoncHTMin", "0 ms"},
    {"FerGen", "PccHTMax", "0.# MVA"},
    {"FerGen", "PccHTMin", "0.# MVA"},
    {"FerGen", "RQMin", "0.000000 Ω"},
    {"FerGen", "RQMax", "0.000000 Ω"},
    {"FerGen", "XQMin", "0.000000 Ω"},
    {"FerGen", "XQMax", "0.000000 Ω"},
    {"FerGen", "Xo", "0.0 %"},
    {"FerGen", "NBSourceMax", "0 max"},
    {"FerGen", "NBSourceMin", "0 min"},
    {"FerGen", "ICCMaxG", "0. A"},
    {"FerGen", "Ik2MaxG", "0 A"},
    {"FerGen", "ICCMaxMonoG", " 0. A"},
    {"FerGen", "SPHG", "#.### mm²"},
    {"FerGen", "KTG", "0.00"},
    {"FerGen", "ContribMot", "0 kVA"},
    {"FerGen", "UTransfo", "0 V"},
    {"FerGen", "UnQ", "0 V"},
    {"FerGen", "XSubt", "0.0 %"},
    {"FerGen", "UnFinDech", "0 V"},
    {"FerGen", "SNEG", "#.### mm²"},
    {"FerGen", "Spo", "#.### mm²"},
    {"FerGen", "Ip3SecHT", "0 A"},
    {"FerGen", "Ik2MinG", "0 A"},
    {"FerGen", "IDG", " 0. A"},
    {"FerGen", "IfMaxG", "0 A"},
    {"FerGen", "ICCMonoG", " 0. A"},
    {"FerGen", "Ip1SecHT", "0 A"},
    {"FerGen", "InConso", "(0.0 A)"},
    {"FerGen", "K52G", "#.##"},
    {"FerGen", "ZteMesure", "0.0000 Ω"},
    {"FerGen", "CPP1Long", "0 m"},
    {"FerGen", "CPP1SectionCu", "0.0 mm²"},
    {"FerGen", "CPP1XTeParM", "0.000 mΩ/m"},
    {"FerGen", "CPP2Long", "0 m"},
    {"FerGen", "CPP2SectionCu", "0.0 mm²"},
    {"FerGen", "CPP2XTeParM", "0.000 mΩ/m"},
    {"FerGen", "CPLong", "0 m"},
    {"FerGen", "CPSectionCu", "0.0 mm²"},
    {"FerGen", "CPXTeParM", "0.000 mΩ/m"},
    {"FerGen", "Rte", "0.0000 Ω"},
    {"FerGen", "Xte", "0.0000 Ω"},
    {"FerGen", "SteTheo", "0.000 mm²"},
    {"FerGen", "UCCalc", "0 V"},
    {"FerGen", "VitalDureeFonct", "0 mn"},
    {"FerGen", "SthCalc", "0 mm²"},
    {"FerSHT", "IbTrHT", "#.## A"},
    {"FerSHT", "IkHT", "0.000 kA"},
    {"FerSHT", "SCableHT", "#.# mm²"},
    {"FerSHT", "LongueurCableHT", "0.## m"},
    {"FerSHT", "NbrCondHT", "#"},
    {"FerSHT", "SeuilIHTMin", "0.0 A"},
    {"FerSHT", "SeuilIHTMax", "0.0 A"},
    {"FerSHT", "SeuilTHTMin", "0.00 s"},
    {"FerSHT", "SeuilTHTMax", "0.00 s"},
    {"FerSHT", "CalibreFusHT", "#.# A"},
    {"FerSelectivite", "Ik3_Amont_IkMax", "0 A"},
    {"FerSelectivite", "Ik2_Amont_IkMax", "0 A"},
    {"FerSelectivite", "Ik1_Amont_IkMax", "0 A"},
    {"FerSelectivite", "If_Amont_IkMax", "0 A"},
    {"FerSelectivite", "Ik3_PremRec_IkMax", "0 A"},
    {"FerSelectivite", "Ik2_PremRec_IkMax", "0 A"},
    {"FerSelectivite", "Ik1_PremRec_IkMax", "0 A"},
    {"FerSelectivite", "If_Premrec_IkMax", "0 A"},
    {"FerSelectivite", "Ik3_Aval_IkMax", "0 A"},
    {"FerSelectivite", "Ik2_Aval_IkMax", "0 A"},
    {"FerSelectivite", "Ik1_Aval_IkMax", "0 A"},
    {"FerSelectivite", "If_Aval_IkMax", "0 A"},
    {"FerPref", "Scale", "0 %"},
    {"FerParams", "VueNivInf", "0 m"},
    {"FerParams", "VueNivSup", "0 m"},
    {"FerParams", "SMaxMulti", "#.### mm²"},
    {"FerParams", "SMinAlu", "#.### mm²"},
    {"FerParams", "BornesSectionMax", "#.### mm²"},
    {"FerParams", "DefaultkFoist", "0.##"},
    {"FerParams", "KRho1Te", "0.00"},
    {"FerParams", "XTeParM", "0.000 mΩ/m"},
    {"FerParams", "KI2tTe", "0.0"},
    {"FerParams", "KRho2Te", "0.00"},
};

} // namespace

// Returns a new dataset owned by the caller, with its declaration parsed and its fields created,
// or null when the name is unknown or its declaration has no text. Callers have to test for null,
// and the result does not tell them which of the two cases occurred.
std::unique_ptr<TJvKprFerDataset> CreateRecordDataset(const QString& name)
{
    for (const auto& def : RecordDatasetDefinitions()) {
        // The request may be in any case, but from here on only the definition's own spelling is
        // used. Asking for "fertabs" gives a dataset named FerTabs, and its formats are still
        // found by the exact comparison below.
        if (name.compare(QLatin1String(def.name), Qt::CaseInsensitive) != 0)
            continue;
        // Null means that no declaration was found, which differs from an empty text. FerDic ends
        // up with a pointer to an empty string and so gets past the test that follows the two
        // searches.
        const char* text = nullptr;
        // Stays 0 for the inline declarations, which carry no record size. For the dataset, 0
        // means that a copied record must have exactly the size its declaration describes.
        std::size_t recordSize = 0;
        const InlineDeclaration* inlined = nullptr;
        for (const auto& d : RecordDeclarationTexts())
            if (std::strcmp(d.id, def.declaration) == 0) {
                // The search does not stop at a match, so if an id occurred twice the later entry
                // would supply both the text and the size.
                text = d.text;
                recordSize = d.recordSize;
            }
        for (const auto& d : inlineDeclarations())
            if (std::strcmp(d.id, def.declaration) == 0) {
                // Being set also selects the branch that makes the fields. This search runs
                // second, so an id present in both tables would take its text and fields from the
                // inline entry.
                inlined = &d;
                text = d.text;
            }
        if (!text)
            return nullptr;
        auto ds = std::make_unique<TJvKprFerDataset>();
        ds->Name = QString::fromLatin1(def.name);
        // AddMissingColumns passes this signature to GetHiddenFieldsList, so it also decides which
        // fields are left without a table column.
        ds->Signature = QString::fromLatin1(def.signature);
        ds->RecordSize = recordSize;
        // Has to come before Loaded, since setting the lines drops any declaration already parsed.
        ds->SetRecordType(QString::fromUtf8(text));
        // Parses at once because a new dataset is not in design mode. A member that fails to parse
        // does not turn the result into null; its message can be read from DeclarationError.
        ds->Loaded();
        if (inlined) {
            // Copies the definitions, so later changes to this dataset's list leave the shared
            // table as it was. For FerDic the range is empty and so is the list. The definitions
            // must be in place before CreateFields runs.
            ds->FieldDefs = platform::TFieldDefs(inlined->fields.begin(), inlined->fields.end());
            ds->CreateFields();
        } else {
            // Works from the parsed members and therefore needs the Loaded call above. It creates
            // the fields as well, which is why no separate CreateFields call follows.
            ds->CreateFieldsFromRecordType();
        }
        // The fields the formats name, through one index of the dataset's
        // names made at its first format.
        std::optional<TFieldNameIndex> fields;
        // Runs after both branches because the formats are set on field objects, not on
        // definitions. Rows are applied in table order, so a second row for the same dataset and
        // field would replace the format of the first.
        for (const auto& f : kFormats) {
            // The dataset's name is its definition's, byte for byte.
            if (std::strcmp(def.name, f.dataset) != 0)
                continue;
            // A dataset without a row in the format table, such as FerDic, never reaches this
            // point and builds no index.
            if (!fields)
                fields.emplace(ds.get());
            // The cast gives null for a null pointer and for a field that is not numeric, and in
            // both cases the row is skipped silently. A misspelled field name in the table can
            // thus show up only as a value displayed without its unit.
            if (auto* n = dynamic_cast<platform::TNumericField*>(fields->find(QString::fromLatin1(f.field))))
                n->DisplayFormat = QString::fromUtf8(f.format);
        }
        return ds;
    }
    return nullptr;
}

} // namespace fer
