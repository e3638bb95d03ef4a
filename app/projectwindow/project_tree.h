#pragma once
// The project tree of the "Informations" group (TVInfoAffaire): six fixed nodes
// (the project, its symbol library, its catalogue files, its documents for
// printing, its annex diagrams, its revision indices), each with a GUID made
// afresh at every build; the look-up of a node by GUID in this tree or in the
// distribution tree; the project node's caption; and the routines run when a
// node is left.
#include <QString>
#include <array>
#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace fer {

class TProjectTree {
public:
    // The nodes in tree order.
    enum TNode : int { Affaire = 0, Biblio, Constructeur, DocImp, Images, IndicesRev, NodeCount };

    // `info` is the project tree, `distributions` the distribution tree (TV).
    TProjectTree(QTreeWidget& info, QTreeWidget& distributions);

    // Empties and rebuilds the project tree with new GUIDs.
    void BuildProjectTree();
    // The node of a GUID: the project tree's GUIDs are looked for in it, the
    // distribution tree's (FGUID_Distrib, FGUID_Recherche) in TV; none else.
    QTreeWidgetItem* FindNodeByGUID(const QString& guid) const;
    QTreeWidgetItem* GetNodeAffaire() const { return FindNodeByGUID(FGUID_Affaire); }
    QTreeWidgetItem* GetNodeBiblio() const { return FindNodeByGUID(FGUID_Biblio); }
    QTreeWidgetItem* GetNodeConstructeur() const { return FindNodeByGUID(FGUID_Constructeur); }
    QTreeWidgetItem* GetNodeDocImp() const { return FindNodeByGUID(FGUID_DocImp); }
    QTreeWidgetItem* GetNodeImages() const { return FindNodeByGUID(FGUID_Images); }
    QTreeWidgetItem* GetNodeIndicesRev() const { return FindNodeByGUID(FGUID_IndicesRev); }
    QTreeWidgetItem* GetNodeRecherche() const { return FindNodeByGUID(FGUID_Recherche); }
    // Nodes no tree of this program holds.
    QTreeWidgetItem* GetNodePrix() const { return FindNodeByGUID(FGUID_Prix); }
    QTreeWidgetItem* GetNodeToDo() const { return FindNodeByGUID(FGUID_ToDo); }
    QTreeWidgetItem* GetNodeLetters() const { return FindNodeByGUID(FGUID_Letters); }
    QTreeWidgetItem* GetNodePlans() const { return FindNodeByGUID(FGUID_Plans); }
    QTreeWidgetItem* GetNodeStyles() const { return FindNodeByGUID(FGUID_Styles); }
    QTreeWidgetItem* GetNodePrtModel() const { return FindNodeByGUID(FGUID_PrtModel); }
    QTreeWidgetItem* GetNodeDosModel() const { return FindNodeByGUID(FGUID_DosModel); }
    QTreeWidgetItem* Node(TNode node) const;

    // The project node reads "Affaire : %s " with the file name without folder.
    void SetNodeAffaireCaption(const QString& fileName);

    // The search node of the distribution tree takes a new GUID.
    void MarkSearchNode(QTreeWidgetItem& node);

    // Leaving a node: each routine acts only when its node is the selected one
    // and runs the panel's hook installed for it (none: nothing to close).
    void QuitNodeAffaire();
    void QuitNodeBiblio();
    void QuitNodeConstructeur();
    void QuitNodePrix();
    void QuitNodeDocImp();
    void QuitNodeImages();
    void QuitNodeIndicesRev();
    // The group is left: every routine in the order project, library,
    // catalogue files, prices, documents, diagrams, revision indices.
    void QuitAllNodes();
    // The tree's selection changes to `next`: the node left is closed first.
    void SelectionChanging(QTreeWidgetItem* next);
    QTreeWidgetItem* SelectedNode() const { return m_selected; }
    // What each node's panel does when its node is left.
    std::array<std::function<void()>, NodeCount> OnLeave;

    // The GUIDs of the nodes (empty for the nodes no tree holds).
    QString FGUID_Affaire, FGUID_Biblio, FGUID_Constructeur, FGUID_DocImp, FGUID_Images, FGUID_IndicesRev;
    QString FGUID_Recherche, FGUID_Distrib, FGUID_Prix, FGUID_ToDo, FGUID_Letters, FGUID_Plans, FGUID_Styles,
        FGUID_PrtModel, FGUID_DosModel;

    // The role of a node's GUID (its TRecInfo) in both trees.
    static constexpr int kGuidRole = 0x0100 + 21;

private:
    void quit(TNode node);
    QString& guidField(TNode node);
    QTreeWidget& m_info;
    QTreeWidget& m_distributions;
    QTreeWidgetItem* m_selected = nullptr;
};

} // namespace fer
