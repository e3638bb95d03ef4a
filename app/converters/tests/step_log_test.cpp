// The lines a conversion writes into the project's log: each step names the
// version it converts from and the one it converts to, the index of 5.7.1
// and 5.10.1 included.
#include "converters/conversion_chain.h"
#include "converters/converter_context.h"
#include "converters/v16/fer_file16.h"
#include "generated_old_projects.h"
#include "records/fixed_part.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

using namespace fer;

namespace {

// The fixtures come from one shared generated set; its error text is checked in the test before a
// fixture is used.
const fer::test::TGeneratedOldProjects& Generated() { return fer::test::GeneratedOldProjects(); }

// The log lines of the conversion of a fixture to the current version.
QStringList StepLines(const QString& fixture)
{
    // The same work name serves each case. QFile::copy refuses to overwrite, so the copy left by
    // the previous case must go first or the next one would report a missing fixture.
    const QString work = Generated().dir.filePath(QStringLiteral("steps.work"));
    QFile::remove(work);
    if (!QFile::copy(Generated().dir.filePath(fixture), work))
        return {QStringLiteral("no fixture ") + fixture};
    // QFile::copy also copies permissions, and a read-only fixture would give a work copy that the
    // in-place conversion cannot write.
    QFile::setPermissions(work, QFile::ReadOwner | QFile::WriteOwner);
    QStringList log;
    TConverterContext ctx;
    // The lambda keeps a reference to log, so log must live as long as ctx may warn; it is
    // declared first for that.
    ctx.warn = [&log](const QString& m) { log << m; };
    TCertify h{};
    {
        QFile f(work);
        if (!f.open(QIODevice::ReadOnly) || f.read(reinterpret_cast<char*>(&h), sizeof h) != qint64(sizeof h))
            return {QStringLiteral("unreadable ") + fixture};
    }
    // A file with this signature is first converted in place by the converter from MakeFerFile16.
    // The header is then read again, because h still describes the old content and is what the
    // chain is given to start from.
    if (h.Signature == fixedpart::kSignaturePAC) {
        auto first = MakeFerFile16(ctx);
        first->SetOriginalFileName(fixture);
        // A failure here returns the log unfiltered, so the failed comparison prints whatever
        // warnings were collected.
        if (!first->LoadFromFile(work) || !first->Convert(work, false, false))
            return log;
        QFile f(work);
        if (!f.open(QIODevice::ReadOnly) || f.read(reinterpret_cast<char*>(&h), sizeof h) != qint64(sizeof h))
            return log;
    }
    ConvertToCurrentVersion(h, fixture, work, false, false, ProjectConverters(ctx));
    // Other warnings are dropped, so the comparison covers the step lines and their order alone.
    return log.filter(QStringLiteral("Conversion de la version "));
}

} // namespace

TEST(ConversionLog, EachStepNamesItsFromAndToVersions)
{
    ASSERT_TRUE(Generated().error.isEmpty()) << Generated().error.toStdString();
    const struct {
        const char* fixture;
        QStringList lines;
    } cases[] = {
        {"Exemple_57.afr",
         {"Conversion de la version 5.7 en 5.7.1", "Conversion de la version 5.7.1 en 5.8",
          "Conversion de la version 5.8 en 5.9", "Conversion de la version 5.9 en 5.10",
          "Conversion de la version 5.10 en 5.10.1", "Conversion de la version 5.10.1 en 5.11",
          "Conversion de la version 5.11 en 5.12", "Conversion de la version 5.12 en 5.13",
          "Conversion de la version 5.13 en 5.14", "Conversion de la version 5.14 en 5.15",
          "Conversion de la version 5.15 en 5.16"}},
        {"Exemple_5101.afr",
         {"Conversion de la version 5.10.1 en 5.11", "Conversion de la version 5.11 en 5.12",
          "Conversion de la version 5.12 en 5.13", "Conversion de la version 5.13 en 5.14",
          "Conversion de la version 5.14 en 5.15", "Conversion de la version 5.15 en 5.16"}},
        {"Exemple_4x.afr", {"Conversion de la version 4.5 en 5.1.6", "Conversion de la version 5.1.6 en 5.2"}},
    };
    for (const auto& c : cases) {
        const QStringList lines = StepLines(QString::fromLatin1(c.fixture));
        // For this fixture just the first two steps are compared. The size is asserted first so
        // that a shorter log is printed whole.
        if (QByteArray(c.fixture) == "Exemple_4x.afr") {
            ASSERT_GE(lines.size(), 2) << lines.join('\n').toStdString();
            EXPECT_EQ(lines.mid(0, 2), c.lines) << c.fixture;
        } else {
            EXPECT_EQ(lines, c.lines) << c.fixture;
        }
    }
}
