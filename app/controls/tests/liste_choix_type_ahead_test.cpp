// Type-ahead in a choice list opened from an edit: the keys typed in the list
// go to the edit and the row whose field begins with the edit's text becomes
// active; the creation hides the ids and comes back to the row last found.
#include "controls/fspread8.h"
#include "controls/liste_choix_type_ahead.h"
#include "platform/testing/test_application.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

using namespace fer;

namespace {

const QStringList kLines{"1\t0.37kW\tPompe\t3P\t230 V à 400 V", "2\t0.75kW\tVentilateur\t3P\t230 V à 400 V",
                         "3\t7.5kW\tCompresseur\t3P\t400 V à 400 V", "4\t11kW\tPompe doseuse\t3P\t400 V à 400 V"};

void key(QWidget* w, int code, const QString& text)
{
    QKeyEvent e(QEvent::KeyPress, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

TEST(TypeAheadRow, TheFirstColumnAfterTheIdsThatMatchesGivesTheRow)
{
    struct Case {
        const char* search;
        int row;
    };
    for (const Case& c : {Case{"0.7", 2}, Case{"7", 3}, Case{"1", 4}, Case{"pompe", 1}, Case{"POMPE D", 4},
                          Case{"comp", 3}, Case{"3P", 1}, Case{"400 V à 4", 3}, Case{"", 0}, Case{"x", 0},
                          Case{"2", 1}})
        EXPECT_EQ(TypeAheadRow(kLines, QString::fromUtf8(c.search)), c.row) << c.search;
}

TEST(TypeAheadInto, KeysTypedInTheListFillTheEditAndMoveTheActiveRow)
{
    platform::test_support::app();
    QLineEdit edit;
    edit.setText("16A");
    const QString liste = kLines.join("\r\n") + "\r\n";
    QString typed;
    // No search left running by an earlier list.
    QChar esc(u'\x1b');
    TypeAheadInto(&edit, QString())(nullptr, esc);
    QTimer::singleShot(0, [&] {
        TListeChoix* list = ListeChoixOuverte;
        ASSERT_NE(list, nullptr);
        QWidget* view = list->FSpread71->View();
        // The first key replaces what the edit held.
        key(view, Qt::Key_C, "c");
        EXPECT_EQ(edit.text(), "c");
        EXPECT_EQ(list->FSpread71->ActiveRow(), 3);
        key(view, Qt::Key_Backspace, "\b");
        key(view, Qt::Key_1, "1");
        key(view, Qt::Key_1, "1");
        EXPECT_EQ(edit.text(), "11");
        EXPECT_EQ(list->FSpread71->ActiveRow(), 4);
        typed = edit.text();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &enter);
    });
    int num = 2;
    bool confirmed = false;
    ExecListeChoixEx(nullptr, 48, num, TypeAheadInto(&edit, liste), HideIdsAndShowLastRow(), confirmed, nullptr, 0, 0,
                     liste, "ID\tP\tRécepteur\tPôles\tTension", "Choix");
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(num, 4);
    EXPECT_EQ(typed, "11");
}

TEST(TypeAheadInto, TheIdsAreHiddenAndTheNextListComesBackToTheRowLastFound)
{
    platform::test_support::app();
    const QString liste = kLines.join("\r\n") + "\r\n";
    TListeChoix list(nullptr, 0, 0, liste, "ID\tP\tRécepteur\tPôles\tTension", "Choix", 1, 48);
    QLineEdit edit;
    QChar c(u'v');
    TypeAheadInto(&edit, liste)(&list, c);
    EXPECT_TRUE(c.isNull()) << "the key is taken";
    EXPECT_EQ(list.FSpread71->ActiveRow(), 2);
    TListeChoix next(nullptr, 0, 0, liste, "ID\tP\tRécepteur\tPôles\tTension", "Choix", 1, 48);
    HideIdsAndShowLastRow()(&next);
    EXPECT_TRUE(next.FSpread71->IsColHidden(1));
    EXPECT_EQ(next.FSpread71->ActiveRow(), 2);
    // A control key ends the search: the next key starts a new one.
    QChar esc(u'\x1b');
    TypeAheadInto(&edit, liste)(&list, esc);
    QChar p(u'p');
    TypeAheadInto(&edit, liste)(&list, p);
    EXPECT_EQ(edit.text(), "p");
    EXPECT_EQ(list.FSpread71->ActiveRow(), 1);
}
