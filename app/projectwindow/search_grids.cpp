/*
 * Builds the search result grids of a project window: titles, column IDs, drop-down lists, number
 * formats, fonts and handlers. Static tables per grid kind give the layout, while the drop-down
 * texts come through TSearchPickSources, which callers can replace. CreateSearchGrids runs the
 * whole sequence for each grid field that is still null, and RefreshSearchGridPickLists repeats
 * the basic set-up for the circuit grid alone. The tables are tied together by column position,
 * counted from 1.
 */
#include "projectwindow/search_grids.h"
#include "projectwindow/search_grid_editing.h"
#include "projectwindow/search_grid_menu.h"

#include "catalogues/classe_conso.h"
#include "controls/field_classes_ex.h"
#include "controls/fspread8.h"
#include "controls/record_dataset.h"
#include "projectwindow/record_datasets_io.h"
#include "projectwindow/mdi_child.h"

#include <QFontMetrics>

#include <algorithm>

namespace fer {

namespace {

// Widens the columns narrower than their titles in `font`; wider ones stay.
void FitHeadings(TCustomFSpread8& grid, const QStringList& titles, const QFont& font)
{
    // With a title 60 pixels wide, 72 are needed: a column of 50 grows to 72 and one of 100 is
    // left alone. The cap at 32767 keeps the cast to int16_t from overflowing.
    const QFontMetrics metrics(font);
    for (int i = 0; i < titles.size(); ++i) {
        // The caption and the header cell's margins and frame.
        const int needed = metrics.horizontalAdvance(titles[i]) + 12;
        if (grid.GetColWidthInPixels(i + 1) < needed)
            grid.SetColWidthInPixels(i + 1, int16_t(std::min(needed, 32767)));
    }
}

} // namespace

// Entry i is the heading of column i + 1. The order must match SearchGridColIDs and the column
// numbers written out in SearchGridPickLists and SearchGridNumberColumns; inserting a title in the
// middle shifts all of those.
QStringList SearchGridTitles(TSearchGrid grid)
{
    switch (grid) {
    case TSearchGrid::Circuits:
        return {QStringLiteral("Repère"),
                QStringLiteral("Distribution amont"),
                QStringLiteral("Jdb amont"),
                QStringLiteral("Type récepteur"),
                QStringLiteral("Etat"),
                QStringLiteral("Mode Normal/Secours"),
                QStringLiteral("Distribution aval"),
                QStringLiteral("Jdb aval"),
                QStringLiteral("Indice de révision"),
                QStringLiteral("Désignation"),
                QStringLiteral("Longueur"),
                QStringLiteral("Cl. Conso."),
                QStringLiteral("Coef. Simult."),
                QStringLiteral("Ib(A)"),
                QStringLiteral("Lieu"),
                QStringLiteral("Harmoniques")};
    case TSearchGrid::Distributions:
        return {QStringLiteral("Repère"),      QStringLiteral("Etat"),
                QStringLiteral("Amont normal"), QStringLiteral("Amont secours"),
                QStringLiteral("Mode Normal/Secours"), QStringLiteral("Lieu"),
                QStringLiteral("Désignation"), QStringLiteral("Numéro de plan")};
    case TSearchGrid::Indices:
        return {QStringLiteral("Indice"), QStringLiteral("Date"),     QStringLiteral("Objet"),
                QStringLiteral("Dessiné"), QStringLiteral("Vérifié"), QStringLiteral("Approuvé")};
    case TSearchGrid::Library:
        return {QStringLiteral(" "),     QStringLiteral("ID"),         QStringLiteral("Type"),
                QStringLiteral("Genre"), QStringLiteral("Complément"), QStringLiteral("Commentaire")};
    }
    return {};
}

QStringList SearchGridColIDs(TSearchGrid grid)
{
    switch (grid) {
    case TSearchGrid::Circuits:
        return {QStringLiteral("Repere"),   QStringLiteral("TabAmont"),  QStringLiteral("JdbAmont"),
                QStringLiteral("TypeRecepteur"), QStringLiteral("Etat"), QStringLiteral("ModeCir"),
                QStringLiteral("RepAval"),  QStringLiteral("JdbAval"),   QStringLiteral("Indice"),
                QStringLiteral("zDesiCir"), QStringLiteral("Longueur"),  QStringLiteral("ClConso"),
                QStringLiteral("KSimult"),  QStringLiteral("Ib"),        QStringLiteral("Lieu"),
                QStringLiteral("Harmonique")};
    case TSearchGrid::Distributions:
        return {QStringLiteral("Repere"),     QStringLiteral("Etat"), QStringLiteral("AmontN"),
                QStringLiteral("AmontS"),     QStringLiteral("ModeSecTab"), QStringLiteral("Lieu"),
                QStringLiteral("DesiTab"),    QStringLiteral("NumeroPlan")};
    case TSearchGrid::Indices:
        return {QStringLiteral("Indice"), QStringLiteral("Date"),  QStringLiteral("Objet"),
                QStringLiteral("Dessin"), QStringLiteral("Verif"), QStringLiteral("Approuv")};
    // The library grids get no IDs, so their columns cannot be looked up by one set here.
    case TSearchGrid::Library: break;
    }
    return {};
}

// Drops the last entry of a list. "A\r\nB\r\nC\r\n" first loses its closing line break, then
// everything from the last remaining '\r', which leaves "A\r\nB". A single entry such as "A\r\n"
// has no '\r' left after the first step and stays as "A".
QString ShortenedReceiverList(const QString& list)
{
    QString text = list;
    if (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        if (const qsizetype cr = text.lastIndexOf(QLatin1Char('\r')); cr >= 0)
            text.truncate(cr);
    if (const qsizetype cr = text.lastIndexOf(QLatin1Char('\r')); cr >= 0)
        text.truncate(cr);
    return text;
}

std::vector<std::pair<int, QString>> SearchGridPickLists(TSearchGrid grid, const TSearchPickSources& sources)
{
    std::vector<std::pair<int, QString>> out;
    // Adds a list for one column. With no source, or an empty list, nothing is added and
    // SetUpSearchGrid does not turn that column into a combo box.
    auto field = [&](int col, const char* signature, const char* name, bool receiver = false) {
        if (!sources.FieldPickList)
            return;
        QString list = sources.FieldPickList(QLatin1String(signature), QLatin1String(name));
        if (receiver)
            list = ShortenedReceiverList(list);
        if (!list.isEmpty())
            out.emplace_back(col, list);
    };
    switch (grid) {
    case TSearchGrid::Circuits:
        field(4, "CI", "TypRecepteur", true);
        field(5, "CI", "EtatCir");
        field(6, "CI", "ModeCir");
        // This list is added even without a source of classes, so the column then offers just the
        // blank entry 0.
        out.emplace_back(12, QStringLiteral("0= \r\n") +
                                 (sources.ConsumptionClasses ? sources.ConsumptionClasses() : QString()));
        // The position in this list is saved data: SaveFoundRow stores entry n as code n + 1, so
        // removing or reordering entries would change the meaning of the codes.
        field(16, "CI", "TypeHarmoniq");
        break;
    case TSearchGrid::Distributions:
        // The board record's state and supply-mode fields.
        field(2, "TAB", "ErroneTab");
        field(5, "TAB", "ModeTab");
        break;
    case TSearchGrid::Indices:
    case TSearchGrid::Library: break;
    }
    return out;
}

std::vector<TSearchNumberColumn> SearchGridNumberColumns(TSearchGrid grid)
{
    // Pairs of column and decimals: KSimult (13) shows two, Ib (14) shows one.
    if (grid == TSearchGrid::Circuits)
        return {{13, 2}, {14, 1}};
    return {};
}

void SetUpSearchGridNumbers(TCustomFSpread8& grid, TSearchGrid kind)
{
    for (const TSearchNumberColumn& c : SearchGridNumberColumns(kind)) {
        // No range: a stored value outside the usual one still shows.
        TSS_CellType ct{};
        grid.SetTypeFloat(ct, 0, 10, int16_t(c.Decimals), 0, 0);
        grid.SetCellTypeRange(c.Col, platform::spread::SS_ALLROWS, c.Col, platform::spread::SS_ALLROWS, ct);
    }
}

void SetUpSearchGrid(TCustomFSpread8& grid, const QStringList& titles,
                     const std::vector<std::pair<int, QString>>& pickLists, const QFont* font,
                     const QStringList& ids)
{
    grid.SetMaxCols(int32_t(titles.size()));
    // Any rows already in the grid are lost here, so set-up belongs before the results are filled
    // in.
    grid.SetMaxRows(0);
    for (int i = 0; i < titles.size(); ++i) {
        grid.SetTitle(i + 1, titles[i]);
        if (i < ids.size())
            grid.SetColID(i + 1, ids[i]);
    }
    for (const auto& [col, list] : pickLists) {
        // The grid's combo items are tab-separated.
        QStringList lines = list.split(QStringLiteral("\r\n"));
        // A list that ends in a line break splits into an extra empty string, which would show as
        // a blank last choice: "a\r\nb\r\n" becomes "a\tb".
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        // The combo settings are applied over the column's present cell type, not over a blank
        // one.
        TSS_CellType ct = grid.GetCellType(col, platform::spread::SS_ALLROWS);
        grid.SetTypeComboBox(ct, 0, lines.join(QLatin1Char('\t')));
        grid.SetCellTypeRange(col, platform::spread::SS_ALLROWS, col, platform::spread::SS_ALLROWS, ct);
    }
    grid.SetLockColor(clBtnFace, clWindowText);
    if (font) {
        grid.setFont(*font);
        grid.SetFontCells(*font);
        grid.SetFontHeaders(*font);
    }
    // Measured with the font just applied, because another font would give the wrong heading
    // widths; without one, the grid's own font counts.
    FitHeadings(grid, titles, font ? *font : grid.font());
}

// The class source keeps a reference to doc, so the returned sources must not outlive it. Both
// sources look their data up when called, not when created.
TSearchPickSources DataModulePickSources(TMDIChild& doc)
{
    TSearchPickSources sources;
    sources.FieldPickList = [](const QString& signature, const QString& name) -> QString {
        bool listKind = false;
        TJvKprFerDataset* ds = FindRecordDataset(listKind, signature);
        // An unknown record, an unknown field and a field without a pick list all end as a null
        // pointer here and give an empty list, which leaves the column without a drop-down.
        const auto* field = ds ? dynamic_cast<const IPickListField*>(ds->FindField(name)) : nullptr;
        if (!field || field->PickList().isEmpty())
            return {};
        // Every entry, the last included, ends with a line break; ShortenedReceiverList and
        // SetUpSearchGrid both handle that closing break.
        return field->PickList().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    };
    sources.ConsumptionClasses = [&doc]() -> QString {
        // Without the project's configuration database there is no class file to list.
        if (!doc.DB_CFG)
            return {};
        try {
            return TClasseConso().ListeOfClassesConso(&doc, doc.FOptCalc.NameCons.ClConsoFichier.text(), 255, true,
                                                      QString(), false);
        } catch (const std::exception&) {
            // A failure to list the classes must not stop the grids from being built; the column
            // falls back to its blank entry.
            return {};
        }
    };
    return sources;
}

void CreateSearchGrids(TMDIChild& doc) { CreateSearchGrids(doc, DataModulePickSources(doc)); }

void RefreshSearchGridPickLists(TMDIChild& doc)
{
    // Running the full set-up again also sets the row count to 0, so the circuits found so far
    // leave the grid. Number formats, locks and handlers are not set again here.
    const TSearchPickSources sources = DataModulePickSources(doc);
    const QFont font = doc.ViewParent().font();
    if (doc.FSprFindCir)
        SetUpSearchGrid(*doc.FSprFindCir, SearchGridTitles(TSearchGrid::Circuits),
                        SearchGridPickLists(TSearchGrid::Circuits, sources), &font,
                        SearchGridColIDs(TSearchGrid::Circuits));
}

void CreateSearchGrids(TMDIChild& doc, const TSearchPickSources& sources)
{
    const QFont font = doc.ViewParent().font();
    auto make = [&](TCustomFSpread8*& field, TSearchGrid kind) {
        // A grid that already exists is kept as it is, so calling this twice creates nothing new
        // and changes no lists.
        if (field)
            return;
        auto* grid = new TFSpread8(&doc.ViewParent());
        grid->hide();
        SetUpSearchGrid(*grid, SearchGridTitles(kind), SearchGridPickLists(kind, sources), &font,
                        SearchGridColIDs(kind));
        SetUpSearchGridNumbers(*grid, kind);
        // The lambda captures the local pointer by value, since field is a reference that is not
        // assigned until the end.
        if (kind != TSearchGrid::Library)
            grid->OnRightClick = [&doc, grid](TCustomFSpread8*, int32_t, int32_t col, int32_t row, int32_t,
                                              int32_t) { SearchGridRightClick(doc, *grid, col, row); };
        // This has to follow SetUpSearchGrid, because the editable columns are found by the IDs it
        // assigns. The other kinds get no cell locking and no save handler.
        if (kind == TSearchGrid::Circuits)
            SetUpFoundCircuitEditing(doc, *grid);
        else if (kind == TSearchGrid::Distributions)
            SetUpFoundDistributionEditing(doc, *grid);
        // SaveFoundRow recognises a grid by this field, so until it is assigned a row left in the
        // new grid is not saved.
        field = grid;
    };
    make(doc.FSprFindCir, TSearchGrid::Circuits);
    make(doc.FSprFindDist, TSearchGrid::Distributions);
    make(doc.FSprFindIndice, TSearchGrid::Indices);
    make(doc.FSprFindBiblio, TSearchGrid::Library);
    make(doc.FSpreadBiblio, TSearchGrid::Library);
}

} // namespace fer
