#pragma once
// A file written whole, for the writers that stream into a device: the
// content goes to a durable write (TAtomicFile) beside the target and
// replaces it at commit(); a failed write, a cancel or a destruction before
// the commit leaves the target as it was. What stands at the target is
// looked at as for every durable write: anything but a regular file (a
// link to one only when links are followed) is refused at the opening, with
// its reason as the error text, and never written through.
#include "platform/files/durable_file.h"

#include <QFileDevice>
#include <QIODevice>
#include <QString>

#include <memory>

namespace platform {

class TSaveFile : public QIODevice {
public:
    // A file that a run writes again (a dump, an export) is written
    // replaceable: whole or not at all, nothing flushed (TDurability).
    explicit TSaveFile(const QString& fileName, TTargetLinks links = TTargetLinks::Refused,
                       TDurability durability = TDurability::Flushed);
    ~TSaveFile() override;
    TSaveFile(const TSaveFile&) = delete;
    TSaveFile& operator=(const TSaveFile&) = delete;

    // Write only (any read mode is refused): the temporary file is created.
    bool open(OpenMode mode) override;
    // Makes what was written the target; false, the target as it was, after
    // a failed write, a cancel or a refusal (errorString() says why).
    bool commit();
    // What is written from now on is thrown away: commit() fails.
    void cancelWriting();
    // Closing without a commit throws the content away.
    void close() override;
    // The target named at the construction.
    QString fileName() const { return m_fileName; }
    // The mode the new file takes (else the target's, or the usual one).
    bool setPermissions(QFileDevice::Permissions permissions);
    // Nothing is ever written in place: kept for the callers' calls.
    void setDirectWriteFallback(bool) {}

    bool seek(qint64 pos) override;
    qint64 size() const override;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override;

private:
    QString m_fileName;
    TTargetLinks m_links;
    TDurability m_durability;
    std::unique_ptr<TAtomicFile> m_file;
    bool m_failed = false;
};

} // namespace platform
