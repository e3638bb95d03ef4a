// The locale of displayed numbers leaves project files alone: the sample
// project opened and saved under French or German conventions gives the same
// records and side data as under the C conventions.
#include "projectwindow/mdi_child.h"
#include "document/project_file_container.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/rtl/format_settings.h"
#include "platform/testing/test_application.h"
#include "records/rec_tab.h"
#include "project_file_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

using namespace fer;
using namespace fer::test;

namespace {

struct SavedProject {
    std::vector<QByteArray> records;
    std::map<int, QByteArray> chunks;
};

SavedProject Parse(const QByteArray& file)
{
    SavedProject out;
    const TProjectContainer c = ReadProjectContainer(file, [](int64_t) { return false; });
    for (const TAreaEntry& e : c.area.entries)
        if (!e.free) {
            QByteArray record = file.mid(e.offset, e.size);
            // The sample is saved calculated: the save's balancing rewrites its boards' power
            // figures and stamps them with the save's time.
            constexpr int stamp = int(offsetof(TRecTab, HorsData) + offsetof(TTabHorsData, TabModif));
            if (record.size() >= 9 && (std::uint8_t(record.at(8)) & 0x7F) == 26 && record.size() >= stamp + 8)
                std::memset(record.data() + stamp, 0, sizeof(TDateTime));
            out.records.push_back(record);
        }
    // The configuration database and the side-file zip hold the save's time.
    for (TChunkTag tag : {TChunkTag::ParamImp, TChunkTag::Coupes, TChunkTag::Itineraires, TChunkTag::Bib,
                          TChunkTag::Sty})
        if (const auto chunk = c.chunks.Selected(tag))
            out.chunks[int(tag)] = ChunkPayload(file, *chunk);
    return out;
}

struct ProjectLocale : ::testing::Test {
    QTemporaryDir dir;
    QStringList shown;
    void SetUp() override
    {
        platform::test_support::app();
        platform::AnswerDialogsWith(shown, mrYes);
        SetUpConfigFolder(dir.filePath("cfg"));
    }
    void TearDown() override { platform::DialogTestHook::reset(); }

    // Opens a copy of the sample under a locale, saves it compacted, reads it back.
    SavedProject OpenAndSave(const QString& localeName)
    {
        platform::ThreadLocaleScope scope{QLocale(localeName)};
        const QString folder = dir.filePath(localeName);
        QDir().mkpath(folder);
        QString file = folder + QStringLiteral("/Exemple.afr");
        EXPECT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/Exemple.afr"), file));
        {
            TMDIChild c;
            bool readOnly = false;
            EXPECT_TRUE(c.OpenDocument(file, readOnly, false)) << shown.join("\n").toStdString();
            c.SetDocState(tsOperational);
            c.FSaveSettings.fastSave = false;
            QString sameName;
            EXPECT_TRUE(c.WriteFile(sameName));
        }
        return Parse(ReadAll(file));
    }
};

TEST_F(ProjectLocale, SavingUnderAnotherLocaleKeepsTheNumbers)
{
    const SavedProject reference = OpenAndSave(QStringLiteral("C"));
    ASSERT_FALSE(reference.records.empty());
    for (const char* name : {"fr_FR", "de_DE"}) {
        SCOPED_TRACE(name);
        const SavedProject saved = OpenAndSave(QString::fromLatin1(name));
        ASSERT_EQ(saved.records.size(), reference.records.size());
        for (size_t i = 0; i < saved.records.size(); ++i)
            EXPECT_EQ(saved.records[i], reference.records[i]) << "record " << i;
        EXPECT_EQ(saved.chunks, reference.chunks);
    }
    EXPECT_TRUE(shown.isEmpty()) << shown.join("\n").toStdString();
}

} // namespace
