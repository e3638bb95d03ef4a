#pragma once
// A dump file written as its text grows: the bytes of a TDumpText go to a
// temporary file beside the target a block at a time (the text is emptied
// each time), and the target is replaced only when the whole dump is written
// (nothing of it flushed to the disk: the next run writes it again).
#include "compare/dump_text.h"

#include "platform/files/save_file.h"
#include <QString>

namespace fer {

class TDumpFile {
public:
    // The size from which Flush writes the text out.
    static constexpr std::size_t kBlock = std::size_t(1) << 20;

    TDumpFile(const QString& target, TDumpText& text);
    // Writes the text out once it holds a block; call it only between
    // records (a record's lines are cut back in the text on a failure).
    void Flush();
    // Writes what is left and replaces the target; false (the target left as
    // it was) when a part of the dump could not be written.
    bool Commit();

private:
    void writeOut();

    platform::TSaveFile m_file;
    TDumpText& m_text;
    bool m_failed = false;
};

} // namespace fer
