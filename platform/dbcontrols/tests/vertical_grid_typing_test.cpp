// Typing in a grid's cell and leaving it by the keyboard while the rows
// change under the editor: the value reaches the record, once, and the
// editor closed is never handed back to the view.
#include "platform/dataset/memory_dataset.h"
#include "platform/dbcontrols/data_source.h"
#include "platform/dbcontrols/inplace_editor.h"
#include "platform/dbcontrols/tree_list.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/dbcontrols/vertical_grid_model.h"
#include "platform/testing/test_application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace platform {
namespace {

// Qt's message handler is a plain function pointer with no room for state, so what it catches has
// to live in a global.
QStringList g_warnings;

// While this handler is installed, messages of other types are dropped; nothing is passed on to
// the previous handler.
void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        g_warnings << text;
}

// A widget cannot be built before the QApplication exists. Members are built in the order they are
// declared, so this one has to stay ahead of the grid.
struct AppFirst {
    AppFirst() { test_support::app(); }
};

class GridTypingTest : public ::testing::Test {
protected:
    AppFirst appFirst;
    void SetUp() override
    {
        ds.FieldDefs = {{QStringLiteral("Name"), TFieldType::ftWideString, 10, {}},
                        {QStringLiteral("Note"), TFieldType::ftWideString, 10, {}},
                        {QStringLiteral("Count"), TFieldType::ftSmallint, 0, {}}};
        ds.Open();
        ds.Append();
        ds.Field(0).SetAsString(QStringLiteral("a"));
        ds.Field(1).SetAsString(QStringLiteral("b"));
        ds.Field(2).SetAsInteger(1);
        ds.Post();
        ds.First();
        source.SetDataSet(&ds);
        grid.DataController().SetDataSource(&source);
        name = &grid.AddEditorRow(QStringLiteral("Name"), QStringLiteral("Nom"));
        note = &grid.AddEditorRow(QStringLiteral("Note"), QStringLiteral("Note"));
        count = &grid.AddEditorRow(QStringLiteral("Count"), QStringLiteral("Nombre"), TcxEditKind::Spin);
        grid.resize(400, 300);
        // A child of the grid, in the same window: giving it the focus takes the focus from the
        // cell's editor without closing the window.
        elsewhere = new QLineEdit(&grid);
        elsewhere->move(0, 250);
        grid.show();
        grid.activateWindow();
        QApplication::processEvents();
        // Warnings from building and showing the grid are not counted; catching starts with an
        // empty list.
        g_warnings.clear();
        previous = qInstallMessageHandler(keepWarnings);
    }
    void TearDown() override { qInstallMessageHandler(previous); }

    // Returns null when no editor opened or when its control is not a line edit. The control is
    // given the focus itself, so that leaving it later produces a real loss of focus.
    QLineEdit* openLineEdit(TcxCustomRow* row)
    {
        grid.setFocus();
        grid.SetFocusedRow(row);
        grid.ShowEdit();
        TcxInplaceEditor* ed = grid.InplaceEditor();
        if (!ed)
            return nullptr;
        auto* line = qobject_cast<QLineEdit*>(ed->Control());
        if (line)
            line->setFocus();
        QApplication::processEvents();
        return line;
    }
    // The key code is 0 because a line edit inserts the event's text. sendEvent delivers at once,
    // so the text is in place when this returns.
    static void type(QWidget* w, const QString& text)
    {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    }
    // The press may already close the editor. The delegate's base class deletes an editor with
    // deleteLater, so the control can still receive the release that follows.
    static void key(QWidget* w, int k)
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }
    // The text searched for is part of Qt's own warning when a view is asked to commit or close an
    // editor it no longer holds. An empty list means that no such call was made.
    QStringList strayCommits() const
    {
        QStringList out;
        for (const QString& w : g_warnings)
            if (w.contains(QStringLiteral("does not belong to this view")))
                out << w;
        return out;
    }

    QtMessageHandler previous = nullptr;
    // The grid is declared after the dataset and the source, so it is destroyed before them and
    // its link never outlives what it points to.
    TMemoryData ds;
    TDataSource source;
    TcxDBVerticalGrid grid;
    TcxDBEditorRow* name = nullptr;
    TcxDBEditorRow* note = nullptr;
    TcxDBEditorRow* count = nullptr;
    QLineEdit* elsewhere = nullptr;
};

// What a field's change does to the rows, as the forms do it.
enum class Refill { None, HideNextRow, WriteAnotherField, PostTheRecord };

TEST_F(GridTypingTest, AValueTypedAndLeftByTheKeyboardReachesItsFieldOnce)
{
    struct Case {
        const char* what;
        // 0 means that no key is pressed and the focus moves to the other control instead.
        int leaveKey;
        Refill refill;
    };
    const Case cases[] = {
        {"Enter", Qt::Key_Return, Refill::None},
        {"Enter, next row hidden", Qt::Key_Return, Refill::HideNextRow},
        {"Enter, another field written", Qt::Key_Return, Refill::WriteAnotherField},
        {"Enter, record posted", Qt::Key_Return, Refill::PostTheRecord},
        {"Tab", Qt::Key_Tab, Refill::None},
        {"Tab, next row hidden", Qt::Key_Tab, Refill::HideNextRow},
        {"Tab, another field written", Qt::Key_Tab, Refill::WriteAnotherField},
        {"Down, record posted", Qt::Key_Down, Refill::PostTheRecord},
        {"Down, another field written", Qt::Key_Down, Refill::WriteAnotherField},
        {"focus given to another control", 0, Refill::None},
        {"focus given to another control, record posted", 0, Refill::PostTheRecord},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one grid and one record. A case that ended with the record still in edit
        // is posted here, then both texts and the row that may have been hidden are put back.
        if (ds.State() != TDataSetState::dsBrowse)
            ds.Post();
        ds.Edit();
        ds.Field(0).SetAsString(QStringLiteral("a"));
        ds.Field(1).SetAsString(QStringLiteral("b"));
        ds.Post();
        note->SetVisible(true);
        int changes = 0;
        name->Properties().EditProperties().OnChange = [&](QObject*) {
            ++changes;
            switch (c.refill) {
            case Refill::None: break;
            case Refill::HideNextRow: note->SetVisible(false); break;
            // Count is not reset between cases, so this writes a new value each time: 1 becomes 2,
            // and the next such case makes it 3.
            case Refill::WriteAnotherField: ds.Field(2).SetAsInteger(ds.Field(2).AsInteger() + 1); break;
            case Refill::PostTheRecord: ds.Post(); break;
            }
        };
        g_warnings.clear();
        QLineEdit* line = openLineEdit(name);
        ASSERT_NE(line, nullptr);
        // Typing then replaces the "a" already there; without the selection the field would not
        // end as plain "xyz".
        line->selectAll();
        type(line, QStringLiteral("xyz"));
        if (c.leaveKey)
            key(line, c.leaveKey);
        else
            elsewhere->setFocus();
        QApplication::processEvents();
        // HideEdit commits as well, so the value is checked before it: this shows that the key or
        // the loss of focus stored the text. The count of 1 below then shows that HideEdit did not
        // store it again.
        EXPECT_EQ(ds.Field(0).AsString(), QStringLiteral("xyz")) << "before the grid closes its editor";
        grid.HideEdit();
        QApplication::processEvents();
        EXPECT_EQ(ds.Field(0).AsString(), QStringLiteral("xyz"));
        EXPECT_EQ(ds.Field(1).AsString(), QStringLiteral("b"));
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(strayCommits().join(QLatin1Char('\n')).toStdString(), "");
        // The handler captures this iteration's counter by reference and must be gone before the
        // counter is.
        name->Properties().EditProperties().OnChange = nullptr;
    }
}

TEST_F(GridTypingTest, ATreeListCellTypedAndLeftByEnterReachesItsField)
{
    // The grid is bound to the same source; hidden, it leaves the focus and the active window to
    // the tree list.
    grid.hide();
    TcxDBTreeList list;
    list.DataController().SetDataSource(&source);
    list.CreateColumn(QStringLiteral("Name"), QStringLiteral("Nom"));
    list.resize(300, 200);
    list.show();
    list.activateWindow();
    list.setFocus();
    QApplication::processEvents();
    const QModelIndex cell = list.model()->index(0, 0);
    list.setCurrentIndex(cell);
    list.edit(cell);
    ASSERT_NE(list.InplaceEditor(), nullptr);
    auto* line = qobject_cast<QLineEdit*>(list.InplaceEditor()->Control());
    ASSERT_NE(line, nullptr);
    line->setFocus();
    line->selectAll();
    g_warnings.clear();
    type(line, QStringLiteral("xyz"));
    key(line, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(ds.Field(0).AsString(), QStringLiteral("xyz"));
    EXPECT_EQ(strayCommits().join(QLatin1Char('\n')).toStdString(), "");
}

} // namespace
} // namespace platform
