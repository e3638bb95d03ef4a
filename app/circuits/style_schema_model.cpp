/*
 * Keeps a style's diagram record and the values grid of its circuits in step while an editor works
 * on both. Show fills the grid from the record, ValueChanged and ForcingClicked then apply the
 * cable, attribute, phase and CPR rules in the grid, and Accept writes the columns back. Symbols
 * take the other path: PlaceSymbol and DragBlock write straight into the record. Moving the main
 * circuit needs both, so SetMainCircuit writes the two columns back, swaps their entries and
 * refills them. Program lookups come in as callbacks, and Show must run before any value change
 * because it creates the attributes manager those rules use.
 */
#include "circuits/style_schema_model.h"

#include "circuits/style_dao.h"

#include "catalogues/cable_labels.h"
#include "catalogues/fer_cables.h"
#include "catalogues/print_module.h"
#include "circuits/style_editor_model.h"
#include "circuits/style_service.h"
#include "records/tt_rec.h"
#include "symbols/base_dao.h"

#include <algorithm>
#include <memory>
#include <cstring>
#include <utility>

namespace fer {

namespace {

// Accepts 19 and 22 to 35, so 20 and 21 are refused. The Place source and PlaceSymbol both ask it,
// which keeps the scratch record and the style agreeing on what counts as a second device.
bool IsSecondDeviceGenre(int genre) { return genre == 19 || (genre >= 22 && genre <= 35); }

} // namespace

TStyleSchemaSources ProgramStyleSchemaSources(TStyleDef* def)
{
    // The callbacks outlive this call and Place captures `def` as a plain pointer, so a `def` that
    // is given must live as long as the sources do. The cable maker is asked for at each lookup,
    // not fixed here.
    TStyleSchemaSources s;
    s.lists = ProgramStyleGridLists();
    s.FirstClass = [](const QString& family) {
        try {
            return TFerCables::FindFirstClasseOf(nullptr, LastStyleCableMaker(), family);
        } catch (const std::exception&) {
            // A catalogue that throws gives class 0, so the editor goes on without it.
            return std::uint8_t(0);
        }
    };
    s.ClassExists = [](const QString& family, int cpr) {
        try {
            return TFerCables::ClasseExisteDansDB(nullptr, LastStyleCableMaker(), family, cpr);
        } catch (const std::exception&) {
            return false;
        }
    };
    s.FieldLabel = StyleGridFieldLabel;
    s.AttributeList = [](const QString& field) { return OrvoPickList(QStringLiteral("WRK"), field); };
    s.AttributeCaption = [](const QString& field) { return OrvoFieldLabel(QStringLiteral("WRK"), field); };
    // Plays the click on a scratch circuit built from the style; of that circuit only the ten
    // symbol codes travel back, through `line`. Without a `def` the global service is looked up at
    // each call, and with neither the result stays "not placed".
    s.Place = [def](const TStyle& style, int circuit, int row, std::uint8_t id, std::uint8_t(&line)[10]) {
        TStyleSchemaSources::TPlaced placed;
        TStyleDef* styles = def ? def : TStyleDef::Global();
        if (!styles)
            return placed;
        auto rec = std::make_unique<TTRec>();
        std::memset(rec.get(), 0, sizeof(TTRec));
        styles->CreateCirEx(rec->Cir, style);
        // The caller's line replaces the symbols CreateCirEx produced, so the click acts on the
        // circuit being edited.
        std::memcpy(rec->Cir.DataUnif.Symboles, line, 10);
        TBaseDAO& dao = StyleDao(styles->CurDoc());
        bool modified = false;
        // The second argument is the circuit number shifted into the upper half of 16 bits:
        // circuit 1 gives 32768, circuit 9 gives 32776.
        placed.placed = dao.DoClickSymb(id, uint16_t(circuit + 32767), circuit, row, *rec, false, false, modified);
        const TSymbole& symbol = dao.Bib().GetSymb(id);
        placed.function = symbol.FsFnc;
        placed.genre = symbol.FGenre;
        placed.content = symbol.FCont;
        // Only the main circuit carries a second device. DoAppareil2 runs before the line is
        // copied out below, so what it changes among the symbols is returned too.
        if (placed.placed && circuit == style.ExSchema.m_CirPrinc && placed.function == sfProtection &&
            IsSecondDeviceGenre(placed.genre)) {
            rec->Cir.Appareil2Data.TypeAppareil2 = uint8_t(placed.genre);
            dao.DoAppareil2(rec->Cir, true, uint8_t(row));
        }
        // A refused click leaves the caller's line as it was.
        if (placed.placed)
            std::memcpy(line, rec->Cir.DataUnif.Symboles, 10);
        return placed;
    };
    return s;
}

// The style is held by reference and edited in place, so it must outlive the model; an editor that
// can be cancelled has to pass a copy.
TStyleSchemaModel::TStyleSchemaModel(TStyle& style, TStyleSchemaSources sources)
    : m_style(style), m_src(std::move(sources))
{
}

TStyleSchemaModel::~TStyleSchemaModel() = default;

// Sets up the grid in a fixed order: column count, cells and labels, attribute events, main
// circuit, then each column from its entry. The main circuit has to be settled before the columns,
// since FillColumn formats a column by whether it is the main one.
void TStyleSchemaModel::Show(const QStringList (&mainAttributeLists)[3])
{
    m_initialized = false;
    TDessin& d = m_style.ExSchema;
    // The clamped count goes back into the record, so a stored 0 becomes one circuit.
    const int count = std::clamp<int>(d.m_NbCir, 1, kStyleDiagramCircuits);
    d.m_NbCir = uint8_t(count);
    m_values.SetColCount(count);
    m_values.InitStyleSpreadCells(m_src.lists);
    QStringList captions;
    for (int i = 1; i <= 3; ++i)
        captions << (m_src.AttributeCaption ? m_src.AttributeCaption(QStringLiteral("InternAttr%1").arg(i)) : QString());
    m_labels = StyleGridLabels(StyleGridLabelText(), m_src.FieldLabel, captions);
    // The attribute rules of the associated circuits address one column at a time.
    TAttributLabels labels;
    labels.List = [this](const QString& f) { return m_src.AttributeList ? m_src.AttributeList(f) : QStringList(); };
    labels.Caption = [this](const QString& f) { return m_src.AttributeCaption ? m_src.AttributeCaption(f) : QString(); };
    m_attributs = std::make_unique<TAttributsManager>(11, labels);
    m_attributs->FOnAttributVisible = [this](TUnAttribut& a, bool visible) {
        // The manager knows attributes but no columns; m_attributeColumn tells which column an
        // event is for, and at 0 the event changes no cell.
        if (m_attributeColumn < 1 || m_attributeColumn > m_values.ColCount())
            return;
        TStyleGridCell& cell = m_values.Cell(m_attributeColumn, sgAttr1 + a.AttrID - 1);
        cell.locked = !visible;
        cell.shade = visible ? TCellShade::Window : TCellShade::Face;
    };
    m_attributs->FOnAttributListe = [this](TUnAttribut& a, const QString& caption, const QString& list) {
        // Labels count from 0 and grid rows from 1, hence -2 here and -1 for the cell: attribute 1
        // is row sgAttr1 but label sgAttr1 - 1. The caption is shared by all columns, the list
        // belongs to one.
        if (!caption.isEmpty())
            m_labels[sgAttr1 + a.AttrID - 2] = caption;
        if (m_attributeColumn >= 1 && m_attributeColumn <= m_values.ColCount())
            m_values.SetItems(m_attributeColumn, sgAttr1 + a.AttrID - 1, list.split(QLatin1Char('\n')));
    };
    m_attributs->SetEvents();

    SetMainCircuit(d.m_CirPrinc);
    const int main = MainCircuit();
    for (int i = 0; i < 3; ++i)
        if (!mainAttributeLists[i].isEmpty())
            m_values.SetItems(main, sgAttr1 + i, mainAttributeLists[i]);
    for (int c = 1; c <= count; ++c) {
        FillColumn(c);
        if (c != main) {
            // The rule is run as if the row that holds the cable had just been edited:
            // sgCablePhases when sgCable is empty, otherwise sgCable.
            m_values.CtrlExclusiveRows(c, m_values.Text(c, sgCable).isEmpty() ? sgCablePhases : sgCable);
            m_attributeColumn = c;
            // Row 0 means that no attribute was edited, so the rule sets visibility and lists
            // without resetting the stored choices.
            ApplyAttributeRule(c, 0);
            m_attributeColumn = 0;
        }
        PhasesRule(c);
    }
    m_activeCol = main;
    m_activeRow = 1;
    m_initialized = true;
}

// Reloads one column from the record and overwrites what the grid held, so edits worth keeping
// must be written back first. Mode 2 of EchangeDataExtSpread reads the entry into the grid, mode 1
// writes it back.
void TStyleSchemaModel::FillColumn(int c)
{
    const bool main = c == MainCircuit();
    if (main)
        m_values.SetFreeText(c, sgTypeRecepteur, 12);
    else
        m_values.Cell(c, sgTypeRecepteur).freeText = false;
    m_values.EchangeDataExtSpread(c, m_style, 2, main);
    m_values.Cell(c, sgPrincipal).text = main ? QStringLiteral("1") : QStringLiteral("0");
    RenewImageLocks(c);
    LockMainColumn(c, main);
}

void TStyleSchemaModel::RenewImageLocks(int c)
{
    const bool noFile = m_values.Text(c, sgFichier).isEmpty();
    m_values.Cell(c, sgX).locked = noFile;
    m_values.Cell(c, sgY).locked = noFile;
}

void TStyleSchemaModel::LockMainColumn(int c, bool lock)
{
    for (int row = sgRepere; row <= kStyleGridRows; ++row) {
        TStyleGridCell& cell = m_values.Cell(c, row);
        // Rows sgTexte36 to sgY stay editable in the main column; the others from sgRepere on are
        // locked.
        const bool free = row >= sgTexte36 && row <= sgY;
        if (lock) {
            cell.locked = !free;
            // Light grey also marks which locks this method set. Unlocking resets only light grey
            // cells, so a cell the attribute rule hid, shaded Face, stays locked.
            cell.shade = free ? TCellShade::Window : TCellShade::LightGrey;
        } else if (cell.shade == TCellShade::LightGrey) {
            cell.locked = false;
            cell.shade = TCellShade::Window;
        }
    }
    if (!lock)
        RenewImageLocks(c);
}

// Swaps two circuits, numbered from 1, in the record only. The grid and m_CirPrinc are left alone,
// so the caller writes the columns back before and refills them after.
void TStyleSchemaModel::SwapCircuits(int a, int b)
{
    TDessin& d = m_style.ExSchema;
    std::uint8_t line[10];
    std::memcpy(line, d.Symboles[a - 1], 10);
    std::memcpy(d.Symboles[a - 1], d.Symboles[b - 1], 10);
    std::memcpy(d.Symboles[b - 1], line, 10);
    auto entry = std::make_unique<TDataExt>();
    std::memcpy(static_cast<void*>(entry.get()), &d.Data[a - 1], sizeof(TDataExt));
    std::memcpy(static_cast<void*>(&d.Data[a - 1]), &d.Data[b - 1], sizeof(TDataExt));
    std::memcpy(static_cast<void*>(&d.Data[b - 1]), entry.get(), sizeof(TDataExt));
}

void TStyleSchemaModel::SetCircuitCount(int count, bool clear)
{
    TDessin& d = m_style.ExSchema;
    if (count < 1 || count > kStyleDiagramCircuits || count == m_values.ColCount())
        return;
    // Done while the grid still has its old width, so the main circuit can trade places with the
    // last one kept. With main 5 and a new count of 3, circuit 5 moves to 3, and what was in 3
    // goes to 5 and drops out.
    if (count < d.m_CirPrinc)
        SetMainCircuit(count);
    // Read after the move above, since SetMainCircuit may itself change the column count.
    const int before = m_values.ColCount();
    d.m_NbCir = uint8_t(count);
    m_values.SetColCount(count);
    for (int c = before + 1; c <= count; ++c) {
        // Shrinking leaves the dropped entries in the record. Without `clear` a later growth shows
        // them again, as last written to the record.
        if (clear) {
            std::memset(d.Symboles[c - 1], 0, 10);
            std::memset(&d.Data[c - 1], 0, sizeof(TDataExt));
        }
        FillColumn(c);
    }
    m_activeCol = std::min(m_activeCol, count);
}

void TStyleSchemaModel::SetMainCircuit(int c)
{
    // Blocks a nested call while a change is under way; TRelease lowers the flag on every way out.
    if (m_inChange)
        return;
    m_inChange = true;
    struct TRelease {
        bool& flag;
        ~TRelease() { flag = false; }
    } release{m_inChange};
    TDessin& d = m_style.ExSchema;
    if (c < 1)
        c = 1;
    if (d.m_CirPrinc < 1)
        d.m_CirPrinc = 1;
    const int p = d.m_CirPrinc;
    const int count = m_values.ColCount();
    try {
        if (p <= count)
            m_values.Cell(p, sgPrincipal).text = QStringLiteral("0");
        if (p != c && p <= count && c <= count) {
            // Both columns are saved under their old roles, with p still the main one, before the
            // entries trade places. Going from main 2 to 4, entry 2 ends up in 4 and entry 4 in 2,
            // so the main circuit keeps its content and changes its number.
            m_values.EchangeDataExtSpread(c, m_style, 1, false);
            m_values.EchangeDataExtSpread(p, m_style, 1, true);
            SwapCircuits(c, p);
            for (int i = 0; i < 3; ++i) {
                // The attribute lists live in the grid and not in the record, so SwapCircuits does
                // not carry them and they are exchanged here.
                QStringList a = m_values.Cell(c, sgAttr1 + i).items;
                m_values.SetItems(c, sgAttr1 + i, m_values.Cell(p, sgAttr1 + i).items);
                m_values.SetItems(p, sgAttr1 + i, a);
            }
            // Set before the refills, because FillColumn asks MainCircuit which formatting to use.
            d.m_CirPrinc = int16_t(c);
            LockMainColumn(p, false);
            FillColumn(c);
            FillColumn(p);
        }
        d.m_CirPrinc = int16_t(c);
        // The circuit associated with the busbar follows a sub-busbar's main circuit.
        if (m_style.BaseStd == 10) {
            // Finds the first circuit of receiver type 12 and brings it just right of the main
            // one: with main 3 and k = 5, circuits 5 and 4 trade places. With main 9 there is no
            // column to the right and nothing moves.
            int k = 0;
            for (int i = 1; i <= d.m_NbCir && k == 0; ++i)
                if (d.Data[i - 1].TypRecepteur == 12)
                    k = i;
            if (k != 0 && k != c + 1 && c < kStyleDiagramCircuits) {
                if (c == m_values.ColCount()) {
                    d.m_NbCir = uint8_t(c + 1);
                    m_values.SetColCount(c + 1);
                    // Index c is circuit c + 1, the column just added; it is zeroed because the
                    // record may still hold an entry from an earlier, larger count.
                    std::memset(d.Symboles[c], 0, 10);
                    std::memset(&d.Data[c], 0, sizeof(TDataExt));
                }
                if (k <= m_values.ColCount())
                    m_values.EchangeDataExtSpread(k, m_style, 1, false);
                m_values.EchangeDataExtSpread(c + 1, m_style, 1, false);
                SwapCircuits(k, c + 1);
                FillColumn(k);
                FillColumn(c + 1);
            }
        }
    } catch (...) {
    }
    d.m_CirPrinc = int16_t(c);
    if (c <= m_values.ColCount())
        m_values.Cell(c, sgPrincipal).text = QStringLiteral("1");
}

std::uint8_t TStyleSchemaModel::Symbol(int c, int r) const
{
    if (c < 1 || c > kStyleDiagramCircuits || r < 1 || r > 10)
        return 0;
    return m_style.ExSchema.Symboles[c - 1][r - 1];
}

void TStyleSchemaModel::SetActiveCell(int c, int r)
{
    // The upper bound is at least 1 because std::clamp is undefined when the bounds cross.
    m_activeCol = std::clamp(c, 1, std::max(1, CircuitCount()));
    m_activeRow = std::clamp(r, 1, 10);
}

bool TStyleSchemaModel::PlaceSymbol(std::uint8_t symbolId)
{
    const int c = m_activeCol, r = m_activeRow;
    if (c < 1 || c > CircuitCount() || r < 1 || r > 10 || !m_src.Place)
        return false;
    // The source works on a copy, so a refused symbol leaves the diagram and the active cell
    // alone.
    std::uint8_t line[10];
    std::memcpy(line, m_style.ExSchema.Symboles[c - 1], 10);
    const TStyleSchemaSources::TPlaced placed = m_src.Place(m_style, c, r, symbolId, line);
    if (!placed.placed)
        return false;
    // The source set the second device in its scratch circuit only; the style's own protection
    // gets it here.
    if (c == MainCircuit() && placed.function == 1 && IsSecondDeviceGenre(placed.genre))
        m_style.Protection.TypeApp2 = uint8_t(placed.genre);
    std::memcpy(m_style.ExSchema.Symboles[c - 1], line, 10);
    if (ClickMode) {
        const int n = CircuitCount();
        // Contents 2 and 8 step right in the same row, and stay put in the last column. Others
        // step down; from row 10 the cell goes to row 1 of the next column, or of the same column
        // when it is the last.
        if (placed.content == 2 || placed.content == 8) {
            if (c < n)
                m_activeCol = c + 1;
        } else if (r < 10) {
            m_activeRow = r + 1;
        } else {
            m_activeRow = 1;
            if (c < n)
                m_activeCol = c + 1;
        }
    }
    return true;
}

bool TStyleSchemaModel::DragBlock(int fromCol, int fromRow, int toCol, int toRow)
{
    const int main = MainCircuit();
    // Both columns must be the main circuit's or neither; a drag within the main column is
    // allowed.
    if ((fromCol == main) != (toCol == main))
        return false;
    if (fromCol < 1 || toCol < 1 || fromCol > CircuitCount() || toCol > CircuitCount() || fromRow < 1 || toRow < 1 ||
        fromRow > 10 || toRow > 10)
        return false;
    std::swap(m_style.ExSchema.Symboles[fromCol - 1][fromRow - 1], m_style.ExSchema.Symboles[toCol - 1][toRow - 1]);
    return true;
}

bool TStyleSchemaModel::SetCellSize(int size)
{
    if (size < 10 || size > 100)
        return false;
    m_cellSize = size;
    return true;
}

// Sets which attributes of column c are visible and what they offer. The caller must put c into
// m_attributeColumn first, since the manager's events reach the grid through it.
void TStyleSchemaModel::ApplyAttributeRule(int c, int changedRow)
{
    const auto value = [this, c](int row) {
        const TStyleGridCell& cell = m_values.Cell(c, row);
        // A locked attribute counts as 0, as does a cell without a choice, whose index is
        // negative.
        return cell.locked ? 0 : std::max(0, cell.index);
    };
    const int a1 = value(sgAttr1), a2 = value(sgAttr2);
    const TAttributVisibleEvent visible = m_attributs->FOnAttributVisible;
    switch (a1) {
    case 1: m_attributs->TraitementConvertisseur(visible); break;
    case 2: m_attributs->TraitementMesure(visible); break;
    case 3: m_attributs->TraitementGestChauffage(visible); break;
    case 4: m_attributs->TraitementAuxCde(a2, visible); break;
    default:
        m_attributs->Attribut(2).UpdateAttribut();
        m_attributs->Attribut(3).UpdateAttribut();
        if (visible)
            visible(m_attributs->Attribut(3), false);
        break;
    }
    // A new first attribute puts the second back on its first entry, and a new second one does so
    // for the third, as the old choice belonged to another list.
    if (changedRow == sgAttr1)
        m_values.SetIndex(c, sgAttr2, 0);
    else if (changedRow == sgAttr2)
        m_values.SetIndex(c, sgAttr3, 0);
}

// Offers the phases that suit the column's content. The old text is read before the list is
// replaced and kept if the new list has it; otherwise the first entry is taken.
void TStyleSchemaModel::PhasesRule(int c)
{
    const QString before = m_values.Text(c, sgPhases);
    const QStringList items = ListePhasesOfContenu(std::max(0, m_values.Cell(c, sgContenu).index)).split(QLatin1Char('\t'));
    m_values.SetItems(c, sgPhases, items);
    if (!items.contains(before))
        m_values.SetIndex(c, sgPhases, 0);
    else
        m_values.SetText(c, sgPhases, before);
}

void TStyleSchemaModel::CprFamilyRule(int c)
{
    const QString family = FamilleCableSansTemperature(m_values.Text(c, sgTypeCable));
    m_values.SetIndex(c, sgClasseCPR, m_src.FirstClass ? m_src.FirstClass(family) : 0);
}

void TStyleSchemaModel::ValueChanged(int c, int row)
{
    if (c < 1 || c > m_values.ColCount())
        return;
    if (row >= sgCable && row <= sgPE) {
        m_values.CtrlExclusiveRows(c, row);
    } else if (row >= sgAttr1 && row <= sgAttr3) {
        m_attributeColumn = c;
        ApplyAttributeRule(c, row);
        m_attributeColumn = 0;
    } else if (row == sgContenu) {
        PhasesRule(c);
    } else if (row == sgTypeCable) {
        if (m_values.Text(c, sgForcageCPR) == QLatin1String("1"))
            m_values.Cell(c, sgForcageCPR).text = QStringLiteral("0");
        else
            CprFamilyRule(c);
        m_values.Cell(c, sgForcageCPR).locked = m_values.Text(c, sgForcageCPR) != QLatin1String("1");
    } else if (row == sgClasseCPR) {
        const QString family = FamilleCableSansTemperature(m_values.Text(c, sgTypeCable));
        // A class the catalogue has for the family needs no forcing, so the box is cleared and
        // locked. One it lacks is ticked as forced and left unlocked, so that ForcingClicked can
        // undo it.
        const bool exists = m_src.ClassExists && m_src.ClassExists(family, std::max(0, m_values.Cell(c, sgClasseCPR).index));
        m_values.Cell(c, sgForcageCPR).text = exists ? QStringLiteral("0") : QStringLiteral("1");
        m_values.Cell(c, sgForcageCPR).locked = exists;
    } else if (row == sgFichier) {
        RenewImageLocks(c);
    }
}

void TStyleSchemaModel::ForcingClicked(int c)
{
    // Clicks are ignored until Show has finished. The box text is read as already changed:
    // unticking locks the box and puts the class back to the first one for the family.
    if (!m_initialized || c < 1 || c > m_values.ColCount())
        return;
    const bool forced = m_values.Text(c, sgForcageCPR) == QLatin1String("1");
    m_values.Cell(c, sgForcageCPR).locked = !forced;
    if (!forced)
        CprFamilyRule(c);
}

void TStyleSchemaModel::Accept()
{
    // Only the values are written here, as the symbols are already in the record. The last
    // argument tells the exchange which column is the main circuit's.
    for (int c = 1; c <= CircuitCount() && c <= m_values.ColCount(); ++c)
        m_values.EchangeDataExtSpread(c, m_style, 1, c == MainCircuit());
}

} // namespace fer
