/*
 * Builds the six nodes of the project tree and finds them again by GUID rather than by pointer.
 * Each build stores a fresh GUID both in the item and in the matching field, so a look-up goes
 * from field to item. The selected item is remembered here, and a change of selection runs the
 * hook of the node being left before the new one is recorded. The search node lives in the
 * distribution tree and gets its GUID by a separate call.
 */
#include "projectwindow/project_tree.h"

#include <QFileInfo>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUuid>

namespace fer {

namespace {

struct TNodeDef {
    const char* text;
    int image;
};

// In the order of TNode: BuildProjectTree uses the same number for the row, the image and the GUID
// field, so both lists must change together.
const TNodeDef kNodes[] = {
    {"Affaire:", 13},
    {"Bibliothèque de symboles", 14},
    {"Fichiers constructeurs", 15},
    {"Documents pour l'impression", 16},
    {"Schémas annexes de l'Unifilaire Tableau", 17},
    {"Indices de révision", 18},
};

// The role of a node's image index, as the distribution tree keeps it.
constexpr int kImageRole = Qt::UserRole + 7;

QTreeWidgetItem* FindIn(const QTreeWidget& tree, const QString& guid)
{
    // An empty GUID would otherwise match an item whose stored GUID is an empty text.
    if (guid.isEmpty())
        return nullptr;
    // The iterator takes only a non-const tree; nothing is changed through it.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it) {
        const QVariant data = (*it)->data(0, TProjectTree::kGuidRole);
        if (data.isValid() && data.toString() == guid)
            return *it;
    }
    return nullptr;
}

} // namespace

TProjectTree::TProjectTree(QTreeWidget& info, QTreeWidget& distributions)
    : m_info(info), m_distributions(distributions)
{
}

QString& TProjectTree::guidField(TNode node)
{
    switch (node) {
    case Affaire: return FGUID_Affaire;
    case Biblio: return FGUID_Biblio;
    case Constructeur: return FGUID_Constructeur;
    case DocImp: return FGUID_DocImp;
    case Images: return FGUID_Images;
    default: return FGUID_IndicesRev;
    }
}

void TProjectTree::BuildProjectTree()
{
    // Clearing and filling the tree must not send selection signals while its items are being
    // destroyed.
    const QSignalBlocker quiet(&m_info);
    m_info.setUpdatesEnabled(false);
    m_info.clear();
    // clear() deletes the items, so the remembered pointer would dangle.
    m_selected = nullptr;
    for (int n = 0; n < NodeCount; ++n) {
        auto* item = new QTreeWidgetItem(&m_info);
        const QString guid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        item->setData(0, kGuidRole, guid);
        item->setData(0, kImageRole, kNodes[n].image);
        item->setText(0, QString::fromUtf8(kNodes[n].text));
        guidField(TNode(n)) = guid;
    }
    m_info.setUpdatesEnabled(true);
}

QTreeWidgetItem* TProjectTree::FindNodeByGUID(const QString& guid) const
{
    // The fields decide which tree is searched. Empty ones are skipped, so a getter whose GUID was
    // never set returns null.
    for (const QString* own :
         {&FGUID_Affaire, &FGUID_Biblio, &FGUID_Constructeur, &FGUID_Prix, &FGUID_DocImp, &FGUID_IndicesRev,
          &FGUID_Images})
        if (!own->isEmpty() && guid.compare(*own, Qt::CaseInsensitive) == 0)
            return FindIn(m_info, guid);
    for (const QString* other : {&FGUID_Distrib, &FGUID_Recherche})
        if (!other->isEmpty() && guid.compare(*other, Qt::CaseInsensitive) == 0)
            return FindIn(m_distributions, guid);
    return nullptr;
}

QTreeWidgetItem* TProjectTree::Node(TNode node) const
{
    switch (node) {
    case Affaire: return GetNodeAffaire();
    case Biblio: return GetNodeBiblio();
    case Constructeur: return GetNodeConstructeur();
    case DocImp: return GetNodeDocImp();
    case Images: return GetNodeImages();
    case IndicesRev: return GetNodeIndicesRev();
    default: return nullptr;
    }
}

void TProjectTree::SetNodeAffaireCaption(const QString& fileName)
{
    // Before the first build there is no node and the call does nothing.
    if (QTreeWidgetItem* node = GetNodeAffaire())
        node->setText(0, QStringLiteral("Affaire : %1 ").arg(QFileInfo(fileName).fileName()));
}

void TProjectTree::MarkSearchNode(QTreeWidgetItem& node)
{
    FGUID_Recherche = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    node.setData(0, kGuidRole, FGUID_Recherche);
}

void TProjectTree::quit(TNode node)
{
    QTreeWidgetItem* own = Node(node);
    if (!own || own != m_selected)
        return;
    // An empty hook is allowed and means there is nothing to run.
    if (const auto& leave = OnLeave[size_t(node)])
        leave();
}

void TProjectTree::QuitNodeAffaire() { quit(Affaire); }
void TProjectTree::QuitNodeBiblio() { quit(Biblio); }
void TProjectTree::QuitNodeConstructeur() { quit(Constructeur); }
// No tree of this program holds a prices node: nothing to leave.
void TProjectTree::QuitNodePrix() {}
void TProjectTree::QuitNodeDocImp() { quit(DocImp); }
void TProjectTree::QuitNodeImages() { quit(Images); }
void TProjectTree::QuitNodeIndicesRev() { quit(IndicesRev); }

void TProjectTree::QuitAllNodes()
{
    QuitNodeAffaire();
    QuitNodeBiblio();
    QuitNodeConstructeur();
    QuitNodePrix();
    QuitNodeDocImp();
    QuitNodeImages();
    QuitNodeIndicesRev();
}

void TProjectTree::SelectionChanging(QTreeWidgetItem* next)
{
    // The hooks run while m_selected still holds the old node, because quit compares against it.
    // Going from Biblio to Images runs the Biblio hook alone; choosing the same node again runs
    // none.
    if (next != m_selected)
        QuitAllNodes();
    m_selected = next;
}

} // namespace fer
