/*
 * Shows one panel in place of the work views, chosen by the current node of the project tree. A
 * change of the current item and Enter both lead to ShowNode, which has the node's panel filled
 * and puts it in view. The way back runs through the OnLeave hooks set in the constructor, which
 * store or close what the node held and show the work views' panel again. The constructor also
 * sets callbacks in the document's Views, so that commands elsewhere can refill these panels
 * without knowing this class.
 */
#include "projectwindow/project_info_group.h"

#include "projectwindow/catalogue_files_host.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_files_panels.h"
#include "projectwindow/project_info_page.h"
#include "projectwindow/project_tree.h"
#include "projectwindow/symbol_library_panel.h"

#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

// The host is a function-local static, made at the first call and shared by all project windows.
// Its Show and Close callbacks may be unset, so they are tested before use.
TCatalogueFilesPanelHost& CatalogueFilesPanelHost()
{
    static TCatalogueFilesPanelHost host;
    return host;
}

TProjectInfoGroup::TProjectInfoGroup(TMDIChild& doc, QVBoxLayout& layout, QWidget& panelDoc, QTreeWidget& tree,
                                     TProjectTree& projectTree, QWidget* parent)
    : QObject(parent), m_doc(doc), m_panelDoc(panelDoc), m_tree(tree), m_projectTree(projectTree)
{
    QWidget* host = panelDoc.parentWidget();
    m_files = new TProjectFilesPanel(doc, host);
    m_diagrams = new TProjectDiagramsPanel(doc, host);
    m_library = new QWidget(host);
    m_library->setObjectName(QStringLiteral("PnlBiblio"));
    m_infoArea = new QWidget(host);
    m_infoArea->setObjectName(QStringLiteral("PnlInfosAffaire"));
    m_infoPage = new TProjectInfoPage(doc, *m_infoArea, this);
    m_catalogueArea = new QWidget(host);
    m_catalogueArea->setObjectName(QStringLiteral("PnlFichiersConstructeurs"));
    new QVBoxLayout(m_catalogueArea);
    m_catalogueArea->layout()->setContentsMargins(0, 0, 0, 0);
    // The panels follow the work views in the layout: with panelDoc at index 2, the library goes
    // to 3, the files to 4 and the catalogue area to 7.
    const int at = layout.indexOf(&panelDoc) + 1;
    layout.insertWidget(at, m_library, 1);
    layout.insertWidget(at + 1, m_files, 1);
    layout.insertWidget(at + 2, m_diagrams, 1);
    layout.insertWidget(at + 3, m_infoArea, 1);
    layout.insertWidget(at + 4, m_catalogueArea, 1);
    m_infoArea->hide();
    m_catalogueArea->hide();
    m_library->hide();
    m_files->hide();
    m_diagrams->hide();
    // Leaving a node closes its panel (the project tree runs the hooks).
    m_projectTree.OnLeave[TProjectTree::Biblio] = [this] { LeaveLibrary(); };
    m_projectTree.OnLeave[TProjectTree::Affaire] = [this] {
        m_infoArea->hide();
        m_panelDoc.show();
        m_infoPage->CloseInfosAffaire();
    };
    m_projectTree.OnLeave[TProjectTree::Constructeur] = [this] { CloseFicConstructeurs(); };
    m_projectTree.OnLeave[TProjectTree::DocImp] = [this] {
        m_files->QuitNodeDocImp();
        m_panelDoc.show();
    };
    m_projectTree.OnLeave[TProjectTree::Images] = [this] {
        m_diagrams->QuitNodeImages();
        m_panelDoc.show();
    };
    connect(&m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) { ShowNode(current); });
    // The main window's print commands and the diagram commands refill the lists.
    m_doc.Views.ExtractDocImp = [this] { m_files->ExtractDocImp(); };
    // These callbacks capture this group, so they may be called only while it lives.
    m_doc.Views.RefreshImagesList = [this] { m_diagrams->RefreshImagesList(); };
    m_doc.Views.RefreshLibraryNode = [this] { m_tree.viewport()->update(); };
    // A save while the project node is shown stores what its page holds.
    m_doc.Views.CommitInformationNode = [this] {
        if (!m_infoPage->FShowInfos)
            return;
        // Closing is what stores the edits, and it also frees the form, so the page is built again
        // from the stored values.
        m_infoPage->CloseInfosAffaire();
        m_infoPage->ShowInfosAffaire();
    };
}

QTreeWidgetItem* TProjectInfoGroup::Node(TNode node) const
{
    // The cast goes by number, so TNode must keep the order of TProjectTree::TNode.
    return m_projectTree.Node(TProjectTree::TNode(int(node)));
}

void TProjectInfoGroup::ShowNode(QTreeWidgetItem* node)
{
    // Selections made while the group is not shown are ignored; Enter catches up with them later.
    if (!node || !m_doc.Views.InformationsGroupShown || !m_doc.Views.InformationsGroupShown())
        return;
    if (node == Node(NodeAffaire)) {
        m_panelDoc.hide();
        m_infoPage->ShowInfosAffaire();
        m_infoArea->show();
    } else if (node == Node(NodeBiblio)) {
        ShowLibrary();
    } else if (node == Node(NodeConstructeur)) {
        ShowFicConstructeurs();
    } else if (node == Node(NodeDocImp)) {
        m_panelDoc.hide();
        m_files->ExtractDocImp();
        m_files->show();
    } else if (node == Node(NodeImages)) {
        m_panelDoc.hide();
        m_diagrams->RefreshImagesList();
        m_diagrams->show();
    }
}

void TProjectInfoGroup::ShowFicConstructeurs()
{
    const TCatalogueFilesPanelHost& host = CatalogueFilesPanelHost();
    // A panel already open is kept, so a second call makes no duplicate.
    if (m_cataloguePanel || !host.Show)
        return;
    // The work views are hidden only once a panel exists; a null result leaves them in place.
    m_cataloguePanel = host.Show(m_doc, *m_catalogueArea);
    if (!m_cataloguePanel)
        return;
    m_panelDoc.hide();
    m_catalogueArea->show();
}

void TProjectInfoGroup::CloseFicConstructeurs()
{
    // The member is cleared before Close runs, so a nested call finds no panel to close twice.
    QWidget* panel = m_cataloguePanel;
    m_cataloguePanel = nullptr;
    m_catalogueArea->hide();
    m_panelDoc.show();
    if (!panel)
        return;
    if (const TCatalogueFilesPanelHost& host = CatalogueFilesPanelHost(); host.Close)
        host.Close(m_doc, panel);
    else
        delete panel;
}

void TProjectInfoGroup::ShowLibrary()
{
    TSymbolLibraryPanel* panel = TSymbolLibraryPanel::Of(m_doc);
    if (!panel)
        return;
    // The grid reloads on a library update only while its node is the one shown.
    panel->NodeShown = [this] {
        // The current item is tested for null first, because a null item would otherwise equal a
        // missing library node.
        return m_doc.Views.InformationsGroupShown && m_doc.Views.InformationsGroupShown() &&
               m_tree.currentItem() && m_tree.currentItem() == Node(NodeBiblio);
    };
    m_panelDoc.hide();
    panel->ShowSpreadBiblio(*m_library);
    m_library->show();
}

void TProjectInfoGroup::LeaveLibrary()
{
    if (TSymbolLibraryPanel* panel = TSymbolLibraryPanel::Of(m_doc))
        panel->Leave();
    m_library->hide();
    m_panelDoc.show();
}

void TProjectInfoGroup::Enter()
{
    // Entering the group does not change the tree's current item, so no signal would show the
    // panel.
    ShowNode(m_tree.currentItem());
}

} // namespace fer
