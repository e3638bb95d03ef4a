#pragma once
// The panels that the nodes of the "Informations" group's project tree show in
// place of the work views: the project node shows the project information
// and its side files, the library node shows the project's symbol
// library as a grid, the catalogue files' node the catalogue-files panel
// (made and applied by the main window), the printed documents' node the files panel, the annex
// diagrams' node the diagrams panel. Each is refilled when its node is
// selected; leaving the node writes the grid's pending edit or keeps the
// lists' column widths, and gives the views back.
#include <QObject>

class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class QWidget;

namespace fer {

class TMDIChild;
class TProjectTree;
class TProjectFilesPanel;
class TProjectDiagramsPanel;
class TProjectInfoPage;

class TProjectInfoGroup : public QObject {
    Q_OBJECT
public:
    // The nodes, in the project tree's order.
    enum TNode { NodeAffaire, NodeBiblio, NodeConstructeur, NodeDocImp, NodeImages, NodeIndicesRev };

    // The panels go into `layout` (hidden) after the work views' panel `panelDoc`;
    // `tree` is the project tree that `projectTree` keeps.
    TProjectInfoGroup(TMDIChild& doc, QVBoxLayout& layout, QWidget& panelDoc, QTreeWidget& tree,
                      TProjectTree& projectTree, QWidget* parent);

    QTreeWidget* TVInfoAffaire() const { return &m_tree; }
    TProjectFilesPanel* FilesPanel() const { return m_files; }
    TProjectDiagramsPanel* DiagramsPanel() const { return m_diagrams; }
    // The area the library grid takes when the library node is selected.
    QWidget* LibraryArea() const { return m_library; }
    // The project node's page: the project information and its side files.
    TProjectInfoPage* InfoPage() const { return m_infoPage; }
    QWidget* InfoArea() const { return m_infoArea; }
    QTreeWidgetItem* Node(TNode node) const;
    // The catalogue files' node: its panel embedded in its area, and closed
    // (its choices applied when the project may change) when the node is left.
    void ShowFicConstructeurs();
    void CloseFicConstructeurs();
    QWidget* CatalogueArea() const { return m_catalogueArea; }
    QWidget* CataloguePanel() const { return m_cataloguePanel; }

    // The group became active: the selected node shows its panel.
    void Enter();

private:
    void ShowNode(QTreeWidgetItem* node);
    void ShowLibrary();
    void LeaveLibrary();
    TMDIChild& m_doc;
    QWidget& m_panelDoc;
    QTreeWidget& m_tree;
    TProjectTree& m_projectTree;
    TProjectFilesPanel* m_files = nullptr;
    TProjectDiagramsPanel* m_diagrams = nullptr;
    QWidget* m_library = nullptr;
    QWidget* m_infoArea = nullptr;
    TProjectInfoPage* m_infoPage = nullptr;
    QWidget* m_catalogueArea = nullptr;
    QWidget* m_cataloguePanel = nullptr;
};

} // namespace fer
