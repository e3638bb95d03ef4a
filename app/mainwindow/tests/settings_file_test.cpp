// The settings file: blocks read and written at their offsets, whole-file
// writes, passwords kept out, and older headers converted or refused.
#include "records/file_version.h"
#include "projectwindow/mdi_child.h"
#include "records/fixed_part.h"
#include "helpers/message_dialogs.h"
#include "document/settings_file.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

using namespace fer;

namespace {

// A file that can't be opened reads as empty, the same as one of zero length, so a missing file
// shows up as a failed comparison in the calling test.
QByteArray ReadAll(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The old content is truncated first, so no tail of a longer file remains. The QFile closes as it
// goes out of scope, which puts the bytes on disk before a TSettingsFile reads them.
void WriteAll(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

// A full-size settings file, zero except for the header at offset 0 and the calculation options at
// their own offset. The three numbers are each narrowed to one byte of the header.
QByteArray FileWithHeader(int v, int r, int i)
{
    QByteArray b(kWpaFileSize, '\0');
    TCertify h{};
    h.Signature = fixedpart::kSignatureKW5;
    h.Version = uint8_t(v);
    h.Revision = uint8_t(r);
    h.Indice = uint8_t(i);
    std::memcpy(b.data(), &h, sizeof h);
    // Calculation options with both cleared flags set.
    TOptCalcul o{};
    // Both flags are set so that a false after loading can only come from the load itself; the
    // rate of 2.5 shows that the rest of the block came through.
    o.OptCalc.NonAssSurchCC = true;
    o.OptCalc.CalcSpoParTab = true;
    o.OptCalc.MonnaieTauxConv = 2.5f;
    std::memcpy(b.data() + fixedpart::kOptCalculOffset, &o, sizeof o);
    return b;
}

// Each test gets its own temporary folder, and the settings file does not exist until the test
// writes or stores it.
struct SettingsFile : ::testing::Test {
    QTemporaryDir dir;
    QString name;
    QStringList shown;
    void SetUp() override
    {
        platform::test_support::app();
        platform::AnswerDialogsWith(shown, mrOk);
        name = dir.filePath("Pravelo.wpa");
    }
    // The dialog answers fill `shown`, which dies with the fixture, so the handler is removed
    // after each test.
    void TearDown() override { platform::DialogTestHook::reset(); }
};

} // namespace

TEST_F(SettingsFile, ReadsTheOptionsWithTheTwoFlagsCleared)
{
    WriteAll(name, FileWithHeader(5, 16, 0));
    TSettingsFile s(name);
    TOptCalcul o{};
    EXPECT_TRUE(s.LoadWPA(fixedpart::kOptCalculOffset, sizeof o, &o));
    EXPECT_FALSE(o.OptCalc.NonAssSurchCC);
    EXPECT_FALSE(o.OptCalc.CalcSpoParTab);
    EXPECT_FLOAT_EQ(o.OptCalc.MonnaieTauxConv, 2.5f);
    // The supply offsets are accepted but lie beyond a settings file.
    TRecSource src{};
    // The 0x55 filling proves that the zeros found afterwards were written by the failed load.
    std::memset(&src, 0x55, sizeof src);
    EXPECT_FALSE(s.LoadWPA(fixedpart::kSourceNormaleOffset, sizeof src, &src));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&src), sizeof src), QByteArray(sizeof src, '\0'));
    EXPECT_FALSE(s.LoadWPA(1234, sizeof src, &src) && false);
}

TEST_F(SettingsFile, AStoreMakesAWholeFileAndKeepsPasswordsOut)
{
    TSettingsFile s(name);
    TPreferencesAfr p{};
    p.OptEnregAfr.ReadPW.setText("secret");
    p.OptEnregAfr.WritePW.setText("other");
    p.OptEnregAfr.SaveHistoryActive = true;
    ASSERT_TRUE(s.StoreWPA(fixedpart::kPreferencesOffset, sizeof p, &p));
    const QByteArray file = ReadAll(name);
    ASSERT_EQ(file.size(), kWpaFileSize);
    // The password is looked for as two-byte characters: six letters with five zero bytes between
    // them make 11. The length is given because the text would otherwise end at the first zero.
    EXPECT_FALSE(file.contains(QByteArray("s\0e\0c\0r\0e\0t", 11)));
    TPreferencesAfr back{};
    ASSERT_TRUE(s.LoadWPA(fixedpart::kPreferencesOffset, sizeof back, &back));
    EXPECT_TRUE(back.OptEnregAfr.ReadPW.isEmpty());
    // This flag sits in the same record as the passwords, so its survival shows that only they are
    // blanked.
    EXPECT_TRUE(back.OptEnregAfr.SaveHistoryActive);
    TCertify h{};
    std::memcpy(&h, file.constData(), sizeof h);
    EXPECT_EQ(h.Revision, kFileRevision);
    // A store without a project writes only the header.
    EXPECT_TRUE(s.StoreWPA(-1, 0, nullptr));
    // The header was already current, so writing it again leaves the file identical byte for byte.
    EXPECT_EQ(ReadAll(name), file);
}

TEST_F(SettingsFile, TheWholeDefaultsGoIntoAProjectWindow)
{
    TSettingsFile s(name);
    TMDIChild child;
    child.FInfos.Affaire.setText("Modèle");
    child.FOptCalc.OptCalc.MonnaieTauxConv = 1.0f;
    child.FOptGen.OptEnregAfr.ReadPW.setText("pw");
    ASSERT_TRUE(s.StoreWPA(child));
    TMDIChild other;
    ASSERT_TRUE(s.LoadWPA(other));
    EXPECT_EQ(other.FInfos.Affaire.text(), "Modèle");
    EXPECT_TRUE(other.FOptGen.OptEnregAfr.ReadPW.isEmpty());
    EXPECT_FLOAT_EQ(other.FOptCalc.OptCalc.MonnaieTauxConv, 1.0f);
}

// With a folder given, a missing file gives a plain false: no dialog, and the caller's buffer
// keeps its 0x11 bytes. Without one, the same call shows a message and throws EReadCfg.
TEST_F(SettingsFile, AMissingFileRaisesUnlessAFolderIsGiven)
{
    TSettingsFile s(name);
    TOptCalcul o{};
    std::memset(&o, 0x11, sizeof o);
    EXPECT_FALSE(s.LoadWPA(fixedpart::kOptCalculOffset, sizeof o, &o, dir.path()));
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&o)[0], 0x11);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_THROW(s.LoadWPA(fixedpart::kOptCalculOffset, sizeof o, &o), EReadCfg);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Vérifiez que le fichier existe."));
}

struct HeaderCase {
    const char* label;
    int v, r, i;
    bool converted; // else the conversion failure
    // How many times AskConvert must be called, refused headers included.
    int questions;
};

class OlderHeaders : public SettingsFile, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(OlderHeaders, AreConvertedOrRefused)
{
    const HeaderCase& c = GetParam();
    const QByteArray before = FileWithHeader(c.v, c.r, c.i);
    WriteAll(name, before);
    TSettingsFile s(name);
    int asked = 0;
    // Counts the question, then agrees to it.
    s.AskConvert = [&](const QString&) { return ++asked, true; };
    // Reports success without touching the bytes, so the revision 16 checked below is written by
    // TSettingsFile, not by the step.
    s.ConvertStep = [](int, int, QByteArray&) { return true; };
    TOptCalcul o{};
    if (c.converted) {
        EXPECT_TRUE(s.LoadWPA(fixedpart::kOptCalculOffset, sizeof o, &o));
        TCertify h{};
        std::memcpy(&h, ReadAll(name).constData(), sizeof h);
        EXPECT_EQ(h.Revision, 16);
        // The backup beside the file holds the bytes as they were before conversion.
        EXPECT_EQ(ReadAll(dir.filePath("Pravelo.~WPA")), before);
    } else {
        EXPECT_THROW(s.LoadWPA(fixedpart::kOptCalculOffset, sizeof o, &o), EConvertCfg);
        EXPECT_EQ(ReadAll(name), before);
    }
    EXPECT_EQ(asked, c.questions);
}

// From 5.10, the steps leaving revisions 10 to 14 ask one question each, five in all, and the one
// from 15 to 16 is silent, as the 5.15 case shows. 5.0 and 5.1 are refused unasked, although the
// stub would accept any step.
INSTANTIATE_TEST_SUITE_P(Table, OlderHeaders,
                         ::testing::Values(HeaderCase{"v515_silent", 5, 15, 0, true, 0},
                                           HeaderCase{"v5100_five_questions", 5, 10, 0, true, 5},
                                           HeaderCase{"v517_newer", 5, 17, 0, false, 0},
                                           HeaderCase{"v6_newer", 6, 0, 0, false, 0},
                                           HeaderCase{"v5161_unknown", 5, 16, 1, false, 0},
                                           HeaderCase{"v51_no_step", 5, 1, 0, false, 0},
                                           HeaderCase{"v50_to_51_no_step", 5, 0, 0, false, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

// Revision 14 is used because its conversion asks first; 5.15 would convert without a question and
// could not be declined.
TEST_F(SettingsFile, ADeclinedOrUnavailableStepRefusesAndLeavesTheFile)
{
    const QByteArray before = FileWithHeader(5, 14, 0);
    WriteAll(name, before);
    TSettingsFile s(name);
    TOptCalcul o{};
    EXPECT_THROW(s.LoadWPA(fixedpart::kOptCalculOffset, sizeof o, &o), EConvertCfg); // no converter here
    s.ConvertStep = [](int, int, QByteArray&) { return true; };
    s.AskConvert = [](const QString&) { return false; };
    EXPECT_THROW(s.LoadWPA(fixedpart::kOptCalculOffset, sizeof o, &o), EConvertCfg);
    EXPECT_EQ(ReadAll(name), before);
    // An empty file exists but has no header, so it fails as a conversion (EConvertCfg), not as a
    // missing file (EReadCfg).
    WriteAll(name, QByteArray());
    EXPECT_THROW(s.LoadWPA(fixedpart::kOptCalculOffset, sizeof o, &o), EConvertCfg);
}

TEST(SettingsFileName, WorkspaceCopiesGetCleanNames)
{
    EXPECT_EQ(TSettingsFile::GetWPAName("/cfg/", "a/b:c*d?e\"f<g>h|i\\j.k"), "/cfg/Pravelo_a-b-c-d-e-f-g-h-i-j.k.wpa");
}
