#pragma once
// The entries of an archive Bakmora wrote, by name, as the tests read them
// back; an archive that cannot be read fails the test.
#include "platform/testing/test_files.h"
#include "platform/zip/zip_archive.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace bakmora::test {

inline std::map<QString, QByteArray> ZipEntries(const QString& zip)
{
    std::vector<platform::TZipEntry> entries;
    const platform::TZipResult r = platform::ReadZipEntries(platform::test_support::FileBytes(zip), entries);
    EXPECT_TRUE(r.ok) << zip.toStdString() << ": " << r.error.toStdString();
    std::map<QString, QByteArray> out;
    for (const auto& e : entries)
        out[e.name] = e.data;
    return out;
}

} // namespace bakmora::test
