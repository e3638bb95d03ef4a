// Fills a grid control of 30 defined columns with 10,000 rows, scrolls to the
// end and reads everything back, reporting the time of each step.
// Run with QT_QPA_PLATFORM=offscreen.
#include "controls/fspread8.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace fer;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    constexpr int32_t rows = 10000, cols = 30;
    QWidget form;
    form.resize(1200, 800);
    TFSpread8 grid(&form);
    grid.resize(1200, 800);
    form.show();
    for (int32_t c = 1; c <= cols; ++c) {
        TColumn* col = grid.Columns()->Add();
        col->SetText(QStringLiteral("Colonne %1").arg(c));
        // The remainder spreads the 30 columns over four kinds: 1, 5, 9 are floats, 2, 6, 10
        // integers, 3, 7, 11 combos, and 4, 8, 12 keep the edit settings.
        switch (c % 4) {
        case 1:
            col->SetColumnType(TColType::coFloat);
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
            col->cCombo()->SetPickList({"Cuivre", "Aluminium"});
            break;
        default: col->cEdit()->SetMaxLength(30); break;
        }
    }
    grid.SetMaxRows(rows);
    // Picks by the same remainder as the column setup, so a change to one switch needs the other
    // changed too. Row 3 gives "0.75" in column 1, "3" in column 2 and "C3-4" in column 4.
    auto text = [](int32_t c, int32_t r) {
        switch (c % 4) {
        case 1: return QString::number(r * 0.25);
        case 2: return QString::number(r);
        case 3: return QStringLiteral("Aluminium");
        default: return QStringLiteral("C%1-%2").arg(r).arg(c);
        }
    };

    QElapsedTimer t;
    t.start();
    grid.BeginUpdate();
    for (int32_t r = 1; r <= rows; ++r)
        for (int32_t c = 1; c <= cols; ++c)
            grid.SetData(c, r, text(c, r));
    grid.SetMaxEditRows(rows);
    grid.EndUpdate();
    // Events run before the clock is read, so that updates posted by the fill count in its time.
    app.processEvents();
    // restart() returns the elapsed time and begins again at zero, so no step includes the one
    // before it.
    const qint64 fill = t.restart();

    grid.ShowCell(cols, rows, 9);
    // repaint() paints at once instead of posting an update, which puts the drawing inside the
    // measured step.
    grid.View()->repaint();
    app.processEvents();
    const qint64 scroll = t.restart();

    // The sum is printed at the end and shows how much text came back.
    qint64 chars = 0;
    for (int32_t r = 1; r <= rows; ++r)
        for (int32_t c = 1; c <= cols; ++c)
            chars += grid.GetData(c, r).size();
    const qint64 read = t.restart();

    std::printf("grid control %d rows x %d columns (float, integer, combo, edit)\n", rows, cols);
    std::printf("fill:        %lld ms\n", static_cast<long long>(fill));
    std::printf("scroll end:  %lld ms\n", static_cast<long long>(scroll));
    std::printf("read back:   %lld ms (%lld characters)\n", static_cast<long long>(read),
                static_cast<long long>(chars));
    return 0;
}
