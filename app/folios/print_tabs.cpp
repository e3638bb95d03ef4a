/*
 * Prints a project's lists (supplies, circuits, boards, routes, exchange journal and others) as
 * tables spread over pages. The counting pass turns the model type into coded lines in
 * IdxLinesPrint, then cuts them into folios in TabRFolio, which the printing pass only reads, so
 * counting has to come first. For a printed page, DoBeforePage loads the records of its lines into
 * datasets, DoPrintClientPg draws its tables through m_tab, whose cells call back into
 * DoGetTabData, and DoAfterPage closes the datasets. Cells find their record by its position on
 * the page, so the rows loaded must match the page's lines one for one and in the same order.
 */
#include "folios/print_tabs.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "boards/ups_list.h"
#include "catalogues/field_references.h"
#include "catalogues/print_module.h"
#include "circuits/list_circuits.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "exchange/exchange_history.h"
#include "folios/fer_composite_printer.h"
#include "folios/field_operations.h"
#include "folios/folio_filters.h"
#include "platform/dataset/field.h"
#include "platform/metafile/gdi_constants.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_asi.h"
#include "records/rec_chem.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "studies/routes/list_chemins.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <memory>

namespace fer {

namespace gdi = platform::gdi;

namespace {

// A line's code tells what it prints: 1 to 32767 is an index in the project's own list, a higher
// code is an associated circuit and a negative one a supply. Code 32770 is associated circuit 3.
constexpr int kAssociatedBase = 32767;

QString pageName(const QString& title, int page)
{
    return title + QStringLiteral(" (") + QStringLiteral("Page %1").arg(page) + QLatin1Char(')');
}

// The datasets a page loads, closed after it.
const char* const kPageTables[] = {"GEN", "SHT", "CI", "CONF", "TAB", "KAN", "CA", "CHE", "CHC", "CHI", "ASI", "XCH"};

// The project's exchange journal by kind of exchange, then number.
std::vector<TExchangeHistory> journalRows(TMDIChild& child)
{
    std::vector<TExchangeHistory> rows = TGestionExchangeHistory::Of(&child).Entries();
    // Stable, so entries of the same kind and number keep the journal's order. BuildLines and
    // DoBeforePage each call this function and match the results by position, which needs the same
    // order both times.
    std::stable_sort(rows.begin(), rows.end(), [](const TExchangeHistory& a, const TExchangeHistory& b) {
        return a.IOType != b.IOType ? a.IOType < b.IOType : a.IONum < b.IONum;
    });
    return rows;
}

} // namespace

TPrintTabs::TPrintTabs(QObject* owner, const TModeleDoc& model) : TFerPrinterOutFolio(owner, model)
{
    // 2. A new page rectangle recounts the pages.
    ResizeNecessitePageCount = true;
    // 3. The table component with the model's parameters.
    const TDocParam& p = model.Params;
    m_tab = new TTab2Print(this);
    m_tab->PrinterOut = this;
    m_tab->TitreTable = model.TitreDocument;
    // The table's value is the model's plus one: ComputeFolios tests for 2 (a new table on the
    // same page) and 3 (a new page), which a model stores as 1 and 2.
    m_tab->SeparateurTable = uint8_t(p.SeparateurTable + 1);
    m_tab->TypBord = p.TypBord;
    m_tab->TypVLine = p.TypVLine;
    m_tab->TypHLine = p.TypHLine;
    // The low byte is red: 0x00FF8000 gives red 0, green 128, blue 255.
    const auto colour = [](uint32_t c) { return QColor(int(c & 0xff), int((c >> 8) & 0xff), int((c >> 16) & 0xff)); };
    m_tab->ClBord = colour(p.ClBord);
    m_tab->ClVLine = colour(p.ClVLine);
    m_tab->ClHLine = colour(p.ClHLine);
    m_tab->ShowColHeaders = p.ShowColHeaders;
    m_tab->ShowRowHeaders = p.ShowRowHeaders;
    m_tab->HCentre = p.HCentre;
    m_tab->VCentre = p.VCentre;
    m_tab->PagesByCols = p.PagesByCols;
    m_tab->StretchToFit = p.bStretchToFit;
    m_tab->UserRowHeader = p.UserRowHeader;
    if (!p.FontHeaderName.isEmpty()) {
        QFont f(p.FontHeaderName);
        f.setPointSizeF(p.FontHeaderSize > 0 ? p.FontHeaderSize : 9);
        f.setBold(p.FontHeaderBold);
        m_tab->SetFontHeader(f);
    }
    if (!p.FontCellsName.isEmpty()) {
        QFont f(p.FontCellsName);
        f.setPointSizeF(p.FontCellsSize > 0 ? p.FontCellsSize : 8);
        f.setBold(p.FontCellsBold);
        m_tab->SetFontCells(f);
    }
    // The text colours (colour references 0x00BBGGRR).
    m_tab->FontHeaderColor = colour(p.FontHeaderColor);
    m_tab->FontCellsColor = colour(p.FontCellsColor);
    // 4. The columns: the row header, then the model's fields.
    if (TJvKprFerDataset* table = GetTableFromSignature(model.Signature)) {
        // Column 0 is the row header. Its name, Field0, is no real field; DoGetTabData replaces it
        // with field 1 of the document's table. The printed columns therefore start at 1, here and
        // in the folios.
        TTabChamp& head = m_tab->Tableau.Add();
        m_tab->Tableau.SetName(0, QStringLiteral("Field0"));
        head.Alignment = taRightJustify;
        TJvKprFerDataset* current = table;
        for (int i = 1; i <= model.ColumnCount(); ++i) {
            const TUnChamp& u = model.LstChp[i];
            // The table is looked up again only when a column's signature differs from that of the
            // column before it.
            if (u.TableSig.compare(current->Signature, Qt::CaseInsensitive) != 0)
                current = GetTableFromSignature(u.TableSig);
            // A column whose table is unknown is left out. The current table goes back to the
            // document's own, as the next turn of the loop reads its signature and a null pointer
            // would crash there.
            if (!current) {
                current = table;
                continue;
            }
            if (u.No < 1)
                continue;
            TTabChamp& c = m_tab->Tableau.Add();
            c.GlobalName = u.GlobalName;
            c.WidthCol = u.WidthCol;
            // A width given by the model is forced: DoPrintClient leaves it alone when it clears
            // the others before a layout.
            c.WidthColForce = u.WidthCol > 0;
            // The name is the signature followed by the field number, such as CI12. DoGetTabData
            // puts @ or @@ before it to get the reference of a value or a label.
            m_tab->Tableau.SetName(m_tab->Tableau.Count() - 1, u.TableSig + QString::number(u.No));
            if (platform::TField* f = ChpNumToField(u.No, *current)) {
                c.Alignment = IsNumericField(*f) ? taRightJustify : taLeftJustify;
                // A field without a size counts as 8, and the result is kept between 4 and 30: a
                // size of 2 becomes 4 and one of 50 becomes 30.
                c.Size = std::clamp(f->Size() > 0 ? f->Size() : 8, 4, 30);
            } else {
                c.Size = 8;
            }
        }
    }
    // 5.
    m_tab->FirstInit();
    // The table asks for its cells and page ranges through these callbacks, and the printer calls
    // the page handlers before, during and after each page. All of them capture this object, so
    // they must not be called once it is destroyed.
    m_tab->OnGetTabData = [this](TTab2Print*, int, int line, const QString& name) { return DoGetTabData(line, name); };
    m_tab->OnGetFirstLast = [this](TTab2Print*, int page, int& first, int& last, int& colPage) {
        return DoGetFirstLast(page, first, last, colPage);
    };
    m_tab->OnPrintClientPg = [this](TTab2Print*, TCanvas& canvas, int page, int y) { DoPrintClientPg(canvas, page, y); };
    OnPrintClient = [this](TCustomPrinterOut*, int page) { DoPrintClient(page); };
    OnBeforePage = [this](TCustomPrinterOut*, int page, bool&) { DoBeforePage(page); };
    OnAfterPage = [this](TCustomPrinterOut*, int) { DoAfterPage(); };
}

TPrintTabs::~TPrintTabs()
{
    // The column widths go back into the model when the user reset them or a
    // column has a width of its own.
    if (!m_tab)
        return;
    QVector<TColumnWidth> columns;
    // One forced width is enough to store the whole set, the automatic widths included, each with
    // its own forced flag.
    bool store = m_tab->SaveWidthCols;
    for (int i = 0; i < m_tab->Tableau.Count(); ++i) {
        const TTabChamp& c = m_tab->Tableau.Items(i);
        // The row header gets no global name in the constructor, so it is not stored with the
        // model's columns.
        if (c.GlobalName.isEmpty())
            continue;
        columns << TColumnWidth{c.GlobalName, c.WidthCol, c.WidthColForce};
        store = store || c.WidthColForce;
    }
    // A negative index means the model has no place in the list of models, and nothing is stored.
    if (store && FModele().IdxModel >= 0)
        StoreColumnWidths(FModele().IdxModel, FModele().ModelType, columns);
}

void TPrintTabs::UpdatePrinterFontDPI() { TFerPrinterOutFolio::UpdatePrinterFontDPI(); }

void TPrintTabs::GetFolios(QVector<TLFolio>& list, int& index) { TFerPrinterOutFolio::GetFolios(list, index); }

QStringList TPrintTabs::distributionsToPrint() const
{
    TProjectDocument* doc = DocAff();
    QStringList list;
    auto* child = qobject_cast<TMDIChild*>(doc);
    if (!child)
        return list;
    // An empty selection means everything: all the boards first, then all the entries of
    // KanaPrefs. This order becomes the order of the printed lines.
    QStringList all = child->ListDistToPrint;
    if (all.isEmpty()) {
        for (int i = 1; i <= child->Tableaux().Count(); ++i)
            all << child->Tableaux().GetIdx(i)->Repere.text();
        for (int i = 1; i <= child->KanaPrefs().Count(); ++i)
            all << child->KanaPrefs().GetIdx(i)->Repere.text();
    }
    auto* dossier = qobject_cast<TFerCompositePrinterOut*>(parent());
    // A dossier that prints one distribution at a time narrows the list to that one. The number
    // counts from 0; one beyond the end gives a single empty name, not an empty list.
    if (dossier && dossier->FNumDistribution >= 0)
        return {all.value(dossier->FNumDistribution)};
    return all;
}

void TPrintTabs::BuildLines()
{
    // Marks the lines as ready on every way out, the early returns and exceptions included, so
    // that DoPrintClient does not build them again at each count.
    struct TReady {
        bool& ready;
        ~TReady() { ready = true; }
    } ready{TablePrete};
    IdxLinesPrint.clear();
    auto* child = qobject_cast<TMDIChild*>(DocAff());
    if (!child)
        return;
    const QStringList range = distributionsToPrint();
    // Only the code is known here; the page and the table number stay 0 until ComputeFolios sets
    // them.
    const auto add = [this](int code) { IdxLinesPrint.append(TIdxLinePrint{code, 0, 0}); };
    switch (FModele().ModelType) {
    case 3:
        // The supplies' own document has one line for each supply, -1000 for the normal one and
        // -2000 for the backup. DoBeforePage loads their records in this same order.
        add(-1000);
        if (child->SecoursExiste())
            add(-2000);
        break;
    case 4: {
        // Bits of the option byte as used below: 1 adds the associated circuits, 2 keeps circuits
        // whatever their state, 4 puts the supply lines first. A value of 5 gives supplies and
        // associated circuits, but only circuits with an accepted state.
        const uint8_t options = FModele().Params.TypeNomenclature;
        const bool anyState = options & 2;
        if (options & 4) {
            const TSourceData* normal = child->SourceNormale();
            // An existing supply gets at least one line, even when its number of sources is 0. The
            // lines are coded -1001, -1002 and so on, and -2001 onwards for the backup; readers
            // take -2000 and below as the backup, so the normal supply's numbers must stay below
            // 1000.
            const int n = normal ? std::max<int>(normal->FData.NbSourceMax, 1) : 0;
            for (int k = 1; k <= n; ++k)
                add(-1000 - k);
            if (child->SecoursExiste()) {
                const TSourceData* backup = child->SourceSecours();
                const int m = backup ? std::max<int>(backup->FData.NbSourceMax, 1) : 0;
                for (int k = 1; k <= m; ++k)
                    add(-2000 - k);
            }
        }
        TListCircuits& circuits = child->Circuits();
        // Going through the boards on the outside keeps all the lines of a board together, its
        // associated circuits after its own. ComputeFolios starts a new table or page wherever the
        // board changes, so mixed lines would break the tables up.
        for (const QString& distribution : range) {
            for (int i = 1; i <= circuits.Count(); ++i) {
                const TIdx* idx = circuits.GetIdx(i);
                if (!idx || !idx->Cir.TabAmont.equals(distribution, Qt::CaseInsensitive))
                    continue;
                // Circuits in state 2 or 16 are left out unless the model accepts every state.
                if (!anyState && (idx->Etat == 2 || idx->Etat == 16))
                    continue;
                add(i);
            }
            if (options & 1) {
                TListCircuits& associated = child->CircuitsAsso();
                for (int i = 1; i <= associated.Count(); ++i) {
                    const TIdx* idx = associated.GetIdx(i);
                    if (!idx || idx->Recept == 12 ||
                        !idx->Cir.TabAmont.equals(distribution, Qt::CaseInsensitive))
                        continue;
                    // An associated circuit has no test on its own state: it depends on its host.
                    // The host is looked for as the normal supply, then the backup, then a
                    // circuit, and the first match decides. A supply must not need recalculating
                    // and a circuit must not be in state 2 or 16; with no host found, the line is
                    // left out.
                    bool valid = anyState;
                    const QString host = idx->Cir.RepAval.text();
                    if (!valid) {
                        const TSourceData* n = child->SourceNormale();
                        const TSourceData* s = child->SourceSecours();
                        if (n && host.compare(n->FData.Repere.text(), Qt::CaseInsensitive) == 0)
                            valid = !n->ARecalculerSrc();
                        else if (s && host.compare(s->FData.Repere.text(), Qt::CaseInsensitive) == 0)
                            valid = !s->ARecalculerSrc();
                        else if (const int h = circuits.IndexOf(host); h > 0)
                            valid = circuits.GetIdx(h)->Etat != 2 && circuits.GetIdx(h)->Etat != 16;
                    }
                    if (valid)
                        add(i + kAssociatedBase);
                }
            }
        }
        break;
    }
    case 5:
    case 6:
    case 7:
        for (const QString& distribution : range) {
            if (FModele().ModelType == 7) {
                // KanaPrefs supplies these lines, so a name that the project also knows as a board
                // is refused.
                if (const int k = child->KanaPrefs().IndexOf(distribution); k > 0 && !child->DistIsTab(distribution))
                    add(k);
                continue;
            }
            const int i = child->Tableaux().IndexOf(distribution);
            if (i <= 0 || !child->DistIsTab(distribution))
                continue;
            const bool transfo = child->Tableaux().IsTransfo(distribution);
            // Types 5 and 6 share the boards between them: type 6 takes those IsTransfo accepts
            // and type 5 all the others, so no board appears in both documents.
            if ((FModele().ModelType == 6) == transfo)
                add(i);
        }
        break;
    case 31:
        for (int i = 1; i <= child->AsiList().Count(); ++i)
            add(i);
        break;
    case 17:
        // The routes themselves (their cross-sections and itineraries are
        // rows of the route window's grids).
        if (FModele().Params.TypeChemin == 0)
            for (int i = 1; i <= child->Chemins().Count(); ++i)
                add(i);
        break;
    case 25:
        // One line per journal entry, numbered by the entry.
        for (const TExchangeHistory& entry : journalRows(*child))
            add(entry.IONum);
        break;
    default:
        // The route cross-sections and itineraries and the arc-flash study
        // print through the pieces that keep those rows; without them the
        // table is empty.
        break;
    }
    // The table's layout depends on the number of rows, so it is kept equal to the number of
    // lines.
    m_tab->MaxRows = int(IdxLinesPrint.size());
}

QString TPrintTabs::LineDistribution(const TIdxLinePrint& line) const
{
    auto* child = qobject_cast<TMDIChild*>(DocAff());
    if (!child)
        return QString();
    if (line.noCir < 0) {
        // Holds for both codings of a supply: -1000 and -1003 give the normal one, -2000 and -2002
        // the backup.
        const TSourceData* s = line.noCir <= -2000 ? child->SourceSecours() : child->SourceNormale();
        return s ? s->FData.Repere.text() : QString();
    }
    if (!isCircuitTable())
        return QString();
    const TIdx* idx = line.noCir > kAssociatedBase ? child->CircuitsAsso().GetIdx(line.noCir - kAssociatedBase)
                                                  : child->Circuits().GetIdx(line.noCir);
    return idx ? idx->Cir.TabAmont.text() : QString();
}

QString TPrintTabs::revisionOf(const TIdxLinePrint& line) const
{
    auto* child = qobject_cast<TMDIChild*>(DocAff());
    // Associated circuits carry no revision here. Supply lines take the project's general one and
    // circuits their own.
    if (!child || line.noCir > kAssociatedBase)
        return QString();
    if (line.noCir < 0)
        return child->FInfos.IndiceG.text();
    const TIdx* idx = child->Circuits().GetIdx(line.noCir);
    return idx ? idx->Cir.Indice.text() : QString();
}

void TPrintTabs::ComputeFolios(int linesPerPage)
{
    TabRFolio.Clear();
    // The folios are cleared before this test, so a count that stops here leaves none behind.
    // Column 1 must already be on horizontal page 1, which means the table's layout has to be done
    // before this call.
    if (PageCount <= 0 || IdxLinesPrint.isEmpty() || m_tab->Tableau.Count() < 2 ||
        m_tab->Tableau.Items(1).NoPageHoriz != 1)
        return;
    // At least one line goes on a page, even when the drawing area is too small for any.
    const int lpp = std::max(linesPerPage, 1);
    const int sep = m_tab->SeparateurTable;
    const bool headers = m_tab->ShowColHeaders;
    // 1. Row pages.
    int page = 1, pos = 1, table = 1;
    QString current = linesByDistribution() ? LineDistribution(IdxLinesPrint.first()) : QString();
    for (TIdxLinePrint& line : IdxLinesPrint) {
        const QString distribution = linesByDistribution() ? LineDistribution(line) : QString();
        // Supply lines never start a table or page of their own. The first circuit after them
        // does, as its board differs from the supply's reference held in current.
        const bool changed = linesByDistribution() && line.noCir > 0 &&
                             distribution.compare(current, Qt::CaseInsensitive) != 0;
        if (linesByDistribution() && sep == 2) {
            if (changed) {
                // A new table needs room for its title, its column headers if shown, and some
                // lines. With 30 lines a page and headers, a board that starts at position 26
                // opens table 2 there and its first row takes position 28; at position 27 it goes
                // to a new page. Table numbers start again at 1 on each page.
                if (pos < lpp - (headers ? 1 : 0) - 2) {
                    ++table;
                    pos += 1 + (headers ? 1 : 0);
                } else {
                    ++page;
                    pos = 1;
                    table = 1;
                }
                current = distribution;
            } else if (pos > lpp) {
                ++page;
                pos = 1;
                table = 1;
            }
        } else if (linesByDistribution() && sep == 3) {
            // With one board to a page, a line without a board does not turn the page; it stays
            // with the lines before it.
            if (changed && !distribution.isEmpty()) {
                ++page;
                pos = 1;
                current = distribution;
            } else if (pos > lpp) {
                ++page;
                pos = 1;
            }
        } else if (pos > lpp) {
            ++page;
            pos = 1;
        }
        line.NoPage = page;
        // NTable is a single byte, so the number stops at 255 instead of wrapping round to 0.
        line.NTable = uint8_t(std::min(table, 255));
        ++pos;
    }
    // 2.
    m_nbPageY = page;
    // Each row page is printed once for every page of columns: 3 row pages over 2 column pages
    // make 6 pages.
    PageCount = m_nbPageX * page;
    // 3. The folios of the first column page.
    const int columns = m_tab->Tableau.Count() - 1;
    // Finds the last column that fits on the first horizontal page: if column 8 is the first one
    // on page 2, lastChp is 7. When all fit, it stays at the last column.
    int lastChp = columns;
    for (int c = 1; c <= columns; ++c)
        if (m_tab->Tableau.Items(c).NoPageHoriz > 1) {
            lastChp = c - 1;
            break;
        }
    for (int i = 0; i < PageCount; ++i)
        TabRFolio.Add();
    int folio = 0;
    {
        TRFolio& f = TabRFolio[0];
        f.Title = Title;
        f.Deb = 1;
        f.FirstChp = 1;
        f.LastChp = lastChp;
        f.NbTable = IdxLinesPrint.first().NTable;
        if (isCircuitTable())
            f.Distrib = LineDistribution(IdxLinesPrint.first());
    }
    for (int j = 0; j < IdxLinesPrint.size(); ++j) {
        const TIdxLinePrint& line = IdxLinesPrint[j];
        TRFolio& f = TabRFolio[folio];
        // A folio ends when it holds a full page of lines or when the row pages above turned,
        // whichever comes first. On the last folio there is nowhere to go, and further lines
        // extend it.
        const bool full = f.Fin - f.Deb + 1 >= lpp;
        const bool newPage = j > 0 && line.NoPage != IdxLinesPrint[j - 1].NoPage;
        if ((full || newPage) && folio + 1 < TabRFolio.Count()) {
            TRFolio& next = TabRFolio[++folio];
            next.Title = Title;
            next.NbTable = line.NTable;
            if (isCircuitTable()) {
                next.Distrib = LineDistribution(line);
                next.Indice = revisionOf(line);
                double date = 0;
                if (IndexDate(next.Indice, date))
                    next.DateIndice = date;
            }
            // Deb and Fin count lines from 1, while j counts from 0. Fin then moves on with each
            // line added to the folio.
            next.Deb = next.Fin = j + 1;
            next.FirstChp = TabRFolio[folio - 1].FirstChp;
            next.LastChp = TabRFolio[folio - 1].LastChp;
        } else {
            f.Fin = j + 1;
            f.NbTable = line.NTable;
            if (isCircuitTable())
                AffecterIndice(f, revisionOf(line));
        }
    }
    // 4. The other column pages copy the row pages of the first.
    int filled = folio + 1;
    // Folios are stored by column page, with all the row pages of the first before those of the
    // second. With 3 row pages, folio 3 (counting from 0) copies folio 0 and folio 4 copies folio
    // 1. The first 3 must be filled, or the step back by m_nbPageY would reach before the start.
    if (filled != PageCount && filled >= m_nbPageY) {
        int c = TabRFolio[folio].LastChp + 1;
        while (c <= columns && filled < PageCount) {
            const int colPage = m_tab->Tableau.Items(c).NoPageHoriz;
            int last = columns;
            for (int k = c + 1; k <= columns; ++k)
                if (m_tab->Tableau.Items(k).NoPageHoriz != colPage) {
                    last = k - 1;
                    break;
                }
            for (int r = 0; r < m_nbPageY && filled < PageCount; ++r, ++filled) {
                // Lines, title and revision come from the same row page one column page earlier;
                // only the range of columns is new.
                const TRFolio source = TabRFolio.GetItems(filled - m_nbPageY);
                TRFolio& e = TabRFolio[filled];
                e.Deb = source.Deb;
                e.Fin = source.Fin;
                e.Distrib = source.Distrib;
                e.Title = source.Title;
                e.Indice = source.Indice;
                e.DateIndice = source.DateIndice;
                e.NbTable = source.NbTable;
                e.FirstChp = c;
                e.LastChp = last;
            }
            c = last + 1;
        }
    }
}

void TPrintTabs::AffecterIndicesFolios()
{
    if (!isCircuitTable())
        return;
    for (int i = 0; i < TabRFolio.Count(); ++i) {
        TRFolio& f = TabRFolio[i];
        // Keeps the latest revision among the folio's lines. Dates are compared by whole days, so
        // 45000.9 does not replace 45000.2 and the first revision met on a day stays.
        for (int j = f.Deb; j <= f.Fin && j >= 1 && j <= IdxLinesPrint.size(); ++j) {
            // A line whose revision cannot be read is passed over, and the remaining lines still
            // count.
            try {
                const QString name = revisionOf(IdxLinesPrint[j - 1]);
                double date = 0;
                if (IndexDate(name, date) && std::floor(date) > std::floor(f.DateIndice)) {
                    f.Indice = name;
                    f.DateIndice = date;
                }
            } catch (const std::exception&) {
            }
        }
    }
}

int TPrintTabs::DoGetFirstLast(int page, int& first, int& last, int& colPage) const
{
    int a = page;
    // Folios are stored down the rows first, but without PagesByCols the pages are printed across
    // the columns first. With 2 column pages and 3 row pages, page 2 is row page 1 of column page
    // 2, which is folio 1 + 1 * 3 = 4.
    if (!m_tab->PagesByCols) {
        const int x = std::max(m_nbPageX, 1);
        const int r = (page + x - 1) / x;
        const int c = (page - 1) % x + 1;
        a = r + (c - 1) * m_nbPageY;
    }
    // A page without a folio gives zeros for the range, and callers test first before they use the
    // number returned.
    if (a < 1 || a > TabRFolio.Count()) {
        first = last = colPage = 0;
        return a;
    }
    const TRFolio f = TabRFolio.GetItems(a - 1);
    first = f.Deb;
    last = f.Fin;
    colPage = f.FirstChp >= 1 && f.FirstChp < m_tab->Tableau.Count() ? m_tab->Tableau.Items(f.FirstChp).NoPageHoriz
                                                                     : 1;
    return a;
}

void TPrintTabs::GetTableLines(int n, int& first, int& last) const
{
    first = last = 0;
    // Reads the range of the whole page from the table, so FirstOnPage and LastOnPage must not be
    // narrowed to one table when this is called.
    const int pageFirst = m_tab->FirstOnPage, pageLast = m_tab->LastOnPage;
    if (pageFirst < 1 || pageLast < pageFirst)
        return;
    int table = 1;
    first = pageFirst;
    for (int j = pageFirst; j <= pageLast && j <= IdxLinesPrint.size(); ++j) {
        if (j > pageFirst && IdxLinesPrint[j - 1].NTable != IdxLinesPrint[j - 2].NTable) {
            if (table == n) {
                last = j - 1;
                return;
            }
            ++table;
            first = j;
        }
    }
    last = table == n ? std::min(pageLast, int(IdxLinesPrint.size())) : 0;
    if (table != n)
        first = 0;
}

int TPrintTabs::FitCharCount(const QString& text, int width) const
{
    const QFontMetricsF fm(m_tab->FontCells());
    int n = 0;
    // Measures longer and longer beginnings of the text, in the cells' font, until one is too
    // wide. The result is 0 when even the first character does not fit.
    while (n < text.size() && fm.horizontalAdvance(text.left(n + 1)) <= width)
        ++n;
    return n;
}

void TPrintTabs::DoPrintClient(int page)
{
    TCanvas* canvas = Canvas();
    if (!canvas)
        return;
    // 1. The drawing area: the template's free rectangle on the page.
    if (Folio() && FolioExists())
        m_tab->RectToDraw = Folio()->MapRect(Folio()->FreeRect(), false);
    else
        m_tab->RectToDraw = RectDraw;
    if (State == psCalcPage) {
        // 2. 3. One pass counts every page.
        Continue = false;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // The wait cursor is taken off on every way out, including an error raised while counting.
        struct TCursor {
            ~TCursor() { QGuiApplication::restoreOverrideCursor(); }
        } cursor;
        int count = 0;
        m_tab->BeginPrinting(*canvas, count);
        if (!TablePrete)
            BuildLines();
        m_tab->MaxRows = int(IdxLinesPrint.size());
        // Automatic widths are cleared before the layout is done again with the real number of
        // rows. It is this second BeginPrinting whose page count is kept.
        for (int i = 0; i < m_tab->Tableau.Count(); ++i)
            if (!m_tab->Tableau.Items(i).WidthColForce)
                m_tab->Tableau.Items(i).WidthCol = 0;
        m_tab->BeginPrinting(*canvas, count);
        m_nbPageX = std::max(m_tab->NbPageX, 1);
        PageCount = count;
        // 4. Folios and their revision indices.
        ComputeFolios(m_tab->LinesPerPage());
        AffecterIndicesFolios();
        // With no lines, ComputeFolios returns before it touches PageCount, which still holds the
        // layout's count and must be cleared here.
        if (IdxLinesPrint.isEmpty())
            PageCount = 0;
        // 5. The page names.
        Documents.clear();
        // The list of names has at least one entry, even for a document without pages.
        for (int n = 1; n <= std::max(PageCount, 1); ++n)
            Documents << pageName(Title, n);
        return;
    }
    if (State == psPrinting) {
        // The columns are laid out again on the canvas being printed on. The count returned here
        // is dropped: the pages and folios remain those of the counting pass.
        for (int i = 0; i < m_tab->Tableau.Count(); ++i)
            if (!m_tab->Tableau.Items(i).WidthColForce)
                m_tab->Tableau.Items(i).WidthCol = 0;
        int count = 0;
        m_tab->BeginPrinting(*canvas, count);
    }
    m_tab->PrintClientPg(*canvas, page);
}

void TPrintTabs::DoBeforePage(int page)
{
    // Counting needs no records, so the datasets are left alone.
    if (State == psCalcPage)
        return;
    int first = 0, last = 0, colPage = 0;
    m_currentFolio = DoGetFirstLast(page, first, last, colPage);
    // The title block is set up for the folio, whose number can differ from the page's, and before
    // the test below, so a page without lines gets it too.
    InitCartouche(m_currentFolio);
    auto* child = qobject_cast<TMDIChild*>(DocAff());
    if (!child || first < 1)
        return;
    const auto reopen = [](const char* signature) {
        TJvKprFerDataset* t = GetTableFromSignature(QString::fromLatin1(signature));
        if (t) {
            t->Close();
            t->Open();
        }
        return t;
    };
    switch (FModele().ModelType) {
    case 3: {
        TJvKprFerDataset* gen = reopen("GEN");
        if (!gen)
            break;
        // Both supplies are loaded whatever lines the page holds, the normal one in row 0 and the
        // backup in row 1, as BuildLines orders them.
        if (const TSourceData* n = child->SourceNormale())
            gen->SetRec(-1, &n->FData, sizeof n->FData);
        if (child->SecoursExiste())
            if (const TSourceData* s = child->SourceSecours())
                gen->SetRec(-1, &s->FData, sizeof s->FData);
        break;
    }
    case 4: {
        TJvKprFerDataset* cirs = reopen("CI");
        TJvKprFerDataset* conf = reopen("CONF");
        if (!cirs || !conf)
            break;
        auto rec = std::make_unique<TRecCir>();
        for (int j = first; j <= last && j <= IdxLinesPrint.size(); ++j) {
            const int no = IdxLinesPrint[j - 1].noCir;
            *rec = TRecCir{};
            // A circuit that cannot be read still gets an empty record further down. Skipping it
            // would move every later line of the page up to the wrong row.
            bool read = false;
            if (no > kAssociatedBase)
                read = child->LitCirAss(no - kAssociatedBase, *rec);
            else if (no > 0)
                read = child->LitCir(no, *rec);
            if (no < 0) {
                // A supply line: its reference and designation on an empty circuit.
                const TSourceData* s = no <= -2000 ? child->SourceSecours() : child->SourceNormale();
                if (s)
                    rec->DataSais.RepCir.setText(s->FData.Repere.text());
                read = true;
            }
            if (!read)
                *rec = TRecCir{};
            // The circuit and its CONF record are added together, so that the same row number
            // finds both when a cell is read.
            SetCirRec(*cirs, -1, *rec);
            SetCirConfRec(*conf, -1, *rec);
        }
        break;
    }
    case 5:
    case 6: {
        TJvKprFerDataset* tabs = reopen("TAB");
        if (!tabs)
            break;
        auto rec = std::make_unique<TRecTab>();
        for (int j = first; j <= last && j <= IdxLinesPrint.size(); ++j) {
            *rec = TRecTab{};
            // A failed read may have filled part of the record; it is emptied, then added all the
            // same to keep the rows in step with the lines.
            if (!child->LitTab(IdxLinesPrint[j - 1].noCir, *rec))
                *rec = TRecTab{};
            tabs->SetRec(-1, &*rec, sizeof(TRecTab));
        }
        break;
    }
    case 7: {
        TJvKprFerDataset* kans = reopen("KAN");
        if (!kans)
            break;
        auto rec = std::make_unique<TRecKan>();
        for (int j = first; j <= last && j <= IdxLinesPrint.size(); ++j) {
            *rec = TRecKan{};
            if (!child->LitKan(IdxLinesPrint[j - 1].noCir, *rec))
                *rec = TRecKan{};
            kans->SetRec(-1, &*rec, sizeof(TRecKan));
        }
        break;
    }
    case 17: {
        TJvKprFerDataset* routes = FModele().Params.TypeChemin == 0 ? reopen("CHE") : nullptr;
        if (!routes)
            break;
        auto rec = std::make_unique<TRecChem>();
        for (int j = first; j <= last && j <= IdxLinesPrint.size(); ++j) {
            *rec = TRecChem{};
            if (!child->LitChem(IdxLinesPrint[j - 1].noCir, *rec))
                *rec = TRecChem{};
            routes->SetRec(-1, &*rec, sizeof(TRecChem));
        }
        break;
    }
    case 25: {
        // The page's journal entries, in the lines' order.
        TJvKprFerDataset* exchanges = reopen("XCH");
        if (!exchanges)
            break;
        // The entries are taken by position, not by the number in the line's code: line j is entry
        // j of the same sorted journal that BuildLines went through.
        const std::vector<TExchangeHistory> rows = journalRows(*child);
        for (int j = first; j <= last && j <= int(rows.size()); ++j)
            exchanges->SetRec(-1, &rows[j - 1], sizeof(TExchangeHistory));
        break;
    }
    case 31: {
        TJvKprFerDataset* asi = reopen("ASI");
        if (!asi)
            break;
        for (int j = first; j <= last && j <= IdxLinesPrint.size(); ++j) {
            TRecASI rec{};
            if (!child->LitAsi(IdxLinesPrint[j - 1].noCir, rec))
                rec = TRecASI{};
            asi->SetRec(-1, &rec, sizeof rec);
        }
        break;
    }
    default:
        break;
    }
}

void TPrintTabs::DoAfterPage()
{
    // Goes through the whole list whatever the model type, as cells may have come from more than
    // one table.
    for (const char* signature : kPageTables)
        if (TJvKprFerDataset* t = GetTableFromSignature(QString::fromLatin1(signature)))
            t->Close();
}

QString TPrintTabs::DoGetTabData(int line, const QString& fieldName)
{
    // 1. The reference and the dataset row.
    const bool label = line == 0;
    QString name = fieldName;
    // 2. The row header of a data line: field 1 of the document's table.
    if (!label && name == QLatin1String("Field0"))
        name = FModele().Signature + QStringLiteral("1");
    const QString reference = (label ? QStringLiteral("@@") : QStringLiteral("@")) + name;
    const int row = std::max(line - m_tab->FirstOnPage, 0);
    // 3. The PGO mode of the print for the duration of the cell.
    ModePGOEnCours = LocParamImp.ModePGO;
    // ModePGOEnCours is shared beyond this object, so it goes back to false on each way out of the
    // cell.
    struct TReset {
        ~TReset() { ModePGOEnCours = false; }
    } reset;
    // 4.
    TChampsDef def;
    if (!ExpandChamp(reference, def))
        return QString();
    // The companion table goes with the main one, as CONF does with the circuits, and is handed to
    // the filter below for values that need both records.
    def.Table2 = CompanionTable(FormatSignatureTable(*def.Table));
    def.Field = ChpNumToField(def.ChpNum, *def.Table);
    if (!def.Field)
        return QString();
    // 6. The column's label.
    if (def.Entitie == teName)
        return labelOf(def);
    // 5. The value.
    if (!def.Table->Active() || def.Table->RecordCount() == 0)
        return QString();
    try {
        def.Table->UpdateRec(row);
        // A companion with fewer rows is not moved, as the row asked for does not exist in it.
        if (def.Table2 && def.Table2->Active() && row < def.Table2->RecordCount())
            def.Table2->UpdateRec(row);
        QString value;
        // Filtrage returns true when it has set the value itself; otherwise the field's plain text
        // is used.
        if (!Filtrage(DocAff(), *def.Table, def.Field, def.Table2, value, false))
            value = def.Table->GetFieldAsText(def.Field->FieldName);
        // A row header of 0 is printed as a blank.
        if (fieldName == QLatin1String("Field0") && value == QLatin1String("0"))
            value = QStringLiteral(" ");
        return value;
    } catch (const std::exception&) {
        // An error in one cell leaves that cell blank and lets the rest of the page print.
        return QStringLiteral(" ");
    }
}

QString TPrintTabs::tableTitle(const QString& baseTitle, int first, int, int) const
{
    // The document's title, with the supply or the board of its lines.
    auto* child = qobject_cast<TMDIChild*>(DocAff());
    QString title = baseTitle;
    if (title.isEmpty() || !child || first < 1 || first > IdxLinesPrint.size())
        return title;
    const TIdxLinePrint& line = IdxLinesPrint[first - 1];
    // For supply lines the title names both supplies, whichever one the first line belongs to: a
    // title T with supplies N and S becomes T N/S, or T N without a backup.
    if (line.noCir < 0) {
        if (const TSourceData* s = child->SourceNormale())
            title += QLatin1Char(' ') + s->FData.Repere.text();
        if (child->SecoursExiste())
            if (const TSourceData* s = child->SourceSecours())
                title += QLatin1Char('/') + s->FData.Repere.text();
    } else if (isCircuitTable()) {
        title += QLatin1Char(' ') + LineDistribution(line);
    }
    return title;
}

void TPrintTabs::DoPrintClientPg(TCanvas& canvas, int page, int)
{
    int first = 0, last = 0, colPage = 0;
    const int folio = DoGetFirstLast(page, first, last, colPage);
    if (first <= 0 || last <= 0)
        return;
    m_tab->nColPageTraite = std::max(colPage, 1);
    m_tab->FirstOnPage = first;
    m_tab->LastOnPage = last;
    // A folio's table count is the table number of its last line, as numbers start again on each
    // page. It is taken as 1 at least so that a page with lines is drawn.
    const int tables = std::max(TabRFolio.GetItems(folio - 1).NbTable, 1);
    const QString baseTitle = Title;
    const QString savedTitle = m_tab->TitreTable;
    // The title is changed for each table below; the table component gets its own back at the end,
    // even after an error.
    struct TRestore {
        TTab2Print* tab;
        QString title;
        ~TRestore() { tab->TitreTable = title; }
    } restore{m_tab, savedTitle};
    double y = m_tab->RectToDraw.Top;
    // Several tables are centred vertically as one block, so the offset is worked out once from
    // all of them before the first is drawn.
    if (m_tab->VCentre && tables > 1) {
        m_tab->CurPosYFloat = y;
        m_tab->CalcCentage(first, last, tables);
    }
    auto* child = qobject_cast<TMDIChild*>(DocAff());
    for (int n = 1; n <= tables; ++n) {
        // Only the first table is moved down by the centring offset. The later ones start from
        // where the one before ended, which already includes it.
        if (n > 1)
            m_tab->VOffset = 0;
        // GetTableLines reads the page's whole range, and the turn before may have left something
        // else there.
        m_tab->FirstOnPage = first;
        m_tab->LastOnPage = last;
        int tf = 0, tl = 0;
        GetTableLines(n, tf, tl);
        if (tf <= 0)
            break;
        const QString title = child ? tableTitle(baseTitle, tf, tl, tables) : baseTitle;
        m_tab->TitreTable = title;
        canvas.SetBkMode(gdi::TRANSPARENT);
        canvas.SetTextAlign(gdi::TA_LEFT | gdi::TA_TOP);
        if (!title.isEmpty()) {
            if (FModele().Params.TitreTable) {
                canvas.SetFont(m_tab->FontHeader());
                canvas.SetTextColor(m_tab->FontHeaderColor);
                if (m_tab->HCentre) {
                    canvas.SetTextAlign(gdi::TA_CENTER | gdi::TA_TOP);
                    canvas.TextOut(m_tab->RectToDraw.Left + m_tab->RectToDraw.Width() / 2,
                                   int(y + m_tab->VOffset) + 3, title);
                    canvas.SetTextAlign(gdi::TA_LEFT | gdi::TA_TOP);
                } else {
                    canvas.TextOut(m_tab->RectToDraw.Left, int(y + m_tab->VOffset) + 3, title);
                }
                canvas.SetFont(m_tab->FontCells());
                canvas.SetTextColor(m_tab->FontCellsColor);
            }
            // The space is taken whenever there is a title, even if the model does not draw it.
            y += m_tab->p_FHeaderSpace();
        }
        // The frame of this table's lines.
        m_tab->FirstOnPage = tf;
        m_tab->LastOnPage = tl;
        m_tab->CurPosYFloat = y;
        m_tab->DrawFrame(canvas, page);
        m_tab->CurPosYFloat = y + m_tab->OfsVCentre();
        m_tab->CurLine = tf;
        canvas.SetBkMode(gdi::TRANSPARENT);
        if (m_tab->ShowColHeaders)
            m_tab->WriteHeaderCol(canvas, page);
        else if (m_tab->CurLine == 0)
            m_tab->CurLine = 1;
        // The rows of the datasets count from the page's first line.
        m_tab->FirstOnPage = first;
        m_tab->LastOnPage = last;
        canvas.SetFont(m_tab->FontCells());
        canvas.SetTextColor(m_tab->FontCellsColor);
        // The loop ends only because WriteLine moves CurLine on.
        while (m_tab->CurLine <= tl)
            m_tab->WriteLine(canvas, page);
        // The next table starts one line's height below the end of this one.
        y = m_tab->CurPosYFloat + m_tab->p_FLineSpace();
    }
}

} // namespace fer
