#pragma once
// Record layouts of the versions whose texts are single-byte, told field by
// field against the layout of the next version (whose texts are UTF-16) in a
// small table language, one field or run a line:
//   R a b x      the bytes a..b (inclusive) unchanged, at x in the next layout
//   T a n x m    a text of n characters behind its length byte at a, into
//                the UTF-16 field of m characters at x
//   C a n x m    n single-byte characters ended by a zero, into m characters at x
//   S a n        n bytes carried nowhere (reserves, dropped fields)
//   F a x        a font (60 bytes: five integers, eight bytes, 32 characters)
//                into its UTF-16 form (92 bytes)
//   @name a x    the sub-table `name` with its offsets moved by a and x
// A line may end with "*k da dx": k times, moved by da and dx each time.
// The byte offsets a of each line must follow the previous line's end, so that
// a slip in a table is an error when the layout is built, not a shifted field.
#include "converters/layout_spans.h"

#include <map>
#include <string>

namespace fer {

using TTextTables = std::map<std::string, const char*>;

// The layout of `size` bytes told by `table` against `next`; raises
// std::logic_error naming the line when the table does not add up.
TLayout TextLayout(const TLayout& next, const char* table, int size, const TTextTables& subTables = {});

} // namespace fer
