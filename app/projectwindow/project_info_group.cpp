#include "projectwindow/project_info_group.h"

#include "projectwindow/mdi_child.h"
#include "projectwindow/project_files_panels.h"

#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

constexpr int kNodeRole = Qt::UserRole + 1;

const char* const kNodeTexts[] = {"Affaire:",
                                  "Bibliothèque de symboles",
                                  "Fichiers constructeurs",
                                  "Documents pour l'impression",
                                  "Schémas annexes de l'Unifilaire Tableau",
                                  "Indices de révision"};

} // namespace

TProjectInfoGroup::TProjectInfoGroup(TMDIChild& doc, QVBoxLayout& layout, QWidget& panelDoc, QWidget* parent)
    : QObject(parent), m_doc(doc), m_panelDoc(panelDoc)
{
    m_tree = new QTreeWidget;
    m_tree->setObjectName(QStringLiteral("TVInfoAffaire"));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    for (int i = 0; i < int(std::size(kNodeTexts)); ++i) {
        auto* item = new QTreeWidgetItem(m_tree);
        item->setText(0, QString::fromUtf8(kNodeTexts[i]));
        item->setData(0, kNodeRole, i);
    }
    QWidget* host = panelDoc.parentWidget();
    m_files = new TProjectFilesPanel(doc, host);
    m_diagrams = new TProjectDiagramsPanel(doc, host);
    const int at = layout.indexOf(&panelDoc) + 1;
    layout.insertWidget(at, m_files, 1);
    layout.insertWidget(at + 1, m_diagrams, 1);
    m_files->hide();
    m_diagrams->hide();
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) { NodeChanged(current, previous); });
    // The main window's print commands and the diagram commands refill the lists.
    m_doc.Views.ExtractDocImp = [this] { m_files->ExtractDocImp(); };
    m_doc.Views.RefreshImagesList = [this] { m_diagrams->RefreshImagesList(); };
}

QTreeWidgetItem* TProjectInfoGroup::Node(TNode node) const
{
    return m_tree->topLevelItem(int(node));
}

void TProjectInfoGroup::QuitNode(QTreeWidgetItem* node)
{
    if (!node)
        return;
    switch (node->data(0, kNodeRole).toInt()) {
    case NodeDocImp: m_files->QuitNodeDocImp(); break;
    case NodeImages: m_diagrams->QuitNodeImages(); break;
    default: break;
    }
}

void TProjectInfoGroup::NodeChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    QuitNode(previous);
    if (!m_active)
        return;
    const int node = current ? current->data(0, kNodeRole).toInt() : -1;
    if (node == NodeDocImp) {
        m_panelDoc.hide();
        m_files->ExtractDocImp();
        m_files->show();
    } else if (node == NodeImages) {
        m_panelDoc.hide();
        m_diagrams->RefreshImagesList();
        m_diagrams->show();
    } else {
        m_panelDoc.show();
    }
}

void TProjectInfoGroup::Enter()
{
    m_active = true;
    NodeChanged(m_tree->currentItem(), nullptr);
}

void TProjectInfoGroup::Leave()
{
    if (!m_active)
        return;
    m_active = false;
    QuitNode(m_tree->currentItem());
    m_panelDoc.show();
}

} // namespace fer
