// The line a batch run writes about the version of its file.
#include "mainwindow/batch_conversion_note.h"

#include "records/fixed_part.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TCertify Header(int version, int revision, int indice = 0)
{
    TCertify h{};
    h.Signature = fixedpart::kSignatureKW5;
    h.Version = uint8_t(version);
    h.Revision = uint8_t(revision);
    h.Indice = uint8_t(indice);
    return h;
}

void WriteHeader(const QString& name, const TCertify& h)
{
    QFile f(name);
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
    const struct {
        const char* trace;
        TCertify before, now;
        bool keptWritten;
        TCertify keptHeader;
        QString note;
    } cases[] = {
        {"converted, original kept", Header(5, 15), Header(5, 16), true, Header(5, 15),
         QStringLiteral("affaire de la version 5.15.0 convertie en version 5.16.0 et enregistrée sous son nom ; "
                        "l'original est conservé sous %1")
             .arg(QDir::toNativeSeparators(kept))},
        {"converted, no original", Header(5, 15), Header(5, 16), false, {},
         QStringLiteral("affaire de la version 5.15.0 convertie en version 5.16.0 et enregistrée sous son nom ; "
                        "aucune copie de l'original n'a été conservée (%1)")
             .arg(QDir::toNativeSeparators(kept))},
        // A file of that name but of another version is no copy of the original.
        {"converted, another file under the kept name", Header(5, 15), Header(5, 16), true, Header(5, 16),
         QStringLiteral("affaire de la version 5.15.0 convertie en version 5.16.0 et enregistrée sous son nom ; "
                        "aucune copie de l'original n'a été conservée (%1)")
             .arg(QDir::toNativeSeparators(kept))},
        {"left in its version", Header(5, 15), Header(5, 15), true, Header(5, 15), QString()},
        {"of this version", Header(5, 16), Header(5, 16), false, {}, QString()},
        {"not a project before", TCertify{}, Header(5, 16), false, {}, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        QFile::remove(kept);
        WriteHeader(file, c.now);
        if (c.keptWritten)
            WriteHeader(kept, c.keptHeader);
        EXPECT_EQ(BatchConversionNote(file, c.before), c.note);
    }
    // A file gone says nothing of a conversion.
    QFile::remove(file);
    EXPECT_EQ(BatchConversionNote(file, Header(5, 15)), QString());
}
