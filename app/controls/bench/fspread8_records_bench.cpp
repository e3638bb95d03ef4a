// Record grids over a 10,000-row record dataset of 30 mixed fields: whole
// transfers in and out, the virtual mode (opening, scrolling to the end, the
// pages read), one typed edit saved through leave-row, and a find without match.
// Run with QT_QPA_PLATFORM=offscreen.
#include "controls/cell_search.h"
#include "controls/fspread8.h"
#include "controls/record_dataset.h"
#include "platform/dialogs/dialog_test_hook.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace fer;

namespace {

constexpr int32_t kRows = 10000, kCols = 30;

// Column c (1-based): 1 float Single, 2 Integer, 3 combo byte (true index), 0 String[20].
void defineColumns(TFSpread8& grid)
{
    for (int32_t c = 1; c <= kCols; ++c) {
        TColumn* col = grid.Columns()->Add();
        col->SetText(QStringLiteral("Colonne %1").arg(c));
        // The kinds chosen here, the field types in declaration() and the bytes written by
        // fillRecord() describe one record layout. All three go by c % 4 and must change together.
        switch (c % 4) {
        case 1:
            col->SetColumnType(TColType::coFloat);
            col->cFloat()->SetSubType(TReals::ftSingle);
            col->cFloat()->SetMaxValue(1e9);
            col->cFloat()->SetDecimals(2);
            break;
        case 2:
            col->SetColumnType(TColType::coInteger);
            col->cInt()->SetSubType(TInts::itInteger);
            col->cInt()->SetMaxValue(1000000);
            break;
        case 3:
            col->SetColumnType(TColType::coCombobox);
            col->cCombo()->SetSubType(TTransfert::trsByte);
            col->cCombo()->SetPickList({"Cuivre", "Aluminium"});
            break;
        default: col->cEdit()->SetMaxLength(20); break;
        }
    }
    grid.UpdateColumns();
}

QString declaration()
{
    QString d = QStringLiteral("TBenchRec = packed record\n");
    for (int32_t c = 1; c <= kCols; ++c) {
        static const char* kinds[] = {"String[20]", "Single", "Integer", "Byte"};
        // Index 0 of the table serves the columns divisible by 4, so F1 is a Single, F2 an
        // Integer, F3 a Byte and F4 a String[20].
        d += QStringLiteral("  F%1: %2;\n").arg(c).arg(QString::fromLatin1(kinds[c % 4]));
    }
    return d + QStringLiteral("end;");
}

// Writes one packed record by moving p forward by the exact width of each field: 4, 4, 1 and 21
// bytes for columns 1 to 4. The 30 columns take 8 x 4 + 8 x 4 + 7 + 7 x 21 = 218 bytes. Nothing is
// checked against the buffer's size, so the caller must supply at least that much.
void fillRecord(uint8_t* p, int32_t r)
{
    for (int32_t c = 1; c <= kCols; ++c) {
        switch (c % 4) {
        case 1: {
            const float v = float(r) * 0.25f;
            // Copied bytewise because packed fields need not be aligned: the second float, column
            // 5, starts at offset 30.
            std::memcpy(p, &v, 4);
            p += 4;
            break;
        }
        case 2: {
            const int32_t v = r;
            std::memcpy(p, &v, 4);
            p += 4;
            break;
        }
        // The stored index counts from 1: odd rows store 2, "Aluminium", and even rows store 1,
        // "Cuivre".
        case 3: *p++ = uint8_t(1 + r % 2); break;
        default: {
            const QByteArray t = QStringLiteral("C%1-%2").arg(r).arg(c).toLatin1();
            // A String[20] is a length byte followed by 20 characters. The longest text here, such
            // as "C10000-28", has 9. Bytes after the text keep what the buffer held; with a zeroed
            // buffer and rising row numbers they stay zero, as a column's texts never get shorter.
            p[0] = uint8_t(t.size());
            std::memcpy(p + 1, t.constData(), size_t(t.size()));
            p += 21;
            break;
        }
        }
    }
}

// Ends one measured step and starts the next, so whatever runs between two calls is charged to the
// second.
long long ms(QElapsedTimer& t) { return static_cast<long long>(t.restart()); }

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::ScopedDialogAnswers answers;
    QWidget form;
    form.resize(1200, 800);

    // The record dataset holding the records.
    TJvKprFerDataset ds;
    ds.Name = QStringLiteral("FerBench");
    ds.SetRecordType(declaration());
    if (!ds.CreateRecordPas()) {
        std::printf("declaration refused\n");
        return 1;
    }
    ds.CreateFieldsFromRecordType();
    ds.Open();

    TFSpread8 grid(&form);
    grid.resize(1200, 800);
    defineColumns(grid);
    grid.SetMaxRows(kRows);
    // Called without a buffer once the columns are defined; the result is used as the byte size of
    // one record for every buffer below.
    const uint16_t size = grid.TransferRows(1, nullptr, 0);
    std::vector<uint8_t> rec(size);
    QElapsedTimer t;
    t.start();
    for (int32_t r = 1; r <= kRows; ++r) {
        fillRecord(rec.data(), r);
        // Records go in with index -1, while the reads below address them from 0 to kRows - 1.
        ds.SetRec(-1, rec.data(), size);
    }
    const long long dataset = ms(t);

    // Outside virtual mode: the whole record array in and out.
    std::vector<uint8_t> block(4 + size_t(size) * kRows);
    const int32_t count = kRows;
    std::memcpy(block.data(), &count, 4);
    for (int32_t r = 0; r < kRows; ++r)
        ds.GetRec(r, block.data() + 4 + size_t(size) * r, size);
    form.show();
    // Showing the window is paid for here, before the clock restarts for the transfer.
    app.processEvents();
    t.restart();
    grid.BeginUpdate();
    // Mode 2 loads the grid from the buffer; mode 1 below fills the buffer from the grid.
    grid.Transfer(block.data(), 2);
    grid.EndUpdate();
    const long long transferIn = ms(t);
    std::vector<uint8_t> back(block.size());
    grid.Transfer(back.data(), 1);
    const long long transferOut = ms(t);
    // Compares every byte, the leading count and the unused string bytes included.
    const bool same = back == block;

    // A find without match over the whole grid.
    grid.SetActiveCell({1, 1});
    // The earlier text becomes the current text of the dialog's combo box, so it is what gets
    // searched. The stored placement is not restored, which leaves the direction on rows. Starting
    // at row 1, a search without match runs through the rows twice, once for each pass.
    std::unique_ptr<TCellSearch> find(
        TCellSearch::CreateDlg(nullptr, &grid, QStringLiteral("introuvable\r\n"), JvAppRegistryStorageForms()));
    t.restart();
    find->BtnSuivantClick();
    const long long findNone = ms(t);
    find.reset();
    grid.hide();

    // Virtual mode: rows come from the dataset page by page.
    TFSpread8 vgrid(&form);
    vgrid.resize(1200, 800);
    defineColumns(vgrid);
    vgrid.SetMaxRows(kRows);
    vgrid.SetVirtualMode(true);
    vgrid.SetVirtualRows(4);
    vgrid.OnGetMaxEditRows = [](TCustomFSpread8*) { return kRows; };
    std::vector<uint8_t> page(size);
    vgrid.OnVReadData = [&](TCustomFSpread8* g, platform::spread::TSS_VQueryData* q) {
        int32_t loaded = 0;
        // Grid rows count from 1 and dataset records from 0, hence r - 1. The loop stops at the
        // last record: a request for 10 rows from 9996 loads 5, and since 10006 is past 10000 it
        // also sets AtBottom to -1.
        for (int32_t r = q->Row; r < q->Row + q->RowsNeeded && r <= kRows; ++r, ++loaded) {
            ds.GetRec(r - 1, page.data(), size);
            g->TransferRows(r, page.data(), 2);
        }
        q->RowsLoaded = loaded;
        q->AtBottom = q->Row + q->RowsNeeded > kRows ? -1 : 0;
        return true;
    };
    int saves = 0;
    vgrid.OnVSaveData = [&](TCustomFSpread8*, int32_t row, const void* data, uint16_t len) {
        ++saves;
        return ds.SetRec(row - 1, data, len);
    };
    // The window exists and shows an empty grid; opening gives it the records.
    vgrid.OnGetMaxEditRows = [](TCustomFSpread8*) { return 0; };
    // The reader is set aside so that the window can be created and painted without records; the
    // time of opening then covers only the loading and its repaint.
    auto reader = std::move(vgrid.OnVReadData);
    vgrid.OnVReadData = nullptr;
    vgrid.show();
    vgrid.View()->refreshNow();
    app.processEvents();
    t.restart();
    // The row count and the reader go back before the refresh calls, which need them to fetch
    // rows.
    vgrid.OnGetMaxEditRows = [](TCustomFSpread8*) { return kRows; };
    vgrid.OnVReadData = std::move(reader);
    vgrid.VSetRefreshSpread();
    vgrid.VRefreshBuffer();
    vgrid.View()->repaint();
    app.processEvents();
    const long long open = ms(t);
    const int pagesOpen = vgrid.PagesRead;
    vgrid.ShowCell(kCols, kRows, 9);
    vgrid.View()->refreshNow();
    vgrid.View()->repaint();
    app.processEvents();
    const long long scroll = ms(t);
    // PagesRead is a running total, so the pages of the scroll are the difference from the total
    // at opening.
    const int pagesScroll = vgrid.PagesRead - pagesOpen;

    // A typed edit in a shown row, posted by leaving the row.
    const int32_t row = kRows - 3;
    t.restart();
    // Column 4 is a text column. The value is set from code, so the two notifications that typing
    // and moving down would bring are sent by hand: first the change in row 9997, then the move to
    // row 9998. Both packets are locals and are passed by address.
    vgrid.SetData(4, row, QStringLiteral("Edité"));
    platform::spread::SS_CellPacket change{4, row};
    vgrid.spreadNotify(platform::spread::SpreadMessage::DataChange, reinterpret_cast<intptr_t>(&change));
    platform::spread::SS_LeaveCellPacket leave{4, row, 4, row + 1, 0};
    vgrid.spreadNotify(platform::spread::SpreadMessage::LeaveCell, reinterpret_cast<intptr_t>(&leave));
    const long long edit = ms(t);

    std::printf("record grid %d rows x %d columns (float, integer, combo, text) over a record dataset\n", kRows, kCols);
    std::printf("dataset fill:      %lld ms\n", dataset);
    std::printf("transfer in:       %lld ms (target 250)\n", transferIn);
    std::printf("transfer out:      %lld ms (target 120)%s\n", transferOut, same ? "" : "  RECORDS DIFFER");
    std::printf("find, no match:    %lld ms (target 200)\n", findNone);
    std::printf("virtual open:      %lld ms (target 20), %d pages read\n", open, pagesOpen);
    std::printf("virtual scroll:    %lld ms (target 30), %d pages read\n", scroll, pagesScroll);
    std::printf("edit saved:        %lld ms (target 5), %d save(s)\n", edit, saves);
    return 0;
}
