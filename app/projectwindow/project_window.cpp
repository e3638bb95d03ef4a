#include "projectwindow/project_window.h"

#include "calcrules/manufacturer_files.h"
#include "circuits/list_circuits.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_cir.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "services/main_window_services.h"
#include "projectwindow/distribution_tree.h"
#include "projectwindow/search_grids.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

// Groups of the navigation pane, in order; the first holds the distribution tree.
const char* const kGroups[] = {"Etude", "Informations", "Synoptique", "Cheminement", "Borniers", "Tâches"};

} // namespace

TProjectWindow::TProjectWindow(QWidget* parent) : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_child = new TMDIChild(this);
    m_child->RebuildTreeView = [this] { RebuildTreeView(); };
    m_child->ChargeFichiersConstructeur = [](TProjectDocument& doc) { VerifFichiersConstructeurDoc(doc); };
    CreateSearchGrids(*m_child);

    m_nav = new QToolBox;
    m_tree = new QTreeWidget;
    m_tree->setHeaderHidden(true);
    m_nav->addItem(m_tree, QString::fromUtf8(kGroups[0]));
    for (size_t i = 1; i < std::size(kGroups); ++i)
        m_nav->addItem(new QLabel, QString::fromUtf8(kGroups[i]));
    auto* dock = new QDockWidget(QStringLiteral("Navigation"), this);
    dock->setObjectName(QStringLiteral("NavigationPane"));
    dock->setWidget(m_nav);
    dock->setFeatures(QDockWidget::DockWidgetMovable);
    addDockWidget(Qt::LeftDockWidgetArea, dock);

    m_circuits = new QTableWidget(0, 5);
    m_circuits->setHorizontalHeaderLabels({QStringLiteral("Repère"), QStringLiteral("Distribution amont"),
                                           QStringLiteral("Type récepteur"), QStringLiteral("Désignation"),
                                           QStringLiteral("Longueur")});
    m_circuits->horizontalHeader()->setStretchLastSection(true);
    m_circuits->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* layout = new QVBoxLayout(m_child);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_circuits);
    setCentralWidget(m_child);

    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { ShowCircuitsOf(item ? item->text(0) : QString()); });
}

TProjectWindow::~TProjectWindow() = default;

bool TProjectWindow::Open(const QString& fileName)
{
    try {
        m_child->SetFileName(fileName);
    } catch (const EFerFileExit&) {
        return false;
    } catch (const EFerError& e) {
        if (!e.message().isEmpty())
            ShowMessageEx(e.message(), this);
        return false;
    }
    setWindowTitle(m_child->windowTitle());
    RebuildTreeView();
    return true;
}

void TProjectWindow::RebuildTreeView()
{
    m_tree->clear();
    const std::vector<TDistribNode> nodes = BuildDistributionTree(*m_child);
    std::vector<QTreeWidgetItem*> items;
    for (const TDistribNode& n : nodes) {
        auto* item = n.parent < 0 ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(items[size_t(n.parent)]);
        item->setText(0, n.name);
        items.push_back(item);
    }
    m_tree->expandAll();
    if (!items.empty())
        m_tree->setCurrentItem(items.front());
    else
        ShowCircuitsOf(QString());
}

void TProjectWindow::ShowCircuitsOf(const QString& distribution)
{
    m_circuits->setRowCount(0);
    TListCircuits& list = m_child->Circuits();
    for (int i = 1; i <= list.Count(); ++i) {
        TRecCir c{};
        if (!m_child->LitCir(i, c))
            continue;
        if (!distribution.isEmpty() && c.DataSais.TabAmont.text().compare(distribution, Qt::CaseInsensitive) != 0)
            continue;
        const int row = m_circuits->rowCount();
        m_circuits->insertRow(row);
        const QString cells[] = {c.DataSais.RepCir.text(), c.DataSais.TabAmont.text(),
                                 QString::number(c.DataSais.TypRecepteur), c.DataSais.zDesiCir.text(),
                                 QString::number(c.DataSais.Longueur)};
        for (int col = 0; col < 5; ++col)
            m_circuits->setItem(row, col, new QTableWidgetItem(cells[col]));
    }
}

void TProjectWindow::closeEvent(QCloseEvent* event)
{
    if (m_child->FormCloseQuery(false) == TCloseAnswer::Close) {
        event->accept();
        if (TMainWindowServices* services = MainWindowServices())
            services->ChildClosed(this);
    } else
        event->ignore();
}

QMdiSubWindow* OpenProjectWindow(QMdiArea* area, const QString& fileName)
{
    auto* window = new TProjectWindow;
    if (!window->Open(fileName)) {
        window->Document().SetDocState(tsOperational);
        delete window;
        return nullptr;
    }
    QMdiSubWindow* sub = area->addSubWindow(window);
    sub->setWindowTitle(window->windowTitle());
    sub->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    sub->resize(760, 480);
    sub->show();
    return sub;
}

} // namespace fer
