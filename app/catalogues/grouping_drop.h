#pragma once
// Where a column dropped on a grid's grouping box goes: the box shows one
// button a grouping field, outermost first, left to right. A field dropped
// left of a button's middle goes before that button's field, right of the
// last middle after every field; a field already grouped moves there.
#include <QString>
#include <QStringList>
#include <vector>

namespace fer {

// One button of the box: its left and right edges (box coordinates) and the
// place of its field in the grouping (fields the table does not hold have no
// button, so the places can skip).
struct TGroupingButtonSpan {
    int Left = 0;
    int Right = 0;
    int Place = 0;
};

struct TGroupingDropPlace {
    // The place in the grouping the dropped field takes.
    int Place = 0;
    // Where the box marks it: left of the button it goes before, right of the
    // last button, or at `emptyX` when there is no button.
    int MarkX = 0;
};

// The place of a drop at `x` among `buttons` (left to right) of a grouping of
// `count` fields.
TGroupingDropPlace GroupingDropPlace(const std::vector<TGroupingButtonSpan>& buttons, int count, int x,
                                     int emptyX = 0);

// The grouping once `field` is put at `place` (a place in `grouping` as it
// stands): a field already there (compared without regard to case) moves, the
// other fields keep their order.
QStringList GroupingWithFieldAt(const QStringList& grouping, const QString& field, int place);

// The grouping without `field` (compared without regard to case).
QStringList GroupingWithout(const QStringList& grouping, const QString& field);

} // namespace fer
