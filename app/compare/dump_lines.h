#pragma once
// The lines of a dump file as the comparison pairs them: the file decoded as
// platform::readTextFile decodes it, split at every "\n" (the text after the
// last one included, an empty last one dropped), each line without its
// final "\r". A file in code page 1252, as the dumps are written, is split
// and decoded line by line from its bytes.
#include <QString>
#include <QStringList>

namespace fer {

// False in `read` (and no line) when `path` is no file that can be opened.
// A line that reads as the line of `like` at the same place (the reference
// dump's, when the test dump is read) shares its text: equal lines are kept once.
QStringList ReadDumpLines(const QString& path, bool& read, const QStringList* like = nullptr);

} // namespace fer
