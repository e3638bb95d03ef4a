// The about box's version texts and the system information window's pages:
// the catalogue folder against its reference list, the memory page.
#include "mainwindow/about_box_texts.h"
#include "mainwindow/sys_infos.h"
#include "mainwindow/sys_infos_form.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"

#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fer {
namespace {

// A pack numbered "0" is left out of the text just like one that is not there at all, which the
// null pointers stand for by leaving both pack flags false. With update "1" and patch "3" both
// appear, the update first.
TEST(AboutBox, TheInstalledVersionAndItsPacks)
{
    const struct {
        const char* update;
        const char* patch;
        const char* text;
    } cases[] = {
        {"0", "3", "Version installée 5.16.2 (UP 3)"},
        {"1", "3", "Version installée 5.16.2 (SP 1 — UP 3)"},
        {"0", "0", "Version installée 5.16.2"},
        {nullptr, nullptr, "Version installée 5.16.2"},
    };
    for (const auto& c : cases) {
        TInstalledVersion v;
        v.Version = QStringLiteral("5.16");
        v.Revision = QStringLiteral("2");
        v.hasVersion = v.hasRevision = true;
        v.hasUpdatePack = c.update != nullptr;
        v.hasCurrentPatch = c.patch != nullptr;
        v.UpdatePack = QLatin1String(c.update);
        v.CurrentPatch = QLatin1String(c.patch);
        EXPECT_EQ(InstalledVersionText(v), QString::fromUtf8(c.text));
    }
    TInstalledVersion none;
    EXPECT_TRUE(InstalledVersionText(none).isEmpty());
    TInstalledVersion same;
    same.Version = QStringLiteral("5.16");
    same.Revision = QStringLiteral("0.21");
    EXPECT_TRUE(ProgramVersionText(QStringLiteral("5.16.0.21"), same).isEmpty());
    EXPECT_EQ(ProgramVersionText(QStringLiteral("5.16.0.22"), same), QStringLiteral("Version du programme 5.16.0.22"));
}

class ReferenceList : public ::testing::Test {
protected:
    // Opening for writing truncates, so a second call with the same name replaces the content. The
    // file closes as f goes out of scope, and the bytes are on disk before the folder is scanned.
    // A failed ASSERT leaves this helper only, not the test that called it.
    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile f(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString List() const { return QDir(dir.path()).filePath(QStringLiteral("PraveloDB.inf")); }
    QTemporaryDir dir;
};

TEST_F(ReferenceList, EachFileIsOkAbsentModifiedOrNew)
{
    Write(QStringLiteral("a.crb"), "\x01\x02");
    Write(QStringLiteral("b.crb"), "\x04");
    Write(QStringLiteral("gone.crb"), "\x08");
    ASSERT_TRUE(WriteRefBase(List(), QStringLiteral("5.16.0"), dir.path()));
    // A 20-byte header and 54 bytes for each of three files make 182; the list does not count
    // itself.
    EXPECT_EQ(QFileInfo(List()).size(), 20 + 3 * 54);
    ASSERT_TRUE(QFile::remove(QDir(dir.path()).filePath(QStringLiteral("gone.crb"))));
    // Still one byte long, so only the checksum, 4 in the list and now 5, can tell that the file
    // changed.
    Write(QStringLiteral("b.crb"), "\x05");
    Write(QStringLiteral("new.crb"), "\x10");

    std::vector<TRefBaseEntry> reference;
    ASSERT_EQ(ReadRefBase(List(), QStringLiteral("5.16.0"), reference), TRefBaseRead::Ok);
    ASSERT_EQ(reference.size(), 3u);
    // The XOR of the two bytes of a.crb: 1 ^ 2 = 3.
    EXPECT_EQ(reference[0].crc, 3);
    const std::vector<TSysInfoRow> rows = CatalogueRows(reference, FindCatalogueFiles(dir.path()));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].caption, QStringLiteral("Elément"));
    const auto state = [](const TSysInfoRow& r) { return r.value.section(QLatin1Char('\t'), 0, 0); };
    EXPECT_EQ(rows[1].caption + state(rows[1]), QStringLiteral("a.crbOk"));
    EXPECT_EQ(rows[2].caption + state(rows[2]), QStringLiteral("b.crbModifié"));
    EXPECT_EQ(rows[3].caption + state(rows[3]), QStringLiteral("gone.crbAbsent"));
    EXPECT_EQ(rows[4].caption + state(rows[4]), QStringLiteral("new.crbNouveau"));
    EXPECT_EQ(rows[2].image, 0);
    EXPECT_NE(rows[1].image, 0);
}

TEST_F(ReferenceList, AnotherVersionIsRefusedAndALongListIsReadTo2000)
{
    // The folder holds no catalogue file yet, so the refusal below rests on the version alone.
    ASSERT_TRUE(WriteRefBase(List(), QStringLiteral("5.15.0"), dir.path()));
    std::vector<TRefBaseEntry> reference;
    EXPECT_EQ(ReadRefBase(List(), QStringLiteral("5.16.0"), reference), TRefBaseRead::OtherVersion);
    EXPECT_EQ(ReadRefBase(List() + QStringLiteral(".none"), QStringLiteral("5.16.0"), reference), TRefBaseRead::Missing);

    QFile f(List());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray header(20, '\0');
    const QString v = QStringLiteral("5.16.0");
    // The version is stored as two-byte characters, low byte first: its six characters take bytes
    // 0 to 11, with the high bytes left at zero, as is the rest of the header.
    for (int i = 0; i < v.size(); ++i)
        header[2 * i] = char(v.at(i).unicode());
    f.write(header);
    // One entry more than the 2000 that are read, which is what sets cut.
    f.write(QByteArray(54 * 2001, 'a'));
    // Closing flushes the buffered bytes; without it the read below could find a shorter list.
    f.close();
    bool cut = false;
    ASSERT_EQ(ReadRefBase(List(), v, reference, &cut), TRefBaseRead::Ok);
    EXPECT_EQ(reference.size(), 2000u);
    EXPECT_TRUE(cut);
}

TEST(SystemInformation, MemoryInMegabytes)
{
    // Kilobytes are divided by 1024: 16384000 gives 16000 and 8192000 gives 8000. The MemFree line
    // produces no row.
    const std::vector<TSysInfoRow> rows =
        MemoryRows(QStringLiteral("MemTotal:       16384000 kB\nMemFree:  1 kB\nMemAvailable:    8192000 kB\n"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value, QStringLiteral("16000 Mo"));
    EXPECT_EQ(rows[1].value, QStringLiteral("8000 Mo"));
}

TEST(SystemInformation, TheMaintenanceCodeRebuildsTheListAndAWrongOneIsRefused)
{
    platform::test_support::app();
    QTemporaryDir dir;
    {
        QFile f(QDir(dir.path()).filePath(QStringLiteral("x.crb")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    QString given = QStringLiteral("wrong");
    TSysInfosInputs in;
    in.baseFolder = dir.path();
    in.version = QStringLiteral("5.16.0.21");
    in.maintenanceCode = [] { return QStringLiteral("secret"); };
    // Captures given by reference, so changing it further down changes the answer of the form
    // already built.
    in.askCode = [&given](QString& code) {
        code = given;
        return true;
    };
    platform::ScopedDialogAnswers answers;
    TFrmSysInfos form(nullptr, in);
    EXPECT_FALSE(form.ReconstruireReferenceBase());
    ASSERT_FALSE(platform::DialogTestHook::shown().empty());
    EXPECT_FALSE(QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("PraveloDB.inf"))));
    given = QStringLiteral("secret");
    EXPECT_TRUE(form.ReconstruireReferenceBase());
    // The rebuild was called directly and filled no grid. Node 2 now runs the first comparison,
    // which gives the header row and x.crb, without the list itself.
    form.SelectPage(2);
    ASSERT_TRUE(form.CatalogueReportBuilt());
    const QTableWidget* page = form.Page(2);
    ASSERT_EQ(page->rowCount(), 2);
    EXPECT_EQ(page->item(1, 0)->text(), QStringLiteral("x.crb"));
    EXPECT_TRUE(page->item(1, 1)->text().startsWith(QStringLiteral("Ok")));
}

} // namespace
} // namespace fer
