/*
 * Checks that the zip library enters the process only with the first archive made, and that
 * contents and names read back unchanged. The dynamic loader is asked before and after the first
 * use, so the result depends on nothing in the same process having used an archive earlier.
 */
#include "platform/zip/zip_archive.h"
#include "platform/zip/zip_library.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <dlfcn.h>

#include <vector>

namespace {

bool zipLibraryLoaded()
{
    // RTLD_NOLOAD gives a handle only if the library is already loaded. That handle counts as a
    // reference, so it is closed again and the probe changes nothing.
    void* const library = dlopen(FERLAN_LIBZIP_SONAME, RTLD_NOW | RTLD_NOLOAD);
    if (library)
        dlclose(library);
    return library != nullptr;
}

} // namespace

TEST(ZipLibraryLoading, TheFirstArchiveLoadsTheLibraryAndArchivesReadBackWhole)
{
    // The program has read and written no archive yet.
    EXPECT_FALSE(zipLibraryLoaded());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("sub")));
    // The second content starts with a zero byte, so its length of 6 is given: a plain C string
    // would end at once.
    const QList<QPair<QString, QByteArray>> files = {
        {QStringLiteral("a.txt"), QByteArray("first file")},
        {QStringLiteral("sub/b.bin"), QByteArray("\x00\x01\x02zip", 6)},
    };
    QStringList paths;
    for (const auto& [name, data] : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        paths << f.fileName();
    }
    QByteArray archive;
    QString error;
    ASSERT_TRUE(platform::ZipFilesToMemory(dir.path(), paths, archive, &error)) << error.toStdString();
    EXPECT_TRUE(zipLibraryLoaded());
    EXPECT_TRUE(platform::ZipLibraryAvailable());

    std::vector<platform::TZipEntry> entries;
    const platform::TZipResult read = platform::ReadZipEntries(archive, entries);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    ASSERT_EQ(entries.size(), files.size());
    // Entries are compared by position, as they come back in the order they were added.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].name, files[int(i)].first);
        EXPECT_EQ(entries[i].data, files[int(i)].second);
    }

    // A damaged archive is refused with the library's own message.
    std::vector<platform::TZipEntry> none;
    const platform::TZipResult damaged = platform::ReadZipEntries(QByteArray("PK\x03\x04 not an archive"), none);
    EXPECT_FALSE(damaged.ok);
    EXPECT_FALSE(damaged.error.isEmpty());
    EXPECT_TRUE(none.empty());
}
