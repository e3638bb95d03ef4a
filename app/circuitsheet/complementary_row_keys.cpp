/*
 * Tags the terminal-number editor with a dynamic property when it is created, then reads that
 * property back in the event filter to swallow refused key presses.
 */
#include "circuitsheet/complementary_row_keys.h"

#include <QKeyEvent>

namespace fer {

namespace {

constexpr const char* kFiltre = "ferlanToucheNumeroBorne";

} // namespace

bool ToucheNumeroBorne(const QString& text)
{
    for (const QChar c : text)
        if (c.isPrint() && c != QLatin1Char('-') && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return false;
    // An empty text, as the arrow keys give, skips the loop and passes, and so does Backspace,
    // whose control character is not printable.
    return true;
}

QWidget* TCompRowDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor && index.siblingAtColumn(0).data(Qt::UserRole).toString() == QLatin1String("dxInspBorneNum"))
        editor->setProperty(kFiltre, true);
    return editor;
}

// Returning true consumes the key: neither the base delegate nor the editor sees it.
bool TCompRowDelegate::eventFilter(QObject* editor, QEvent* event)
{
    // The base delegate filters its editors' events (Enter, Escape, Tab).
    if (event->type() == QEvent::KeyPress && editor->property(kFiltre).toBool() &&
        !ToucheNumeroBorne(static_cast<QKeyEvent*>(event)->text()))
        return true;
    return QStyledItemDelegate::eventFilter(editor, event);
}

} // namespace fer
