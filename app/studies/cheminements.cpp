/*
 * Fills the three grids of the cable-route view from the current project. Two of them show stored
 * texts split at their tabs under numbered titles, and the third is built from the project's list
 * of routes. Refresh does this work and returns at once without a project or before the view is
 * initialised, so FirstInit has to come first. Later ActiveWork, EnableCurseurs and CalculsChemins
 * all go through it.
 */
#include "studies/cheminements.h"

#include "controls/fspread8.h"
#include "controls/grid_rows.h"
#include "document/project_document.h"
#include "studies/list_chemins.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

// Titles for a grid whose rows come as they were stored: one per column, numbered.
QStringList NumberedTitles(const std::vector<QStringList>& rows)
{
    // Rows may differ in length, so the widest sets the count: rows of 3 and 5 cells give titles 1
    // to 5, and no rows give none.
    qsizetype cols = 0;
    for (const QStringList& r : rows)
        cols = std::max(cols, r.size());
    QStringList titles;
    for (qsizetype c = 1; c <= cols; ++c)
        titles << QString::number(c);
    return titles;
}

TCustomFSpread8* AddGrid(QTabWidget* tabs, const QString& name, const QString& caption)
{
    // Made without a parent: addTab passes it to the tab widget, which deletes it.
    auto* grid = new TFSpread8;
    grid->setObjectName(name);
    tabs->addTab(grid, caption);
    return grid;
}

} // namespace

std::vector<QStringList> SplitTabRows(const QStringList& rows)
{
    std::vector<QStringList> out;
    out.reserve(size_t(rows.size()));
    // Empty parts are kept, so two tabs in a row leave a blank cell and later cells stay in their
    // columns.
    for (const QString& row : rows)
        out.push_back(row.split(QLatin1Char('\t')));
    return out;
}

QStringList RouteListTitles()
{
    return {QStringLiteral("Repère"), QStringLiteral("Tenant"), QStringLiteral("Aboutissant")};
}

std::vector<QStringList> RouteListRows(TProjectDocument& doc)
{
    std::vector<QStringList> rows;
    const TListChemins& list = doc.Chemins();
    // The list counts from 1. A null item gives no row, so a grid row need not match its list
    // index.
    for (int i = 1; i <= list.Count(); ++i)
        if (const TIdx* item = list.GetIdx(i))
            rows.push_back({item->Repere.text(), item->Chem.Tenant.text(), item->Chem.About.text()});
    return rows;
}

TCheminements::TCheminements(TProjectDocument* owner) : TWorks(owner)
{
    auto* layout = new QVBoxLayout(Panel1);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tabs = new QTabWidget(Panel1);
    tabs->setObjectName(QStringLiteral("PCChemins"));
    PCChemins = tabs;
    layout->addWidget(tabs);
    // The order of these calls sets the page indexes that ShowPage takes.
    SprListe = AddGrid(tabs, QStringLiteral("SprListe"), QStringLiteral("Cheminements"));
    SprCoupes = AddGrid(tabs, QStringLiteral("SprCoupes"), QStringLiteral("Coupes"));
    SprItineraires = AddGrid(tabs, QStringLiteral("SprItineraires"), QStringLiteral("Itinéraires"));
}

void TCheminements::FirstInit()
{
    MarkInitialised();
    // Refresh leaves FRecalcArbre set, so RecalcPending stays true until CalculsChemins runs.
    FRecalcCoupes = FRecalcItine = FRecalcArbre = FRecalcTable = true;
    Refresh();
}

void TCheminements::Refresh()
{
    if (!FCurAffaire || !m_initialised)
        return;
    const std::vector<QStringList> coupes = SplitTabRows(FCurAffaire->FGridCoupes);
    ShowGridRows(*SprCoupes, NumberedTitles(coupes), coupes);
    const std::vector<QStringList> itineraires = SplitTabRows(FCurAffaire->FGridItineraires);
    ShowGridRows(*SprItineraires, NumberedTitles(itineraires), itineraires);
    ShowGridRows(*SprListe, RouteListTitles(), RouteListRows(*FCurAffaire));
    FRecalcCoupes = FRecalcItine = FRecalcTable = false;
}

void TCheminements::ActiveWork(bool actif)
{
    if (actif)
        Refresh();
}

void TCheminements::FocusWork() { FocusGrid(SprListe); }

void TCheminements::FormKeyDown(int key)
{
    if (key == Qt::Key_Escape && InProgress)
        StopCalc = true;
}

void TCheminements::CalculsChemins()
{
    if (!FCurAffaire || !m_initialised || InProgress)
        return;
    InProgress = true;
    StopCalc = false;
    // Lowers InProgress on every way out, an exception included; left up, it would make each later
    // call return at the test above.
    struct TDone {
        bool& flag;
        ~TDone() { flag = false; }
    } done{InProgress};
    Refresh();
    FRecalcArbre = false;
}

void TCheminements::EnableCurseurs()
{
    Refresh();
}

QStringList TCheminements::PageCaptions() const
{
    QStringList captions;
    for (int i = 0; i < PCChemins->count(); ++i)
        captions << PCChemins->tabText(i);
    return captions;
}

void TCheminements::ShowPage(int index)
{
    if (index < 0 || index >= PCChemins->count())
        return;
    PCChemins->setCurrentIndex(index);
    if (auto* grid = qobject_cast<TCustomFSpread8*>(PCChemins->widget(index)))
        FocusGrid(grid);
}

} // namespace fer
