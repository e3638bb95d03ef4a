// The line a batch run writes about the version of its file.
#include "mainwindow/batch_conversion_note.h"

#include "version_header.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using fer::test::VersionHeader;

namespace {

// Compares the line BatchConversionNote returns with the one expected for pairs of version
// headers. The header from before the run is passed as an argument, while the present one and that
// of the kept original are read from files written here as raw TCertify bytes. Both files are set
// up anew for each case before the call.
void WriteHeader(const QString& name, const TCertify& h)
{
    QFile f(name);
    // A failure here returns from this helper only; the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(&h), sizeof h);
    f.write(QByteArray(100, '\0'));
}

} // namespace

TEST(BatchConversionNote, SaysWhatBecameOfTheFileAndOfItsOriginal)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Affaire.afr"));
    const QString kept = dir.filePath(QStringLiteral("Affaire_V515.afr"));
    const QString converted =
        QStringLiteral("affaire de la version 5.15.0 convertie en version 5.16.0 et enregistrée sous son nom ; ");
    const QString keptNote = converted + QStringLiteral("l'original est conservé sous %1").arg(kept);
    const QString noCopy = converted + QStringLiteral("aucune copie de l'original n'a été conservée (%1)").arg(kept);
    const TCertify v515 = VersionHeader(5, 15), v516 = VersionHeader(5, 16);
    const struct {
        const char* trace;
        TCertify before, now;
        // When false, keptHeader is not used and no file stands under the kept name.
        bool keptWritten;
        TCertify keptHeader;
        QString note;
    } cases[] = {
        {"converted, original kept", v515, v516, true, v515, keptNote},
        {"converted, no original", v515, v516, false, {}, noCopy},
        // A file of that name but of another version is no copy of the original.
        {"converted, another file under the kept name", v515, v516, true, v516, noCopy},
        {"left in its version", v515, v515, true, v515, QString()},
        {"of this version", v516, v516, false, {}, QString()},
        {"not a project before", TCertify{}, v516, false, {}, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        // Without this, the copy left by the first case would make "converted, no original" find
        // an original.
        QFile::remove(kept);
        WriteHeader(file, c.now);
        if (c.keptWritten)
            WriteHeader(kept, c.keptHeader);
        EXPECT_EQ(BatchConversionNote(file, c.before).toStdString(), c.note.toStdString());
    }
    // A file gone says nothing of a conversion.
    QFile::remove(file);
    // The last case wrote no kept file, so neither file exists at this point.
    EXPECT_EQ(BatchConversionNote(file, v515), QString());
}
