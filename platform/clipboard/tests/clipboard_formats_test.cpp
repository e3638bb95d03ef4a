// Clipboard formats by number: the standard ones and private ones by name.
#include "platform/clipboard/clipboard_formats.h"

#include <gtest/gtest.h>

namespace {

TEST(ClipboardFormats, APrivateNameKeepsOneNumberWhateverItsCase)
{
    const uint32_t first = platform::RegisterClipboardFormat(QStringLiteral("TEST FORMAT ONE"));
    const uint32_t second = platform::RegisterClipboardFormat(QStringLiteral("test format two"));
    ASSERT_GE(first, 0xC000u);
    EXPECT_LE(first, 0xFFFFu);
    EXPECT_NE(first, second);
    EXPECT_EQ(platform::RegisterClipboardFormat(QStringLiteral("Test Format One")), first);
    EXPECT_EQ(platform::RegisterClipboardFormat(QStringLiteral("TEST FORMAT TWO")), second);
    // The name given first stays the format's MIME type.
    EXPECT_EQ(platform::ClipboardFormatMime(first), QStringLiteral("TEST FORMAT ONE"));
    EXPECT_EQ(platform::ClipboardFormatMime(second), QStringLiteral("test format two"));
}

TEST(ClipboardFormats, NumbersAndTheirMimeTypes)
{
    EXPECT_EQ(platform::RegisterClipboardFormat(QString()), 0u);
    const uint32_t registered = platform::RegisterClipboardFormat(QStringLiteral("TEST FORMAT LOW BITS"));
    struct Case {
        uint32_t format;
        QString mime;
    };
    const Case cases[] = {
        {platform::CF_UNICODETEXT, QStringLiteral("text/plain")},
        {platform::CF_ENHMETAFILE, QStringLiteral("image/x-emf")},
        {0, QString()},
        {1, QString()},        // plain ANSI text is not kept apart
        {0xFFFF, QString()},   // never registered
        {registered, QStringLiteral("TEST FORMAT LOW BITS")},
        // A 32-bit identifier is read through its low 16 bits.
        {0x10000u | registered, QStringLiteral("TEST FORMAT LOW BITS")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::ClipboardFormatMime(c.format), c.mime) << c.format;
}

} // namespace
