// The keys the complementary grid's row editors take.
#include "circuitsheet/complementary_row_keys.h"
#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>

namespace fer {
namespace {

// The text of row `row`'s editor, opened in the grid, after `keys` were typed
// one by one.
QString Tape(const char* row, const QStringList& keys)
{
    // Qt needs the application object before the first widget is made.
    platform::test_support::app();
    QTreeWidget grid;
    grid.setColumnCount(2);
    // setItemDelegate takes no ownership; the grid as parent frees the delegate.
    grid.setItemDelegate(new TCompRowDelegate(&grid));
    auto* item = new QTreeWidgetItem(&grid, {QStringLiteral("Ligne"), QString()});
    // The row's name is given nowhere else, so this is where the delegate learns which keys to
    // refuse.
    item->setData(0, Qt::UserRole, QLatin1String(row));
    // Without this flag editItem opens no editor, and the marker text below comes back.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    grid.show();
    grid.editItem(item, 1);
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(0, 1)));
    if (!editor)
        return QStringLiteral("<no editor>");
    for (const QString& key : keys) {
        // QLineEdit deletes on the key code, not on the text, so backspace needs its real code;
        // the other keys are known by their text alone.
        const int code = key == QLatin1String("\b") ? Qt::Key_Backspace : Qt::Key_unknown;
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, key);
        QApplication::sendEvent(editor, &press);
    }
    return editor->text();
}

QStringList Keys(const QString& text)
{
    QStringList keys;
    for (const QChar c : text)
        keys << QString(c);
    return keys;
}

// Among these rows just dxInspBorneNum filters: "1a-b4 x5é," leaves "1-45", while "1a" stays whole
// in dxInspNbBornesSup. Backspace still works in it: 1, 12, 1, 13.
TEST(ComplementaryRowKeys, TheTerminalNumbersTakeOnlyDashesAndDigitsKeyByKey)
{
    const struct {
        const char* row;
        QStringList keys;
        const char* shown;
    } cases[] = {
        {"dxInspBorneNum", Keys(QStringLiteral("1a-b4 x5é,")), "1-45"},
        {"dxInspBorneNum", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("\b"), QStringLiteral("3")}, "13"},
        {"dxInspNbBornesSup", Keys(QStringLiteral("1a")), "1a"},
        {"dxInspRepereCable", Keys(QStringLiteral("w-3")), "w-3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tape(c.row, c.keys), QString::fromUtf8(c.shown)) << c.row << " " << c.keys.join(QString()).toStdString();
}

// An empty text or a control character passes, so editing keys keep working; one character that is
// neither a digit nor a dash refuses the whole text, as in "12x".
TEST(ComplementaryRowKeys, KeysThatTypeNoCharacterAlwaysPass)
{
    const struct {
        QString text;
        bool kept;
    } cases[] = {{QStringLiteral("7"), true},   {QStringLiteral("-"), true},    {QString(), true},
                 {QStringLiteral("\b"), true},  {QStringLiteral("\x01"), true}, {QStringLiteral("a"), false},
                 {QStringLiteral(" "), false},  {QStringLiteral("+"), false},   {QStringLiteral("12x"), false}};
    for (const auto& c : cases)
        EXPECT_EQ(ToucheNumeroBorne(c.text), c.kept) << c.text.toStdString();
}

} // namespace
} // namespace fer
