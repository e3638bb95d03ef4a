/*
 * Turns the columns of a board into folio records and page names, places the extra folios of the
 * board's list among them, and computes the drawing grid of a folio. The count appends to lists
 * shared by successive boards and advances `records`, so Deb and Fin are positions in one common
 * column list. A board's folio list can only be placed once its columns have been counted, because
 * its ranks address folios that must already exist.
 */
#include "folios/unif_tab_layout.h"

#include <cmath>

namespace fer {

namespace {
constexpr int kDiagramFolioType = 10;
QString PageName(const QString& title, const QString& distrib, int number)
{
    // The three-argument form fills all places in one pass, so a title that itself holds %1 is
    // left as it is.
    return QStringLiteral("%1 %2 (%3)").arg(title, distrib, QStringLiteral("Page %1").arg(number));
}
} // namespace

TPageBreakInfo PageBreakInfo(const std::vector<TUnifFolioColumn>& columns, int a)
{
    TPageBreakInfo info;
    if (a < 1 || a > int(columns.size()))
        return info;
    // 0x24 asks for two blank folios before the column and 0x04 for one; 0x21 only breaks, since
    // the high nibble is read only when bit 2 is set.
    const uint8_t b = columns[size_t(a - 1)].WfStPage;
    info.Break = (b & 1) != 0;
    info.Blank = (b & 4) != 0;
    if (info.Blank) {
        info.Count = b >> 4;
        if (info.Count == 0)
            info.Count = 1;
    }
    return info;
}

void CountBoardFolios(const QString& title, const QString& distrib, const std::vector<TUnifFolioColumn>& columns,
                      int perPage, int& records, std::vector<TUnifTabFolio>& folios, QStringList& pageNames,
                      int& blankTotal, std::vector<int>* placed)
{
    const int n = int(columns.size());
    bool first = true;
    int j = 1;
    int h = PageBreakInfo(columns, 1).Count;
    blankTotal += h;
    // k is the place on the current folio and starts below zero to make room for blanks: with h =
    // 2 the turns k = -1 and k = 0 each add an empty folio, and k = 1 opens the first one with
    // columns.
    int k = -h;
    while (j <= n || k < 0) {
        ++k;
        if (k < 2) {
            TUnifTabFolio f;
            f.Title = title;
            f.Distrib = distrib;
            f.Deb = records;
            f.Fin = f.Deb - 1;
            f.PremierePage = first;
            // Blank folios ahead of the board's first columns carry the first-page mark too; it
            // drops only once a folio with columns is open.
            if (k == 1)
                first = false;
            folios.push_back(f);
            pageNames << PageName(title, distrib, int(folios.size()));
        }
        if (k < 1)
            continue;
        const int column = j;
        const int c = columns[size_t(j - 1)].wNoCir;
        bool brk = false, blank = false;
        if (c > 0) {
            h = 0;
            if (j < n) {
                const TPageBreakInfo next = PageBreakInfo(columns, j + 1);
                h = next.Count;
                brk = next.Break;
                blank = next.Blank;
                blankTotal += h;
            }
        }
        // With perPage 4, six plain columns give folios of columns 1 to 4 and 5 to 6. Breaks are
        // looked up one column ahead, so k is reset here and the new folio opens on the next turn.
        if (((c <= 0 || !(brk || blank)) && k < perPage) || j == n) {
            ++j;
            if (j > n)
                k = -h;
        } else {
            ++j;
            k = blank ? -h : 0;
        }
        // A column numbered 0 has used up its place k but enters neither the folio's range nor
        // `records`.
        if (c != 0) {
            TUnifTabFolio& f = folios.back();
            ++f.Fin;
            ++records;
            if (f.FirstColumn == 0)
                f.FirstColumn = column;
            f.LastColumn = column;
            if (placed)
                placed->push_back(column);
        }
    }
}

void InsertBoardFolios(const std::vector<TBoardFolio>& list, const QString& modelTitle, const QString& distrib,
                       int first, int records, std::vector<TUnifTabFolio>& folios, QStringList& pageNames)
{
    for (const TBoardFolio& b : list) {
        // The rank counts from 0 within the board and includes folios inserted by earlier turns,
        // as `folios` grows during this loop.
        const int at = b.Index + first;
        if (b.Record.FolioType == kDiagramFolioType) {
            if (at >= int(pageNames.size()) || at >= int(folios.size()))
                continue;
            TUnifTabFolio& folio = folios[size_t(at)];
            folio.FolioData = b.Record;
            if (!b.Title.isEmpty() && !modelTitle.isEmpty()) {
                const auto retitle = [&](QString& text) {
                    const qsizetype k = text.indexOf(modelTitle);
                    if (k >= 0)
                        text.replace(k, modelTitle.size(), b.Title);
                };
                retitle(folio.Title);
                retitle(pageNames[at]);
            }
            continue;
        }
        if (!b.Kept)
            continue;
        TUnifTabFolio f;
        f.Title = b.Title;
        f.Distrib = distrib;
        f.Deb = records;
        f.Fin = records - 1;
        f.PremierePage = false;
        const QString revision = b.Record.RevisionIndex.text();
        if (!revision.isEmpty())
            f.Indices << revision;
        f.AltModelId = b.Record.ModeleID;
        f.FolioData = b.Record;
        f.FolioRecIndex = b.Index;
        const int pos = std::min(at, int(folios.size()));
        // The folios after it move one page on.
        for (int k = pos; k < int(pageNames.size()); ++k) {
            // For an insertion at pos 2, "Page 3" becomes "Page 4" and the new folio takes "Page
            // 3".
            const QString old = QStringLiteral("Page %1").arg(k + 1);
            const qsizetype where = pageNames[k].indexOf(old);
            if (where >= 0)
                pageNames[k].replace(where, old.size(), QStringLiteral("Page %1").arg(k + 2));
        }
        folios.insert(folios.begin() + pos, f);
        pageNames.insert(std::min<qsizetype>(pos, pageNames.size()), PageName(f.Title, distrib, pos + 1));
    }
}

TUnifLayout ComputeUnifLayout(const QRect& r, int largCol, double ratioX, double ratioY, int nSymbCol)
{
    TUnifLayout l;
    l.bToDrawCol = r.height() > 1 && r.width() > 1;
    l.Cell = QSize(int(std::lround(largCol * ratioX)), int(std::lround(largCol * ratioY)));
    const int rows = SymbolRowsOf(nSymbCol);
    if (l.bToDrawCol) {
        l.SizeSymb = std::min(l.Cell.width(), r.height() / rows);
        // A height of 805 with 10 rows and wide enough cells gives squares of 80; the 5 units left
        // over start the grid 2 units down.
        l.DebDraw = QPoint(r.left() - l.SizeSymb / 2, r.top() + (r.height() - l.SizeSymb * rows) / 2);
    }
    // Without a drawable area SizeSymb keeps its default of 70, hence a radius of 8.
    l.FRayonBorne = l.SizeSymb / 8;
    return l;
}

int SymbolRowsOf(int symbCol) { return symbCol <= 0 || symbCol > 10 ? 10 : symbCol; }

} // namespace fer
