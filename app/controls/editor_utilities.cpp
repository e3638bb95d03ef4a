/*
 * Moves fonts, colours, positions and choices between dataset fields and the controls that show
 * them. Font dialogs pass through a LOGFONT structure whose height is stored for 96 pixels per
 * inch and rescaled to the dialog's resolution. The tree list functions keep a 1-based position
 * field in the dataset and translate it to 0-based node indexes, which holds only while the rows
 * stand in position order. The field writers begin an edit if none is running and then post; the
 * font and colour writers leave an edit already begun by the caller open for it to post.
 */
#include "controls/editor_utilities.h"

#include "controls/db_radio_group.h"
#include "helpers/fer_exceptions.h"
#include "helpers/font_blob.h"
#include "helpers/message_dialogs.h"
#include "platform/dataset/dataset.h"
#include "platform/dataset/memory_dataset.h"
#include "platform/dbcontrols/data_source.h"
#include "platform/dbcontrols/db_edit.h"
#include "platform/dbcontrols/inplace_editor.h"
#include "platform/dbcontrols/tree_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <cmath>
#include <cstring>

namespace fer {

using namespace platform;

namespace {

bool Editing(const TDataSet& ds) { return ds.State() == TDataSetState::dsEdit || ds.State() == TDataSetState::dsInsert; }

// A height scaled by multiply-divide, rounded half away from zero with its sign.
std::int32_t Scale(std::int32_t h, int num, int den)
{
    return std::int32_t(std::lround(double(h) * num / den));
}

// The static casts depend on the four edit classes tested here deriving from TcxCustomEdit. Any
// other control except a tree list yields null, which PostDBControl takes as nothing to post.
TDataSource* SourceOf(QObject* control)
{
    if (dynamic_cast<TcxDBTextEdit*>(control) || dynamic_cast<TcxDBImageComboBox*>(control) ||
        dynamic_cast<TcxDBCheckBox*>(control) || dynamic_cast<TcxDBComboBox*>(control))
        return static_cast<TcxCustomEdit*>(static_cast<QWidget*>(control))->BoundDataSource();
    if (auto* list = dynamic_cast<TcxDBTreeList*>(control))
        return list->DataSource();
    return nullptr;
}

QVariant KeyOf(TDataSet& ds, const QString& keyField)
{
    if (keyField.isEmpty())
        return QVariant();
    TField* f = ds.FindField(keyField);
    return f ? f->Value() : QVariant();
}

// Only in-memory datasets are sorted here; other kinds, or an empty field name, leave the rows in
// their present order.
void Requery(TDataSet& ds, const QString& positionField)
{
    // The rows come back in the order of their positions, as a query ordered by them would.
    if (auto* mem = dynamic_cast<TMemoryData*>(&ds); mem && !positionField.isEmpty())
        mem->SortOnFields(positionField);
}

void SetPosition(TField& f, qint64 v)
{
    TDataSet& ds = *f.DataSet();
    ds.Edit();
    f.SetAsInteger(v);
    ds.Post();
}

} // namespace

// The height is negative, which in a LOGFONT means character height rather than cell height: 10
// points at 96 pixels per inch is 13.33, stored as -13. A font set in pixels has no point size (Qt
// returns -1), so its points are worked out first.
tagLOGFONTW LogFontOf(const QFont& font, int ppi)
{
    tagLOGFONTW lf{};
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / ppi;
    lf.lfHeight = -std::int32_t(std::lround(points * ppi / 72.0));
    lf.lfWeight = font.bold() ? 700 : 400;
    lf.lfItalic = font.italic() ? 1 : 0;
    lf.lfUnderline = font.underline() ? 1 : 0;
    lf.lfStrikeOut = font.strikeOut() ? 1 : 0;
    lf.lfFaceName.setText(font.family());
    return lf;
}

// Takes a height of either sign; 13 at 96 pixels per inch gives 9.75 points. A height of 0 keeps
// Qt's default size. Weights from 600 up count as bold, and going back through LogFontOf turns
// them into 700.
QFont FontOfLogFont(const tagLOGFONTW& lf, int ppi)
{
    QFont f(lf.lfFaceName.text());
    const std::int32_t h = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
    if (h > 0)
        f.setPointSizeF(h * 72.0 / ppi);
    f.setBold(lf.lfWeight >= 600);
    f.setItalic(lf.lfItalic != 0);
    f.setUnderline(lf.lfUnderline != 0);
    f.setStrikeOut(lf.lfStrikeOut != 0);
    return f;
}

void PostDBControl(QObject* Control)
{
    TDataSource* source = SourceOf(Control);
    TDataSet* ds = source ? source->DataSet() : nullptr;
    if (!ds || !ds->Active())
        return;
    // Post needs a record in edit or insert state, so the edit is begun first.
    ds->Edit();
    ds->Post();
}

// True only when a font was read from the field. A null field gives false without a message; an
// unreadable one is thrown and caught here, so that it is reported like a failed read.
bool ReadFontField(TField& Field, tagLOGFONTW& Font)
{
    std::memset(&Font, 0, sizeof Font);
    if (Field.IsNull()) {
        FontFromBlob({}, true, Font);
        return false;
    }
    try {
        const QByteArray blob = Field.AsBytes();
        if (FontFromBlob(blob, false, Font) == TFontBlob::Unreadable)
            throw EFerBadFile(UnreadableFontMessage(blob.size()));
        return true;
    } catch (const std::exception& e) {
        const auto* fe = dynamic_cast<const EFerError*>(&e);
        const auto* re = dynamic_cast<const ERtlError*>(&e);
        ShowMessageEx(fe ? fe->message() : re ? re->message() : QString::fromUtf8(e.what()));
        return false;
    }
}

bool WriteFontField(TField& Field, const tagLOGFONTW& Font)
{
    TDataSet* ds = Field.DataSet();
    if (!ds)
        return false;
    try {
        // Only an edit begun here is posted; within the caller's own edit the font is just set,
        // and the caller decides whether the record is kept.
        const bool started = !Editing(*ds);
        if (started)
            ds->Edit();
        Field.SetAsBytes(FontToBlob(Font));
        if (started)
            ds->Post();
        return true;
    } catch (const ERtlError& e) {
        ShowMessageEx(e.message());
        return false;
    }
}

void FontDialogToFields(const TFontDialogChoice& Dialog, TField& FontField, TField* ColorField)
{
    // A height of -17 chosen at 120 pixels per inch is stored as -14 (-13.6 rounded). The dialog's
    // own font is left as it was, since the scaling is done on a copy.
    tagLOGFONTW lf = Dialog.Font;
    if (Dialog.PixelsPerInch != 96 && Dialog.PixelsPerInch > 0)
        lf.lfHeight = Scale(lf.lfHeight, 96, Dialog.PixelsPerInch);
    // The colour is written only once the font has been, so a failed font write leaves the old
    // pair together.
    if (!WriteFontField(FontField, lf) || !ColorField)
        return;
    TDataSet* ds = ColorField->DataSet();
    try {
        const bool started = !Editing(*ds);
        if (started)
            ds->Edit();
        // Drops the alpha byte and keeps red in the high byte: pure red is stored as 16711680
        // (0xFF0000). FieldsToFontEdit reads it back in the same layout.
        ColorField->SetAsInteger(qint64(Dialog.Color.rgb() & 0xFFFFFF));
        if (started)
            ds->Post();
    } catch (const ERtlError& e) {
        ShowMessageEx(e.message());
    }
}

// A null or unreadable font leaves both the dialog and the edit untouched, while a font without a
// face name throws to the caller. A null colour keeps the one the dialog already has.
void FieldsToFontEdit(TFontDialogChoice& Dialog, TcxCustomEdit& Edit, TField& FontField, TField* ColorField)
{
    tagLOGFONTW lf{};
    if (!ReadFontField(FontField, lf))
        return;
    if (lf.lfFaceName.isEmpty())
        throw EFerBadFile(QStringLiteral("Choisissez une fonte pour l'impression du document."));
    if (Dialog.PixelsPerInch != 96 && Dialog.PixelsPerInch > 0)
        lf.lfHeight = Scale(lf.lfHeight, Dialog.PixelsPerInch, 96);
    Dialog.Font = lf;
    if (ColorField && !ColorField->IsNull())
        Dialog.Color = QColor::fromRgb(QRgb(ColorField->AsInteger() & 0xFFFFFF));
    QFont shown = FontOfLogFont(lf, Dialog.PixelsPerInch);
    // The edit previews the face, style and colour but keeps its own text size, so a large print
    // font does not outgrow it.
    shown.setPointSizeF(Edit.font().pointSizeF());
    Edit.setFont(shown);
    QPalette pal = Edit.palette();
    pal.setColor(QPalette::Text, Dialog.Color);
    Edit.setPalette(pal);
    Edit.InnerEditor()->SetValue(lf.lfFaceName.text());
}

// Supplies a default only while the group has no value. An index past the end falls back on the
// first item: with 3 items, 5 stores 0. The record is posted at once, even if the caller had begun
// the edit.
void RadioGroupToField(TDBRadioGroupEx& Group, int Index)
{
    if (!Group.Value().isEmpty())
        return;
    TField* f = Group.Field();
    TDataSet* ds = f ? f->DataSet() : nullptr;
    if (!ds)
        return;
    if (!Editing(*ds))
        ds->Edit();
    const int count = int(Group.Items().size());
    if (Index < count)
        f->SetAsInteger(Index);
    else if (count > 0)
        f->SetAsInteger(0);
    ds->Post();
}

void ActivateTabSheet(QWidget* Sheet)
{
    if (!Sheet)
        return;
    // The parents are climbed because QTabWidget puts its pages inside an inner stacked widget.
    // The search ends at the nearest tab widget, even if the sheet is not one of its pages or its
    // tab is hidden.
    for (QWidget* p = Sheet->parentWidget(); p; p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
            const int i = tabs->indexOf(Sheet);
            if (i >= 0 && tabs->isTabVisible(i))
                tabs->setCurrentIndex(i);
            return;
        }
}

void SelectTreeListNode(TcxDBTreeList& TreeList, int Index)
{
    TreeList.ClearSelection();
    if (Index >= 0 && Index < TreeList.Count()) {
        TreeList.SetFocusedNode(Index);
        TreeList.SetSelected(Index, true);
    }
}

void SelectTreeListNodeByID(TcxDBTreeList& TreeList, const QVariant& ID, const QString& KeyField)
{
    TreeList.ClearSelection();
    TDataSet* ds = TreeList.DataSet();
    TField* key = ds ? ds->FindField(KeyField) : nullptr;
    if (!key)
        return;
    int row = 0;
    // The row counter serves as the node index, so the tree list must show the rows in dataset
    // order. The dataset stays on the matching row, or at its end with nothing selected when no
    // key matches.
    for (ds->First(); !ds->Eof(); ds->Next()) {
        if (EditValuesEqual(key->Value(), ID)) {
            if (row < TreeList.Count()) {
                TreeList.SetFocusedNode(row);
                TreeList.SetSelected(row, true);
            }
            return;
        }
        ++row;
    }
}

namespace {

void MoveNode(TcxDBTreeList& TreeList, TcxDBTreeListColumn& PositionColumn, int& Step, const QString& KeyField,
              bool up)
{
    TDataSet* ds = TreeList.DataSet();
    TField* pos = PositionColumn.BoundField();
    if (!ds || !pos || !ds->Active() || ds->IsEmpty())
        return;
    // 1.
    const qint64 P = pos->AsLargeInt();
    const qint64 N = TreeList.Count();
    // Besides stopping at either end, this keeps the upper bound of the clamps below at 1 or more,
    // as std::clamp requires. Step is not reset when nothing moves.
    if (up ? P < 2 : P >= N)
        return;
    // The positions stay within 1 .. N.
    const qint64 step = up ? std::clamp<qint64>(Step, 1, P - 1) : std::clamp<qint64>(Step, 1, N - P);
    // 2.
    const QVariant key = KeyOf(*ds, KeyField);
    ds->DisableControls();
    try {
        // 3.
        for (ds->First(); !ds->Eof(); ds->Next()) {
            const qint64 v = pos->AsLargeInt();
            if (up) {
                if (v >= P - step && v <= P - 1)
                    SetPosition(*pos, v + 1);
                else if (v == P)
                    SetPosition(*pos, P - step);
            } else {
                if (v >= P + 1 && v <= P + step)
                    SetPosition(*pos, v - 1);
                else if (v == P)
                    SetPosition(*pos, P + step);
            }
        }
    } catch (...) {
    }
    // 4.
    Requery(*ds, pos->FieldName);
    ds->EnableControls();
    if (!KeyField.isEmpty())
        SelectTreeListNodeByID(TreeList, key, KeyField);
    else
        SelectTreeListNode(TreeList, int(up ? P - step - 1 : P + step - 1));
    Step = 1;
}

} // namespace

void MoveTreeListNodeUp(TcxDBTreeList& TreeList, TcxDBTreeListColumn& PositionColumn, int& Step, const QString& KeyField)
{
    MoveNode(TreeList, PositionColumn, Step, KeyField, true);
}

void MoveTreeListNodeDown(TcxDBTreeList& TreeList, TcxDBTreeListColumn& PositionColumn, int& Step,
                          const QString& KeyField)
{
    MoveNode(TreeList, PositionColumn, Step, KeyField, false);
}

// Returns -1 for fewer than two nodes. The last node gives the one before it: with 4 nodes, a
// focus on 3 returns 2.
int GetFocusedNodeIndex(TcxDBTreeList& TreeList)
{
    const int n = TreeList.Count();
    if (n < 2)
        return -1;
    const int focused = TreeList.FocusedNodeIndex();
    return focused == n - 1 ? focused - 1 : focused;
}

void PlaceEditOnTreeListCell(TcxDBTreeList& TreeList, QWidget* Edit)
{
    if (!Edit)
        return;
    // 1.
    TcxDBTreeListColumn* column = TreeList.FirstVisibleColumn();
    if (!column && TreeList.ColumnCount() > 0)
        column = TreeList.Columns(0);
    // Steps from the top row to the last one in view without passing the last node: top 0 with
    // room for 5 rows but 3 nodes ends on node 2.
    int node = TreeList.TopVisibleNodeIndex();
    for (int i = 0; i < TreeList.VisibleCount() - 1 && node + 1 < TreeList.Count(); ++i)
        ++node;
    // 2. The cell in the coordinates of the tree list's parent's parent.
    QRect cell = TreeList.CellRect(node, column);
    QWidget* parent = TreeList.parentWidget();
    QWidget* grand = parent ? parent->parentWidget() : nullptr;
    if (grand)
        cell.moveTopLeft(TreeList.mapTo(grand, cell.topLeft()));
    // 3.
    const QRect list = TreeList.geometry();
    int top = 0;
    if (2 * TreeList.DefaultRowHeight() + cell.top() < list.top() + list.height())
        top = cell.top() + Edit->height() - 2;
    else
        top = list.top() + list.height() - Edit->height() - 2;
    // Only the height on the form changes; the edit keeps its horizontal place.
    Edit->move(Edit->x(), top);
    // 4.
    TreeList.OptionsView.FocusRect = false;
    TreeList.OptionsSelection.HideSelection = true;
    TreeList.OptionsChanged();
    if (auto* line = qobject_cast<QLineEdit*>(Edit))
        line->clear();
    else if (auto* bound = dynamic_cast<TcxCustomEdit*>(Edit))
        bound->InnerEditor()->SetValue(QString());
    Edit->show();
    if (Edit->focusPolicy() != Qt::NoFocus)
        Edit->setFocus();
}

void RenumberPositions(TDataSet& Dataset, const QString& FieldName)
{
    try {
        TField* f = Dataset.FindField(FieldName);
        if (!f || !Dataset.Active() || Dataset.IsEmpty())
            return;
        // From the last row backwards, up to the first row that holds its number.
        for (int row = Dataset.RecordCount(); row >= 1; --row) {
            Dataset.SetRecNo(row);
            if (f->AsLargeInt() == row)
                break;
            Dataset.Edit();
            f->SetAsInteger(row);
            Dataset.Post();
        }
    } catch (...) {
        // The rows renumbered so far stay.
    }
}

// The texts are emptied so that the next showing does not start with old ones. The widget is only
// hidden, not deleted, and can be used again.
void ReleaseHintWindow(QWidget* Hint)
{
    if (!Hint)
        return;
    Hint->setWindowTitle(QString());
    if (auto* label = qobject_cast<QLabel*>(Hint))
        label->clear();
    Hint->hide();
}

} // namespace fer
