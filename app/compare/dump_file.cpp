#include "compare/dump_file.h"

namespace fer {

// A dump is written again by the next run: whole or not at all, nothing flushed.
TDumpFile::TDumpFile(const QString& target, TDumpText& text)
    : m_file(target, platform::TTargetLinks::Refused, platform::TDurability::Replaceable), m_text(text)
{
    m_failed = !m_file.open(QIODevice::WriteOnly);
}

void TDumpFile::writeOut()
{
    const std::string& bytes = m_text.bytes();
    if (!m_failed && m_file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        m_file.cancelWriting();
        m_failed = true;
    }
    m_text.clear();
}

void TDumpFile::Flush()
{
    if (m_text.bytes().size() >= kBlock)
        writeOut();
}

bool TDumpFile::Commit()
{
    writeOut();
    return !m_failed && m_file.commit();
}

} // namespace fer
