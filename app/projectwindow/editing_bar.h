#pragma once
// The editing bar of a project window: the style selector (an editable list of
// the styles offered for a new circuit), the new-circuit button and the label
// of the current distribution; and the renaming of distributions by editing
// their node in the distribution tree.
#include <QStringList>
#include <QToolBar>

class QComboBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace fer {

class TMDIChild;

// The style names offered: those of the program's style service, else the
// built-in styles of the receiver kinds 1 to 10.
QStringList EditingStyleNames();

class TEditingBar : public QToolBar {
    Q_OBJECT
public:
    TEditingBar(TMDIChild& child, QWidget* parent = nullptr);
    QComboBox* StyleSelector() const { return m_style; }
    // Shows the current distribution's reference and designation.
    void AffectDistrib();
    // The styles offered to the selected circuit, its own style shown.
    void ShowSelectedCircuit();

private:
    TMDIChild& m_child;
    QComboBox* m_style = nullptr;
    QLabel* m_curDist = nullptr;
};

// Distribution nodes of `tree` may be renamed by editing their text; the
// document renames the distribution (or refuses) and the node shows the result.
void SetUpTreeRename(QTreeWidget& tree, TMDIChild& child);
// A node of the distribution tree, editable, remembering its reference.
void MarkDistributionNode(QTreeWidgetItem& item, const QString& reference);

} // namespace fer
