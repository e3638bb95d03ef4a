/*
 * Keeps the values of a style's circuits in a table, one column per circuit and one row per field,
 * and carries them to and from the style record. The row definitions give each row its kind, width
 * and range, which SetText applies to what is entered. A list cell holds an index into its own
 * items, so the lists have to be in place, through InitStyleSpreadCells, before values are shown.
 * EchangeDataExtSpread then does both directions: mode 1 takes the cells into the record, mode 2
 * fills the cells from it. Rows and columns are numbered from 1 throughout.
 */
#include "circuits/style_grid.h"

#include "catalogues/fer_cables.h"
#include "catalogues/field_numbers.h"
#include "catalogues/field_references.h"
#include "catalogues/print_module.h"
#include "controls/record_dataset.h"
#include "circuits/style_names.h"
#include "platform/dataset/field.h"
#include "services/folders.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace fer {

namespace {

using K = TStyleCellKind;

const std::array<TStyleRowDef, kStyleGridRows>& RowDefs()
{
    // Built once, on the first call. Rows count from 1 and the array from 0, hence the row - 1; a
    // row not set below keeps a default definition.
    static const std::array<TStyleRowDef, kStyleGridRows> rows = [] {
        std::array<TStyleRowDef, kStyleGridRows> r{};
        const auto set = [&r](int row, TStyleCellKind kind, int len = 25, int min = 0, int max = 0) {
            r[size_t(row - 1)] = TStyleRowDef{kind, len, min, max};
        };
        set(sgPrincipal, K::Check, 0);
        set(sgRepere, K::Upper, 25);
        set(sgDesignation, K::Text, 50);
        set(sgNbRecept, K::Integer, 2, 0, 99);
        set(sgConsommation, K::Text, 25);
        set(sgTypeRecepteur, K::List, 12);
        set(sgProtection, K::Text, 25);
        set(sgCommande, K::Text, 25);
        set(sgAppareil3, K::Text, 25);
        set(sgTypeCable, K::EditList, 30);
        set(sgClasseCPR, K::EditList, 10);
        set(sgForcageCPR, K::Check, 0);
        set(sgAme, K::List);
        set(sgLongueur, K::Integer, 4, 0, 1000);
        set(sgModePose, K::Text, 3);
        set(sgNbCables, K::Integer, 2, 0, 25);
        set(sgContenu, K::List);
        set(sgPhases, K::List, 3);
        // Relies on the four cable rows (whole cable, phases, neutral, PE) having consecutive
        // numbers, as CtrlExclusiveRows does.
        for (int row = sgCable; row <= sgPE; ++row)
            set(row, K::Text, 30);
        set(sgCondSup, K::Integer, 2, 0, 99);
        set(sgCablageBorne, K::Check, 0);
        set(sgBornesSup, K::Integer, 2, 0, 99);
        set(sgTexte36, K::Text, 36);
        for (int row = sgTexte1; row < sgTexte1 + 8; ++row)
            set(row, K::Text, 12);
        set(sgFichier, K::Static, 260);
        set(sgX, K::Integer, 3, 0, 100);
        set(sgY, K::Integer, 3, 0, 100);
        set(sgInterne, K::Check, 0);
        for (int row = sgAttr1; row <= sgAttr3; ++row)
            set(row, K::List);
        return r;
    }();
    return rows;
}

bool IsList(TStyleCellKind k) { return k == K::List || k == K::EditList; }

// The kind list of an entry other than the main circuit: "Associé", "Associé Jdb".
QStringList AssociatedKinds() { return AssociatedStyleNames(false).split(QLatin1Char('\t')); }

// Text that is not a whole number counts as 0: " 12 " gives 12, "3a" gives 0.
int ToInt(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

template <std::size_t N>
void PutText(WideText<N>& field, const QString& text, int width)
{
    field.setText(text.left(width));
}

} // namespace

// A row outside the grid gets the definition of the nearest row instead of an exception: 0 is
// treated as 1.
const TStyleRowDef& StyleGridRowDef(int row) { return RowDefs().at(size_t(std::clamp(row, 1, kStyleGridRows) - 1)); }

QString StyleGridLabelText()
{
    // The leading tab makes the first field empty, so after a split the field's index is its row
    // number: field 1 is "Circuit principal". The order must therefore follow the row numbers.
    return QStringLiteral(
        "\tCircuit principal\tRepère\tDésignation\tNb récepteurs\tConsommation\tType récepteur\tAppareil de "
        "protection\tAppareil de commande\tAppareil 3\tType câble\tClasse CPR\tForçage de la classe CPR\tAme "
        "câble\tLongueur\tMode pose\tNb câbles //\tConducteurs du circuit\tPhases raccordées\tCâble\t · Phases\t · "
        "Neutre\t · PE/PEN\tConducteurs supplémentaires\tCâblage sur bornier\tNombre de bornes "
        "supplémentaires\t@@CI116\t@@CI117\t@@CI118\t@@CI119\t@@CI120\t@@CI121\t@@CI122\t@@CI123\t@@CI124\tFichier "
        "schéma\t · X\t · Y\tCircuit interne\tAttribut 1\tAttribut 2\tAttribut 3");
}

QStringList StyleGridLabels(const QString& labelText, const std::function<QString(const QString& ref)>& expand,
                            const QStringList& attributeCaptions, std::vector<int>* bold)
{
    const QStringList fields = labelText.split(QLatin1Char('\t'));
    // One tab stands before each label, so the number of tabs is the number of rows.
    const int rows = int(labelText.count(QLatin1Char('\t')));
    QStringList labels;
    for (int row = 1; row <= rows; ++row) {
        const QString field = fields.value(row);
        QString label = field.trimmed();
        if (label.contains(QLatin1String("@@"))) {
            label = expand ? expand(label) : QString();
            // Trimming took away the indent that marks a sub-row, so it is put back as two spaces,
            // but not on an empty label, which must stay empty.
            if (field.startsWith(QLatin1Char(' ')) && !label.isEmpty())
                label = QStringLiteral("  ") + label;
        }
        labels << label;
    }
    // The last three rows are the attributes. With 41 rows the labels at 38, 39 and 40 are
    // replaced, as far as captions are given; the test on the index protects a text of fewer than
    // three rows.
    for (int i = 0; i < 3 && rows - 3 + i >= 0; ++i)
        if (i < attributeCaptions.size())
            labels[rows - 3 + i] = attributeCaptions.at(i);
    if (bold) {
        bold->clear();
        if (rows > 41)
            *bold = {2, 7, 11, 15, 17, 32, 38, 39};
    }
    return labels;
}

QString StyleGridFieldLabel(const QString& reference)
{
    TPrintModule1* module = PrintModule1();
    if (!module)
        return {};
    const TFieldCode code = ExpandChamp(reference);
    TJvKprFerDataset* table = GetTableFromSignature(code.signature);
    // A reference whose table or number is unknown gives an empty label, as does a missing print
    // module.
    if (!table || code.number <= 0)
        return {};
    const platform::TField* field = ChpNumToField(code.number, *table);
    if (!field)
        return {};
    const QString language = module->FCurrentLanguageShort;
    // These are the nine numbers that the label text refers to with @@CI116 to @@CI124; their
    // labels come from a lookup of their own.
    if (code.number >= 116 && code.number <= 124)
        return module->LabelOfFieldUSER(code.signature, field->FieldName, false, language);
    return module->LabelOfField(false, code.signature, false, language, field->FieldName);
}

QString ListePhasesOfContenu(int contenu)
{
    // Also reached with -1, the index of a contents cell without a choice: the split list then
    // holds nothing but blanks.
    if (contenu >= 12 || contenu < 0)
        return QStringLiteral("\t");
    switch (contenu) {
    // The tab in front gives a blank first choice after the split, so index 0 means no phase
    // named.
    case 0: return QStringLiteral("\t1\t2\t3\t12\t23\t13\t123\t");
    case 1:
    case 2:
    case 3:
    case 4:
    case 7: return QStringLiteral("\t123\t");
    case 8:
    case 9: return QStringLiteral("\t12\t23\t13\t");
    // Reached by 5, 6, 10 and 11, which offer a single phase.
    default: return QStringLiteral("\t1\t2\t3\t");
    }
}

TStyleGridLists ProgramStyleGridLists()
{
    TStyleGridLists lists;
    try {
        // Splitting at either line-end character and skipping empty parts handles both line-end
        // styles without blank entries. If the families cannot be had, their list stays empty and
        // the others are still loaded.
        for (const QString& line : TFerCables::GetDefaultListeFamille(nullptr, QStringLiteral("DIZI"))
                                       .split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts))
            lists.families << line;
    } catch (const std::exception&) {
    }
    lists.cprClasses = OrvoPickList(QStringLiteral("CI"), QStringLiteral("CodeCPRCable"));
    lists.materials = OrvoPickList(QStringLiteral("CI"), QStringLiteral("AmeCable"));
    lists.contents = OrvoPickList(QStringLiteral("CI"), QStringLiteral("CabContenu"));
    for (int i = 0; i < 3; ++i)
        lists.attributes[i] = OrvoPickList(QStringLiteral("WRK"), QStringLiteral("InternAttr%1").arg(i + 1));
    return lists;
}

// ---- the grid

TStyleGrid::TStyleGrid(int colCount) { SetColCount(colCount); }

void TStyleGrid::InitColumn(Column& c) const
{
    // The assignment also drops locks, shades and free-text marks, so a column starts afresh.
    c.cells.assign(kStyleGridRows, TStyleGridCell{});
    const auto items = [&c](int row, const QStringList& list) { c.cells[size_t(row - 1)].items = list; };
    items(sgTypeRecepteur, AssociatedKinds());
    items(sgTypeCable, m_lists.families);
    items(sgClasseCPR, m_lists.cprClasses);
    // The blank put in front shifts the list by one: a stored 0 shows as blank and a stored 1 is
    // the first material. The contents list works the same way.
    items(sgAme, QStringList{QString()} + m_lists.materials);
    items(sgContenu, QStringList{QString()} + m_lists.contents);
    items(sgPhases, ListePhasesOfContenu(0).split(QLatin1Char('\t')));
    for (int i = 0; i < 3; ++i)
        items(sgAttr1 + i, m_lists.attributes[i]);
    for (int row = 1; row <= kStyleGridRows; ++row) {
        TStyleGridCell& cell = c.cells[size_t(row - 1)];
        const TStyleRowDef& def = StyleGridRowDef(row);
        // Numbers and checks start at "0" and not empty, the form in which SetText keeps them.
        if (def.kind == K::Check || def.kind == K::Integer)
            cell.text = QStringLiteral("0");
    }
}

void TStyleGrid::SetColCount(int count)
{
    count = std::max(0, count);
    const int before = ColCount();
    m_cols.resize(size_t(count));
    // Only the columns just added are filled; those that remain keep their values, and shrinking
    // discards the ones at the end.
    for (int c = before; c < count; ++c)
        InitColumn(m_cols[size_t(c)]);
}

// Both indexes are checked by at(): a column or row 0 wraps round to a huge index and throws
// std::out_of_range.
TStyleGridCell& TStyleGrid::Cell(int col, int row) { return m_cols.at(size_t(col - 1)).cells.at(size_t(row - 1)); }
const TStyleGridCell& TStyleGrid::Cell(int col, int row) const
{
    return m_cols.at(size_t(col - 1)).cells.at(size_t(row - 1));
}

const TStyleRowDef& TStyleGrid::RowDef(int col, int row) const
{
    // One definition serves the free-text cells of every grid, so the reference holds only until
    // the next call for such a cell. SetText takes a copy for that reason.
    static TStyleRowDef freeDef;
    const TStyleGridCell& cell = Cell(col, row);
    if (cell.freeText) {
        freeDef = TStyleRowDef{K::Text, cell.freeLen, 0, 0};
        return freeDef;
    }
    return StyleGridRowDef(row);
}

QString TStyleGrid::Text(int col, int row) const
{
    const TStyleGridCell& cell = Cell(col, row);
    const TStyleRowDef& def = RowDef(col, row);
    if (IsList(def.kind) && !cell.freeText) {
        // An index of -1 in an editable list means that the text was typed and not chosen, so the
        // cell's own text counts. A plain list without a choice gives an empty text, as value()
        // does for an index out of range.
        if (def.kind == K::EditList && cell.index < 0)
            return cell.text;
        return cell.items.value(cell.index);
    }
    return cell.text;
}

void TStyleGrid::SetText(int col, int row, const QString& text)
{
    TStyleGridCell& cell = Cell(col, row);
    const TStyleRowDef def = RowDef(col, row);
    switch (def.kind) {
    case K::List:
    case K::EditList: {
        // The match is exact, case included. Text that is not in the items is kept, cut to the
        // width, in an editable list; in a plain list it is dropped and the cell shows blank.
        cell.index = int(cell.items.indexOf(text));
        cell.text = def.kind == K::EditList && cell.index < 0 ? text.left(def.maxLen) : QString();
        break;
    }
    // Brought into the row's range instead of being refused: for the length, 0 to 1000, "1500"
    // becomes 1000 and "abc" becomes 0.
    case K::Integer: cell.text = QString::number(std::clamp(ToInt(text), def.minValue, def.maxValue)); break;
    case K::Check: cell.text = ToInt(text) == 1 ? QStringLiteral("1") : QStringLiteral("0"); break;
    case K::Upper: cell.text = text.left(def.maxLen).toUpper(); break;
    default: cell.text = text.left(def.maxLen); break;
    }
}

void TStyleGrid::SetIndex(int col, int row, int index)
{
    TStyleGridCell& cell = Cell(col, row);
    cell.index = index >= 0 && index < cell.items.size() ? index : -1;
    // Typed text must go as well, or an editable list set to -1 would go on showing it.
    cell.text.clear();
}

void TStyleGrid::SetItems(int col, int row, const QStringList& items)
{
    TStyleGridCell& cell = Cell(col, row);
    // Taken before the items change, because the index has a meaning only in the old list. The
    // choice "123" at index 7 of the full phase list moves to index 1 in a list offering just
    // that; a text absent from the new list leaves -1.
    const QString before = Text(col, row);
    cell.items = items;
    cell.index = int(items.indexOf(before));
}

void TStyleGrid::SetItemsRow(int row, const QStringList& items)
{
    for (int c = 1; c <= ColCount(); ++c)
        SetItems(c, row, items);
}

void TStyleGrid::SetFreeText(int col, int row, int maxLen)
{
    TStyleGridCell& cell = Cell(col, row);
    // Read before the mark is set: afterwards Text would answer the cell's own text and the chosen
    // list item would be lost.
    const QString before = Text(col, row);
    cell.freeText = true;
    cell.freeLen = maxLen;
    cell.text = before.left(maxLen);
}

void TStyleGrid::InitStyleSpreadCells(const TStyleGridLists& lists)
{
    // The lists are stored first, since InitColumn takes them from there, now and for columns
    // added later. Values already in the grid are cleared, so this comes before any exchange.
    m_lists = lists;
    for (Column& c : m_cols)
        InitColumn(c);
}

void TStyleGrid::EchangeDataExtSpread(int no, TStyle& style, int mode, bool mainCircuit)
{
    // The column is also the entry's place in the style's diagram, so it must fit both the grid
    // and the diagram's array.
    if (no < 1 || no > ColCount() || no > kStyleDiagramCircuits)
        return;
    // Done before the mode is tested, so a call with another mode refreshes just this cell. The
    // free-text mark is removed because the column may have shown the main circuit before.
    if (!mainCircuit) {
        TStyleGridCell& kind = Cell(no, sgTypeRecepteur);
        kind.freeText = false;
        kind.items = AssociatedKinds();
        kind.locked = style.BaseStd != 10;
    }
    if (mode != 1 && mode != 2)
        return;
    TDataExt& e = style.ExSchema.Data[no - 1];
    const bool read = mode == 1;
    const auto text = [&](int row, auto& field, int width) {
        if (read)
            PutText(field, Text(no, row), width);
        else
            SetText(no, row, field.text());
    };
    // Packed fields: the value passes in and the read value comes back.
    const auto number = [&](int row, auto value) {
        using T = decltype(value);
        if (read)
            return T(ToInt(Text(no, row)));
        // The stored number is shown as it stands, without the range that SetText would impose.
        Cell(no, row).text = QString::number(int(value));
        return value;
    };
    const auto index = [&](int row, std::uint8_t& field) {
        // A list without a choice has index -1, which an unsigned byte cannot hold; it is stored
        // as 0.
        if (read)
            field = uint8_t(std::max(0, Cell(no, row).index));
        else
            SetIndex(no, row, field);
    };
    const auto flag = [&](int row, Bool8& field) {
        if (read)
            field = Text(no, row) == QLatin1String("1");
        else
            Cell(no, row).text = field ? QStringLiteral("1") : QStringLiteral("0");
    };

    text(sgRepere, e.RepCir, 25);
    text(sgDesignation, e.Designation, 50);
    e.NbRecept = number(sgNbRecept, e.NbRecept);
    text(sgConsommation, e.Consommation, 12);
    if (mainCircuit) {
        // The cell is not read for the main circuit: its kind always follows the style's base
        // kind.
        if (read)
            e.TypeColRecept = style.BaseStd;
        else {
            // The main circuit's kind is the style's own, shown as a text.
            TStyleGridCell& kind = Cell(no, sgTypeRecepteur);
            kind.freeText = true;
            kind.text = BuiltInStyleName(style.BaseStd, false);
        }
    } else if (read) {
        const int i = Cell(no, sgTypeRecepteur).index;
        // The second list entry, index 1, stands for kind 12; the first, or no choice, gives 11.
        // Both fields receive it, and on display a 12 in either one selects the second entry.
        e.TypeColRecept = e.TypRecepteur = uint8_t(i == 1 ? 12 : 11);
    } else {
        SetIndex(no, sgTypeRecepteur, e.TypeColRecept == 12 || e.TypRecepteur == 12 ? 1 : 0);
    }
    text(sgProtection, e.Protection, 15);
    text(sgCommande, e.Contacteur, 15);
    text(sgAppareil3, e.RelaisTh, 15);
    text(sgTypeCable, e.TypeCable, 30);
    index(sgClasseCPR, e.CodeCPR);
    flag(sgForcageCPR, e.CodeCPRForce);
    if (!read)
        Cell(no, sgForcageCPR).locked = !e.CodeCPRForce;
    index(sgAme, e.AmeCable);
    e.LongueurCir = number(sgLongueur, e.LongueurCir);
    text(sgModePose, e.ModePose, 3);
    e.nbCables = number(sgNbCables, e.nbCables);
    // The main circuit shows the contents held in the style's circuit data, yet on reading the
    // choice goes to the diagram entry like that of the other circuits; the style's own value is
    // not changed here.
    if (mainCircuit && !read)
        SetIndex(no, sgContenu, style.Circuit.Contenu);
    else
        index(sgContenu, e.CabContenu);
    // The phases allowed depend on the contents, so their list is renewed after the contents cell
    // and before the phases are set; SetText would otherwise look for the text in the wrong list.
    // Contents 8, for example, offers 12, 23 and 13.
    if (!read)
        SetItems(no, sgPhases, ListePhasesOfContenu(Cell(no, sgContenu).index).split(QLatin1Char('\t')));
    text(sgPhases, e.RepPh, 3);
    // The cable of a circuit is its whole cable, or its phase conductors when
    // a neutral or a protective conductor is named beside it.
    if (read) {
        const QString whole = Text(no, sgCable), phases = Text(no, sgCablePhases);
        if (!whole.isEmpty() && phases.isEmpty())
            e.Cable.setText(whole.left(30));
        else if (whole.isEmpty() && !phases.isEmpty())
            e.Cable.setText(phases.left(30));
    } else {
        // One record field serves two rows. A cable "3x95" with a neutral "1x50" appears in the
        // phases row and the whole-cable row is blanked; without neutral and PE it appears in the
        // whole-cable row.
        const bool split = !e.NEUTRE.isEmpty() || !e.PE.isEmpty();
        SetText(no, sgCable, split ? QString() : e.Cable.text());
        SetText(no, sgCablePhases, split ? e.Cable.text() : QString());
    }
    text(sgNeutre, e.NEUTRE, 30);
    text(sgPE, e.PE, 30);
    e.NbCondSup = number(sgCondSup, e.NbCondSup);
    flag(sgCablageBorne, e.CablageBorne);
    e.NbBornesSup = number(sgBornesSup, e.NbBornesSup);
    text(sgTexte36, e.Textes.Texte36, 36);
    for (int i = 0; i < 8; ++i)
        text(sgTexte1 + i, e.Textes.Texte[i], 20);
    // The record keeps the path relative to the program's folders and the grid shows it in full.
    // The cut to 260 characters applies to the relative form.
    if (read)
        e.Img.FileName.setText(Folders().RelativePath(Text(no, sgFichier)).left(260));
    else
        Cell(no, sgFichier).text = Folders().AbsolutePath(e.Img.FileName.text());
    e.Img.x0 = number(sgX, e.Img.x0);
    e.Img.y0 = number(sgY, e.Img.y0);
    flag(sgInterne, e.Interne);
    std::uint8_t* attrs[3] = {&e.Attr1, &e.Attr2, &e.Attr3};
    for (int i = 0; i < 3; ++i) {
        // A locked attribute is stored as 0, whatever its cell still shows.
        if (read)
            *attrs[i] = Cell(no, sgAttr1 + i).locked ? 0 : uint8_t(std::max(0, Cell(no, sgAttr1 + i).index));
        else
            SetIndex(no, sgAttr1 + i, *attrs[i]);
    }
}

void TStyleGrid::CtrlExclusiveRows(int col, int row)
{
    if (col < 1 || col > ColCount() || row < sgCable || row > sgPE)
        return;
    const auto shade = [&](int r, TCellShade s) { Cell(col, r).shade = s; };
    if (Text(col, row).isEmpty()) {
        for (int r = sgCable; r <= sgPE; ++r)
            shade(r, TCellShade::Window);
        return;
    }
    // A whole cable excludes the three separate rows, and any of those excludes the whole cable;
    // phases, neutral and PE do not clear one another. Clearing the text is enough, as these rows
    // are not lists.
    const bool whole = row == sgCable;
    if (whole)
        for (int r = sgCablePhases; r <= sgPE; ++r)
            Cell(col, r).text.clear();
    else
        Cell(col, sgCable).text.clear();
    // The side just filled stays in the window shade and the other turns to the face shade. For
    // the neutral row `whole` is false, so the cable row differs from it and is greyed, while the
    // three others match.
    for (int r = sgCable; r <= sgPE; ++r)
        shade(r, (r == sgCable) == whole ? TCellShade::Window : TCellShade::Face);
}

} // namespace fer
