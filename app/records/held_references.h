#pragma once
// The references a project holds in upper case: the fields of each record
// kind that the opening of a project upper-cases (a circuit's mark, its
// board, its busbars, the distribution it feeds, its receiver's and its
// cable's marks; a board's and a busbar trunking's mark and feeders; a UPS's
// board and name), and the text such a field holds once the project is
// opened again: upper-cased whole (QString's full upper case: "ß" gives
// "SS", "ﬁ" gives "FI") then cut as its field keeps it. The opening's
// repairs and the import's rules for names read it here, so that what an
// import lets in is what the next opening keeps.
#include <QString>
#include <QStringView>

#include <cstddef>
#include <span>

namespace fer {

// The characters a record's reference field holds (a WideText<26>).
inline constexpr std::size_t kHeldReferenceLength = 25;

// `text` as a reference field of `length` code units holds it after the
// opening: upper-cased, then cut to `length` units (never after half a
// surrogate pair, never past a zero), as the field's writing cuts it.
QString HeldReference(QStringView text, std::size_t length = kHeldReferenceLength);

// The records whose references the opening upper-cases.
enum class THeldReferenceRecord { Circuit, Board, Trunking, Ups };

// One field the opening upper-cases: its name (as the record datasets name
// it) and its place in its record (a WideText<26>).
struct THeldReferenceField {
    const char* Name;
    std::size_t Offset;
};

// The fields the opening upper-cases in the records of `kind`.
std::span<const THeldReferenceField> HeldReferenceFields(THeldReferenceRecord kind);

} // namespace fer
