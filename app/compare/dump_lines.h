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
#include <string_view>

namespace fer {

// One line of code page 1252 bytes as text.
QString Cp1252Line(std::string_view bytes);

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
    // Whether the lines are read from the file's bytes, in code page 1252:
    // then NextBytes gives them as they are in the file.
    bool ReadsBytes() const { return !m_whole; }
    // The next line's bytes without its final "\r", valid until the next
    // call; false after the last one (and for a file decoded whole).
    bool NextBytes(std::string_view& line);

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
