#pragma once
// The keys of the board diagram, without a window: the column Home, End,
// Page Up and Page Down reach; the nudges of the selected picture (turned,
// moved, scaled, the next one chosen); and a row's text written into the
// column's texts (ten fields separated by tabs, 160 characters in all).
#include "records/diagram_image.h"

#include <QString>
#include <Qt>
#include <vector>

namespace fer {

// The active column after Home, End, Page Up or Page Down from `active`:
// `columns` the diagram's columns, `gridColumns` the grid's, `visible` the
// columns seen. -1 for another key.
int NavigationColumn(int key, int active, int columns, int gridColumns, int visible);

// A key on the selected picture: Shift with the numeric pad's plus or minus
// turns it by a degree; Ctrl with an arrow moves it (y0 kept within 1..110);
// Shift with an arrow scales it (1..200 %, both ways for a proportional
// picture). True when the record changed; `turned` tells a turn.
bool ImageKey(TInsertImgEx& image, int key, Qt::KeyboardModifiers modifiers, bool* turned = nullptr);

// The picture Tab (or Shift+Tab, `backwards`) selects after `selected`, going
// round and skipping those marked for deletion (`deleted`); -1 with fewer than two pictures.
int NextImage(const std::vector<bool>& deleted, int selected, bool backwards);

// The largest number of characters the texts of a column hold.
inline constexpr int kTxtGraphMax = 160;

// The text of row `row` (1-10) of `txtGraph`.
QString RowText(const QString& txtGraph, int row);
// `txtGraph` with the text of row `row` (1-10) replaced: fields up to 10,
// trailing separators dropped. False, and `txtGraph` unchanged, when the
// result would not fit: `message` then says how many characters fit.
bool SetRowText(QString& txtGraph, int row, const QString& text, QString& message);

} // namespace fer
