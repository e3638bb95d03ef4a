/*
 * Maps a record kind to a list of field names. Each of the four lookups holds its own table of
 * semicolon-separated text, finds the upper-cased kind in it and cuts the text into names on every
 * call, so the caller gets a list of its own. The tables are built when a lookup is first called
 * and do not change afterwards. IsRecordListKind stands apart and compares the kind as it is
 * given.
 */
#include "helpers/record_field_lists.h"

#include <QMap>

namespace fer {

namespace {

using Table = QMap<QString, QString>; // upper-case kind -> list text

// QMap::value gives an empty QString for a missing key, so an unknown kind needs no test here and
// becomes an empty list in SplitFieldList. The table keys must be written in upper case, or no
// kind could match them.
QString listOf(const Table& table, const QString& kind) { return table.value(kind.toUpper()); }

// Shared by CONF and by the end of the CI text, so a name added here reaches both kinds. CI
// appends it straight after "ClasseConso;", whose semicolon keeps that name apart from RepereProt.
const QString kConfDescriptive = QStringLiteral(
    "RepereProt;RepereContact;RepereRelaisTh;NumBornier;BorneNum;NbBornesSup;CablageBorne;ForceBorne;TypeBorne;"
    "Contacteur;TypeAppareil2;Appareil2Present;CalibreAppareil2;NbPolesAppareil2;x0;y0;Proportion;FileName;Height;"
    "Width;NbPolesSerieDCPlus;NbPolesSerieDCMoins;IcuDC;BlocAcadMoteur;IsDiagSelMasq;");

// Builds the numbered names by loops: the first pair gives WfStPage1 to TxtGraph6 (6 x 4 = 24),
// the second X01 to Width6 (6 x 8 = 48), 72 in all. The number follows the whole stem, so X0 with
// 1 reads X01.
QString genHidden()
{
    QStringList names;
    for (int n = 1; n <= 6; ++n)
        for (const char* f : {"WfStPage", "PosCirAss", "WfTxt", "TxtGraph"})
            names << QLatin1String(f) + QString::number(n);
    for (int n = 1; n <= 6; ++n)
        for (const char* f : {"X0", "Y0", "ProportionX", "ProportionY", "Proportional", "FileName", "Height", "Width"})
            names << QLatin1String(f) + QString::number(n);
    return names.join(QLatin1Char(';'));
}

} // namespace

QStringList SplitFieldList(const QString& text)
{
    // Splitting an empty QString gives one empty piece, so without this test a kind that has no
    // list would return a list holding one empty name.
    if (text.isEmpty())
        return {};
    QStringList parts = text.split(QLatin1Char(';'));
    // Drops just the piece after a final semicolon: "A;B;" splits into A, B and an empty piece and
    // gives A and B, while "A;;" keeps one empty name after A. Texts with and without a final
    // semicolon can therefore stand side by side in the tables.
    if (text.endsWith(QLatin1Char(';')))
        parts.removeLast();
    return parts;
}

QStringList GetModelKeyFields(const QString& kind)
{
    static const Table t = {
        {QStringLiteral("GEN"), QStringLiteral("GUID;Repere;NatSource;TypeGen")},
        {QStringLiteral("TAB"), QStringLiteral("GUID;RepTab;CircAmontN;CircAmontS;ModeTab")},
        {QStringLiteral("KAN"), QStringLiteral("GUID;CircAmontKan;RepKan;ModeKan")},
        {QStringLiteral("CI"), QStringLiteral("TabAmont;RepCir;Consommation;Longueur;JdbAmont;TypRecepteur;"
                                              "ProtCalibre;RepAval;JdBAval;ModeCir")},
        {QStringLiteral("CONF"), QStringLiteral("GUID;")},
        {QStringLiteral("CHE"), QStringLiteral("GUID;Tenant;Aboutissant")},
        {QStringLiteral("ASI"), QStringLiteral("GUIDTab")},
    };
    return SplitFieldList(listOf(t, kind));
}

QStringList GetHiddenFieldsList(const QString& kind)
{
    static const Table t = {
        {QStringLiteral("GEN"), genHidden()},
        {QStringLiteral("ETD"), QStringLiteral("AffFerlanLight")},
        {QStringLiteral("TAB"),
         QStringLiteral("Signature;LibreS;tRec;TypColArr;PresentationN;PrixProtN;TempsPoseProtN;PresentationS;"
                        "PrixProtS;TempsPoseProtS;WfStPageN;PosCirAssN;WfTxtN;TxtGraphN;WfStPageS;PosCirAssS;WfTxtS;"
                        "TxtGraphS;X0N;Y0N;ProportionXN;ProportionYN;ProportionalN;FileNameN;HeightN;WidthN;X0S;Y0S;"
                        "ProportionXS;ProportionYS;ProportionalS;FileNameS;HeightS;WidthS;")},
        {QStringLiteral("KAN"), QStringLiteral("Signature;LibreS;tRec;TypColArr;PhaseForce;PhaseForceS;WfStPage;"
                                               "PosCirAss;WfTxt;TxtGraph;X0;Y0;ProportionX;ProportionY;Proportional;"
                                               "FileName;Height;Width;")},
        {QStringLiteral("CI"), QStringLiteral("Signature;LibreS;tRec;PrixLiaison;MemCabPol;Presentation;WfStPage;"
                                              "WfTxt;TxtGraph;NumArr;NBCPHForce;NBCNforce;SNforce;NBCPEforce;"
                                              "SPEforce;IrveFiller;")},
        {QStringLiteral("CONF"), QStringLiteral("PrixProt;TempsPoseProt;ConstAppareil2;Tarif1;Tarif2;Tarif3;X0;Y0;"
                                                "ProportionX;ProportionY;Proportional;FileName;Height;Width;")},
        {QStringLiteral("CHE"), QStringLiteral("Signature;LibreS;tRec;Etat;Buffer;")},
        {QStringLiteral("PAR"), QStringLiteral("Filler1;Filler2;Filler3;Filler4;Filler5;Filler6;Filler7;Filler8;")},
        {QStringLiteral("PRE"), QStringLiteral("Filler1;Filler2;UGCoefEtiquettes;Filler3;Filler4;Filler5;Filler6;"
                                               "Filler7;Filler8;Filler9;Filler10;Filler11;")},
        {QStringLiteral("IND"), QStringLiteral("Signature;LibreS;tRec")},
        {QStringLiteral("ASI"), QStringLiteral("Signature;LibreS;tRec;ErroneTab")},
        {QStringLiteral("BP"),
         QStringLiteral("NumeroPlan;ModeDist;Verrou;SommePuis;KSommePuis;PuisAutorise;PuisDispo;")},
        {QStringLiteral("SHT"), QStringLiteral("Filler1;Filler2")},
    };
    return SplitFieldList(listOf(t, kind));
}

QStringList GetDescriptiveFieldsList(const QString& kind)
{
    static const Table t = {
        {QStringLiteral("GEN"), QStringLiteral("Repere;")},
        {QStringLiteral("TAB"),
         QStringLiteral("RepTab;DesiTab;ASI_Nom;NumeroPlan;RepereProtN;RepereProtS;BornesSectionMax;"
                        "NbPolesSerieDCPlusN;NbPolesSerieDCMoinsN;IcuDCN;NbPolesSerieDCPlusS;NbPolesSerieDCMoinsS;"
                        "IcuDCS;IsCalcSI;IsCalcDU;IsCalcCI;IsCalcCC;")},
        {QStringLiteral("KAN"),
         QStringLiteral("RepKan;DesiKan;NumeroPlan;BornesSectionMax;IsCalcSI;IsCalcDU;IsCalcCI;IsCalcCC;")},
        {QStringLiteral("CI"),
         QStringLiteral("RepCir;JdbAval;RepAval;Indice;PtRecepteur;zDesiCir;RepRecept;RepereCable;Texte36;Texte1;"
                        "Texte2;Texte3;Texte4;Texte5;Texte6;Texte7;Texte8;Cable;Neutre;PE;Style;KSimult;"
                        "ClasseConso;") +
             kConfDescriptive},
        {QStringLiteral("CONF"), kConfDescriptive},
        {QStringLiteral("ASI"), QStringLiteral("RepTab;GUIDTab;ErroneTab;HorsCataLogue;ASI_Catalogue;IDFabricant;"
                                               "ASI_Reference;CodeTKR;ASI_Repere")},
    };
    return SplitFieldList(listOf(t, kind));
}

// IND, BP and SHT have hidden fields but no entry here, so the answer for them is an empty list.
// ASI holds back ErroneTab alone.
QStringList GetProtectedFieldsList(const QString& kind)
{
    static const Table t = {
        {QStringLiteral("GEN"), QStringLiteral("GUID;")},
        {QStringLiteral("ETD"), QStringLiteral("GUID")},
        {QStringLiteral("TAB"), QStringLiteral("GUID")},
        {QStringLiteral("KAN"), QStringLiteral("GUID")},
        {QStringLiteral("CONF"), QStringLiteral("GUID")},
        {QStringLiteral("CHE"), QStringLiteral("GUID")},
        {QStringLiteral("PAR"), QStringLiteral("GUID")},
        {QStringLiteral("PRE"), QStringLiteral("GUID")},
        {QStringLiteral("CI"),
         QStringLiteral("GUID;Cable;Neutre;PE;NBCPHForce;NBCNforce;SNforce;NBCPEforce;SPEforce;GUID")},
        {QStringLiteral("ASI"), QStringLiteral("ErroneTab")},
    };
    return SplitFieldList(listOf(t, kind));
}

// Unlike the list lookups, the kind is not upper-cased first: "ci" finds its field lists there but
// gives false here, so callers must pass the upper-case form.
bool IsRecordListKind(const QString& kind)
{
    static const QStringList kinds = {QStringLiteral("CI"),  QStringLiteral("TAB"), QStringLiteral("KAN"),
                                      QStringLiteral("IND"), QStringLiteral("CHE"), QStringLiteral("ASI")};
    return kinds.contains(kind);
}

} // namespace fer
