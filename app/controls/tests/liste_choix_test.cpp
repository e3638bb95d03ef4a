// The choice list: row counts, the initial row, Enter and Escape, the popup's
// click filter and the dialog's width.
#include "controls/fspread8.h"
#include "controls/liste_choix.h"
#include "platform/testing/test_application.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Used as the first base class, because bases are built in the order they are listed: the
// application then exists before the test fixture and any widget.
struct AppInit {
    AppInit() { platform::test_support::app(); }
};

void press(QWidget* w, int key)
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

struct ChoiceTest : AppInit, ::testing::Test {
    // Acts on the open list once the event loop runs, then answers with a key.
    void whenOpen(std::function<void(TListeChoix*)> act)
    {
        // ExecListeChoix blocks until the list is closed, so the action has to be queued before
        // the call; the zero timer fires inside the list's own event loop. The action must close
        // the list, or the test never ends. A failed ASSERT leaves only this lambda.
        QTimer::singleShot(0, [act]() {
            ASSERT_NE(ListeChoixOuverte, nullptr);
            act(ListeChoixOuverte);
        });
    }
};

struct RowsCase {
    const char* name;
    const char* liste;
    int rows;
};
// GoogleTest finds this by its name and prints the case's name instead of its raw bytes.
void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

class ChoiceRows : public AppInit, public ::testing::TestWithParam<RowsCase> {};

TEST_P(ChoiceRows, OneChoicePerLineBreak)
{
    // Rows are counted by line breaks, not by pieces of text: "c\t3" without a closing break is
    // not counted, which gives 2. Callers have to end the last line with a break.
    TListeChoix list(nullptr, 0, 0, QString::fromUtf8(GetParam().liste), "Code\tNom", "Choix", 1, 10);
    EXPECT_EQ(list.FMaxRowsActive, GetParam().rows);
    EXPECT_EQ(list.FSpread71->MaxRows(), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Lists, ChoiceRows,
                         ::testing::Values(RowsCase{"ThreeLines", "a\t1\r\nb\t2\r\nc\t3\r\n", 3},
                                           RowsCase{"LastLineWithoutBreak", "a\t1\r\nb\t2\r\nc\t3", 2},
                                           RowsCase{"Empty", "", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChoiceTest, EnterChoosesTheActiveRowAndNumZeroStartsOnTheFirst)
{
    whenOpen([](TListeChoix* l) {
        // A num of 0 names no row, so the list starts on row 1.
        EXPECT_EQ(l->FSpread71->ActiveRow(), 1);
        // The cell is given as column, then row, so this makes row 2 active and Return brings back
        // num = 2.
        l->FSpread71->SetActiveCell({1, 2});
        press(l->FSpread71->View(), Qt::Key_Return);
    });
    int num = 0;
    EXPECT_TRUE(ExecListeChoix(nullptr, 10, num, {}, {}, nullptr, 0, 0, "a\r\nb\r\nc\r\n", "Nom", "Choix"));
    EXPECT_EQ(num, 2);
    // The global pointer to the open list is cleared on closing; a leftover value would dangle.
    EXPECT_EQ(ListeChoixOuverte, nullptr);
}

TEST_F(ChoiceTest, EscapeLeavesNumUnchanged)
{
    whenOpen([](TListeChoix* l) { press(l->FSpread71->View(), Qt::Key_Escape); });
    int num = 3;
    EXPECT_FALSE(ExecListeChoix(nullptr, 10, num, {}, {}, nullptr, 0, 0, "a\r\nb\r\nc\r\n", "Nom", "Choix"));
    EXPECT_EQ(num, 3);
}

TEST_F(ChoiceTest, OtherKeysGoToTheCallerAndAfterCreateRunsFirst)
{
    QString keys;
    bool created = false;
    whenOpen([](TListeChoix* l) {
        // This event carries the text "x", which the caller's handler receives as a character. The
        // Escape that follows adds nothing to keys.
        QKeyEvent e(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QCoreApplication::sendEvent(l->FSpread71->View(), &e);
        press(l->FSpread71->View(), Qt::Key_Escape);
    });
    int num = 1;
    ExecListeChoix(
        nullptr, 10, num, [&](TListeChoix*, QChar& k) { keys += k; }, [&](TListeChoix*) { created = true; }, nullptr, 0,
        0, "a\r\nb\r\n", QString(), "Choix");
    EXPECT_EQ(keys, "x");
    EXPECT_TRUE(created);
}

TEST_F(ChoiceTest, PopupClickOnTheOpeningControlClosesNothingAndIsDropped)
{
    QWidget form;
    auto* edit = new QLineEdit(&form);
    form.show();
    // The list takes the focused control as its owner, so the focus has to be settled by running
    // the events before the list opens.
    edit->setFocus();
    QCoreApplication::processEvents();
    int editClicks = 0;
    struct ClickCounter : QObject {
        int& n;
        explicit ClickCounter(int& c) : n(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            // The counter only watches and returns false, so it never stops an event itself. Qt
            // runs filters installed later, and those on the application, before this one; a count
            // of 0 therefore means the press was dropped before it reached the edit.
            if (e->type() == QEvent::MouseButtonPress)
                ++n;
            return false;
        }
    } counter(editClicks);
    edit->installEventFilter(&counter);
    whenOpen([edit](TListeChoix* l) {
        EXPECT_EQ(l->OwnerControl, edit);
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &click);
        EXPECT_TRUE(l->isVisible());
        // Closing by code with Accepted returns the active row just as Return does, here num = 2.
        l->FSpread71->SetActiveCell({1, 2});
        l->CloseWith(QDialog::Accepted);
    });
    int num = 1;
    EXPECT_TRUE(ExecListeChoix(nullptr, 10, num, {}, {}, &form, 10, 10, "a\r\nb\r\n", QString(), QString()));
    EXPECT_EQ(num, 2);
    EXPECT_EQ(editClicks, 0);
}

TEST_F(ChoiceTest, ASecondListWhileOneIsOpenIsRefused)
{
    // Starts as true, so the test also fails if the queued action never ran. The inner call must
    // return at once with false; Escape then closes the first list and lets the outer call return.
    bool second = true;
    whenOpen([&](TListeChoix* l) {
        int n = 1;
        second = ExecListeChoix(nullptr, 10, n, {}, {}, nullptr, 0, 0, "z\r\n", QString(), "Autre");
        press(l->FSpread71->View(), Qt::Key_Escape);
    });
    int num = 1;
    ExecListeChoix(nullptr, 10, num, {}, {}, nullptr, 0, 0, "a\r\n", QString(), "Choix");
    EXPECT_FALSE(second);
}

TEST_F(ChoiceTest, DialogIsAtLeastAsWideAsItsButtons)
{
    TListeChoix list(nullptr, 0, 0, "a\r\nb\r\n", "N", "Choix", 1, 2);
    list.show();
    // The events are run so that the layout is done before any width is read.
    QCoreApplication::processEvents();
    const QPixmap shot = list.grab();
    EXPECT_FALSE(shot.isNull());
    EXPECT_TRUE(list.PnlButtons->isVisible());
    EXPECT_GE(list.width(), list.BtnOk->width() + list.BtnCancel->width());
    EXPECT_EQ(list.BtnOk->text(), "OK");
    EXPECT_EQ(list.BtnCancel->text(), "Annuler");
    EXPECT_EQ(list.FSpread71->GetData(1, 2), "b");
    EXPECT_TRUE(list.FSpread71->IsColHidden(2)); // the extra last column
}

} // namespace
