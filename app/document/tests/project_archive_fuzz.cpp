// Damaged zipped projects (".afrbk") and damaged side-files chunks ("$CsF") of
// a project file, read the way the project window reads them: each is taken or
// refused, nothing is written outside the folder it is unpacked into, a refusal
// leaves no file, and no read or write leaves its buffer. Built with
// AddressSanitizer and UBSan.
#include "document/project_archives.h"
#include "helpers/fer_exceptions.h"
#include "project_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

#include <random>

using namespace fer;
using namespace fer::test;

namespace {

// A file that cannot be opened reads as empty bytes, the same as an empty file, so a caller that
// depends on the content has to check the size itself.
QByteArray ReadBytes(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE needs a void function, and its failure leaves only this helper, not the test that
// called it. The QFile closes on return, so the bytes are flushed before the caller hands the path
// to a reader.
void WriteBytes(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// An archive written by libzip itself, with any entry names (hostile ones too).
QByteArray RawArchive(const QString& path, const std::vector<std::pair<QByteArray, QByteArray>>& entries)
{
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    EXPECT_NE(z, nullptr);
    // The sources borrow their bytes (last argument 0 of zip_source_buffer) and libzip reads them
    // only in zip_close, so the data must live until then. Growth of the vector moves the
    // QByteArray handles but not the bytes they point to.
    std::vector<QByteArray> keep;
    for (const auto& [name, data] : entries) {
        keep.push_back(data);
        zip_source_t* src = zip_source_buffer(z, keep.back().constData(), zip_uint64_t(keep.back().size()), 0);
        // ZIP_FL_ENC_RAW stores the name bytes as given. On success the archive takes over the
        // source; only on failure does it still belong to this function, which must then free it.
        if (zip_file_add(z, name.constData(), src, ZIP_FL_ENC_RAW) < 0) {
            zip_source_free(src);
            ADD_FAILURE() << "entry not added: " << name.constData();
        }
    }
    // The file is written here, so it can be read back only after this call.
    zip_close(z);
    return ReadBytes(path);
}

// Every file under `root` (relative paths).
QStringList FilesUnder(const QString& root)
{
    QStringList out;
    // Hidden and System are asked for so that dot files and other unusual leftovers count too.
    // Directories are not listed: an empty folder left behind does not show, and a root that does
    // not exist gives an empty list.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
}

// The archive mutated as the zip-layer fuzz test does: bytes, cuts, extreme
// 32-bit fields, insertions.
QByteArray Mutated(const QByteArray& good, int round, std::mt19937& rng)
{
    QByteArray bad = good;
    switch (round % 4) {
    case 0:
        // Only multiples of 4 come here, so round % 8 is 0 or 4 and the loop changes 1 or 5 bytes:
        // round 8 gives 1, round 12 gives 5.
        for (int k = 0; k < 1 + round % 8; ++k)
            bad[std::uniform_int_distribution<int>(0, int(bad.size()) - 1)(rng)] = char(rng());
        break;
    // The new length is at most size - 1, so at least one byte is always lost.
    case 1: bad.truncate(std::uniform_int_distribution<int>(0, int(bad.size()) - 1)(rng)); break;
    case 2: {
        // The last start allowed is size - 4, so the four bytes written stay inside the array.
        const int at = std::uniform_int_distribution<int>(0, int(bad.size()) - 4)(rng);
        // Rounds 2 and 6 write 0x7FFFFFF0, rounds 10 and 14 write 0xFFFFFFFF: one large value that
        // is still positive as a signed 32-bit number, and one with every bit set.
        const uint32_t v = (round & 8) ? 0xFFFFFFFFu : 0x7FFFFFF0u;
        std::memcpy(bad.data() + at, &v, 4);
        break;
    }
    // The position may equal the size, which appends. The 17 inserted bytes are all the same
    // value.
    default: bad.insert(std::uniform_int_distribution<int>(0, int(bad.size()))(rng), QByteArray(17, char(rng())));
    }
    return bad;
}

} // namespace

TEST(ProjectArchiveFuzz, DamagedZippedProjectsOpenOrAreRefusedWithoutLeavingFiles)
{
    QTemporaryDir dir;
    const QByteArray project = BuildFixtureProject().file;
    const QByteArray good = RawArchive(dir.filePath("good.afrbk"), {{"Proj.afr", project}, {"Proj.rap", "log"}});
    // An archive that was not written would read back empty and give Mutated an invalid range.
    ASSERT_GT(good.size(), 100);
    // The seed is fixed, so a round reported by a failure can be run again with the same damage.
    std::mt19937 rng(20261219);
    int opened = 0;
    for (int round = 0; round < 1500; ++round) {
        const QString archive = dir.filePath("bad.afrbk");
        WriteBytes(archive, Mutated(good, round, rng));
        const QString root = dir.filePath(QStringLiteral("round%1").arg(round));
        // The archive is unpacked one level below `root`, while the files are listed from `root`:
        // an entry that climbs out by one level is therefore still seen.
        const QString folder = root + QStringLiteral("/FER1/");
        QString error;
        const QString extracted = ExtractProjectArchive(archive, folder, error);
        const QStringList files = FilesUnder(root);
        if (extracted.isEmpty()) {
            EXPECT_FALSE(error.isEmpty()) << round;
            EXPECT_TRUE(files.isEmpty()) << round << ": " << files.join(',').toStdString();
        } else {
            ++opened;
            EXPECT_TRUE(QFileInfo(extracted).isFile());
            // The slash added at the end keeps a sibling such as FER10 from passing as FER1.
            EXPECT_TRUE(QFileInfo(extracted).absoluteFilePath().startsWith(QDir(folder).absolutePath() + '/'));
            for (const QString& f : files)
                EXPECT_TRUE(f.startsWith("FER1/")) << f.toStdString();
            // What was opened is read by the container reader without leaving its buffer.
            try {
                (void)ScanChunks(ReadBytes(extracted));
            } catch (const EFerFile&) {}
        }
        // Each round cleans up its own folder, so whatever the final listing finds was written
        // elsewhere.
        QDir(root).removeRecursively();
    }
    // Without one success the loop would have tested refusals only.
    EXPECT_GT(opened, 0);
    // Nothing was written beside the archive.
    QStringList left = FilesUnder(dir.path());
    left.removeAll("good.afrbk");
    left.removeAll("bad.afrbk");
    EXPECT_TRUE(left.isEmpty()) << left.join(',').toStdString();
}

TEST(ProjectArchiveFuzz, HostileEntryNamesAreRefusedWholeAndEmptyArchivesGiveAMessage)
{
    QTemporaryDir dir;
    const QByteArray project = BuildFixtureProject().file;
    const std::vector<QByteArray> hostile = {"../evil.afr", "/abs/evil.afr", "a/../../evil.afr", "C:\\evil.afr",
                                             "a\\..\\..\\evil.afr"};
    for (const QByteArray& name : hostile) {
        const QString archive = dir.filePath("hostile.afrbk");
        // The valid project comes first, so an extractor that wrote entries as it met them would
        // leave Proj.afr behind and fail the check on the folder.
        RawArchive(archive, {{"Proj.afr", project}, {name, "x"}});
        const QString folder = dir.filePath("out/FER1/");
        QString error;
        EXPECT_TRUE(ExtractProjectArchive(archive, folder, error).isEmpty()) << name.constData();
        EXPECT_FALSE(error.isEmpty());
        // From out/FER1/, both "../evil.afr" and "a/../../evil.afr" lead to out/evil.afr, which
        // this listing covers; the next check looks one level higher.
        EXPECT_TRUE(FilesUnder(dir.filePath("out")).isEmpty()) << name.constData();
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("evil.afr")));
        QDir(dir.filePath("out")).removeRecursively();
    }
    // An archive without a project: refused with a message, nothing left.
    const QString archive = dir.filePath("noproject.afrbk");
    RawArchive(archive, {{"readme.txt", "no project here"}});
    QString error;
    EXPECT_TRUE(ExtractProjectArchive(archive, dir.filePath("np/FER1/"), error).isEmpty());
    EXPECT_TRUE(error.contains("ne contient aucune affaire"));
    EXPECT_TRUE(FilesUnder(dir.filePath("np")).isEmpty());
}

TEST(ProjectArchiveFuzz, DamagedSideFilesChunksUnpackOrAreRefusedWithoutLeavingFiles)
{
    QTemporaryDir dir;
    const QByteArray sideZip =
        RawArchive(dir.filePath("side.zip"), {{"Plans/A.pdf", QByteArray(5000, 'p')}, {"Notes.txt", "notes"}});
    std::mt19937 rng(1812);
    int unpacked = 0;
    for (int round = 0; round < 1500; ++round) {
        // The payload damaged, or the whole file (chunk trailers and lengths) damaged.
        const bool payloadOnly = round % 2 == 0;
        TProjectFileWriter w;
        w.SetFixedPart(MakeFixedPart(TRecordCounters{1, 0, 1, 0, 0, 0, 0}));
        w.AppendRecord(MakeRecord(kRecTab, 1));
        w.AppendRecord(MakeRecord(1, 2));
        // Payload rounds are all even, so the round itself would reach only two of the four kinds
        // of damage. Halved, rounds 0, 2, 4 and 6 become 0, 1, 2 and 3.
        w.AppendChunk(TChunkTag::Csf, payloadOnly ? Mutated(sideZip, round / 2, rng) : sideZip);
        // Another chunk follows the side files, so theirs is not the last one in the file.
        w.AppendChunk(TChunkTag::ParamImp, QByteArray(64, '\x01'));
        QByteArray file = w.Data();
        if (!payloadOnly) {
            // The damaged byte lies in the last 200 + sideZip.size() bytes, and the min keeps it
            // out of the fixed part: the lowest `at` is size - tail, never below kFixedPartSize.
            const int tail = std::min<int>(int(file.size()) - kFixedPartSize, 200 + int(sideZip.size()));
            const int at = int(file.size()) - 1 - std::uniform_int_distribution<int>(0, tail - 1)(rng);
            file[at] = char(rng());
        }
        const QString folder = dir.filePath(QStringLiteral("csf%1/").arg(round));
        TChunkScan scan;
        try {
            scan = ScanChunks(file);
        } catch (const EFerFile&) {
            // A refused scan ends the round before anything is unpacked, so there is no folder to
            // remove.
            continue;
        }
        const platform::TZipResult r = ExtractSideFilesChunk(file, scan, folder);
        const QStringList files = FilesUnder(folder);
        if (r.ok) {
            ++unpacked;
            // Every file on disk must be reported in `names`, by its path relative to the folder.
            for (const QString& f : files)
                EXPECT_TRUE(r.names.contains(f)) << f.toStdString();
        } else {
            EXPECT_TRUE(files.isEmpty()) << round << ": " << files.join(',').toStdString();
        }
        QDir(folder).removeRecursively();
    }
    EXPECT_GT(unpacked, 0);
    QStringList left = FilesUnder(dir.path());
    left.removeAll("side.zip");
    EXPECT_TRUE(left.isEmpty()) << left.join(',').toStdString();
}
