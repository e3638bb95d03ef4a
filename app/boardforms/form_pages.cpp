/*
 * Creates named tab pages and the data-bound grids that fill them, with Qt parents owning both.
 */
#include "boardforms/form_pages.h"
#include "platform/dbcontrols/data_source.h"
#include "platform/dbcontrols/vertical_grid.h"
#include <QTabWidget>
#include <QVBoxLayout>

namespace fer {

QWidget* AddFormPage(QTabWidget* tabs, const QString& name, const QString& caption)
{
    auto* page = new QWidget(tabs);
    page->setObjectName(name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    tabs->addTab(page, caption);
    return page;
}

platform::TcxDBVerticalGrid* AddFormGrid(QWidget* page, const QString& name, platform::TDataSource* source)
{
    auto* grid = new platform::TcxDBVerticalGrid(page);
    grid->setObjectName(name);
    grid->DataController().SetDataSource(source);
    // layout() is null on a widget that has none, so the page must come from AddFormPage or
    // already carry a layout.
    page->layout()->addWidget(grid);
    return grid;
}

} // namespace fer
