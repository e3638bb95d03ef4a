// The private clipboard formats registered once at start, and the refusal of
// DWG drawings by their version.
#include "boarddiagram/private_formats.h"
#include "circuits/circuit_clipboard.h"

#include "platform/clipboard/clipboard_formats.h"
#include "platform/metafile/metafile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace fer;

namespace {

// Checks how two clipboard formats are registered and how drawings are refused by the version at
// the head of their file. A fake registrar logs each name it is asked for and returns the numbers
// a test chose, so both the calls and the stored results can be compared. The registered numbers
// outlive a test, so each test resets them first and TearDown puts the usual registration back.
struct PrivateFormats : ::testing::Test {
    QStringList registered;
    std::function<uint32_t(const QString&)> Registrar(uint32_t cirArray, uint32_t image)
    {
        return [this, cirArray, image](const QString& name) {
            registered << name;
            return name == kCirArrayFormatName ? cirArray : image;
        };
    }
    void TearDown() override
    {
        // The program's own registration for the tests that follow.
        ResetPrivateFormats();
        RegisterPrivateFormats();
    }
};

} // namespace

TEST_F(PrivateFormats, BothFormatsAreRegisteredOnceInOrderAndThePicturesOneIsKeptInSixteenBits)
{
    ResetPrivateFormats();
    RegisterPrivateFormats(Registrar(0xC123, 0x1C124));
    // Without a reset in between, this second call must ask for nothing: the log keeps two names,
    // and the numbers 1 and 2 never replace the first ones.
    RegisterPrivateFormats(Registrar(1, 2));
    EXPECT_EQ(registered, QStringList({"FERLAN5.12 FORMAT", "FERLAN5 UNIFTAB IMAGE FORMAT"}));
    EXPECT_EQ(CirArrayFormat(), 0xC123u);
    // The registrar returned 0x1C124, which needs 17 bits; its low sixteen bits are 0xC124.
    EXPECT_EQ(UnifTabImageFormat(), 0xC124u);
}

TEST_F(PrivateFormats, AFailedCircuitFormatStopsTheStartAndAFailedPictureFormatOnlyTurnsThePictureCopyOff)
{
    ResetPrivateFormats();
    // Zero from the registrar means failure. The throw must also leave the formats unregistered,
    // or the next call would be skipped as a repeat.
    EXPECT_THROW(RegisterPrivateFormats(Registrar(0, 0xC124)), std::runtime_error);
    // Tried again at the next start.
    RegisterPrivateFormats(Registrar(0xC123, 0));
    EXPECT_EQ(CirArrayFormat(), 0xC123u);
    EXPECT_EQ(UnifTabImageFormat(), 0u);
}

TEST_F(PrivateFormats, TheProgramsFormatsAreTheClipboardsNamedFormats)
{
    ResetPrivateFormats();
    // Only a reset has run here, so this relies on the formats being registered again without an
    // explicit call.
    EXPECT_EQ(platform::ClipboardFormatMime(UnifTabImageFormat()), QStringLiteral("FERLAN5 UNIFTAB IMAGE FORMAT"));
    EXPECT_EQ(platform::ClipboardFormatMime(CirArrayFormat()), QStringLiteral("FERLAN5.12 FORMAT"));
    // The circuits go to the clipboard under the registered format's name.
    EXPECT_EQ(FerlanClipboardMime(), platform::ClipboardFormatMime(CirArrayFormat()));
}

TEST_F(PrivateFormats, ADwgDrawingIsRefusedWithTheMessageOfItsVersion)
{
    ResetPrivateFormats();
    RegisterPrivateFormats();
    EXPECT_EQ(DwgNewerVersionMessage(),
              QStringLiteral("Le fichier ne peut être chargé, \rcar il a été créé avec une version DWG plus récente. Version ID:"));
    EXPECT_EQ(DwgOlderVersionMessage(),
              QStringLiteral("Le fichier ne peut être chargé, \rcar il a été créé avec une version DWG trop ancienne. Version ID:"));
    QTemporaryDir dir;
    // The last three messages are computed while none.dwg does not exist yet, so these heads must
    // give the same text as a missing file. Building the table after the loop's first write would
    // change what is compared.
    struct Case {
        const char* head;
        QString message;
    } cases[] = {
        {"AC1040\x01\x02", DwgNewerVersionMessage() + QStringLiteral("AC1040")},
        {"AC1009\x01\x02", DwgOlderVersionMessage() + QStringLiteral("AC1009")},
        {"AC2.10\x01", DwgOlderVersionMessage() + QStringLiteral("AC2.10")},
        {"AC1032\x01", platform::RefusedDrawingMessage(dir.filePath("none.dwg"))},
        {"AC1015\x01", platform::RefusedDrawingMessage(dir.filePath("none.dwg"))},
        {"PK\x03\x04zz", platform::RefusedDrawingMessage(dir.filePath("none.dwg"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        const QString file = dir.filePath("none.dwg");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.head);
        // Closing flushes the buffered bytes, so the check below reads the whole head from disk.
        f.close();
        EXPECT_EQ(platform::RefusedDrawingMessage(file), c.message);
    }
}
