/*
 * Keeps one table row per sheet column and derives from it the titles, hints, bounds, default
 * coefficients and the grid's cell types. Columns are numbered from 1 and must stay in the order
 * of the column enum, since the table is reached by position alone. The code lists and the
 * translated titles come from the data module when it answers, and otherwise fall back to numbers
 * and built-in French titles. DefineQuickEntryColumns joins both sources: it rebuilds the grid's
 * columns from the table and takes the pick lists from its caller.
 */
#include "circuits/quick_entry_columns.h"

#include "catalogues/field_labels.h"
#include "catalogues/print_module.h"
#include "controls/fspread8.h"

namespace fer {

namespace {

// Combo and ComboText differ in what the cell stores: Combo keeps a one-byte code behind the label
// shown, ComboText keeps the text itself, limited to the column's length.
enum class TKind { Text, Combo, ComboText, Int, Real };

struct TColumnDef {
    const char* title;
    TKind kind;
    int length; // texts: characters; combos of codes: 0
    // Limits of the Int and Real columns, passed to the cell as they stand. For a coefficient, lo
    // is also the value that replaces a 0, so changing it changes what CompleteRow writes.
    double lo, hi;
    int decimals;
    int width;
    const char* hint;
};

// In the order of the record's fields.
const TColumnDef kColumns[kQuickEntryColumns] = {
    {"Repère", TKind::Text, 25, 0, 0, 0, 70, "Repère du circuit (25 caractères maximum)"},
    {"Style", TKind::ComboText, 25, 0, 0, 0, 110, "Style du circuit"},
    {"Contenu", TKind::Combo, 0, 0, 0, 0, 70, "Distribution des conducteurs"},
    {"Nb", TKind::Int, 0, 1, 99, 0, 35, "Nombre de récepteurs pour les circuits terminaux"},
    {"Consommation", TKind::Text, 12, 0, 0, 0, 90, "Consommation du circuit"},
    {"Longueur", TKind::Int, 0, 0, 9999, 0, 65, "Longueur totale du circuit"},
    {"Protection", TKind::Combo, 0, 0, 0, 0, 120, "Type de protection"},
    {"Prot CI", TKind::Combo, 0, 0, 0, 0, 70, "Protection aux contacts indirects"},
    {"JdB", TKind::ComboText, 25, 0, 0, 0, 60, "Repère du jeu de barre amont"},
    {"D. Origine", TKind::Int, 0, 0, 0, 0, 65, "Distance depuis l'origine de la canalisation préfabriquée"},
    {"Alimentation", TKind::Combo, 0, 0, 0, 0, 90, "Mode d'alimentation du circuit"},
    {"Lieu", TKind::Text, 25, 0, 0, 0, 80, "Lieu géographique du circuit (géré dans les cheminements)"},
    {"Désignation", TKind::Text, 50, 0, 0, 0, 180, "Désignation complète du circuit"},
    {"Type Câble", TKind::ComboText, 30, 0, 0, 0, 90, "Type de câble utilisé"},
    {"Ame", TKind::Combo, 0, 0, 0, 0, 60, "Nature des conducteurs"},
    {"Pôle", TKind::Combo, 0, 0, 0, 0, 90, "Choix en multipolaire ou unipolaire"},
    {"Pose", TKind::ComboText, 3, 0, 0, 0, 50, "Mode de pose suivant la norme"},
    {"D 1er App", TKind::Int, 0, 0, 9999, 0, 65, "Distance du 1er appareil"},
    {"ΔU Max", TKind::Real, 0, 0, 20, 1, 55, "Chute de tension maximale admissible depuis le transfo"},
    {"K Temp.", TKind::Real, 0, 0.4, 1.3, 2, 55,
     "Facteur de correction de Temp.  sur IZ (de 0.4 à 1.3 - 1.0 pour 30°C)"},
    {"K Prox.", TKind::Real, 0, 0.2, 1.0, 2, 55, "Facteur de proximité sur IZ (de 0.2 à 1) suivant le mode de pose"},
    {"K Complem.", TKind::Real, 0, 0.2, 1.3, 2, 70, "Facteur complémentaire sur IZ (risque d'explosion...)"},
    {"K Utilisation", TKind::Real, 0, 0, 1.0, 2, 80,
     "Coefficient d'utilisation du circuit appliqué à la consommation indiquée"},
    {"K Foisonnement", TKind::Real, 0, 0.1, 1.0, 2, 90,
     "Coefficient de foisonnement entre les consommations des récepteurs du circuit considéré"},
    {"Cl. Conso.", TKind::Int, 0, 0, 32767, 0, 60, "Classe de consommation"},
    {"K Simultanéité", TKind::Real, 0, 0.1, 1.0, 2, 90,
     "Coefficient manifestant la simultanéité de fonctionnement du circuit considéré avec les autres circuits du "
     "même jeu de barres"},
    {"Cos φ", TKind::Real, 0, 0.1, 1.0, 2, 50, "Cosinus φ du circuit"},
    {"Type Récepteur", TKind::Int, 0, 0, 255, 0, 0, "Type de récepteur du circuit"},
    {"Verrou", TKind::Int, 0, 0, 255, 0, 0, "Circuit verrouillé"},
};

// A column number outside 1..29 is clamped instead of failing: 0 gives the description of the
// mark, 30 that of the lock.
const TColumnDef& Def(int col) { return kColumns[std::clamp(col, 1, kQuickEntryColumns) - 1]; }

// The circuit field whose label a column's title is in another label
// language than French; none for the columns without one.
const char* FieldOfColumn(int col)
{
    switch (col) {
    case qcRepere: return "RepCir";
    case qcContenu: return "CabContenu";
    case qcConsommation: return "Consommation";
    case qcLongueur: return "Longueur";
    case qcProtection: return "ProtBase";
    case qcProtCI: return "ProtUC";
    case qcAlimentation: return "ModeCir";
    case qcDesignation: return "zDesiCir";
    case qcAme: return "AmeCable";
    case qcPose: return "Pose";
    default: return nullptr;
    }
}

// The labels of a circuit field in the data module, else the numbers 1..count.
QStringList CodeList(const char* field, int count)
{
    // Line i of the list stands for code i, so missing labels are filled in place and never shift
    // the ones before them.
    QStringList lines;
    if (TPrintModule1* module = PrintModule1()) {
        try {
            lines = PickListLines(module->ListOfFieldOrvo(QStringLiteral("CI"), QString::fromLatin1(field), false,
                                                          module->CurrentLangue()));
        } catch (const std::exception&) {
            // A failed read starts again from an empty list, and the loop below then numbers all
            // the codes from 1.
            lines.clear();
        }
    }
    // Numbering goes on after the labels found: with 9 labels and a count of 11, the lines "10"
    // and "11" are added. A list already longer than count is left whole.
    for (int i = int(lines.size()) + 1; i <= count; ++i)
        lines << QString::number(i);
    return lines;
}

} // namespace

// The list is indexed from 0 while columns count from 1, so the title of column col is at col - 1.
QStringList QuickEntryTitles()
{
    QStringList titles;
    for (const TColumnDef& d : kColumns)
        titles << QString::fromUtf8(d.title);
    return titles;
}

QString QuickEntryShownTitle(int col)
{
    const QString builtIn = QString::fromUtf8(Def(col).title);
    const char* field = FieldOfColumn(col);
    // The module is asked only for columns tied to a circuit field; the others, such as Nb or the
    // coefficients, keep their built-in title in each language.
    TPrintModule1* module = field ? PrintModule1() : nullptr;
    if (!module)
        return builtIn;
    const QString language = module->CurrentLangue();
    // An empty language counts as French, and the test looks at the first two letters only,
    // whatever their case.
    if (language.isEmpty() || language.startsWith(QLatin1String("FR"), Qt::CaseInsensitive))
        return builtIn;
    try {
        const QString label =
            module->LabelOfFieldOrvo(QStringLiteral("CI"), QString::fromLatin1(field), false, language).trimmed();
        // A label that is missing, or made of spaces only (it was trimmed above), must not leave
        // the column without a heading.
        return label.isEmpty() ? builtIn : label;
    } catch (const std::exception&) {
        return builtIn;
    }
}

QString QuickEntryHint(int col) { return QString::fromUtf8(Def(col).hint); }

void QuickEntryBounds(int col, double& lo, double& hi)
{
    const TColumnDef& d = Def(col);
    // Text and combo columns answer 0, 0 whatever the table holds, so a caller can take equal
    // bounds as no range to show.
    const bool numeric = d.kind == TKind::Int || d.kind == TKind::Real;
    lo = numeric ? d.lo : 0;
    hi = numeric ? d.hi : 0;
}

// Only an exact 0 is replaced: K Temp. at 0 becomes 0.4 and Cos φ becomes 0.1, while ΔU Max and K
// Utilisation stay at 0 because their lower bound is 0. A value outside the bounds is returned as
// it is.
float DefaultCoefValue(int col, float value)
{
    if (value != 0)
        return value;
    double lo = 0, hi = 0;
    QuickEntryBounds(col, lo, hi);
    return float(lo);
}

int32_t CirStateColor(uint8_t state)
{
    // The state is matched as a whole value, not bit by bit: a state of 6 is not read as 2 and 4
    // together but falls to the default, black.
    switch (state) {
    case 0: return 0x006400;  // dark green
    case 2: return 0xC00000;  // blue
    case 4: return 0x008CFF;  // orange
    case 8: return 0x0000FF;  // red
    case 16: return 0x800080; // purple
    case 32: return 0x808080; // grey
    default: return 0x000000;
    }
}

// Fills the six code lists only. Styles, busbars, cable types and poses stay empty here, as they
// depend on the project. The counts are the least number of lines each list gets, so they must
// cover the highest code stored.
TQuickEntryLists TQuickEntryLists::Defaults()
{
    TQuickEntryLists l;
    l.contenu = CodeList("CabContenu", 11);
    l.protBase = CodeList("ProtBase", 20);
    l.protUC = CodeList("ProtUC", 7);
    l.modeCir = CodeList("ModeCir", 3);
    l.ameCable = CodeList("AmeCable", 2);
    l.cabMode = CodeList("CabMode", 8);
    return l;
}

void DefineQuickEntryColumns(TCustomFSpread8& grid, const TQuickEntryLists& lists)
{
    TColumns* columns = grid.Columns();
    // The flag stays set during the whole rebuild and is cleared just before UpdateColumns, which
    // then runs once on the finished set of columns.
    columns->FUpdating = true;
    columns->Clear();
    // Only combo columns ask for a list, and each of them but Pose has its own case, so the
    // default serves Pose. A new combo column needs a case here or it would offer the poses.
    const auto listOf = [&lists](int col) -> const QStringList& {
        switch (col) {
        case qcStyle: return lists.styles;
        case qcContenu: return lists.contenu;
        case qcProtection: return lists.protBase;
        case qcProtCI: return lists.protUC;
        case qcJdb: return lists.busbars;
        case qcAlimentation: return lists.modeCir;
        case qcTypeCable: return lists.cableTypes;
        case qcAme: return lists.ameCable;
        case qcPole: return lists.cabMode;
        default: return lists.poses;
        }
    };
    // Add gives the columns their positions, so this loop must run in the order of the enum; the
    // grid row would otherwise no longer match the fields of the record.
    for (int col = 1; col <= kQuickEntryColumns; ++col) {
        const TColumnDef& d = Def(col);
        TColumn* c = columns->Add();
        switch (d.kind) {
        case TKind::Text:
            c->SetColumnType(TColType::coEdit);
            c->cEdit()->SetSubType(TChaines::etPChar);
            c->cEdit()->SetMaxLength(d.length);
            if (col == qcRepere)
                c->cEdit()->CharCase = TCharCase::ecUpperCase;
            break;
        case TKind::ComboText:
            c->SetColumnType(TColType::coCombobox);
            c->cCombo()->SetSubType(TTransfert::trsPChar);
            c->cCombo()->SetMaxLength(d.length);
            // A busbar can only be picked from the list, whereas the other text combos also let
            // the user type a name.
            c->cCombo()->Style = col == qcJdb ? TComboStyle::scDownList : TComboStyle::scDown;
            c->cCombo()->SetPickList(listOf(col));
            if (col == qcPose)
                c->cCombo()->MaxRows = 8;
            break;
        case TKind::Combo:
            c->SetColumnType(TColType::coCombobox);
            c->cCombo()->SetSubType(TTransfert::trsByte);
            c->cCombo()->Style = TComboStyle::scDownList;
            c->cCombo()->SetPickList(listOf(col));
            break;
        case TKind::Int: {
            c->SetColumnType(TColType::coInteger);
            // These two fields take one byte in the record and the other integers two. The subtype
            // must follow the field's size, because the row is copied into the record as raw
            // bytes.
            const bool byte = col == qcTypeRecepteur || col == qcVerrou;
            c->cInt()->SetSubType(byte ? TInts::itByte : TInts::itSmallInt);
            c->cInt()->SetMinValue(int32_t(d.lo));
            c->cInt()->SetMaxValue(int32_t(d.hi));
            c->cInt()->Spin = col == qcDOrigine;
            c->AlignmentH = TAlignmentH::alHRight;
            break;
        }
        case TKind::Real:
            c->SetColumnType(TColType::coFloat);
            c->cFloat()->SetSubType(TReals::ftSingle);
            // Digits before the decimal point: ΔU Max goes up to 20 and needs two, the
            // coefficients end at 1.3 and need one.
            c->cFloat()->Mantisse = col == qcDUMax ? 2 : 1;
            c->cFloat()->SetDecimals(d.decimals);
            c->cFloat()->SetMinValue(d.lo);
            c->cFloat()->SetMaxValue(d.hi);
            c->AlignmentH = TAlignmentH::alHRight;
            break;
        }
        c->SetText(QuickEntryShownTitle(col));
        c->StrMsg = QString::fromUtf8(d.hint);
        // Mark, style, content, protection and lock are the columns whose cells are not declared
        // valid when empty.
        c->ValidEmpty = !(col == qcRepere || col == qcStyle || col == qcContenu || col == qcProtection ||
                          col == qcVerrou);
        // The receiver kind and the lock are hidden but still defined, because the row's bytes run
        // as far as the lock flag.
        if (col > kQuickEntryShownColumns)
            c->SetVisible(false);
    }
    columns->FUpdating = false;
    grid.UpdateColumns();
    grid.SetMaxCols(kQuickEntryColumns);
    // Widths are set once the grid has its final number of columns, and for the shown ones only;
    // the two hidden columns have width 0 in the table.
    for (int col = 1; col <= kQuickEntryShownColumns; ++col)
        grid.SetColWidthInPixels(col, int16_t(Def(col).width));
    for (int col = kQuickEntryShownColumns + 1; col <= kQuickEntryColumns; ++col)
        grid.ShowCol(col, false);
}

} // namespace fer
