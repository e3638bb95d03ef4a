#pragma once
// The lines of a dump file as the comparison pairs them: the file decoded as
// platform::readTextFile decodes it, split at every "\n" (the text after the
// last one included, an empty last one dropped), each line without its
// final "\r". A file in code page 1252, as the dumps are written, is split
// and decoded line by line from its bytes.
#include <QFile>
#include <QString>
#include <QStringList>
#include <string>

namespace fer {

// False in `read` (and no line) when `path` is no file that can be opened.
// A line that reads as the line of `like` at the same place (the reference
// dump's, when the test dump is read) shares its text: equal lines are kept once.
QStringList ReadDumpLines(const QString& path, bool& read, const QStringList* like = nullptr);

// The same lines read one at a time, a block of the file held at once: a file
// in code page 1252 is never held whole (another one is decoded whole, as
// ReadDumpLines decodes it).
class TDumpLineReader {
public:
    // False when `path` is no file that can be opened.
    bool Open(const QString& path);
    // The next line; false after the last one.
    bool Next(QString& line);

private:
    bool fill();

    QFile m_file;
    std::string m_block;
    std::size_t m_at = 0;
    bool m_end = false;
    // A file decoded whole, and the next of its lines.
    bool m_whole = false;
    QStringList m_lines;
    qsizetype m_next = 0;
};

} // namespace fer
