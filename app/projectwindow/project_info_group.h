#pragma once
// The "Informations" group of the project window's navigation pane: the
// project tree (TVInfoAffaire) and the panels its nodes show in place of the
// work views. The printed documents' node shows the files panel, the annex
// diagrams' node the diagrams panel; each list is refilled when its node is
// selected, and its column widths are kept when the node is left.
#include <QObject>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class QWidget;

namespace fer {

class TMDIChild;
class TProjectFilesPanel;
class TProjectDiagramsPanel;

class TProjectInfoGroup : public QObject {
    Q_OBJECT
public:
    // The nodes, in order.
    enum TNode { NodeAffaire, NodeBiblio, NodeConstructeur, NodeDocImp, NodeImages, NodeIndicesRev };

    // The panels go into `layout` (hidden) after the work views' panel `panelDoc`.
    TProjectInfoGroup(TMDIChild& doc, QVBoxLayout& layout, QWidget& panelDoc, QWidget* parent);

    QTreeWidget* TVInfoAffaire() const { return m_tree; }
    TProjectFilesPanel* FilesPanel() const { return m_files; }
    TProjectDiagramsPanel* DiagramsPanel() const { return m_diagrams; }
    QTreeWidgetItem* Node(TNode node) const;

    // The group becomes active or is left.
    void Enter();
    void Leave();

private:
    void NodeChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void QuitNode(QTreeWidgetItem* node);
    TMDIChild& m_doc;
    QWidget& m_panelDoc;
    QTreeWidget* m_tree = nullptr;
    TProjectFilesPanel* m_files = nullptr;
    TProjectDiagramsPanel* m_diagrams = nullptr;
    bool m_active = false;
};

} // namespace fer
