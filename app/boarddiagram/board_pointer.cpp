/*
 * Decides what lies under the pointer and which hint or tip goes with it, from coordinates and
 * column records handed in by the caller. The geometric tests use only their arguments, while the
 * tips read the diagram's columns. A cell's tip goes through ImageGetText, so it resolves field
 * codes against the same datasets as the drawn text.
 */
#include "boarddiagram/board_pointer.h"

#include "boarddiagram/board_model.h"
#include "boarddiagram/board_texts.h"
#include "boarddiagram/unif_cirs.h"
#include "helpers/drawing_helpers.h"
#include "records/rec_cir.h"

#include <QStringList>

namespace fer {

namespace {

// The band of the selection's border: 3 pixels either side.
constexpr int kBorderBand = 6;

} // namespace

TBorderGrab BorderGrab(const QPoint& point, const QRect& outline, bool blockSelected, bool wholeColumns)
{
    // Checked before any geometry: a block of partial columns can't be dragged, wherever the
    // pointer is.
    if (blockSelected && !wholeColumns)
        return TBorderGrab::None;
    if (outline.isEmpty() || HitTestRect(point, outline, kBorderBand, kBorderBand) != 1)
        return TBorderGrab::None;
    return blockSelected ? TBorderGrab::Columns : TBorderGrab::Cell;
}

bool InsideBlock(int col, int row, int ulCol, int ulRow, int lrCol, int lrRow)
{
    if (col < ulCol || col > lrCol)
        return false;
    // A press on the header has no row to compare, so the column test above settles it. The
    // corners' -1 is tested apart for each side, so a block may be open at the top, the bottom or
    // both.
    if (row == -1)
        return true;
    if (ulRow != -1 && row < ulRow)
        return false;
    if (lrRow != -1 && row > lrRow)
        return false;
    return true;
}

QString PageBreakHint(const TUserData& column)
{
    // Blank pages are looked at first, so they win if both flags are set. A count of 0 or 1 gives
    // the singular text.
    if (column.IsTxt & kTxtBlankPages) {
        if (column.NbPagesBlanches > 1)
            return QStringLiteral(" %1 pages vierges").arg(int(column.NbPagesBlanches));
        return QStringLiteral("1 page vierge");
    }
    if (column.IsTxt & kTxtPageBreak)
        return QStringLiteral("Saut de page");
    return QString();
}

QString HScrollTip(const TBoardDiagram& model, int locate)
{
    if (locate < 1 || locate > model.SymbScr.Count())
        return QString();
    const TUserData& column = model.SymbScr.At(locate - 1);
    return locate <= model.FNbIdxArr ? column.CirAmont : column.Name;
}

QString CellTextTip(TBoardDiagram& model, int col, int row, bool displayImg)
{
    if (displayImg || row < 1 || row > 10 || col < 1 || col > model.SymbScr.Count())
        return QString();
    TRecCir rec{};
    if (model.GetCurrentCir(col, rec) != 0)
        return QString();
    // The circuit's text holds one tab-separated field per row, indexed directly by `row`; field 0
    // is never shown, as rows start at 1. A record with fewer fields gives no tip.
    const QStringList fields = rec.DataUnif.TxtGraph.text().split(QLatin1Char('\t'));
    if (row >= fields.size())
        return QString();
    const QStringList lines = fields.at(row).split(QLatin1Char('\n'));
    QString tip;
    for (int i = 0; i < lines.size(); ++i) {
        // A copy, because ImageGetText may append a drawing directive to the string it is given.
        // It takes the 0-based column, hence col - 1.
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        bool handled = false;
        const QString text = ImageGetText(model, line, col - 1, handled);
        if (text.isEmpty())
            continue;
        if (i > 0)
            tip += QLatin1Char('\r');
        tip += text;
    }
    return tip;
}

} // namespace fer
