// Damaged copies of the shipped standards file and installation-method tables
// read as the calculation reads them: a record is either sound or refused
// with the file named, never taken out of range; random bytes are refused.
// Built again with AddressSanitizer and UBSan.
#include "calcrules/install_table_check.h"
#include "calcrules/standards_record_check.h"
#include "platform/testing/file_mutations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>

using namespace fer;
using platform::test_support::MutatedFiles;
using platform::test_support::RandomBytes;

namespace {

// The macro is joined to the literal at compile time, and the closing slash lets a bare file name
// be appended.
const QString kConfig = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/");

using platform::test_support::ReadFileBytes;
using platform::test_support::WriteFileBytes;

} // namespace

// Each damaged copy overwrites the same temporary file, and three records are then looked up in it
// by name. A lookup may also end neither found nor with a defect, which passes uncounted.
TEST(StandardsFileFuzz, MutatedFilesGiveASoundRecordOrARefusal)
{
    const QByteArray seed = ReadFileBytes(kConfig + QStringLiteral("Normes.nrm"));
    ASSERT_FALSE(seed.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Normes.nrm");
    int found = 0, refused = 0;
    for (const QByteArray& file : MutatedFiles({seed}, 3000)) {
        ASSERT_TRUE(WriteFileBytes(path, file));
        for (const char* name : {"C1510002", "CEI60364", "CEI60364DC"}) {
            const TNormeLue lue = LitNormeFichier(path, QString::fromLatin1(name));
            if (lue.Trouve) {
                ++found;
                // The check returns its complaint as text, so an empty string means a sound
                // record.
                EXPECT_EQ(ControleEnregistrementNorme(lue.Record), QString());
                EXPECT_TRUE(lue.Defaut.isEmpty());
            } else if (!lue.Defaut.isEmpty()) {
                ++refused;
                // The message shows the path with the platform's separators, so the expected text
                // is converted before the search.
                EXPECT_TRUE(lue.Defaut.contains(QDir::toNativeSeparators(path)));
            }
        }
    }
    // Both outcomes must occur at least once, otherwise the conditional checks above could pass
    // without having run.
    EXPECT_GT(found, 0);
    EXPECT_GT(refused, 0);
    for (std::uint32_t i = 0; i < 30; ++i) {
        // The length varies as well: i = 0 gives 367 bytes, i = 4 gives 2 × 367 + 4 = 738. Only
        // when i is a multiple of 5 is it a whole multiple of 367.
        ASSERT_TRUE(WriteFileBytes(path, RandomBytes(367 * (1 + i % 3) + i % 5, i)));
        const TNormeLue lue = LitNormeFichier(path, QStringLiteral("C1510002"));
        EXPECT_FALSE(lue.Trouve) << i;
        EXPECT_TRUE(lue.Defaut.contains(QDir::toNativeSeparators(path))) << i;
    }
}

namespace {

// R is the record type and N the capacity of the array read into; neither can be deduced from the
// arguments, so callers spell them out. The return type must stay void because the ASSERT macros
// return from the function.
template <typename R, std::size_t N>
void FuzzTable(const QString& shipped, const QString& ext)
{
    const QByteArray seed = ReadFileBytes(shipped);
    ASSERT_FALSE(seed.isEmpty()) << shipped.toStdString();
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/T") + ext;
    int read = 0, refused = 0;
    for (const QByteArray& file : MutatedFiles({seed}, 2000)) {
        ASSERT_TRUE(WriteFileBytes(path, file));
        // A new value-initialised array for each file keeps records of the previous copy out of
        // the checks, and the heap keeps N records off the stack.
        auto out = std::make_unique<std::array<R, N>>();
        bool tropLong = false;
        QString defaut;
        const int n = LitTableNormes(path, *out, tropLong, defaut);
        // -2 is the refusal; any other negative count fails the assertion below.
        if (n == -2) {
            ++refused;
            EXPECT_TRUE(defaut.contains(QDir::toNativeSeparators(path)));
            continue;
        }
        ASSERT_GE(n, 0);
        ++read;
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(ControleEnregistrementTable((*out)[std::size_t(i)]), QString());
    }
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
    for (std::uint32_t i = 0; i < 30; ++i) {
        // Lengths are whole numbers of records, one to four, so neither a cut record nor a full
        // array can explain the refusal.
        ASSERT_TRUE(WriteFileBytes(path, RandomBytes(qsizetype(sizeof(R)) * (1 + i % 4), 100 + i)));
        auto out = std::make_unique<std::array<R, N>>();
        bool tropLong = false;
        QString defaut;
        EXPECT_EQ(LitTableNormes(path, *out, tropLong, defaut), -2) << i;
        EXPECT_TRUE(defaut.contains(QDir::toNativeSeparators(path)));
    }
}

} // namespace

TEST(InstallTablesFuzz, MutatedMethodTablesReadSoundOrAreRefused)
{
    FuzzTable<TTypPos, 120>(kConfig + QStringLiteral("C1510002.pse"), QStringLiteral(".pse"));
}

TEST(InstallTablesFuzz, MutatedCoefficientTablesReadSoundOrAreRefused)
{
    FuzzTable<TTypCoef, 200>(kConfig + QStringLiteral("C1510002.cof"), QStringLiteral(".cof"));
}
