// Blocks of cells to and from the clipboard as tab-separated text: copy (with
// the headings when Shift is held), cut, delete, and the paste with tiling,
// record insertion and per-value conversion by the host.
#include "controls/fspread8.h"

#include "helpers/busy_cursor.h"
#include "helpers/message_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace fer {

using namespace platform::spread;

std::function<Qt::KeyboardModifiers()> TCustomFSpread8::s_keyState;

namespace {

const QString kCannotPaste = QStringLiteral("Impossible de coller le presse-papier");

// A field enclosed in double quotes loses them; doubled quotes inside become one.
QString dequote(const QString& field)
{
    if (field.size() >= 2 && field.startsWith(u'"') && field.endsWith(u'"'))
        return field.mid(1, field.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return field;
}

// The lines of a clipboard text (the empty piece after a final line break is no line).
QStringList clipboardLines(const QString& text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool shiftHeld()
{
    const Qt::KeyboardModifiers m =
        TCustomFSpread8::s_keyState ? TCustomFSpread8::s_keyState() : QGuiApplication::queryKeyboardModifiers();
    return m & Qt::ShiftModifier;
}

void sendBackspace(QWidget* editor)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(editor, &press);
}

} // namespace

bool TCustomFSpread8::IsEditing() const
{
    if (HandleAllocated() && SSGetEditMode(Handle()))
        return true;
    // The window opens a cell editor as soon as a cell is current: the cell is
    // being edited once the user has typed into it.
    auto* line = m_view && m_view->editing() ? qobject_cast<QLineEdit*>(m_view->openEditor()) : nullptr;
    return line && line->isModified();
}

// ---------------------------------------------------------------- slot operations

bool TCustomFSpread8::PasteFromClipBoard()
{
    if (FinPaste)
        return false; // a paste is already running
    QPointer<TCustomFSpread8> self(this);
    const bool oldControl = FControlDataOnChange;
    FControlDataOnChange = true;
    FinPaste = true;
    FPasteAborte = false;
    struct Restore {
        QPointer<TCustomFSpread8> grid;
        bool control;
        ~Restore()
        {
            if (grid) {
                grid->FControlDataOnChange = control;
                grid->FinPaste = false;
            }
        }
    } restore{self, oldControl};
    if (OnPaste) {
        TSS_SelBlock b = clipboardBlock();
        bool handled = false;
        const bool result = OnPaste(this, b.UL.Col, b.UL.Row, b.LR.Col, b.LR.Row, handled);
        if (handled || !self)
            return result;
    }
    return Paste();
}

bool TCustomFSpread8::CopyToClipBoard()
{
    if (OnCopy) {
        TSS_SelBlock b = clipboardBlock();
        bool handled = false;
        const bool result = OnCopy(this, b.UL.Col, b.UL.Row, b.LR.Col, b.LR.Row, handled);
        if (handled)
            return result;
    }
    return Copy();
}

bool TCustomFSpread8::CutToClipBoard()
{
    if (IsEditing()) {
        auto* line = m_view ? qobject_cast<QLineEdit*>(m_view->openEditor()) : nullptr;
        if (line && line->hasSelectedText()) {
            sendBackspace(line);
            return true;
        }
        return false;
    }
    if (OnCut) {
        TSS_SelBlock b = clipboardBlock();
        bool handled = false;
        const bool result = OnCut(this, b.UL.Col, b.UL.Row, b.LR.Col, b.LR.Row, handled);
        if (handled)
            return result;
    }
    return Cut();
}

bool TCustomFSpread8::Del()
{
    if (!IsBlockSelected() && IsEditing()) {
        int32_t c = 0, r = 0;
        GetCellActive(c, r);
        if (GetCellType(c, r).Typ != SS_TYPE_OWNERDRAW) {
            if (QWidget* editor = m_view ? m_view->openEditor() : nullptr)
                sendBackspace(editor);
            return false;
        }
    }
    if (OnDel) {
        TSS_SelBlock b = clipboardBlock();
        bool handled = false;
        const bool result = OnDel(this, b.UL.Col, b.UL.Row, b.LR.Col, b.LR.Row, handled);
        if (handled)
            return result;
    }
    return ClearSheet();
}

bool TCustomFSpread8::Cut()
{
    if (!CopyToClipBoard())
        return false;
    return ClearSheet();
}

TSS_SelBlock TCustomFSpread8::clipboardBlock() const
{
    TSS_SelBlock b;
    if (!GetSelectBlock(b.UL, b.LR)) {
        int32_t c = 0, r = 0;
        GetCellActive(c, r);
        b.UL = b.LR = {c, r};
    }
    return b;
}

// ---------------------------------------------------------------- copy

QString TCustomFSpread8::GetEntete(int32_t aCol0, int32_t aCol1)
{
    if (aCol0 == 0) {
        const TSS_SelBlock b = clipboardBlock();
        aCol0 = b.UL.Col;
        aCol1 = b.LR.Col;
    }
    if (aCol1 == -1)
        aCol1 = MaxCols();
    QStringList cells;
    for (int32_t c = std::max(aCol0, 1); c <= aCol1; ++c)
        cells << GetData(c, SS_HEADER);
    return cells.join(u'\t') + QStringLiteral("\r\n");
}

bool TCustomFSpread8::Copy()
{
    if (!HandleAllocated())
        return false;
    TSS_SelBlock b = clipboardBlock();
    const int32_t maxEdit = MaxEditRows();
    if (b.UL.Row <= maxEdit) {
        if (b.LR.Row == -1)
            b.LR.Row = maxEdit;
        if (b.LR.Col == -1)
            b.LR.Col = MaxCols();
    }
    VRefreshRows(b.UL.Row, b.LR.Row, true);
    const QString block = ClipOut(b.UL.Col, b.UL.Row, b.LR.Col, b.LR.Row);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(shiftHeld() ? GetEntete(0, 0) + block : block);
    return true;
}

bool TCustomFSpread8::GetCellAvailTxt(const QString* p, int32_t& aRow, int32_t& aCol)
{
    if (!p)
        return false;
    const int32_t pairs = int32_t(p->count(QStringLiteral("\r\n")));
    aRow = pairs == 0 ? 1 : pairs;
    aCol = int32_t(p->section(QStringLiteral("\r\n"), 0, 0).count(u'\t')) + 1;
    return true;
}

QString TCustomFSpread8::ClipValueOut(int32_t col, int32_t row, int32_t col2, int32_t row2)
{
    VRefreshRows(row, row2, false);
    return SSClipValueOut(Handle(), col, row, col2, row2);
}

bool TCustomFSpread8::ClipValueIn(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& text)
{
    VRefreshRows(row, row2, false);
    try {
        return SSClipValueIn(Handle(), col, row, col2, row2, text);
    } catch (...) {
        return false;
    }
}

// ---------------------------------------------------------------- paste

bool TCustomFSpread8::Paste()
{
    if (!HandleAllocated())
        return false;
    QPointer<TCustomFSpread8> self(this);
    BusyCursorScope busy;
    BeginUpdate();
    struct Update {
        QPointer<TCustomFSpread8> grid;
        ~Update()
        {
            if (grid) {
                grid->wb_initialize = false;
                grid->EndUpdate();
            }
        }
    } update{self};

    const QString text = QGuiApplication::clipboard() ? QGuiApplication::clipboard()->text() : QString();
    if (text.isEmpty())
        return false;
    int32_t R = 0, C = 0;
    GetCellAvailTxt(&text, R, C);
    int32_t ac = 0, ar = 0;
    GetCellActive(ac, ar);
    const int32_t maxEdit = MaxEditRows();
    if (ar < 1 || ar > maxEdit + 1)
        return false;
    TSS_SelBlock b;
    const bool block = GetSelectBlock(b.UL, b.LR);
    if (block) {
        if (b.LR.Col == -1)
            b.LR.Col = MaxCols();
        if (b.LR.Row == -1)
            b.LR.Row = (MaxRows() / R) * R;
    } else {
        b.UL = {ac, ar};
        b.LR = {ac + C - 1, ar + R - 1};
    }
    const int32_t W = b.LR.Col - b.UL.Col + 1, H = b.LR.Row - b.UL.Row + 1;
    if (W < C || H < R || W % C != 0 || H % R != 0) {
        MessageDlgEx(kCannotPaste, mtWarning, btn(mbOK), 0, this);
        return false;
    }
    m_bCompleteRow = MaxCols() == C;
    if (!block && m_bInsPaste && ar <= maxEdit && m_bCompleteRow) {
        int32_t n = 0;
        while (n < R && VInsData(ar))
            ++n;
        if (n == 0) {
            MessageDlgEx(kCannotPaste, mtWarning, btn(mbOK), 0, this);
            return false;
        }
        SSInsRowRange(Handle(), ar, ar + n - 1);
        m_MaxEditRows += n;
    }
    const QStringList lines = clipboardLines(text);
    const int32_t maxRows = MaxRows(), maxCols = MaxCols();
    auto switchCombos = [&](bool dropDown) {
        for (int32_t r = b.UL.Row; r < b.UL.Row + R && r <= maxRows; ++r)
            for (int32_t c = b.UL.Col; c <= b.LR.Col && c <= maxCols; ++c)
                ComboCell2DropDown(c, r, dropDown);
    };
    switchCombos(true);
    int32_t lastFilled = 0;
    bool stopped = false;
    for (int32_t top = b.UL.Row; top <= b.LR.Row && !stopped; top += R) {
        QCoreApplication::processEvents();
        if (!self || QCoreApplication::closingDown())
            return false;
        if (FPasteAborte) {
            FPasteAborte = false;
            FinPaste = false;
            stopped = true;
            break;
        }
        for (int32_t left = b.UL.Col; left <= b.LR.Col; left += C) {
            for (int32_t i = 0; i < R && i < lines.size(); ++i) {
                const int32_t row = top + i;
                if (row > maxRows)
                    break;
                const QStringList fields = lines.at(i).split(u'\t');
                for (int32_t j = 0; j < C && j < fields.size(); ++j) {
                    const int32_t col = left + j;
                    if (col > maxCols)
                        break;
                    if (GetLock(col, row))
                        continue;
                    QString value = dequote(fields.at(j));
                    if (!(OnPasteValue && OnPasteValue(this, col, row, value)))
                        SetData(col, row, value);
                    m_RowModif = true;
                    lastFilled = std::max(lastFilled, row);
                }
            }
        }
    }
    switchCombos(false);
    if (lastFilled == 0)
        return false;

    // Every filled row goes through the change processing and is saved.
    const int32_t oldMaxEdit = m_MaxEditRows;
    m_MaxEditRows = std::max(MaxEditRows(), lastFilled);
    wb_initialize = true;
    std::vector<int32_t> unsaved;
    for (int32_t row = b.UL.Row; row <= lastFilled; ++row) {
        QCoreApplication::processEvents();
        if (!self || QCoreApplication::closingDown())
            return false;
        if (FPasteAborte) {
            FPasteAborte = false;
            for (int32_t r = row; r <= lastFilled; ++r)
                unsaved.push_back(r);
            break;
        }
        SS_CellPacket p{-1, row};
        SendNotify(SpreadMessage::DataChange, &p);
        if (!FDataChangeCanceled.isEmpty()) {
            // The row that could not be read stays pending for the user to correct;
            // the rows added after it past the record rows go again.
            if (lastFilled > std::max(row, oldMaxEdit))
                SSDelRowRange(Handle(), std::max(row, oldMaxEdit) + 1, lastFilled);
            m_MaxEditRows = std::max(oldMaxEdit, row);
            wb_initialize = false;
            raiseDataChangeError();
        }
        DoSaveData();
        if (m_ToSaveRow == row && FSaveRefused) {
            unsaved.push_back(row);
            m_ToSaveRow = 0;
        }
    }
    wb_initialize = false;
    if (!unsaved.empty()) {
        // The last refused row stays pending so that leaving it offers it again.
        const int32_t last = unsaved.back();
        if (!m_DataBuf.empty()) {
            m_ToSaveRow = last;
            FSaveRefused = true;
            try {
                TransferRows(last, m_DataBuf.data(), 1);
            } catch (...) {}
        }
        QStringList rows;
        for (int32_t r : unsaved)
            rows << QString::number(r);
        Avertir(QStringLiteral("Lignes collées non enregistrées : %1").arg(rows.join(QStringLiteral(", "))));
    }
    if (ColsFrozen() > 0)
        SSSetBorderRange(Handle(), ColsFrozen(), 1, ColsFrozen(), MaxRows(), SS_BORDER_RIGHT, 1, clBlack);
    return true;
}

// ---------------------------------------------------------------- combo lists

namespace {

// The list text normalised for comparison: CR LF line ends and a final line break.
QString normalisedList(QString list)
{
    list.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    list.replace(u'\n', QStringLiteral("\r\n"));
    if (!list.isEmpty() && !list.endsWith(QStringLiteral("\r\n")))
        list += QStringLiteral("\r\n");
    return list;
}

QStringList listLines(const QString& list) { return clipboardLines(normalisedList(list)); }

int32_t alignFlags(const TColumn& c)
{
    static const int32_t v[] = {SS_ALIGN_TOP, SS_ALIGN_VCENTER, SS_ALIGN_BOTTOM};
    static const int32_t h[] = {SS_ALIGN_LEFT, SS_ALIGN_CENTER, SS_ALIGN_RIGHT};
    return v[int(c.AlignmentV)] | h[int(c.AlignmentH)];
}

} // namespace

void TCustomFSpread8::setComboItems(int32_t col, int32_t row, const QStringList& items)
{
    TSS_CellType ct;
    if (!SSGetCellType(Handle(), col, row == -1 ? 1 : row, &ct) || ct.Typ != SS_TYPE_COMBOBOX)
        return;
    ct.ComboBox.Items = items;
    SSSetCellType(Handle(), col, row, &ct);
}

void TCustomFSpread8::ChangeListe(int32_t aCol, const QString& list)
{
    TColumn* def = DefOfGridCol(aCol);
    if (aCol < 1 || aCol > 255 || !def || !def->cCombo() || !HandleAllocated())
        return;
    TSpreadCombo* cb = def->cCombo();
    const QString current =
        cb->PickList().isEmpty() ? QString() : cb->PickList().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    if (normalisedList(list).compare(current, Qt::CaseInsensitive) == 0)
        return;
    const QString saved = ClipOut(aCol, 1, aCol, -1);
    cb->SetPickList(listLines(list));
    setComboItems(aCol, -1, cb->PickList());
    if (ClipOut(aCol, 1, aCol, -1) != saved)
        ClipIn(aCol, 1, aCol, -1, saved);
}

void TCustomFSpread8::ChangeListe(int32_t aCol, int32_t aRow, const QString& list)
{
    TColumn* def = DefOfGridCol(aCol);
    if (aCol < 1 || aCol > 255 || !def || !def->cCombo() || !HandleAllocated())
        return;
    const QString saved = GetData(aCol, aRow);
    def->cCombo()->SetPickList(listLines(list));
    setComboItems(aCol, aRow, def->cCombo()->PickList());
    SetData(aCol, aRow, saved);
}

void TCustomFSpread8::ChangeListeByID(const QString& colID, const QString& list)
{
    FInTransferItem = true;
    try {
        ChangeListe(GetColFromID(colID), list);
    } catch (...) {
        FInTransferItem = false;
        throw;
    }
    FInTransferItem = false;
}

void TCustomFSpread8::ChangeListeCell(int32_t aCol, int32_t aRow, const QString& list)
{
    TColumn* def = DefOfGridCol(aCol);
    if (!def || !HandleAllocated())
        return;
    const QString saved = aRow == -1 ? ClipOut(aCol, 1, aCol, -1) : GetData(aCol, aRow);
    QString items = list;
    items.replace(QStringLiteral("\r\n"), QStringLiteral("\t"));
    TSS_CellType ct = GetCellType(aCol, aRow == -1 ? 1 : aRow);
    const TSpreadCombo* cb = def->cCombo();
    const int32_t style = (cb && cb->Style == TComboStyle::scDownList ? 0 : 2) | alignFlags(*def);
    SetTypeComboBoxEx(ct, style, items, cb ? cb->MaxRows : 0, cb ? int16_t(cb->MaxLength()) : 0,
                      cb ? cb->ComboWidth : 0, 0);
    SetCellType(aCol, aRow, ct);
    if (aRow == -1)
        ClipIn(aCol, 1, aCol, -1, saved);
    else
        SetData(aCol, aRow, saved);
}

void TCustomFSpread8::ChangeListeCellByID(const QString& colID, int32_t aRow, const QString& list)
{
    FInTransferItem = true;
    try {
        ChangeListeCell(GetColFromID(colID), aRow, list);
    } catch (...) {
        FInTransferItem = false;
        throw;
    }
    FInTransferItem = false;
}

void TCustomFSpread8::SetLstMasque(int32_t aCol, int32_t aRow, const TByteSet& set)
{
    if (IsEditing() || aCol < 1 || aCol > 255 || Columns()->Count() == 0 || !HandleAllocated())
        return;
    TColumn* def = DefOfGridCol(aCol);
    if (!def || !def->cCombo())
        return;
    const TSpreadCombo* cb = def->cCombo();
    const QString saved = aRow != -1 ? GetData(aCol, aRow) : QString();
    QStringList items;
    for (int i = 0; i < cb->PickList().size(); ++i) {
        const int trueIndex = i + (cb->ListBasedZero ? 0 : 1);
        if (trueIndex > 255 || !set.test(size_t(trueIndex)))
            items << cb->PickList().at(i);
    }
    setComboItems(aCol, aRow, items);
    def->FLstMasque = set;
    if (aRow != -1)
        SetData(aCol, aRow, saved);
}

void TCustomFSpread8::SetLstMasqueByID(const QString& colID, int32_t aRow, const TByteSet& set)
{
    FInTransferItem = true;
    try {
        SetLstMasque(GetColFromID(colID), aRow, set);
    } catch (...) {
        FInTransferItem = false;
        throw;
    }
    FInTransferItem = false;
}

void TCustomFSpread8::GetPrimaryList(int32_t aCol, int32_t aRow, QString& list)
{
    list.clear();
    TSS_CellType ct;
    if (!HandleAllocated() || !GetCellTypeOk(aCol, aRow, ct))
        return;
    for (const QString& item : ct.ComboBox.Items)
        list += item + u'\t';
}

void TCustomFSpread8::ComboCell2DropDown(int32_t aCol, int32_t aRow, bool dropDown)
{
    TSS_CellType ct;
    if (!HandleAllocated() || !GetCellTypeOk(aCol, aRow, ct) || ct.Typ != SS_TYPE_COMBOBOX)
        return;
    TColumn* def = DefOfGridCol(aCol);
    const TSpreadCombo* cb = def ? def->cCombo() : nullptr;
    if (!cb || cb->Style == TComboStyle::scDown)
        return;
    const int32_t style = dropDown ? (ct.Style | SS_CB_DROPDOWN) : (ct.Style & ~SS_CB_DROPDOWN);
    if (style == ct.Style)
        return;
    ct.Style = style;
    SSSetCellType(Handle(), aCol, aRow, &ct);
}

void TCustomFSpread8::ComboBoxClear(int32_t aCol, int32_t aRow) { ComboBoxSendMessage(aCol, aRow, 331, 0, 0); }

int32_t TCustomFSpread8::GetSelComboBox(int32_t aCol, int32_t aRow)
{
    return int32_t(ComboBoxSendMessage(aCol, aRow, 327, 0, 0));
}

void TCustomFSpread8::SetSelComboBox(int32_t aCol, int32_t aRow, int32_t value)
{
    ComboBoxSendMessage(aCol, aRow, 334, value, 0);
}

} // namespace fer
