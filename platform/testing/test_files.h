#pragma once
// The files a test lays out and reads back: a file written whole with its
// folders, a file's bytes, and what a folder holds, links as they stand.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <map>

namespace platform::test_support {

// `bytes` written as the file `path`, the folders above it made; false when
// it could not be written whole.
inline bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The same as a step of the test: a file that cannot be written fails it.
inline void WriteTestFile(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(WriteFileBytes(path, bytes)) << path.toStdString();
}

// The bytes of the file `path`; none when it cannot be read.
inline QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file below `folder` by its path from there, with its bytes; a link
// (never followed) as "-> " and the path it names.
inline std::map<QString, QByteArray> FilesBelow(const QString& folder)
{
    std::map<QString, QByteArray> files;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& info : entries) {
        if (info.isDir() && !info.isSymLink()) {
            for (const auto& [name, data] : FilesBelow(info.filePath()))
                files[info.fileName() + "/" + name] = data;
        } else {
            files[info.fileName()] =
                info.isSymLink() ? "-> " + QFile::encodeName(info.symLinkTarget()) : FileBytes(info.filePath());
        }
    }
    return files;
}

} // namespace platform::test_support
