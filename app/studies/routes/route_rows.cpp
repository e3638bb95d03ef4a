/*
 * Sets up the grid of the route table and carries its edits to the list of sections and their
 * records. A row arrives as raw bytes laid over the record's ChemData, then the list item is
 * updated, the record written and the section checked, in that order. Leaving a cell validates its
 * value and raises the recalculation flags, so the loads, trays, sections and itineraries are
 * rebuilt when next asked for. Saving and deleting each run inside an undo group.
 */
#include "studies/routes/route_rows.h"

#include "controls/fspread8.h"
#include "document/project_document.h"
#include "document/record_store.h"
#include "helpers/message_dialogs.h"
#include "records/fixed_part.h"
#include "services/program_limits.h"
#include "studies/routes/list_chemins.h"
#include "studies/routes/route_calc.h"

#include <cstring>
#include <limits>

namespace fer {

using namespace platform::spread;

// Split at the tabs by DefineRouteColumns, column 1 taking the first title; the order here must
// therefore follow the column numbers.
QString RouteColumnTitles()
{
    return QStringLiteral("Tenant\tAboutissant\tΔ X\tΔ Y\tΔ Z\tPose\tNb\tForçage\tType\tDispo\tLargeur 1(mm)\t"
                          "Largeur 2(mm)\tHu\tPoids(Kg/m)\tLiaison Tot.\tLiaison 52L.\tIZ\tAfficher le repère\t"
                          "Couleur du tronçon\tCoord. X\tCoord. Y\tCoord. Z\tL Segment");
}

void DefineRouteColumns(TCustomFSpread8& grid)
{
    const QStringList titles = RouteColumnTitles().split(QLatin1Char('\t'));
    TColumns* columns = grid.Columns();
    // Raised while the columns are rebuilt; the grid takes them over in one go through
    // UpdateColumns once it is lowered.
    columns->FUpdating = true;
    columns->Clear();
    const auto text = [](TColumn* c, int length, bool upper) {
        c->SetColumnType(TColType::coEdit);
        c->cEdit()->SetSubType(TChaines::etPChar);
        c->cEdit()->SetMaxLength(length);
        if (upper)
            c->cEdit()->CharCase = TCharCase::ecUpperCase;
    };
    const auto integer = [](TColumn* c, TInts kind, int lo, int hi) {
        c->SetColumnType(TColType::coInteger);
        c->cInt()->SetSubType(kind);
        c->cInt()->SetMinValue(lo);
        c->cInt()->SetMaxValue(hi);
        c->AlignmentH = TAlignmentH::alHRight;
    };
    const auto check = [](TColumn* c) {
        c->SetColumnType(TColType::coCHECKBOX);
        c->cCheck()->SetSubType(TTransfertCheck::trcByte);
    };
    for (int col = 1; col <= kRouteColumns; ++col) {
        TColumn* c = columns->Add();
        switch (col) {
        case rcTenant:
        // The 25 characters match the length at which TStartPlaces cuts a place, and the upper
        // case matches its names.
        case rcAboutissant: text(c, 25, true); break;
        case rcDeltaX:
        case rcDeltaY:
        case rcDeltaZ: integer(c, TInts::itSmallInt, -1000, 1000); break;
        case rcPose:
            c->SetColumnType(TColType::coCombobox);
            c->cCombo()->SetSubType(TTransfert::trsPChar);
            c->cCombo()->SetMaxLength(3);
            c->cCombo()->Style = TComboStyle::scDown;
            // Cable trays, ladders, conduits, trunking, buried ducts, clipped direct.
            c->cCombo()->SetPickList({QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("B"),
                                      QStringLiteral("B2"), QStringLiteral("D1"), QStringLiteral("C")});
            break;
        case rcNb: integer(c, TInts::itByte, 0, 255); break;
        case rcForce:
        case rcAfficheRep: check(c); break;
        case rcType: text(c, 25, false); break;
        case rcDispo: integer(c, TInts::itSmallInt, -32767, 32767); break;
        case rcLargeur1:
        case rcLargeur2: integer(c, TInts::itSmallInt, 0, 10000); break;
        case rcHu: integer(c, TInts::itByte, 0, 255); break;
        case rcPoids:
            c->SetColumnType(TColType::coFloat);
            c->cFloat()->SetSubType(TReals::ftSingle);
            c->cFloat()->Mantisse = 6;
            c->cFloat()->SetDecimals(1);
            c->cFloat()->SetMinValue(0);
            c->cFloat()->SetMaxValue(99999);
            c->AlignmentH = TAlignmentH::alHRight;
            break;
        case rcLiaisonTot:
        case rcLiaison52: integer(c, TInts::itSmallInt, -1000, 1000); break;
        case rcIZ: integer(c, TInts::itSmallInt, -32000, 32000); break;
        case rcCouleur: integer(c, TInts::itLongInt, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()); break;
        case rcCoordX:
        case rcCoordY:
        case rcCoordZ: integer(c, TInts::itSmallInt, -32000, 32000); break;
        default: integer(c, TInts::itSmallInt, -32767, 32767); break;
        }
        c->SetText(titles.value(col - 1));
        c->ValidEmpty = true;
        // The columns from rcDispo on cannot be typed in, apart from the check box that shows the
        // mark. A new column placed after rcDispo is locked by this test as well, and one placed
        // after rcCouleur is hidden too.
        if (col >= rcDispo && col != rcAfficheRep)
            c->SetLocked(true);
        if (col >= rcCouleur)
            c->SetVisible(false);
    }
    columns->FUpdating = false;
    grid.UpdateColumns();
    grid.SetMaxCols(kRouteColumns);
    for (int col = rcCouleur; col <= kRouteColumns; ++col)
        grid.ShowCol(col, false);
}

// ---------------------------------------------------------------- rows

int TRouteRows::Count() const { return FCalc.List().Count(); }

bool TRouteRows::ReadOnly() const { return FCalc.Doc().ModifInterdite(); }

bool TRouteRows::ReadRow(int row, TRecChem& rec) const
{
    return row >= 1 && row <= Count() && FCalc.LitChem(row, rec);
}

// Stores the bytes of a grid row in its record. Row Count() + 1, the line below the last one, is
// accepted and has no record yet; with 12 rows, 13 can be saved and 14 is refused. The result
// tells whether the record was written, not whether the section is correct.
bool TRouteRows::SaveRow(int row, const void* data, std::size_t len, bool pasting, bool* refresh)
{
    if (refresh)
        *refresh = false;
    if (ReadOnly() || row < 1 || row > Count() + 1)
        return false;
    TListChemins& list = FCalc.List();
    const int32_t offset = row <= list.Count() ? list.GetIdx(row)->IdxSeek : 0;
    TRecChem rec{};
    // An existing record is read first, so that what it holds outside ChemData survives the save.
    // A row without a record starts from a blank one.
    if (offset >= fixedpart::kFixedPartSize)
        list.GetItems(row, rec);
    // The length is capped at the size of ChemData, so a longer buffer cannot run over the rest of
    // the record; a shorter one leaves the tail as it was.
    std::memcpy(&rec.ChemData, data, std::min(len, sizeof rec.ChemData));
    TProjectDocument& doc = FCalc.Doc();
    doc.BeginUndo(QStringLiteral("Saisie cheminement"));
    bool saved = false;
    try {
        // The item comes first because the write goes through the list at this row. An exception
        // from either call is caught here, so EndUndo is reached and the undo group closes.
        list.MajIdx(row, offset, &rec);
        saved = FCalc.EcritChem(row, rec);
    } catch (const std::exception&) {
        saved = false;
    }
    doc.EndUndo();
    if (!saved)
        return false;
    // Works out the coordinates and length of the saved section, silently. A failed check does not
    // take the save back; it only keeps the refresh off, as pasting does.
    const int code = FCalc.VerifTroncon(row, false);
    if (refresh)
        *refresh = code == vtCorrect && !pasting;
    return true;
}

bool TRouteRows::InsertRow(int row)
{
    if (ReadOnly())
        return false;
    int at = row;
    FCalc.List().InsertItem(at);
    return FCalc.List().Count() > 0;
}

bool TRouteRows::DeleteRow(int row)
{
    if (ReadOnly() || row < 1 || row > Count())
        return false;
    const TIdx* item = FCalc.List().GetIdx(row);
    // A row never written holds no record: only its item goes.
    if (item->IdxSeek == 0) {
        FCalc.List().DeleteIndexItem(row);
        return true;
    }
    return TRecordStore(FCalc.Doc()).DeleteRecord(FCalc.List(), row);
}

bool TRouteRows::DeleteRows(int row1, int row2)
{
    if (ReadOnly())
        return false;
    // The range is cut to the rows that exist: 0 to 99 on a list of 12 becomes 1 to 12.
    row1 = std::max(row1, 1);
    row2 = std::min(row2, Count());
    if (row2 < row1)
        return false;
    TProjectDocument& doc = FCalc.Doc();
    doc.BeginUndo(QStringLiteral("Couper"));
    bool deleted = false;
    try {
        // Bottom up, so the numbers of the rows still to delete do not shift. DeleteRow stands
        // left of the || on purpose: the other way round, it would no longer be called after the
        // first success.
        for (int r = row2; r >= row1; --r)
            deleted = DeleteRow(r) || deleted;
    } catch (const std::exception&) {
    }
    doc.EndUndo();
    // Reached after an exception too: rows deleted before it still mark the document as modified
    // and the results as out of date.
    if (deleted) {
        doc.SetAffModified(true);
        FCalc.InvalideCalculs();
    }
    return deleted;
}

// The first row starts at place "0", the others at the place handed in by the caller.
void TRouteRows::DefaultRow(int row, TChemData& d, const QString& tenantAbove) const
{
    d.Tenant.setText(row == 1 ? QStringLiteral("0") : tenantAbove);
    d.DeltaX = d.DeltaY = d.DeltaZ = 0;
    d.AfficheRep = true;
}

// Called when a cell is left. An empty result accepts the value, any other text is the reason for
// refusing it. The recalculation flags are raised before the tests, so a refused value raises them
// too.
QString TRouteRows::ExitCell(int col, int row, const QString& value, const void* rowData, std::size_t len)
{
    // Ticking the forced box keeps the results; clearing it calls for a new calculation.
    if (col == rcForce) {
        if (value != QLatin1String("1"))
            FCalc.InvalideCalculs();
        return QString();
    }
    // Showing the mark or not has no effect on the calculations.
    if (col != rcAfficheRep)
        FCalc.InvalideCalculs();
    TProjectDocument& doc = FCalc.Doc();
    switch (col) {
    case rcTenant:
        // In the first row any start place is accepted and becomes the origin. Elsewhere it must
        // be the origin or the end of another row; the row's own end does not count.
        if (row == 1) {
            doc.FRecCan.Origine = value;
        } else if (!SameLieu(value, doc.FRecCan.Origine) && !FCalc.AboutissantUtilise(value, row)) {
            return QStringLiteral("Le lieu '%1' n'est pas défini").arg(value);
        }
        return QString();
    case rcAboutissant:
        if (FCalc.AboutissantUtilise(value, row))
            return QStringLiteral("Aboutissant '%1' déjà existant !").arg(value);
        return QString();
    case rcDeltaX:
    case rcDeltaY:
    case rcDeltaZ: {
        // Only a row already in the list, with its data at hand, is stored at once; a new line
        // waits for SaveRow.
        if (row < 1 || row > int(MaxCirs()) || row > Count() || !rowData)
            return QString();
        TRecChem rec{};
        // The result is not needed: a row never written gives a blank record, which the grid's
        // bytes then fill.
        FCalc.LitChem(row, rec);
        std::memcpy(&rec.ChemData, rowData, std::min(len, sizeof rec.ChemData));
        FCalc.List().MajIdx(row, FCalc.List().GetIdx(row)->IdxSeek, &rec);
        FCalc.EcritChem(row, rec);
        // Unlike in SaveRow the messages are on, so the user hears of an undefined start or a
        // double end on leaving the cell.
        FCalc.VerifTroncon(row, true);
        return QString();
    }
    default: return QString();
    }
}

// One line per tray type, with name, width, height and load separated by tabs; the load is rounded
// to a whole number. `selected` gets the index, from 0, of the first type whose name matches
// `current`, or -1.
QString TRouteRows::TrayChoiceList(const QString& current, int* selected) const
{
    QString text;
    if (selected)
        *selected = -1;
    for (int i = 0; i < FCalc.NbTbl(); ++i) {
        const TTrayType& t = FCalc.Tbl[size_t(i)];
        text += QStringLiteral("%1\t%2\t%3\t%4\r\n")
                    .arg(t.Name)
                    .arg(t.LargeurUtile)
                    .arg(t.HauteurUtile)
                    .arg(t.ChargeUtile, 0, 'f', 0);
        if (selected && *selected < 0 && SameLieu(t.Name, current))
            *selected = i;
    }
    return text;
}

// Past the last row the tip is the letter C and the number: with 12 rows, row 13 gives "C13".
// Otherwise it is the two places, as in "A/B".
QString TRouteRows::ScrollTip(int row) const
{
    if (row <= 0)
        return QString();
    if (row > Count())
        return QStringLiteral("L\tC").split(QLatin1Char('\t')).value(1) + QString::number(row);
    const TIdx* item = FCalc.List().GetIdx(row);
    return item->Chem.Tenant.text() + QLatin1Char('/') + item->Chem.About.text();
}

} // namespace fer
