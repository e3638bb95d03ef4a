/*
 * Builds a constant table that ties the controls of the style editor to byte positions in TStyle,
 * so that code holding a row can reach a field without naming it. Small makers fill the rows by
 * kind (list item, number, text, flag), and the offset macros supply the positions. The table is
 * built at the first request and then shared; the lookup by control name hands out pointers into
 * it. Two further functions give the captions of the init combos and of the calculation lists,
 * whose order has to agree with the values stored in the record.
 */
#include "circuits/style_editor_rows.h"

#include "records/style_record.h"

#include <QStringList>

namespace fer {

namespace {

// Each macro adds the place of a sub-record in TStyle to the place of a field in that sub-record:
// with a sub-record at byte 100 and a field at its byte 4, the row gets 104. They are macros
// because offsetof needs the field's name itself, which a function cannot receive. The type in the
// second offsetof has to be the type of the member in the first; nothing compares the two. The
// cast to int gives offsets the same type as -1, the mark of a row without init combo.
#define CIR(f) int(offsetof(TStyle, Circuit) + offsetof(TCirStyle, f))
#define CAB(f) int(offsetof(TStyle, Cable) + offsetof(TCabStyle, f))
#define PRO(f) int(offsetof(TStyle, Protection) + offsetof(TProtStyle, f))
#define REC(f) int(offsetof(TStyle, Recepteur) + offsetof(TRecepStyle, f))
#define CAL(f) int(offsetof(TStyle, Calculs) + offsetof(TCalculsStyle, f))
// TDistribStyle shares field names with TProtStyle (InitTyp, TypProt, InitProtUC, ProtUC), so a
// row written with PRO instead of DIS still compiles but points at the other sub-record.
#define DIS(f) int(offsetof(TStyle, ReceptTab) + offsetof(TDistribStyle, f))

using V = TStyleValueKind;

// A value chosen in a list, its items counted from 1 (or from 0).
TStyleEditorRow List(const char* page, const char* group, const char* label, const char* init, const char* value,
                     int initOffset, int valueOffset, const char* list, bool zeroBased = false, bool cond = false)
{
    // The braces fill TStyleEditorRow by position, so a member added or moved in the struct must
    // be followed in all four makers. A list value takes one byte, hence 0 to 255. The two
    // trailing flags are easy to swap: "CI:ModeCir" passes false, true, so its first item is
    // stored as 1 and its init combo has "Cond"; "attr:1" passes only true, so its first item is
    // stored as 0.
    return {page, group, label, init, value, initOffset, valueOffset, V::Byte, 0, 0, 255, 0, true, zeroBased, cond, list};
}

// `kind` has to match the type of the field in the record: the offset carries no type, so changing
// a field there leaves its row compiling with the old width.
TStyleEditorRow Number(const char* page, const char* group, const char* label, const char* init, const char* value,
                       int initOffset, int valueOffset, V kind, double min, double max, int decimals, bool cond = false)
{
    // The list name is an empty string and not null, so a reader of the row can test its first
    // character, as Text does.
    return {page, group, label, init, value, initOffset, valueOffset, kind, 0, min, max, decimals, false, false, cond, ""};
}

TStyleEditorRow Text(const char* page, const char* group, const char* label, const char* init, const char* value,
                     int initOffset, int valueOffset, int length, const char* list = "")
{
    // `listed` follows from the list name: "makers" gives true, the default "" gives false. The
    // kind stays Text in both cases, so `listed` alone does not mean that the stored value is an
    // item number.
    return {page, group, label, init, value, initOffset, valueOffset, V::Text, length, 0, 0, 0, *list != 0, false, false,
            list};
}

TStyleEditorRow Flag(const char* page, const char* group, const char* label, const char* init, const char* value,
                     int initOffset, int valueOffset)
{
    // Bounds 0 and 1 are the two states of a Bool. The flags of the table all pass an empty init
    // name with -1, since they have a value control only.
    return {page, group, label, init, value, initOffset, valueOffset, V::Bool, 0, 0, 1, 0, false, false, false, ""};
}

std::vector<TStyleEditorRow> MakeRows()
{
    // The rows keep these pointers without copying the text. That holds because they point to
    // string literals, which live as long as the program; a page name built at run time would not.
    const char* C = "Circuit";
    const char* K = "Câble";
    const char* P = "Protection";
    const char* R = "Récepteur";
    const char* L = "Calculs";
    const char* D = "Distribution";
    // Rows of one page stand together, and within a page those of one group, so a new row belongs
    // beside its group. An empty init name and the offset -1 go together. As an example, the "ΔU
    // Max" row becomes kind Single, length 0, bounds 0.1 and 15, 3 decimals, not listed, with
    // "Cond" offered. Upper bounds must also fit the kind: the Byte counts stop at 255 or below,
    // and the Int16 lengths at 9999 or below.
    return {
        List(C, "", "Contenu", "CBInitContenu", "ValContenu", CIR(InitCont), CIR(Contenu), "CI:CabContenu"),
        List(C, "", "Alimentation", "CBInitAlim", "ValAlim", CIR(InitAlim), CIR(Alim), "CI:ModeCir", false, true),
        List(C, "", "Uʟ", "CBInitUL", "ValUL", CIR(InitUL), CIR(UL), "CI:ULMaxi"),
        Text(C, "", "Désignation", "CBInitDesign", "ValDesign", CIR(InitDes), CIR(Des), 50),
        Flag(C, "", "Variateur", "", "ValVariateur", -1, CIR(Variateur)),
        Flag(C, "", "Interne à l'armoire", "", "ValInterne", -1, CIR(Interne)),
        List(C, "", "Attribut 1", "", "ValAttr1", -1, CIR(Attr1), "attr:1", true),
        List(C, "", "Attribut 2", "", "ValAttr2", -1, CIR(Attr2), "attr:2", true),
        List(C, "", "Attribut 3", "", "ValAttr3", -1, CIR(Attr3), "attr:3", true),

        Number(K, "Général", "Longueur", "CBInitLong", "ValLong", CAB(InitLong), CAB(Long), V::Int16, 0, 9999, 0),
        Number(K, "Général", "ΔU Max", "CBInitDUMax", "ValDUMax", CAB(InitDUMax), CAB(DUmax), V::Single, 0.1, 15, 3,
               true),
        Text(K, "Général", "Fabricant", "CBInitFabCable", "ValFabCable", CAB(InitFabCab), CAB(FabCab), 30, "makers"),
        Text(K, "Général", "Famille", "CBInitTypeCable", "ValTypeCable", CAB(InitTypCab), CAB(TypCab), 30,
             "families"),
        Flag(K, "Général", "Classe CPR forcée", "", "ValCodeCPRForce", -1, CAB(CodeCPRForce)),
        List(K, "Général", "Classe CPR", "CbInitCodeCPR", "ValCodeCPR", CAB(InitCodeCPR), CAB(CodeCPR), "cpr", true),
        List(K, "Général", "Ame", "CBInitAmeCable", "ValAmeCable", CAB(InitAmeCab), CAB(AmeCab), "CI:AmeCable"),
        List(K, "Général", "Pôle", "CBInitPole", "ValPole", CAB(InitPole), CAB(Pole), "poles"),
        Text(K, "Général", "Mode de pose", "CBInitPose", "ValPose", CAB(InitPose), CAB(Pose), 3, "poses"),
        Number(K, "Général", "Section minimum", "CBInitSectionMin", "ValSectionMin", CAB(InitSMin), CAB(SMin), V::Single,
               1.5, 800, 1),
        List(K, "Général", "Nature du PE séparé", "CBInitPECondt", "ValPECondt", CAB(InitPECondTC), CAB(PECondTC),
             "PAR:PECondT"),
        List(K, "Général", "Nombre de conducteurs de PE", "CBInitNbPE", "ValNbPE", CAB(InitNbCabPEC), CAB(NbCabPEC),
             "PAR:NbCabPE"),
        Number(K, "Influences externes", "Coefficient de température", "CBInitKT", "ValKT", CAB(InitKt), CAB(KT),
               V::Single, 0.1, 2, 3),
        Number(K, "Influences externes", "Coefficient de proximité", "CBInitKP", "ValKP", CAB(InitKN), CAB(KN),
               V::Single, 0.1, 1.3, 3),
        Number(K, "Influences externes", "Autre coefficient", "CBInitKC", "ValKC", CAB(InitKprim), CAB(Kprim),
               V::Single, 0.1, 1.5, 3),
        Number(K, "Schématique", "Nombre de conducteurs supplémentaires", "CBInitNbCondSup", "ValNbCondSup",
               CAB(InitNbCondSup), CAB(NbCondSup), V::Byte, 0, 255, 0),
        Flag(K, "Schématique", "Câblage sur borniers", "", "ValCablageBornes", -1, CAB(CablageBorne)),
        Number(K, "Schématique", "Nombre de bornes supplémentaires", "CBInitNbBornesSup", "ValNbBornesSup",
               CAB(InitNbBornesSup), CAB(NbBornesSup), V::Byte, 0, 255, 0),

        List(P, "Appareil 1", "Type", "CBInitTypeProt", "ValTypeProt", PRO(InitTyp), PRO(TypProt), "CI:ProtBase"),
        Flag(P, "Appareil 1", "AFD requis", "", "ValAFDRequis", -1, PRO(AFDRequis)),
        List(P, "Appareil 1", "CI", "CBInitCI", "ValCI", PRO(InitProtUC), PRO(ProtUC), "CI:ProtUC"),
        Number(P, "Appareil 1", "Calibre minimum (A)", "CBInitCalMin", "ValCalMin", PRO(InitCalMin), PRO(CalMin),
               V::Double, 0, 800, 1),
        Number(P, "Appareil 1", "K surdimention. surcharge", "CBInitKSurch", "ValKSurch", PRO(InitKSurC),
               PRO(KSurCal), V::Single, 0.5, 5, 3),
        Flag(P, "Appareil 1", "Dispense de vérif. de la tenue aux Ik des conducteurs", "", "ValNonAssSurchCCC", -1,
             PRO(NonAssSurchCCC)),
        List(P, "Appareil 2", "Type", "CBInitTypeApp2", "ValTypeApp2", PRO(InitTypeApp2), PRO(TypeApp2),
             "CONF:TypeAppareil2"),
        Text(P, "Appareil 2", "Nom", "CBInitNomApp2", "ValNomApp2", PRO(InitNomApp2), PRO(NomApp2), 25),
        Number(P, "Appareil 2", "Calibre (A)", "CBInitCalibreApp2", "ValCalibreApp2", PRO(InitCalibreApp2),
               PRO(CalibreApp2), V::Single, 0, 800, 1),
        List(P, "Appareil 2", "Nombre de pôles coupés", "CBInitPolesApp2", "ValPolesApp2", PRO(InitPolesApp2),
             PRO(PolesApp2), "CONF:NbPolesAppareil2"),

        Number(R, "", "Nombre", "CBInitNombre", "ValNombre", REC(InitNbRecep), REC(NbRecep), V::Byte, 0, 99, 0),
        Text(R, "", "Consommation", "CBInitConso", "ValConso", REC(InitConsom), REC(Consom), 12),
        Number(R, "", "Cos φ", "CBInitCosPhi", "ValCosPhi", REC(InitCosphi), REC(CosPhi), V::Single, 0, 1, 3),
        Number(R, "", "K utilisation", "CBInitKUtil", "ValKUtil", REC(InitKUtil), REC(kUtil), V::Single, 0, 2, 3),
        Number(R, "", "ID/IN", "CBInitIDIN", "ValIDIN", REC(InitIDIN), REC(IDIN), V::Single, 1, 25, 3),
        Number(R, "", "Cos φ de démarrage", "CBInitCosPhiDem", "ValCosPhiDem", REC(InitCosphiD), REC(CosPhiD),
               V::Single, 0.1, 1, 3),
        List(R, "", "Type de consommateur", "CBInitRecepteurVital", "ValRecepteurVital", REC(InitVitalRecepteur),
             REC(VitalRecepteur), "CI:VitalRecepteur", true),

        List(L, "", "Surcharges", "", "ValCalcSI", -1, CAL(CalcSI), "calc", true),
        List(L, "", "Chute de tension", "", "ValCalcDU", -1, CAL(CalcDU), "calc", true),
        List(L, "", "Contacts Indirects", "", "ValCalcCI", -1, CAL(CalcCI), "calc", true),
        List(L, "", "Court-circuit", "", "ValCalcCC", -1, CAL(CalcCC), "calc", true),
        List(L, "", "Icu/Icm/Icw appareillage", "", "ValVerifIcu", -1, CAL(VerifIcu), "calc", true),

        Number(D, "Général", "K foison", "CBInitKFoison", "ValKFoison", DIS(InitkFoison), DIS(KFoison), V::Single, 0,
               1, 2),
        List(D, "Tableau", "Type de protection", "CBInitTypeProtTab", "ValTypeProtTab", DIS(InitTyp), DIS(TypProt),
             "TAB:ProtTabN"),
        List(D, "Tableau", "CI", "CBInitCITab", "ValCITab", DIS(InitProtUC), DIS(ProtUC), "TAB:ProtUCN"),
        Flag(D, "Tableau", "ASI", "", "ValASITab", -1, DIS(AvecASI)),
        Number(D, "Transfo", "Puissance transfo", "CBInitPTrBt", "ValPTrBt", DIS(InitPTrBT), DIS(PTrBT), V::Single, 0,
               1000, 2, true),
        Number(D, "Transfo", "Ucc", "CBInitUccTrBT", "ValUccTrBT", DIS(InitUccTrBT), DIS(UccTrBT), V::Single, 0, 99, 2,
               true),
        Number(D, "Transfo", "Us", "CBInitUSTab", "ValUsTab", DIS(InitUsTab), DIS(UsTab), V::Int16, 12, 1000, 0, true),
        List(D, "Transfo", "Régime de neutre", "CBInitTabNeutre", "ValTabNeutre", DIS(InitTabNeutre), DIS(TabNeutre),
             "TAB:TabNeutre", false, true),
        List(D, "Transfo", "Conducteurs", "CBInitConducteursTab", "ValConducteursTab", DIS(InitConducteurs),
             DIS(ConducteursDistrib), "TAB:ContenuTab", false, true),
        List(D, "Transfo", "Type de transformateur", "CBInitTypeTr", "ValTypeTr", DIS(InitTypeTransfo),
             DIS(TypeTransfo), "TAB:TypeTransfo", true, true),
        List(D, "Transfo", "Couplage", "CBInitCouplageTr", "ValCouplageTr", DIS(InitCouplageTr), DIS(CouplageTr),
             "TAB:Couplage", false, true),
        Number(D, "Canapref", "K Température", "CBinitKTKan", "ValKTKan", DIS(InitKTKan), DIS(KTKan), V::Single, 0.2,
               1.1, 2),
        Number(D, "Canapref", "K Disposition", "CBinitKNKan", "ValKNKan", DIS(InitKNKan), DIS(KNKan), V::Single, 0.3,
               1.3, 2),
        Number(D, "Canapref", "Longueur canalisation", "CBinitLongKan", "ValLongKan", DIS(InitLongKan), DIS(LongKan),
               V::Int16, 0, 999, 0),
        List(D, "Canapref", "Distribution", "CBinitDistribKan", "ValDistribKan", DIS(InitDistributionKan),
             DIS(DistributionKan), "KAN:TypDistrKan"),
        List(D, "Canapref", "Disposition", "CBinitDisposKan", "ValDisposKan", DIS(InitDispositionKan),
             DIS(DispositionKan), "KAN:PoseKan"),
        Number(D, "Options de calcul", "Déclassement en température", "CBInitDeclassT", "ValDeclassT",
               DIS(InitTypDeclasstTh), DIS(kDeclasstTh), V::Single, 0.1, 1, 1),
        Number(D, "Options de calcul", "Déclassement des fusibles", "CBInitDeclassFus", "ValDeclassFus",
               DIS(InitDeclasstFus), DIS(kDeclasstFus), V::Single, 0.1, 1, 1),
        List(D, "Options de calcul", "Température ambiante des disjoncteurs d'usage général", "CBInitTDisj", "ValTDisj",
             DIS(InitTetaProtDis), DIS(TetaProtDis), "PAR:TetaProtDis"),
        List(D, "Options de calcul", "Température ambiante des disjoncteurs de distribution", "CBInitTPDisj",
             "ValTPDisj", DIS(InitTetaProtPdj), DIS(TetaProtPdj), "PAR:TetaProtPdj"),
        List(D, "Options de calcul", "Température ambiante des interrupteurs", "CBInitTPInter", "ValTPInter",
             DIS(InitTetaProtInter), DIS(TetaProtInter), "PAR:IdxTempInter"),
    };
}

#undef CIR
#undef CAB
#undef PRO
#undef REC
#undef CAL
#undef DIS

} // namespace

const std::vector<TStyleEditorRow>& StyleEditorRows()
{
    // Built once, on the first call, and const from then on. The vector therefore never
    // reallocates, and references and row pointers taken from it stay valid until the program
    // ends.
    static const std::vector<TStyleEditorRow> rows = MakeRows();
    return rows;
}

// The search goes by the value control because every row has one, while the init name may be
// empty. The caller must test for null and does not own the row.
const TStyleEditorRow* StyleEditorRow(const QString& valueName)
{
    // A linear scan that stops at the first match, so value names have to be unique. The
    // comparison is exact, case included. Reading the names as Latin-1 works because they are
    // plain ASCII; the accented labels could not be compared this way.
    for (const TStyleEditorRow& r : StyleEditorRows())
        if (valueName == QLatin1String(r.value))
            return &r;
    return nullptr;
}

// The stored value is the position in this list plus one: "Oui" at position 0 is 1, "Préc" at
// position 2 is 3. Reordering the items would change the meaning of styles already saved.
QStringList StyleInitItems(bool cond)
{
    // "Cond" is added last so that the first three items keep their values whether or not it is
    // offered.
    QStringList items{QStringLiteral("Oui"), QStringLiteral("Non"), QStringLiteral("Préc")};
    if (cond)
        items << QStringLiteral("Cond");
    return items;
}

QStringList StyleCalculItems()
{
    // The position here is the stored value itself, with no shift, which is why the rows using the
    // "calc" list are marked zero-based: "Calculé" at position 1 is stored as 1.
    return {QStringLiteral("Non calculé"), QStringLiteral("Calculé"), QStringLiteral("Non applicable")};
}

} // namespace fer
