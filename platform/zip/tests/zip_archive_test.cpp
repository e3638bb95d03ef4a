// Zip archives: round trip, and entries that would write outside their folder refused.
#include "platform/zip/zip_archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <zip.h>

using namespace platform;

namespace {

// A file that cannot be opened reads as empty, so a comparison with real content fails instead of
// stopping the test.
QByteArray Read(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An archive written by libzip directly, with the names given (no checks).
QByteArray RawArchive(const std::vector<std::pair<std::string, std::string>>& entries, bool asLink = false)
{
    // The folder goes away with this variable, so the archive is read back into memory before the
    // function returns.
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("raw.zip"));
    int err = 0;
    zip_t* z = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    for (const auto& [name, data] : entries) {
        // The last argument 0 leaves the bytes with the caller: libzip reads them only in
        // zip_close, and `entries` outlives that call.
        zip_source_t* s = zip_source_buffer(z, data.data(), data.size(), 0);
        const zip_int64_t i = zip_file_add(z, name.c_str(), s, ZIP_FL_OVERWRITE);
        if (asLink)
            zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX, (0120777u) << 16);
    }
    // The archive reaches the disk here; reading the path any earlier would find no finished file.
    zip_close(z);
    return Read(QFile::decodeName(path));
}

struct NameCase {
    const char* name;
    bool safe;
};

class EntryNames : public ::testing::TestWithParam<NameCase> {};

} // namespace

TEST_P(EntryNames, OnlyRelativeNamesInsideTheFolderAreSafe)
{
    EXPECT_EQ(IsSafeEntryName(QString::fromUtf8(GetParam().name)), GetParam().safe) << GetParam().name;
}

// A backslash counts as a slash, so "..\\x.afr" is refused for its ".." part and "\\x.afr" as an
// absolute name. "sub/" passes because one trailing slash marks a folder entry, while the empty
// part inside "a//b" does not pass.
INSTANTIATE_TEST_SUITE_P(Table, EntryNames,
                         ::testing::Values(NameCase{"Proj.afr", true}, NameCase{"sub/Proj.afr", true},
                                           NameCase{"sub/", true}, NameCase{"../Proj.afr", false},
                                           NameCase{"a/../../b", false}, NameCase{"/etc/passwd", false},
                                           NameCase{"C:/x.afr", false}, NameCase{"c:x.afr", false},
                                           NameCase{"..\\x.afr", false}, NameCase{"\\x.afr", false},
                                           NameCase{"a//b", false}, NameCase{"./a", false}, NameCase{"", false},
                                           NameCase{"a\nb", false}),
                         [](const auto& info) {
                             // Cases are named by index, since gtest allows only letters, digits
                             // and underscores in these names and the entry names hold slashes,
                             // dots and a line break.
                             std::string n = "case" + std::to_string(info.index);
                             return n;
                         });

TEST(ZipArchive, FilesComeBackUnderTheirRelativeNames)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("src/sub"));
    QFile a(dir.filePath("src/a.txt"));
    a.open(QIODevice::WriteOnly);
    a.write("alpha");
    // Closed before zipping, so that the bytes still in QFile's buffer are in the file when
    // ZipFolder reads it.
    a.close();
    QFile b(dir.filePath("src/sub/b.bin"));
    b.open(QIODevice::WriteOnly);
    // 70000 bytes exceed the 65536-byte buffer of the extraction, so this entry has to come out in
    // more than one piece.
    b.write(QByteArray(70000, '\x07'));
    b.close();
    ASSERT_TRUE(ZipFolder(dir.filePath("out.zip"), dir.filePath("src")));
    const auto r = ExtractArchiveToFolder(dir.filePath("out.zip"), dir.filePath("dst"));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // The order is that of the sorted paths ZipFolder archives, which is why a list can be
    // compared here.
    EXPECT_EQ(r.names, QStringList({"a.txt", "sub/b.bin"}));
    EXPECT_EQ(Read(dir.filePath("dst/a.txt")), "alpha");
    EXPECT_EQ(Read(dir.filePath("dst/sub/b.bin")), QByteArray(70000, '\x07'));
}

TEST(ZipArchive, AnEmptyFolderGivesNoArchive)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("empty"));
    // ZipFolder gives up on an empty file list before it writes anything, hence no file at the
    // archive's path either.
    EXPECT_FALSE(ZipFolder(dir.filePath("out.zip"), dir.filePath("empty")));
    EXPECT_FALSE(QFile::exists(dir.filePath("out.zip")));
}

TEST(ZipArchive, ARefusedArchiveWritesNothing)
{
    QTemporaryDir dir;
    // In the first three cases the acceptable entry comes first: an extraction that checked names
    // one by one while writing would leave good.afr behind. The last case has an ordinary name and
    // is refused for its link mode alone.
    const struct {
        std::vector<std::pair<std::string, std::string>> entries;
        bool link;
    } cases[] = {
        {{{"good.afr", "x"}, {"../evil.afr", "y"}}, false},
        {{{"good.afr", "x"}, {"/tmp/evil.afr", "y"}}, false},
        {{{"good.afr", "x"}, {"C:\\evil.afr", "y"}}, false},
        {{{"link.afr", "/etc/passwd"}}, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString out = dir.filePath(QStringLiteral("dst%1").arg(n++));
        const auto r = ExtractZipDataToFolder(RawArchive(c.entries, c.link), out);
        // `n` has already been raised, so a failure in dst0 is reported as 1.
        EXPECT_FALSE(r.ok) << n;
        EXPECT_TRUE(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty()) << n;
        // From dst0, "../evil.afr" would land directly in the temporary folder, which is where
        // this looks.
        EXPECT_FALSE(QFile::exists(dir.filePath("evil.afr")));
    }
}

TEST(ZipArchive, SizesAboveTheCapsAreRefused)
{
    // Two entries of 5000 bytes, against one cap at a time with the others at their defaults: 5000
    // is over 4000 for one entry, 5000 + 5000 is over 9000 for the total, and 2 entries are over
    // 1. The last read, with default caps, shows that the archive itself is sound.
    const QByteArray raw = RawArchive({{"a", std::string(5000, 'a')}, {"b", std::string(5000, 'b')}});
    std::vector<TZipEntry> out;
    TZipLimits small;
    small.maxEntrySize = 4000;
    EXPECT_FALSE(ReadZipEntries(raw, out, small).ok);
    TZipLimits total;
    total.maxTotalSize = 9000;
    EXPECT_FALSE(ReadZipEntries(raw, out, total).ok);
    TZipLimits few;
    few.maxEntries = 1;
    EXPECT_FALSE(ReadZipEntries(raw, out, few).ok);
    EXPECT_TRUE(ReadZipEntries(raw, out).ok);
    EXPECT_EQ(out.size(), 2u);
}

// An entry that unpacks far beyond its packed size (a bomb of zeros) is
// refused by its name before anything is written; one under the ratio is
// unpacked, streamed to its file.
TEST(ZipArchive, AnEntryBeyondTheRatioIsRefusedByName)
{
    QTemporaryDir dir;
    // Deflate packs this mebibyte of zeros into about a kilobyte. A ratio of 100 would need at
    // least 10486 packed bytes, so the entry is refused; under 100000 it passes.
    const QByteArray raw = RawArchive({{"notes.txt", "x"}, {"zeros.afr", std::string(1 << 20, '\0')}});
    TZipLimits limits;
    limits.ratioFrom = 4096;
    limits.maxRatio = 100;
    const QString out = dir.filePath(QStringLiteral("bomb"));
    const TZipResult r = ExtractZipDataToFolder(raw, out, limits);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("\"zeros.afr\""))) << r.error.toStdString();
    // notes.txt comes first and is acceptable, yet it must be absent too: the check covers the
    // whole archive before the first write.
    EXPECT_TRUE(QDir(out).entryList(QDir::Files | QDir::Hidden).isEmpty());
    std::vector<TZipEntry> entries;
    EXPECT_FALSE(ReadZipEntries(raw, entries, limits).ok);
    // The same entry under a ratio it keeps, from a file on disk.
    limits.maxRatio = 100000;
    const QString archive = dir.filePath(QStringLiteral("a.zip"));
    {
        QFile f(archive);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(raw);
    }
    const TZipResult ok = ExtractArchiveToFolder(archive, dir.filePath(QStringLiteral("fine")), limits);
    ASSERT_TRUE(ok.ok) << ok.error.toStdString();
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("fine/zeros.afr"))).size(), 1 << 20);
    // The default caps: the suite's files, not a gibibyte.
    EXPECT_LE(TZipLimits{}.maxEntrySize, int64_t(256) << 20);
    EXPECT_LE(TZipLimits{}.maxTotalSize, int64_t(512) << 20);
}

// The whole archive is held to the same ratio: many entries each at the
// size the entry rule starts from are refused together, before anything is
// written; a small archive, or one under the ratio, is unpacked.
TEST(ZipArchive, TheWholeArchiveIsHeldToTheRatioToo)
{
    QTemporaryDir dir;
    // Forty entries of 65536 bytes make 2621440. Each equals `ratioFrom`, and the entry rule
    // applies only above it, so just the rule on the total can refuse them. Ten entries of 4096
    // make 40960, under the threshold, so their ratio is not looked at; empty entries add up to 0.
    const struct {
        const char* what;
        int entries;
        int size;
        int maxRatio;
        bool ok;
    } cases[] = {
        {"forty entries of zeros at the threshold", 40, 64 << 10, 100, false},
        {"the same under a ratio they keep", 40, 64 << 10, 100000, true},
        {"a content under the threshold", 10, 4 << 10, 100, true},
        {"empty entries", 300, 0, 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<std::string, std::string>> entries;
        for (int i = 0; i < c.entries; ++i)
            entries.emplace_back("z" + std::to_string(i) + ".bin", std::string(size_t(c.size), '\0'));
        const QByteArray raw = RawArchive(entries);
        TZipLimits limits;
        limits.ratioFrom = 64 << 10;
        limits.maxRatio = c.maxRatio;
        // The case's index, taken from its address: `c` has to stay a reference into the array.
        const QString out = dir.filePath(QStringLiteral("out%1").arg(&c - cases));
        const TZipResult r = ExtractZipDataToFolder(raw, out, limits);
        EXPECT_EQ(r.ok, c.ok) << r.error.toStdString();
        std::vector<TZipEntry> read;
        // Reading into memory has to give the same verdict as extracting to a folder.
        EXPECT_EQ(ReadZipEntries(raw, read, limits).ok, c.ok);
        if (c.ok) {
            EXPECT_EQ(QDir(out).entryList(QDir::Files).size(), c.entries);
            EXPECT_EQ(r.names.size(), c.entries);
        } else {
            // The two fragments together single out the whole-archive ratio message; the one for a
            // single entry does not speak of the content.
            EXPECT_TRUE(r.error.contains(QStringLiteral("son contenu")) && r.error.contains(QStringLiteral("au plus 100 fois")))
                << r.error.toStdString();
            EXPECT_TRUE(QDir(out).entryList(QDir::Files | QDir::Hidden).isEmpty());
        }
    }
}

TEST(ZipArchive, NotAnArchiveIsRefused)
{
    std::vector<TZipEntry> out;
    // A local-header signature followed by no header.
    static constexpr char kNotAnArchive[] = "PK\x03\x04 not really";
    // The length leaves out the literal's closing zero byte.
    EXPECT_FALSE(ReadZipEntries(QByteArray(kNotAnArchive, sizeof kNotAnArchive - 1), out).ok);
    EXPECT_FALSE(ReadZipEntries(QByteArray(), out).ok);
}
