// The grouping box of a database panel grid: where a dropped column goes
// among the grouped fields, and the drags themselves (a header dragged onto
// the box groups on its column, a button dragged off the box ungroups it, a
// header drag dropped elsewhere changes nothing, the header's own column
// moves and clicks still work).
#include "catalogues/database_panel_grid.h"
#include "catalogues/grouping_drop.h"
#include "platform/testing/test_application.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace fer;


namespace {

TEST(GroupingDrop, PlaceIsBeforeTheFirstButtonWhoseMiddleIsRightOfTheDrop)
{
    // Buttons "A" [10, 50] and "B" [60, 100]; a third field the table does
    // not hold has no button.
    const std::vector<TGroupingButtonSpan> two{{10, 50, 0}, {60, 100, 1}};
    const std::vector<TGroupingButtonSpan> skipping{{10, 50, 0}, {60, 100, 2}};
    struct Case {
        const std::vector<TGroupingButtonSpan>* buttons;
        int count;
        int x;
        int place;
        int markX;
    };
    const std::vector<TGroupingButtonSpan> none;
    for (const Case& c : {Case{&two, 2, -5, 0, 10}, Case{&two, 2, 29, 0, 10}, Case{&two, 2, 30, 1, 60},
                          Case{&two, 2, 55, 1, 60}, Case{&two, 2, 79, 1, 60}, Case{&two, 2, 80, 2, 100},
                          Case{&two, 2, 900, 2, 100}, Case{&skipping, 3, 40, 2, 60}, Case{&skipping, 3, 90, 3, 100},
                          Case{&none, 0, 40, 0, 4}, Case{&none, 1, 40, 1, 4}}) {
        const TGroupingDropPlace p = GroupingDropPlace(*c.buttons, c.count, c.x, 4);
        EXPECT_EQ(p.Place, c.place) << c.x << " of " << c.count;
        EXPECT_EQ(p.MarkX, c.markX) << c.x << " of " << c.count;
    }
}

TEST(GroupingDrop, DroppedFieldIsInsertedOrMovedAndTheOthersKeepTheirOrder)
{
    const QStringList abc{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    struct Case {
        QString field;
        int place;
        QString result;
    };
    for (const Case& c : {Case{"X", 0, "X,A,B,C"}, Case{"X", 1, "A,X,B,C"}, Case{"X", 3, "A,B,C,X"},
                          Case{"X", 7, "A,B,C,X"}, Case{"X", -2, "X,A,B,C"},
                          // a grouped field moves (its own place and the next one leave it there)
                          Case{"A", 2, "B,A,C"}, Case{"A", 3, "B,C,A"}, Case{"C", 0, "C,A,B"}, Case{"B", 1, "A,B,C"},
                          Case{"B", 2, "A,B,C"}, Case{"b", 0, "B,A,C"}})
        EXPECT_EQ(GroupingWithFieldAt(abc, c.field, c.place).join(',').toStdString(), c.result.toStdString()) << qPrintable(c.field) << " at " << c.place;
    EXPECT_EQ(GroupingWithout(abc, QStringLiteral("b")).join(',').toStdString(), "A,C");
    EXPECT_EQ(GroupingWithout(abc, QStringLiteral("X")), abc);
}

void Mouse(QWidget* w, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Sends a drag of `data` over `target` and drops it at `at`; whether the
// drop was taken.
bool Drop(QWidget* target, const QMimeData* data, const QPoint& at)
{
    QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

bool Drop(QWidget* target, const QString& field, const QPoint& at)
{
    QMimeData data;
    data.setData(TDbGroupingBox::FieldMimeType(), field.toUtf8());
    return Drop(target, &data, at);
}

TDbPanelColumn Column(const char* field, const char* caption)
{
    TDbPanelColumn column;
    column.Field = QString::fromUtf8(field);
    column.Caption = QString::fromUtf8(caption);
    return column;
}

class GroupingDrag : public ::testing::Test {
protected:
    GroupingDrag()
        : table(QStringLiteral("CablesTable"),
                {Column("IsAutorise", "Autorisé"), Column("FamilleCable", "Famille"),
                 Column("NbConducteur", "Nb. conducteurs"), Column("CodePays", "Pays"),
                 Column("Diametre", "Diamètre")})
    {
        auto* layout = new QVBoxLayout(&page);
        grid = new TDbPanelGrid(&page);
        box = new TDbGroupingBox(*grid, &page);
        layout->addWidget(box);
        layout->addWidget(grid, 1);
        grid->Model().SetTable(&table);
        grid->OnGroupingChanged = [this](const QStringList& fields) { told << fields.join(','); };
        box->RunDrag = [this](QDrag& drag) {
            dragged << QString::fromUtf8(drag.mimeData()->data(TDbGroupingBox::FieldMimeType()));
            return whenDragged ? whenDragged(drag) : Qt::IgnoreAction;
        };
        page.resize(900, 300);
        page.show();
        QCoreApplication::processEvents();
    }

    QWidget* Header() { return grid->header()->viewport(); }
    int SectionOf(const QString& caption)
    {
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (grid->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == caption)
                return c;
        return -1;
    }
    QPoint MiddleOf(int section)
    {
        return {grid->header()->sectionViewportPosition(section) + grid->header()->sectionSize(section) / 2,
                Header()->height() / 2};
    }
    std::string Grouping() { return grid->Model().Grouping().join(',').toStdString(); }
    std::string Told() { return told.join('|').toStdString(); }
    void Layout()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    QApplication& application = platform::test_support::app();
    TDbPanelTable table;
    QWidget page;
    TDbPanelGrid* grid = nullptr;
    TDbGroupingBox* box = nullptr;
    QStringList told;
    QStringList dragged;
    std::function<Qt::DropAction(QDrag&)> whenDragged;
};

TEST_F(GroupingDrag, DropsOnTheBoxGroupAtTheirPlaceAndOthersAreRefused)
{
    ASSERT_TRUE(Drop(box, QStringLiteral("FamilleCable"), {20, 5}));
    EXPECT_EQ(Grouping(), "FamilleCable");
    Layout();
    ASSERT_EQ(box->Buttons().size(), 1u);
    const QRect famille = box->Buttons()[0]->geometry();
    // Left of the button's middle: before it; right of it: after.
    ASSERT_TRUE(Drop(box, QStringLiteral("CodePays"), {famille.left() + 2, 5}));
    ASSERT_TRUE(Drop(box, QStringLiteral("nbconducteur"), {box->width() - 5, 5}));
    EXPECT_EQ(Grouping(), "CodePays,FamilleCable,NbConducteur");
    EXPECT_EQ(Told(), "FamilleCable|CodePays,FamilleCable|CodePays,FamilleCable,NbConducteur");
    // A grouped column is no longer a header section.
    EXPECT_LT(SectionOf(QStringLiteral("Famille")), 0);
    // A field the table does not hold, or a drag of anything else, is refused.
    EXPECT_FALSE(Drop(box, QStringLiteral("Inconnu"), {5, 5}));
    QMimeData text;
    text.setText(QStringLiteral("FamilleCable"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &enter);
    EXPECT_FALSE(enter.isAccepted());
    // The headers take only a grouped field (one dragged out of the box).
    EXPECT_FALSE(Drop(Header(), QStringLiteral("Diametre"), MiddleOf(0)));
    EXPECT_TRUE(Drop(Header(), QStringLiteral("CodePays"), MiddleOf(0)));
    EXPECT_EQ(told.size(), 3);
}

TEST_F(GroupingDrag, HeaderDraggedOutOfTheHeaderStartsAGroupingDrag)
{
    const int famille = SectionOf(QStringLiteral("Famille"));
    const int pays = SectionOf(QStringLiteral("Pays"));
    ASSERT_GT(famille, 0);
    const QPoint from = MiddleOf(famille);
    const int far = QApplication::startDragDistance() + 10;
    // Within the header a movable section moves; a short move starts nothing.
    Mouse(Header(), QEvent::MouseButtonPress, from, Qt::LeftButton);
    Mouse(Header(), QEvent::MouseMove, from + QPoint(far, 0), Qt::LeftButton);
    Mouse(Header(), QEvent::MouseMove, MiddleOf(pays) + QPoint(30, 0), Qt::LeftButton);
    Mouse(Header(), QEvent::MouseButtonRelease, MiddleOf(pays) + QPoint(30, 0), Qt::NoButton);
    EXPECT_TRUE(dragged.isEmpty());
    EXPECT_EQ(grid->header()->visualIndex(famille), pays);
    grid->header()->moveSection(pays, famille);
    // Out of the header: a drag of its field. Dropped on the box, it groups.
    whenDragged = [this](QDrag& drag) {
        return Drop(box, drag.mimeData(), {10, 5}) ? Qt::MoveAction : Qt::IgnoreAction;
    };
    Mouse(Header(), QEvent::MouseButtonPress, from, Qt::LeftButton);
    Mouse(Header(), QEvent::MouseMove, from + QPoint(0, -2), Qt::LeftButton);
    Mouse(Header(), QEvent::MouseMove, from + QPoint(4, -far), Qt::LeftButton);
    EXPECT_EQ(dragged.join('|').toStdString(), "FamilleCable");
    EXPECT_EQ(Grouping(), "FamilleCable");
    EXPECT_EQ(Told(), "FamilleCable");
    // Dropped elsewhere: nothing changes, the columns stay where they were,
    // and the header's press is over (its next click still orders the rows).
    whenDragged = nullptr;
    const int diametre = SectionOf(QStringLiteral("Diamètre"));
    const int visual = grid->header()->visualIndex(diametre);
    Mouse(Header(), QEvent::MouseButtonPress, MiddleOf(diametre), Qt::LeftButton);
    Mouse(Header(), QEvent::MouseMove, MiddleOf(diametre) + QPoint(-far, 0), Qt::LeftButton);
    Mouse(Header(), QEvent::MouseMove, MiddleOf(diametre) + QPoint(-far, Header()->height() + far), Qt::LeftButton);
    EXPECT_EQ(dragged.join('|').toStdString(), "FamilleCable|Diametre");
    EXPECT_EQ(Grouping(), "FamilleCable");
    EXPECT_EQ(told.size(), 1);
    EXPECT_EQ(grid->header()->visualIndex(diametre), visual);
    EXPECT_EQ(grid->Model().SortColumn(), -1);
    Mouse(Header(), QEvent::MouseButtonPress, MiddleOf(diametre), Qt::LeftButton);
    Mouse(Header(), QEvent::MouseButtonRelease, MiddleOf(diametre), Qt::NoButton);
    EXPECT_EQ(grid->Model().SortColumn(), table.ColumnOf(QStringLiteral("Diametre")));
    // The first section does not move: it drags as soon as it is past the start distance.
    Mouse(Header(), QEvent::MouseButtonPress, MiddleOf(0), Qt::LeftButton);
    Mouse(Header(), QEvent::MouseMove, MiddleOf(0) + QPoint(far, 0), Qt::LeftButton);
    EXPECT_EQ(dragged.size(), 3);
    EXPECT_EQ(dragged.last().toStdString(), "IsAutorise");
    // A hidden box starts no drag.
    box->hide();
    Mouse(Header(), QEvent::MouseButtonPress, MiddleOf(0), Qt::LeftButton);
    Mouse(Header(), QEvent::MouseMove, MiddleOf(0) + QPoint(0, -far), Qt::LeftButton);
    Mouse(Header(), QEvent::MouseButtonRelease, MiddleOf(0) + QPoint(0, -far), Qt::NoButton);
    EXPECT_EQ(dragged.size(), 3);
}

TEST_F(GroupingDrag, ButtonDraggedOffTheBoxUngroupsItsFieldAndWithinTheBoxMovesIt)
{
    grid->SetGrouping({QStringLiteral("FamilleCable"), QStringLiteral("NbConducteur"), QStringLiteral("CodePays")});
    Layout();
    const int far = QApplication::startDragDistance() + 10;
    const auto dragButton = [&](int i) {
        QPushButton* button = box->Buttons()[size_t(i)];
        const QPoint at(button->width() / 2, button->height() / 2);
        Mouse(button, QEvent::MouseButtonPress, at, Qt::LeftButton);
        Mouse(button, QEvent::MouseMove, at + QPoint(far, far), Qt::LeftButton);
        Layout();
    };
    struct Case {
        const char* where;
        std::function<Qt::DropAction(QDrag&)> drop;
        int button;
        std::string grouping;
    };
    const auto onBoxAt = [this](int x) {
        return [this, x](QDrag& drag) {
            return Drop(box, drag.mimeData(), {x, 5}) ? Qt::MoveAction : Qt::IgnoreAction;
        };
    };
    const auto onHeader = [this](QDrag& drag) {
        return Drop(Header(), drag.mimeData(), MiddleOf(0)) ? Qt::MoveAction : Qt::IgnoreAction;
    };
    for (const Case& c : {Case{"on the box, at its start", onBoxAt(1), 2, "CodePays,FamilleCable,NbConducteur"},
                          Case{"on the box, at its end", onBoxAt(880), 0, "FamilleCable,NbConducteur,CodePays"},
                          Case{"on the box, where it is", onBoxAt(880), 2, "FamilleCable,NbConducteur,CodePays"},
                          Case{"on the headers", onHeader, 1, "FamilleCable,CodePays"},
                          Case{"elsewhere", nullptr, 0, "CodePays"}}) {
        whenDragged = c.drop;
        dragButton(c.button);
        EXPECT_EQ(Grouping(), c.grouping) << c.where;
        EXPECT_EQ(told.isEmpty() ? std::string() : told.last().toStdString(), c.grouping) << c.where;
        EXPECT_EQ(int(box->Buttons().size()), int(grid->Model().Grouping().size())) << c.where;
    }
    EXPECT_EQ(told.size(), 4); // the drop where it was changed nothing
    // A click still ungroups.
    QPushButton* last = box->Buttons()[0];
    const QPoint at(last->width() / 2, last->height() / 2);
    Mouse(last, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(last, QEvent::MouseButtonRelease, at, Qt::NoButton);
    EXPECT_EQ(Grouping(), "");
    EXPECT_EQ(dragged.size(), 5);
}

} // namespace
