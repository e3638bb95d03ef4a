#pragma once
// The keys the complementary grid's row editors take: the terminal numbers
// are typed with "-" and the digits only, key by key.
#include <QStyledItemDelegate>

namespace fer {

// Whether a key that types `text` reaches the terminal-number editor: "-",
// the digits 0 to 9, and the keys that type no character (moves, erasing,
// shortcuts).
bool ToucheNumeroBorne(const QString& text);

// The item delegate of the complementary grid: the editor of the row
// "dxInspBorneNum" (the row's name in column 0, Qt::UserRole) drops every
// other key.
class TCompRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;
};

} // namespace fer
