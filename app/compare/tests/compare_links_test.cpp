// What the comparison window finds for its rows: the circuit of a CIR row in
// the test dump, the element of another row, the title row the general
// diagram asks for, the hints of the cells and the search history; and the
// window's difference file, title search and "Copier le nom".
#include "compare/compare_links.h"
#include "compare/dump_comparison.h"
#include "compare/forms/compare_window.h"
#include "platform/testing/test_application.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TDiffRow row(const QString& no, const QString& name, const QString& ref, const QString& test, const QString& section)
{
    TDiffRow r;
    r[0] = no;
    r[1] = name;
    r[2] = ref;
    r[3] = test;
    r[5] = section;
    return r;
}

const QStringList kTestLines{QStringLiteral("Signature=GEN"),         QStringLiteral("Version=5.16"),
                             QStringLiteral("Signature=CIR"),         QStringLiteral("TabAmont=TGBT"),
                             QStringLiteral("RepCir=C1  \u00A8  (Moteur)"), QStringLiteral("IB=10"),
                             QStringLiteral("Signature=CIR"),         QStringLiteral("TabAmont=TD1"),
                             QStringLiteral("RepCir=F8  \u00A8  (Prise)"),  QStringLiteral("Longueur=42")};

} // namespace

TEST(CompareLinks, ACircuitRowGivesItsMarkAndUpstreamBoardFromTheTestLines)
{
    struct Case {
        TDiffRow row;
        const char* board; // nullptr: no circuit
        const char* mark;
    };
    const QString f8 = CircuitTitle(QStringLiteral("F8"), QStringLiteral("Prise"));
    for (const Case& c : {Case{row("5", "IB", "10", "11", "CIR"), "TGBT", "C1"},
                          Case{row("9", "Longueur", "42", "43", "CIR"), "TD1", "F8"},
                          Case{row("", "", f8, "", "CIR"), "TD1", "F8"},
                          Case{row("", "", QStringLiteral("F9  \u00A8  (Prise)"), "", "CIR"), nullptr, nullptr},
                          Case{row("1", "Version", "5.15", "5.16", "CIR"), nullptr, nullptr},
                          Case{row("40", "IB", "1", "2", "CIR"), nullptr, nullptr}}) {
        const std::optional<TCompareCircuit> found = CircuitOfRow(c.row, kTestLines);
        ASSERT_EQ(found.has_value(), c.board != nullptr) << c.row[0].toStdString() << c.row[2].toStdString();
        if (found) {
            EXPECT_EQ(found->Board, QString::fromLatin1(c.board));
            EXPECT_EQ(found->Mark, QString::fromLatin1(c.mark));
        }
    }
}

TEST(CompareLinks, TheElementOfARowIsItsNearestTitleAndTheDiagramsNameFindsItsTitleRow)
{
    const QList<TDiffRow> rows{row("No", "Noms Champs", "", "", ""),
                               row("", "", QStringLiteral("TGBT "), "", "TAB"),
                               row("12", "Ik3", "21.16", "21.2", "TAB"),
                               row("", "", CircuitTitle(QStringLiteral("C3"), QStringLiteral("Moteur")), "", "CIR"),
                               row("300", "Longueur", "42", "43", "CIR")};
    EXPECT_EQ(ElementOfRow(rows, 2), QStringLiteral("TGBT"));
    EXPECT_EQ(ElementOfRow(rows, 1), QStringLiteral("TGBT"));
    EXPECT_EQ(ElementOfRow(rows, 0), QString());
    // The general diagram names a circuit as the dump titles it.
    EXPECT_EQ(FindTitleRow(rows, CircuitTitle(QStringLiteral("C3"), QStringLiteral("Moteur"))), 3);
    EXPECT_EQ(FindTitleRow(rows, QStringLiteral("C3 - (Moteur)")), -1);
    EXPECT_EQ(FindTitleRow(rows, QStringLiteral("TGBT")), -1); // compared exactly
    EXPECT_EQ(FindTitleRow(rows, QString()), -1);
    EXPECT_EQ(TitleMark(QStringLiteral("C3  \u00A8  (Moteur)")), QStringLiteral("C3"));
}

TEST(CompareLinks, HintsNameTheFieldAndItsCodedValue)
{
    THintLookups lookups;
    lookups.Label = [](const QString& table, const QString& field) {
        if (table == QLatin1String("CI") && field == QLatin1String("IB"))
            return QStringLiteral(" Courant d'emploi ");
        if (table == QLatin1String("CONF") && field == QLatin1String("ModePose"))
            return QStringLiteral("Mode de pose");
        if (table == QLatin1String("TAB") && field == QLatin1String("Regime"))
            return QStringLiteral("Régime");
        if (table == QLatin1String("CI") && field == QLatin1String("Protege"))
            return QStringLiteral("Protégé");
        return QString();
    };
    lookups.PickList = [](const QString& table, const QString& field) {
        if (table == QLatin1String("CONF") && field == QLatin1String("ModePose"))
            return QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        if (table == QLatin1String("TAB") && field == QLatin1String("Regime"))
            return QStringList{QStringLiteral("Non"), QStringLiteral("Oui"), QStringLiteral("Auto")};
        if (table == QLatin1String("CI") && field == QLatin1String("Verif"))
            return QStringList{QStringLiteral("-"), QStringLiteral("X")};
        return QStringList();
    };
    struct Case {
        TDiffRow row;
        int column;
        bool differenceGrid;
        const char* hint;
    };
    for (const Case& c : {
             // A list without "Oui" or "Ok" is read from 1.
             Case{row("7", "ModePose", "2", "3", "CIR"), 2, true, "Mode de pose:\rB"},
             Case{row("7", "ModePose", "2", "4", "CIR"), 3, true, ""}, // out of the list
             // A list holding "Oui" is read from 0.
             Case{row("8", "Regime", "2", "1", "TAB"), 2, true, "Régime:\rAuto"},
             // A second entry "X": the first two read "Ok", "Insuf.".
             Case{row("9", "Verif", "1", "0", "CIR"), 2, true, "Verif:\rInsuf."},
             Case{row("9", "Verif", "1", "0", "CIR"), 3, true, "Verif:\rOk"},
             // 0 and 1 without a list: "Non", "Oui".
             Case{row("10", "Protege", "0", "1", "CIR"), 3, true, "Protégé:\rOui"},
             // Numbers: the gap to the test value.
             Case{row("5", "IB", "10", "12.5", "CIR"), 2, true, "Courant d'emploi:\rEcart=20.00%"},
             Case{row("5", "IB", "10", "12.5", "CIR"), 0, true, "Courant d'emploi:\rEcart=20.00%"},
             Case{row("5", "IB", "10", "12.5", "CIR"), 1, true, "Courant d'emploi"},
             Case{row("5", "IB", "10", "", "CIR"), 2, false, "Courant d'emploi: 10"},
             // No label: the field's name.
             Case{row("6", "Cable", "3X16", "3X25", "CIR"), 3, true, "Cable: 3X25"}}) {
        EXPECT_EQ(CellHint(c.row, c.column, c.differenceGrid, lookups), QString::fromUtf8(c.hint))
            << c.row[1].toStdString() << " column " << c.column;
    }
}

// A field named alone (the lists of the pane) is labelled by the first
// table that knows it: those of its own sections first, then the dumps' order.
TEST(CompareLinks, AFieldNamedAloneTakesTheLabelOfTheFirstTableThatKnowsIt)
{
    const QStringList lines{QStringLiteral("Signature=PAR"), QStringLiteral("Norme=1"),
                            QStringLiteral("Signature=GEN"), QStringLiteral("Repere=SRC"),
                            QStringLiteral("Signature=CIR"), QStringLiteral("RepCir=C1"),
                            QStringLiteral("IB=10"),         QStringLiteral("IBC=11"),
                            QStringLiteral("Signature=CIR"), QStringLiteral("IB=12"),
                            QStringLiteral("Signature=TAB"), QStringLiteral("RepTab=TGBT"),
                            QStringLiteral("IB=40"),         QStringLiteral("Regime=1")};
    EXPECT_EQ(SectionsOfField(lines, QStringLiteral("IB")), (QStringList{"CIR", "TAB"}));
    EXPECT_EQ(SectionsOfField(lines, QStringLiteral("Regime")), QStringList{"TAB"});
    // A name that only starts another one is not that one.
    EXPECT_EQ(SectionsOfField(lines, QStringLiteral("I")), QStringList());
    EXPECT_EQ(SectionsOfField(lines, QStringLiteral("Absent")), QStringList());

    THintLookups lookups;
    QStringList asked;
    lookups.Label = [&asked](const QString& table, const QString& field) {
        asked << table;
        static const QMap<QString, QString> labels{{"CI/IB", "Courant d'emploi"}, {"TAB/IB", "Courant du tableau"},
                                                   {"GEN/IB", "Courant de la source"}, {"TAB/Regime", " Régime "},
                                                   {"CONF/ModePose", "Mode de pose"}, {"KAN/Ik1", "Icc mono"}};
        return labels.value(table + QLatin1Char('/') + field);
    };
    struct Case {
        const char* field;
        QStringList sections;
        const char* label;
        QStringList asked;
    };
    for (const Case& c : {
             // Its own sections first, in the order given.
             Case{"IB", {"CIR", "TAB"}, "Courant d'emploi", {"CI"}},
             Case{"IB", {"TAB", "CIR"}, "Courant du tableau", {"TAB"}},
             // Unknown sections: the dumps' order, GEN before the circuits.
             Case{"IB", {}, "Courant de la source", {"PAR", "GEN"}},
             // A circuit's field may be one of its compliance part.
             Case{"ModePose", {"CIR"}, "Mode de pose", {"CI", "CONF"}},
             Case{"Regime", {"TAB"}, "Régime", {"TAB"}},
             Case{"Ik1", {}, "Icc mono", {"PAR", "GEN", "CI", "CONF", "TAB", "ASI", "KAN"}},
             // No table knows it: its name, every table asked once.
             Case{"Cable", {"CIR"}, "Cable", {"CI", "CONF", "PAR", "GEN", "TAB", "ASI", "KAN"}}}) {
        asked.clear();
        EXPECT_EQ(FieldLabelOfName(QString::fromLatin1(c.field), c.sections, lookups), QString::fromUtf8(c.label))
            << c.field;
        EXPECT_EQ(asked, c.asked) << c.field;
    }
    EXPECT_EQ(FieldLabelOfName(QStringLiteral("IB"), {}, THintLookups{}), QStringLiteral("IB"));
}

TEST(CompareLinks, TheSearchHistoryKeepsTenTextsAndFindsAKnownOneAgain)
{
    QStringList history;
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(AddToSearchHistory(history, QString::number(i)), 0);
    ASSERT_EQ(history.size(), 10);
    EXPECT_EQ(history.first(), QStringLiteral("11"));
    EXPECT_EQ(history.last(), QStringLiteral("2"));
    EXPECT_EQ(AddToSearchHistory(history, QStringLiteral(" 5 ")), 6);
    EXPECT_EQ(history.size(), 10);
    EXPECT_EQ(AddToSearchHistory(history, QStringLiteral("  ")), -1);
    EXPECT_EQ(history.size(), 10);
}

TEST(CompareWindowFiles, ADifferenceFileOpensAsTheGridItWasWrittenFrom)
{
    platform::test_support::app();
    QTemporaryDir dir;
    TFenFerlanComp m;
    m.Rows = {row("No", "Noms Champs", "Ref", "Test", ""), row("", "", QStringLiteral("TGBT"), "", ""),
              row("12", "Ik3", "21.16", "21.2", "")};
    m.Rows[2][4] = QStringLiteral("x");
    const QString name = dir.path() + QStringLiteral("/Exemple.Tst");
    m.SaveToFileDiff(name, false, QStringLiteral("/a/Exemple.afr"));
    const QList<TDiffRow> written = m.Rows;
    TFenFerlanComp opened;
    TCompareWindow w(opened);
    EXPECT_FALSE(w.OpenDiffFile(dir.path() + QStringLiteral("/Exemple.Tst")));
    ASSERT_TRUE(w.OpenDiffFile(dir.path() + QStringLiteral("/Exemple.Dif")));
    EXPECT_EQ(opened.Rows, written);
    EXPECT_EQ(w.gdDiff->rowCount(), 2);
    EXPECT_EQ(w.windowTitle(), dir.path() + QStringLiteral("/Exemple.Dif"));

    // The diagram's element: its title row selected.
    w.NameElement = QStringLiteral("TGBT");
    EXPECT_TRUE(w.Find());
    EXPECT_EQ(w.gdDiff->currentRow(), 0);
    w.NameElement = QStringLiteral("TD1");
    EXPECT_FALSE(w.Find());

    // A click keeps the row's field name for "Copier le nom".
    w.RowClicked(w.gdDiff, 1, 2, false);
    EXPECT_EQ(w.ClickedField(), QStringLiteral("Ik3"));
    w.Copier1->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Ik3"));
    // The hint of a cell through the window's look-ups.
    w.HintLookups = [] {
        THintLookups l;
        l.Label = [](const QString&, const QString& field) { return field == QLatin1String("Ik3") ? QStringLiteral("Icc tri") : QString(); };
        return l;
    };
    EXPECT_EQ(w.HintOf(w.gdDiff, 1, 3), QStringLiteral("Icc tri:\rEcart=0.19%"));
}

// Moving the mouse over an item of the pane's lists shows its field's label
// as the hint and in the status bar, the field's own section asked first.
TEST(CompareWindowLists, AnItemHoveredShowsItsFieldsLabel)
{
    platform::test_support::app();
    TFenFerlanComp m;
    m.FListV512 = {QStringLiteral("Signature=GEN"), QStringLiteral("IB=5"), QStringLiteral("Signature=TAB"),
                   QStringLiteral("RepTab=TGBT"), QStringLiteral("IB=40")};
    m.FListV513 = m.FListV512;
    m.Selection = {{"IB", false}, {"Cable", false}};
    m.Known.Items = {{"IB", true}};
    TCompareWindow w(m);
    int asked = 0;
    w.HintLookups = [&asked] {
        THintLookups l;
        l.Label = [&asked](const QString& table, const QString& field) {
            ++asked;
            if (field != QLatin1String("IB"))
                return QString();
            return table == QLatin1String("TAB") ? QStringLiteral("Courant du tableau")
                   : table == QLatin1String("CI") ? QStringLiteral("Courant d'emploi")
                                                  : QString();
        };
        return l;
    };
    w.Refill();
    w.acMemo->setChecked(true);
    w.resize(900, 500);
    w.show();
    QApplication::processEvents();
    const QLabel* status = w.statusBar()->findChild<QLabel*>();
    ASSERT_NE(status, nullptr);
    // The dumps' IB lines are of GEN and TAB: GEN has no label, TAB has.
    EXPECT_EQ(w.ListHintOf(w.ckToCompare, 0), QStringLiteral("Courant du tableau"));
    EXPECT_EQ(status->text(), QStringLiteral("Courant du tableau"));
    EXPECT_EQ(w.ListHintOf(w.ckToCompare, 1), QStringLiteral("Cable"));
    EXPECT_EQ(w.ListHintOf(w.ckToCompare, 2), QString());
    EXPECT_EQ(w.ListHintOf(w.ckEliminator, 0), QStringLiteral("Courant du tableau"));

    const auto hover = [&](QListWidget* list, int row) {
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(list->viewport()->mapToGlobal(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &move);
    };
    hover(w.ckToCompare, 1);
    EXPECT_EQ(status->text(), QStringLiteral("Cable"));
    hover(w.ckToCompare, 0);
    EXPECT_EQ(status->text(), QStringLiteral("Courant du tableau"));
    // Staying on the same item asks nothing again.
    asked = 0;
    hover(w.ckToCompare, 0);
    EXPECT_EQ(asked, 0);
}
