// A dump written to its file a block at a time: the bytes of the whole text,
// and the target left as it was when it cannot be written.
#include "compare/dump_file.h"
#include "platform/testing/test_application.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// Records of a few hundred lines, as a dump writes them, past several blocks.
void WriteRecord(TDumpText& text, int record)
{
    text.ascii("Signature=CIR");
    text.endLine();
    for (int k = 0; k < 300; ++k) {
        text.ascii("Champ");
        text.number(k);
        text.put('=');
        text.real(record * 0.1 + k);
        text.endLine();
    }
    text.text(u"RepCir=C\u00E9  \u00A8  (S)");
    text.endLine();
}

} // namespace

TEST(DumpFile, WrittenABlockAtATimeTheBytesOfTheWholeText)
{
    platform::test_support::app();
    QTemporaryDir dir;
    const QString streamed = dir.filePath(QStringLiteral("a.Ref")), whole = dir.filePath(QStringLiteral("b.Ref"));
    TDumpText all, part;
    {
        TDumpFile file(streamed, part);
        std::size_t largest = 0;
        for (int r = 0; r < 1500; ++r) {
            WriteRecord(all, r);
            WriteRecord(part, r);
            file.Flush();
            largest = std::max(largest, part.bytes().size());
        }
        // The text never holds much more than a block.
        EXPECT_LT(largest, TDumpFile::kBlock + 20000);
        EXPECT_GT(all.bytes().size(), 5 * TDumpFile::kBlock);
        // Nothing under the target's name before the dump is whole.
        EXPECT_FALSE(QFile::exists(streamed));
        ASSERT_TRUE(file.Commit());
    }
    ASSERT_TRUE(all.writeTo(whole));
    EXPECT_TRUE(ReadAll(streamed) == ReadAll(whole));
    EXPECT_TRUE(part.bytes().empty());
}

TEST(DumpFile, AFileThatCannotBeWrittenLeavesNothing)
{
    platform::test_support::app();
    QTemporaryDir dir;
    TDumpText text;
    const QString target = dir.filePath(QStringLiteral("missing/a.Ref"));
    TDumpFile file(target, text);
    WriteRecord(text, 1);
    file.Flush();
    EXPECT_FALSE(file.Commit());
    EXPECT_FALSE(QFile::exists(target));
}
