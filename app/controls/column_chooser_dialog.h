#pragma once
// "Dialogue de choix": which columns of a grid are shown and in which order.
// The hidden columns are listed on the left (sorted), the shown ones on the
// right in their order; OK hides, shows and orders the grid's columns.
#include <QDialog>
#include <QListWidget>

class QPushButton;

namespace fer {

class TCustomFSpread8;
class TDualListDlg;

// A list of the dialog that hands its drops to the dialog.
class TDualListBox : public QListWidget {
    Q_OBJECT
public:
    TDualListBox(TDualListDlg& owner, QWidget* parent);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    TDualListDlg& FOwner;
    QListWidget* sourceOf(const QDropEvent* event) const;
};

class TDualListDlg : public QDialog {
    Q_OBJECT
public:
    explicit TDualListDlg(QWidget* parent = nullptr);

    // Lists the grid's columns (without the busbar columns under the filter):
    // hidden ones left, shown ones right, each carrying its column.
    void FormShow();
    // Hides the left columns, shows the right ones and puts these first, in
    // the list's order, all in one update of the grid.
    void OKBtnClick();

    void IncludeBtnClick();
    void ExcludeBtnClick();
    void IncAllBtnClick();
    void ExAllBtnClick();
    void SetButtons();
    // Whether items of `source` may be dropped on `target`.
    bool AcceptsDrop(const QListWidget* source, const QListWidget* target) const;
    // Drops the selected items of `source` on `target` before item
    // `targetIndex` (its count: after the last).
    void DropItems(QListWidget* source, QListWidget* target, int targetIndex);

    QListWidget* SrcList = nullptr;
    QListWidget* DstList = nullptr;
    QPushButton* IncludeBtn = nullptr;
    QPushButton* IncAllBtn = nullptr;
    QPushButton* ExcludeBtn = nullptr;
    QPushButton* ExAllBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    TCustomFSpread8* FSpread = nullptr;
    bool FFiltrerJdb = false;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void moveSelected(QListWidget* from, QListWidget* to);
    void moveAll(QListWidget* from, QListWidget* to);
};

} // namespace fer
