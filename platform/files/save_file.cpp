/*
 * Presents a TAtomicFile as a write-only QIODevice. open() creates the atomic file, writes and
 * seeks are passed on to it, and commit() or close() ends it. A failed write or a cancel only sets
 * m_failed; the device stays open until commit() sees the flag and aborts.
 */
#include "platform/files/save_file.h"

#include <QFile>

#include <sys/stat.h>

namespace platform {

TSaveFile::TSaveFile(const QString& fileName, TTargetLinks links, TDurability durability)
    : m_fileName(fileName), m_links(links), m_durability(durability)
{
}

TSaveFile::~TSaveFile() { close(); }

bool TSaveFile::open(OpenMode mode)
{
    // ReadWrite holds the ReadOnly bit, so it is refused as well.
    if (isOpen() || (mode & ReadOnly) || !(mode & WriteOnly) || (mode & Append)) {
        setErrorString(QStringLiteral("ouverture en écriture seule attendue"));
        return false;
    }
    m_failed = false;
    m_file = std::make_unique<TAtomicFile>(m_fileName, m_links);
    m_file->SetDurability(m_durability);
    if (!m_file->Open()) {
        // The text is taken before the reset destroys the object that holds it.
        const QString why = m_file->ErrorText();
        m_file.reset();
        setErrorString(why);
        return false;
    }
    // Unbuffered, so that QIODevice keeps no data of its own beside the atomic file's.
    return QIODevice::open(mode | Unbuffered);
}

qint64 TSaveFile::writeData(const char* data, qint64 length)
{
    if (!m_file || m_failed)
        return -1;
    const qint64 written = m_file->File().write(data, length);
    // A short write counts as a failure too: later writes return -1, and the first error text
    // stays for commit() to report.
    if (written != length) {
        m_failed = true;
        setErrorString(m_file->WriteErrorText());
    }
    return written;
}

bool TSaveFile::seek(qint64 pos)
{
    // Both positions must move together, or the next write would land at the file's old place.
    if (!m_file || !QIODevice::seek(pos))
        return false;
    return m_file->File().seek(pos);
}

qint64 TSaveFile::size() const { return m_file ? m_file->File().size() : 0; }

bool TSaveFile::setPermissions(QFileDevice::Permissions permissions)
{
    if (!m_file)
        return false;
    using P = QFileDevice;
    // Qt's flags and the system's mode bits have different values, so each is mapped: ReadOwner,
    // WriteOwner and ReadGroup give 0640.
    const struct {
        P::Permission permission;
        mode_t bit;
    } bits[] = {{P::ReadOwner, S_IRUSR}, {P::WriteOwner, S_IWUSR}, {P::ExeOwner, S_IXUSR},
                {P::ReadGroup, S_IRGRP}, {P::WriteGroup, S_IWGRP}, {P::ExeGroup, S_IXGRP},
                {P::ReadOther, S_IROTH}, {P::WriteOther, S_IWOTH}, {P::ExeOther, S_IXOTH}};
    mode_t mode = 0;
    for (const auto& b : bits)
        if (permissions.testFlag(b.permission))
            mode |= b.bit;
    m_file->SetMode(mode);
    return true;
}

void TSaveFile::cancelWriting()
{
    if (!isOpen())
        return;
    m_failed = true;
    setErrorString(QStringLiteral("écriture annulée"));
}

bool TSaveFile::commit()
{
    if (!isOpen() || !m_file)
        return false;
    const bool failed = m_failed;
    // Saved first because QIODevice::close() clears the error string.
    const QString failure = errorString();
    QIODevice::close();
    // Taken out of the member, so the atomic file is released on whichever return follows, and a
    // later close() finds nothing to abort.
    std::unique_ptr<TAtomicFile> file = std::move(m_file);
    if (failed) {
        file->Abort();
        setErrorString(failure);
        return false;
    }
    if (!file->Commit()) {
        setErrorString(file->ErrorText());
        return false;
    }
    return true;
}

void TSaveFile::close()
{
    if (!isOpen())
        return;
    QIODevice::close();
    if (m_file) {
        m_file->Abort();
        m_file.reset();
    }
}

} // namespace platform
