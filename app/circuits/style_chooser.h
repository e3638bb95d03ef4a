#pragma once
// The style chooser: the list of styles, optionally grouped by receiver kind,
// with the typical blocks of the block library in a group of their own, from
// which the designer picks the style (or block) of the next circuits. A
// project window hosts it in the drop-down of its style selector, the
// new-circuit dialog in its panel, the style manager lists the styles to edit
// with it. A choice (click, Enter) or Escape emits FocusBack, through which the
// host takes the focus back.
#include "circuits/style_chooser_items.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

class QAction;
class QTreeWidget;
class QTreeWidgetItem;

namespace fer {

class TProjectDocument;
class TStyleDef;

// The stored expanded state of the receiver-kind groups 0-11.
using TExpandedGroups = std::array<bool, 12>;

class TChoixStyleFrm : public QWidget {
    Q_OBJECT
public:
    // For a project window (or none: the program's style service). A given
    // `styleDef` is the service listed; otherwise the project's style
    // service, or the program's one without a project.
    TChoixStyleFrm(QWidget* owner, TProjectDocument* curDoc, TStyleDef* styleDef = nullptr);
    ~TChoixStyleFrm() override;
    static TChoixStyleFrm* CreateDlg(QWidget* owner, TProjectDocument* curDoc) { return new TChoixStyleFrm(owner, curDoc); }

    // Lists the styles to edit instead of the styles to choose (no blocks).
    bool Edition = false;
    // The mask of the style service is asked for editing styles (the style manager hosts the chooser).
    bool EditingMask = false;

    // Rebuilds the list; `selection` names the item whose group counts as visible.
    void UpdateStyleListe(const QString& selection);
    // The height that shows every item (`borderStyle` 1 adds room for a border).
    int OptimalHeight(uint8_t borderStyle) const;
    // Focuses, selects and shows the item of that caption; the first item when none has it.
    void SelectStyle(const QString& styleName);
    // Moves the item of that caption into group `groupId` (nothing when none has it).
    void ChangeGroupe(const QString& styleName, int groupId);
    // Group `index` of the list is not collapsed.
    bool GetExpandGroup(int index) const;
    // Kept for the project window, which stores the value: they neither read
    // nor apply the list's group states.
    void SetExpandGroup(int index, bool value);
    void GetExpandedGroups(TExpandedGroups& value) const;
    void SetExpandedGroups(const TExpandedGroups& value);

    // The list view's group view: items under their receiver kind.
    bool GroupView() const { return FGroupView; }
    void SetGroupView(bool value);

    QTreeWidget* JvListView1 = nullptr;
    QAction* GroupByRecepteur = nullptr;

    bool FStyleChoisi = false;
    QString FStyleName;
    int FNumBloc = 0;

    int VisibleCount() const { return FVisibleCount; }
    int ItemHeight() const { return FItemHeight; }
    int GroupsVisibles() const { return FNbGroupsVisibles; }
    int GroupOfActiveItem() const { return FGroupOfActiveItem; }
    int GroupItemsCount(int group) const;
    // The listed item of that caption (none when absent).
    QTreeWidgetItem* ItemOf(const QString& caption) const;
    // The group of a listed item (-1 in no group).
    static int GroupOf(const QTreeWidgetItem* item);

signals:
    // A choice was made or refused: the host takes the focus back.
    void FocusBack();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void JvListView1ItemClick(QTreeWidgetItem* item);
    void Choose(QTreeWidgetItem* item);
    void Refuse();
    void GroupByRecepteurClick();
    void JvListView1Resize();
    void JvListView1ColumnResizing(int column, int newSize);
    void Populate();
    QTreeWidgetItem* NewItem(const TStyleChooserItem& item) const;
    QList<QTreeWidgetItem*> Items() const;
    TStyleChooserBlocks BlocksOfProject() const;
    void SetProjectGrouping(bool value) const;
    void MeasureItemHeight();

    TProjectDocument* FCurDoc;
    TStyleDef* FStyleDef;
    bool FGroupView = true;
    bool FInColumnResize = false;
    TStyleChooserList FList;
    int FVisibleCount = 0;
    int FItemHeight = 0;
    int FNbGroupsVisibles = 0;
    int FGroupOfActiveItem = -1;
};

} // namespace fer
