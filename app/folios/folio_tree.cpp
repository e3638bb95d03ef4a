/*
 * Turns the supply trees of a project into a flat list of rows, cuts it into pages and draws each
 * page as a framed table with branch lines. BuildTrees fills Rows and the two counts, CountPages
 * derives the pages of each tree from them, and PageRows maps a page number back to row indexes.
 * GraphPrintClient counts in the psCalcPage state and draws in the others. Counting must come
 * first, because drawPage takes its row height from the DistriParPage set there.
 */
#include "folios/folio_tree.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "catalogues/field_references.h"
#include "catalogues/print_module.h"
#include "controls/record_dataset.h"
#include "document/idx.h"
#include "document/source_data.h"
#include "helpers/drawing_helpers.h"
#include "helpers/dxf_export_flag.h"
#include "platform/metafile/gdi_constants.h"
#include "projectwindow/distribution_compose.h"
#include "projectwindow/mdi_child.h"
#include "records/tt_rec.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace gdi = platform::gdi;

namespace {

QString pageName(const QString& title, const QString& supply, int page)
{
    return title + QLatin1Char(' ') + supply + QStringLiteral(" (") + QStringLiteral("Page %1").arg(page) +
           QLatin1Char(')');
}

int rnd(double v) { return int(std::lround(v)); }

} // namespace

TPrintGraph::TPrintGraph(QObject* owner, const TModeleDoc& model) : TFerPrinterOutFolio(owner, model)
{
    // Keeps the early return of UpdatePrinterFontDPI from being taken, so a resize rebuilds the
    // trees as well.
    ResizeNecessitePageCount = true;
    OnPrintClient = [this](TCustomPrinterOut*, int page) { GraphPrintClient(page); };
    OnBeforePage = [this](TCustomPrinterOut*, int page, bool&) {
        if (State != psCalcPage)
            InitCartouche(page);
    };
    OnAfterPage = [](TCustomPrinterOut*, int) {
        if (TJvKprFerDataset* ca = GetTableFromSignature(QStringLiteral("CA")))
            ca->Close();
    };
}

void TPrintGraph::UpdatePrinterFontDPI()
{
    if (ResizingRectPage && !ResizeNecessitePageCount)
        return;
    TFerPrinterOutFolio::UpdatePrinterFontDPI();
    BuildTrees();
}

void TPrintGraph::BuildTrees()
{
    Rows.clear();
    NbDistNormal = NbDistSecours = 0;
    auto* child = qobject_cast<TMDIChild*>(DocAff());
    const auto tree = [&](bool normal) {
        const size_t base = Rows.size();
        // Takes one index in its tree even when no board follows, so Rows is not empty after a
        // build, and the counts include it.
        Rows.push_back(TTreeRow{}); // the tree's placeholder
        if (!child)
            return;
        const QString root = normal ? child->RepereTGBTN() : child->RepereTGBTS();
        if (root.isEmpty())
            return;
        std::vector<TDistribNode> nodes;
        QStringList visited;
        ComposeTree(*child, root, SupplySetOf(normal), -1, 6, visited, nodes);
        for (size_t i = 0; i < nodes.size(); ++i) {
            const TDistribNode& n = nodes[i];
            TTreeRow r;
            r.name = n.name;
            r.level = n.depth + 1;
            // Node indexes count from 0 within their tree, row indexes from the start of Rows:
            // with the backup placeholder at 6, parent 0 becomes row 7.
            r.parent = n.parent >= 0 ? int(base + 1 + size_t(n.parent)) : -1;
            // Last child: no later node has the same parent.
            r.lastChild = std::none_of(nodes.begin() + long(i) + 1, nodes.end(),
                                       [&](const TDistribNode& m) { return m.parent == n.parent; });
            TTRec rec{};
            if (child->LitTabKan(n.name, rec)) {
                if (rec.recordType() == 27) {
                    r.upstream = rec.Kan.KanData.CircAmontKan.text();
                    r.designation = rec.Kan.KanData.DesiKan.text().left(51);
                } else {
                    r.upstream = (normal ? rec.Tab.TabData.CircAmontN : rec.Tab.TabData.CircAmontS).text();
                    r.designation = rec.Tab.TabData.DesiTab.text().left(51);
                }
            }
            Rows.push_back(r);
        }
    };
    tree(true);
    NbDistNormal = int(Rows.size());
    if (child && child->SecoursExiste()) {
        tree(false);
        NbDistSecours = int(Rows.size()) - NbDistNormal;
    }
}

void TPrintGraph::CountPages(int rowsPerPage)
{
    // At least one row a page: a rectangle lower than four rows still prints.
    DistriParPage = std::max(rowsPerPage, 1);
    const auto pages = [&](int n) { return n <= 0 ? 0 : (n + DistriParPage - 1) / DistriParPage; };
    // The normal tree gets a page even when it has no board, the backup tree none when its count
    // is 0. With 4 rows a page, counts of 6 and 3 give 2 pages and 1.
    NbPagesNormal = std::max(pages(NbDistNormal), 1);
    NbPagesSecours = pages(NbDistSecours);
    PageCount = NbPagesNormal + NbPagesSecours;
}

bool TPrintGraph::PageRows(int page, int& first, int& last, bool& backup) const
{
    const int d = DistriParPage;
    backup = page > NbPagesNormal;
    if (!backup) {
        // The placeholder uses up the first slot of its tree, so the first page holds one row
        // less. With d = 4 and counts of 6 and 3, page 1 has rows 1 to 3, page 2 rows 4 and 5, and
        // page 3 rows 7 and 8.
        first = std::max((page - 1) * d, 1);
        last = std::min(page * d - 1, NbDistNormal - 1);
    } else {
        first = std::max((page - NbPagesNormal - 1) * d + NbDistNormal, NbDistNormal + 1);
        last = std::min((page - NbPagesNormal) * d + NbDistNormal - 1, int(Rows.size()) - 1);
    }
    return first <= last;
}

TPageRect TPrintGraph::listRect()
{
    TPageRect r = Folio() && FolioExists() ? Folio()->MapRect(Folio()->FreeRect(), false) : RectDraw;
    return TPageRect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
}

void TPrintGraph::GraphPrintClient(int page)
{
    TCanvas* canvas = Canvas();
    const TPageRect rect = listRect();
    const double w = std::max(1, rect.Width()), h = std::max(1, rect.Height());
    if (State == psCalcPage) {
        // 1.-3. One pass counts every page.
        Continue = false;
        if (Rows.empty())
            BuildTrees();
        const double q = h < w ? w / 58.168 : w / 40.345;
        // Three row heights are held back for what is not a row. For w = 5817 and h = 4050, q is
        // about 100, 40 heights fit and 37 rows remain.
        CountPages(int(h / q) - 3);
        // 4.
        auto* child = qobject_cast<TMDIChild*>(DocAff());
        const QString normal = child && child->SourceNormale() ? child->SourceNormale()->FData.Repere.text() : QString();
        const QString backup = child && child->SourceSecours() ? child->SourceSecours()->FData.Repere.text() : QString();
        Documents.clear();
        for (int n = 1; n <= PageCount; ++n)
            Documents << pageName(Title, n > NbPagesNormal ? backup : normal, n);
        return;
    }
    if (canvas)
        drawPage(*canvas, page);
}

void TPrintGraph::drawPage(TCanvas& canvas, int page)
{
    auto* child = qobject_cast<TMDIChild*>(DocAff());
    int first = 0, last = 0;
    bool backup = false;
    if (!child || !PageRows(page, first, last, backup))
        return;
    const TPageRect rect = listRect();
    // 1.
    const double q = double(rect.Height()) / (DistriParPage + 3);
    const int s = rnd(q - 0.01 * q);
    // 2. The columns.
    const int x0 = rect.Left;
    const int tab1 = Millimetres2PixelsX(6), tab2 = Millimetres2PixelsX(40);
    const int tab3 = rect.Right - Millimetres2PixelsX(80);
    // 4. The frame.
    canvas.SaveDC();
    struct TRestore {
        TCanvas& c;
        ~TRestore() { c.RestoreDC(); }
    } restore{canvas};
    QPen pen(Qt::black);
    pen.setWidth(ComputeSize(2));
    canvas.painter().setPen(pen);
    canvas.painter().setBrush(Qt::NoBrush);
    const int y0 = rnd(rect.Top + q);
    // The frame holds the title, the headings, the rows and one spare height: three rows make it
    // six heights tall.
    canvas.Rectangle(TPageRect(x0, y0 - rnd(q), rect.Right, y0 + rnd((last - first + 3) * q)));
    canvas.MoveTo(x0, y0);
    canvas.LineTo(rect.Right - 2, y0);
    canvas.MoveTo(x0, y0 + rnd(q));
    canvas.LineTo(rect.Right - 2, y0 + rnd(q));
    pen.setWidth(ComputeSize(1));
    canvas.painter().setPen(pen);
    canvas.SetBkMode(gdi::TRANSPARENT);
    // 5. The headings.
    const TSourceData* supply = backup ? child->SourceSecours() : child->SourceNormale();
    const QString heading = Title + QLatin1Char(' ') + (supply ? supply->FData.Repere.text() : QString());
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPointSizeF(10);
    canvas.SetFont(font);
    canvas.SetTextAlign(gdi::TA_LEFT | gdi::TA_BASELINE);
    const int yh = rnd(7.0 / 4.0 * q + rect.Top);
    canvas.TextOut(x0 + tab1, yh - rnd(q), heading);
    TPrintModule1* module = PrintModule1();
    const QString language = module ? module->FCurrentLanguage : QString();
    const auto label = [&](const char* field) {
        return module ? module->LabelOfField(false, QStringLiteral("GRF"), true, language, QString::fromLatin1(field))
                      : QString::fromLatin1(field);
    };
    canvas.TextOut(x0 + tab1, yh, label("Amont"));
    canvas.TextOut(x0 + tab2, yh, label("Arbre"));
    canvas.TextOut(x0 + tab3, yh, label("Designation"));
    // 6. 7. The body, its size lowered until every upstream name fits its column.
    font.setBold(false);
    const double body = 10 - rnd(0.3 * 10);
    double size = body;
    font.setPointSizeF(size);
    canvas.SetFont(font);
    const int column = tab2 - 10 - tab1;
    for (int i = first; i <= last; ++i)
        while (size > 1 && canvas.TextWidth(Rows[size_t(i)].upstream) > column) {
            size -= 1;
            font.setPointSizeF(size);
            canvas.SetFont(font);
        }
    // The body starts at 7 points and is not printed below floor(5.6) = 5; a name that would need
    // less is cut by the ellipsis in the row loop.
    font.setPointSizeF(std::max(size, std::floor(0.8 * body)));
    canvas.SetFont(font);
    canvas.SetTextAlign(gdi::TA_LEFT | gdi::TA_TOP);
    // 8. The rows.
    const int step = DxfExportFlag ? 0 : (State == psPrinting ? 1 : 3);
    const int hRow = rnd(q);
    // The number of levels that get a full step to the right, with ten row heights of the tree
    // column held back. A column 15 heights wide gives 5, and a narrow one still gives 1.
    const int g = std::max(1, rnd(double(tab3 - tab2) / std::max(hRow, 1)) - 10);
    int y = rnd(2.2 * q) + rect.Top;
    for (int i = first; i <= last; ++i) {
        const TTreeRow& r = Rows[size_t(i)];
        const int yt = y + s / 4;
        // The upstream circuit, cut with an ellipsis.
        QString up = r.upstream;
        const QFontMetricsF fm = canvas.Metrics();
        up = fm.elidedText(up, Qt::ElideRight, column);
        canvas.TextOut(x0 + tab1, yt, up);
        // The branch.
        const int bl = x0 + tab2 + 10, bt = y;
        const int hq = hRow / 4, xb = bl - hRow;
        // Beyond g the steps shrink, so deep levels take little width. With hRow 100, hq 25 and g
        // 5, levels 5, 6 and 7 lie 450, 575 and 587 to the right of xb.
        const auto levelX = [&](int k) {
            return k <= g ? (k - 1) * hRow + xb + hRow / 2 : g * hRow + hRow / 2 + xb + hq * (k - g + 1) / 2;
        };
        const int limit = tab3 - canvas.TextWidth(r.name);
        // A line that would reach the limit is left out, but the pen still moves, since the arm
        // and the name take their place from PenPos.
        const auto line = [&](int x2, int y2) {
            if (x2 < limit)
                DottedLineFromPen(canvas, x2, y2, step);
            else
                canvas.MoveTo(x2, y2);
        };
        // Continuation lines of the ancestors that have later siblings.
        std::vector<bool> continues(size_t(std::max(r.level, 1) + 1), false);
        // A parent is a row above 0 or -1, so the walk ends at the top without touching a
        // placeholder. A level 2 ancestor with a later sibling puts a vertical at levelX(2)
        // through this row.
        for (int a = r.parent; a > 0; a = Rows[size_t(a)].parent)
            if (Rows[size_t(a)].level >= 2 && Rows[size_t(a)].level < r.level)
                continues[size_t(Rows[size_t(a)].level)] = !Rows[size_t(a)].lastChild;
        for (int k = 2; k <= r.level - 1; ++k)
            if (continues[size_t(k)]) {
                canvas.MoveTo(levelX(k), bt);
                line(levelX(k), bt + hRow);
            }
        const int x = levelX(r.level);
        // Starts a quarter row higher, overlapping the row above. Level 1 gets no arm, so without
        // this move its name would start from an unrelated pen position.
        canvas.MoveTo(x, bt - hq);
        if (!r.lastChild)
            line(x, bt + hRow);
        if (r.level > 1) {
            canvas.MoveTo(x, bt - hq);
            line(x, bt + hRow / 2);
            line(canvas.PenPos().x() + (r.level <= g ? hRow : hq), bt + hRow / 2);
        }
        canvas.TextOut(std::min(limit, canvas.PenPos().x() + 2), bt + hRow / 4, r.name);
        // The designation.
        canvas.TextOut(x0 + tab3, yt, r.designation);
        // Worked out from the row number instead of adding hRow, so rounding does not build up:
        // with q = 33.4, adding 33 would be 12 pixels off after 30 rows.
        y = rnd((i - first + 3.1) * q) + rect.Top;
    }
}

} // namespace fer
