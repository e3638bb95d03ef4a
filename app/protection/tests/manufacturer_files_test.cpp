// Reading the device files a project names into its slots.
#include "calcrules/manufacturer_files.h"
#include "device_file_fixture.h"
#include "projectwindow/mdi_child.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "projectwindow/log_dial.h"
#include "records/opt_calcul.h"

#include <QDir>
#include <QFile>
#include <memory>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::testing;

namespace {

// Checks how the device files named by a project are turned into filled slots, from raw bytes up
// to the document window. The first tests read files directly, with and without a header, and
// count whole records. The next one fills a TDtaCons from a TNameCons and reads back two kinds of
// report: files that could not be used, and notes on files that were cut short. The ProjectDevices
// tests run the same loading through a document, where the reports go to the log and to a dialog,
// and where a change of file names starts the loading again. All the files are written to a
// temporary DeviceFolder by the test that reads them.
TTypDIS Breaker(const char* ref, double rating)
{
    TTypDIS d{};
    d.RefInterne.setText(ref);
    d.Calibre = rating;
    return d;
}

TTypgG Fuse(double rating)
{
    TTypgG f{};
    f.RefInterne.setText(QString("gG%1").arg(rating));
    f.Calibre = rating;
    return f;
}

} // namespace

TEST(ManufacturerFiles, OnlyWholeRecordsCount)
{
    DeviceFolder dir;
    // Two records of 769 bytes and 100 loose bytes: 1638 / 769 leaves two whole records, and the
    // tail must neither count as a third nor stay in the buffer.
    ASSERT_TRUE(dir.Write("b.dug", std::vector<TTypDIS>{Breaker("A", 100), Breaker("B", 160)}, QByteArray(100, 'x')));
    TEnTeteDis header;
    QByteArray records;
    EXPECT_EQ(LitEnTeteFichierConst(dir.Path() + "b.dug", 769, 0, header, records), 2);
    EXPECT_EQ(records.size(), 2 * 769);
    EXPECT_EQ(header.Fabricant, "DIZI");
    bool cut = false;
    // The fourth argument caps the number of records, and 0 above meant no cap. With a cap of 1
    // the second record is left out, and only the cut flag tells the caller so.
    EXPECT_EQ(LitEnTeteFichierConst(dir.Path() + "b.dug", 769, 1, header, records, &cut), 1);
    EXPECT_TRUE(cut);
    EXPECT_EQ(LitEnTeteFichierConst(dir.Path() + "absent.dug", 769, 0, header, records), 0);
    // A header of another kind's version, or no whole record: refused.
    ASSERT_TRUE(WriteCatalogueFile(dir.Path() + "v.dmt", DeviceHeader(".dug"), QByteArray(769, '\0')));
    // The data is one full record, so the refusal comes from the header alone: it is the one for
    // .dug in a .dmt file.
    EXPECT_EQ(LitEnTeteFichierConst(dir.Path() + "v.dmt", 769, 0, header, records), 0);
    // The header suits the extension here, but the data is one byte short of a record.
    ASSERT_TRUE(WriteCatalogueFile(dir.Path() + "court.dug", DeviceHeader(".dug"), QByteArray(768, '\0')));
    EXPECT_EQ(LitEnTeteFichierConst(dir.Path() + "court.dug", 769, 0, header, records), 0);
}

TEST(ManufacturerFiles, FilesWithoutHeaderAndWholeFiles)
{
    DeviceFolder dir;
    {
        // The inner scope destroys the QFile, which flushes and closes it before the reads below.
        // Its 59 bytes are three records of 18 and a tail of 5.
        QFile f(dir.Path() + "c.cab");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(18 * 3 + 5, 'c'));
    }
    QByteArray records;
    EXPECT_EQ(LitFichierConstSansEnTete(dir.Path() + "c.cab", 18, 0, records), 3);
    EXPECT_EQ(records.size(), 54);
    // The cap works as it does for files with a header: two of the three records are returned.
    EXPECT_EQ(LitFichierConstSansEnTete(dir.Path() + "c.cab", 18, 2, records), 2);
    EXPECT_EQ(LitFichierConstSansEnTete(dir.Path() + "none.cab", 18, 0, records), 0);
    QByteArray stream;
    EXPECT_EQ(ChargeFichierEnMemoire(dir.Path() + "c.cab", 18, stream), 3);
    // The count is of whole records, yet the stream keeps the whole file: 59 bytes here against
    // the 54 above.
    EXPECT_EQ(stream.size(), 59);
    EXPECT_EQ(ChargeFichierEnMemoire(dir.Path() + "none.cab", 18, stream), 0);
    // A record size of zero gives a count of 0 even though the file exists.
    EXPECT_EQ(ChargeFichierEnMemoire(dir.Path() + "c.cab", 0, stream), 0);
}

TEST(ManufacturerFiles, ProjectFilesLoadAndMissingOnesAreListed)
{
    DeviceFolder dir;
    ASSERT_TRUE(dir.Write("Disj.DUG", std::vector<TTypDIS>{Breaker("A", 100)}));
    std::vector<TTypgG> fuses;
    // One fuse more than the slot takes. The ratings run from 1 to 101, so a rating read back also
    // tells which record it came from.
    for (int i = 1; i <= 101; ++i)
        fuses.push_back(Fuse(i));
    ASSERT_TRUE(dir.Write("gros.fsb", fuses));
    // A file that exists under the right name but carries the header of another kind, to be told
    // apart from a missing one.
    ASSERT_TRUE(WriteCatalogueFile(dir.Path() + "refus.fsa", DeviceHeader(".fsb"), QByteArray(153, '\0')));
    TNameCons nc{};
    nc.DisFichier.setText("disj.dug"); // letter case differs from the disk
    nc.FusFichier.setText("gros.fsb");
    nc.FaMFichier.setText("refus.fsa");
    // A path that climbs out of the folder is not followed. It is reported as not found, with the
    // name exactly as the project gives it.
    nc.PdjFichier.setText("../dehors.dmi");
    nc.IntFichier.setText("absent.itr");
    TDtaCons d;
    QStringList notes;
    // The messages come back in the order of the loading, not that of the assignments above: the
    // .dmi file is reported before the .fsa one.
    const QStringList missing = VerifFichiersConstructeur(d, nc, dir.Path(), &notes);
    ASSERT_EQ(missing.size(), 3);
    EXPECT_EQ(missing[0], "Fichier disjoncteurs ../dehors.dmi non trouvé");
    // A file that is there but is no catalogue of its kind is not "not found": damaged, named with its folder.
    EXPECT_EQ(missing[1], "Fichier fusibles refus.fsa illisible (" + QDir::toNativeSeparators(dir.Path() + "refus.fsa") +
                              " : en-tête invalide ou aucun appareil), il n'est pas utilisé");
    EXPECT_EQ(missing[2], "Fichier interrupteurs absent.itr non trouvé");
    EXPECT_EQ(d.Dis.nb, 1);
    // The slot keeps the project's spelling of the name, not the one on disk.
    EXPECT_EQ(d.Dis.Fic, "disj.dug");
    EXPECT_EQ(d.Dis.At(1)->Calibre, 100);
    // Beyond the slot's capacity: its first records and one note.
    EXPECT_EQ(d.Fus.nb, 100);
    EXPECT_EQ(d.Fus.Size(), 100u);
    // At counts from 1 and the records keep their file order, so place 100 holds the fuse of 100 A
    // and the 101st is the one dropped.
    EXPECT_EQ(d.Fus.At(100)->Calibre, 100);
    EXPECT_EQ(d.Fus.At(101), nullptr);
    // A file that is too long is still used, so it appears in the notes and not among the missing
    // files.
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains("gros.fsb"));
    EXPECT_EQ(d.FusAM.nb, 0);
    EXPECT_EQ(d.Pdj.nb, 0);
    // Names from a project never leave the folder.
    for (const QString& name : {QString("../x.dug"), QString("/etc/passwd"), QString("a\\b.dug"), QString("")})
        EXPECT_TRUE(CatalogueFilePath(dir.Path(), name).isEmpty()) << name.toStdString();
}

namespace {

// A document with its own log and a folder holding one breaker file. Members are destroyed in
// reverse order, so doc goes before the log whose address it was given; keep doc declared after
// log.
struct ProjectDevices : ::testing::Test {
    void SetUp() override
    {
        platform::test_support::app();
        doc = std::make_unique<TMDIChild>();
        doc->SetLogDial(&log);
        ASSERT_TRUE(dir.Write("Disj.DUG", std::vector<TTypDIS>{Breaker("A", 100)}));
    }
    // Copies the document's options but blanks every file name first, so a slot not listed here is
    // unnamed rather than left over. Each pair gives a member of TNameCons and the text to put in
    // it.
    TOptCalcul Options(std::initializer_list<std::pair<WideText<26> TNameCons::*, const char*>> names) const
    {
        TOptCalcul o = doc->FOptCalc;
        o.NameCons = TNameCons{};
        for (const auto& [field, name] : names)
            (o.NameCons.*field).setText(name);
        return o;
    }
    DeviceFolder dir;
    platform::ScopedDialogAnswers answers;
    TLogDial log;
    std::unique_ptr<TMDIChild> doc;
};

} // namespace

TEST_F(ProjectDevices, MissingFilesGoToTheLogAndAreShownTogether)
{
    // Assigned directly rather than through SetOptCalc, so the loading is the explicit call below.
    doc->FOptCalc = Options({{&TNameCons::DisFichier, "disj.dug"},
                             {&TNameCons::PdjFichier, "../dehors.dmi"},
                             {&TNameCons::IntFichier, "absent.itr"}});
    VerifFichiersConstructeurDoc(*doc, dir.Path());
    EXPECT_EQ(doc->FRecCan.DtaCons->Dis.nb, 1);
    EXPECT_EQ(doc->FRecCan.DtaCons->Dis.At(1)->Calibre, 100);
    const QString log0 = log.Lines().join('\n');
    EXPECT_TRUE(log0.contains("Fichier disjoncteurs ../dehors.dmi non trouvé")) << log0.toStdString();
    EXPECT_TRUE(log0.contains("Fichier interrupteurs absent.itr non trouvé")) << log0.toStdString();
    // Two files are missing but a single dialog names both, while the log holds a message for
    // each.
    ASSERT_EQ(platform::DialogTestHook::shown().size(), 1);
    const platform::DialogSnapshot& shown = platform::DialogTestHook::shown().first();
    EXPECT_EQ(shown.instruction, "Fichiers constructeur");
    EXPECT_TRUE(shown.content.contains("../dehors.dmi") && shown.content.contains("absent.itr"))
        << shown.content.toStdString();
}

TEST_F(ProjectDevices, OneMissingFileIsShownAsItStandsAndNoneWhenReadOnly)
{
    doc->FOptCalc = Options({{&TNameCons::DisFichier, "absent.dug"}});
    VerifFichiersConstructeurDoc(*doc, dir.Path());
    ASSERT_EQ(platform::DialogTestHook::shown().size(), 1);
    const platform::DialogSnapshot& shown = platform::DialogTestHook::shown().first();
    // With one missing file its message is the whole text of the dialog. The two parts are joined
    // so that the test does not depend on which of them carries it.
    EXPECT_EQ(shown.instruction + shown.content, "Fichier disjoncteurs absent.dug non trouvé");
    EXPECT_EQ(doc->FRecCan.DtaCons->Dis.nb, 0);
    // Read-only silences the dialog but not the log: after the second call the dialog count is
    // still 1 and the log has two lines.
    doc->FLectureSeule = true;
    VerifFichiersConstructeurDoc(*doc, dir.Path());
    EXPECT_EQ(platform::DialogTestHook::shown().size(), 1);
    EXPECT_EQ(log.Lines().size(), 2);
}

TEST_F(ProjectDevices, ANewChoiceOfFilesReloadsThem)
{
    int loads = 0;
    // Stands in for the document's loading hook, so the calls can be counted and the files come
    // from the test folder.
    doc->ChargeFichiersConstructeur = [&](TProjectDocument& d) {
        ++loads;
        VerifFichiersConstructeurDoc(d, dir.Path());
    };
    doc->SetOptCalc(Options({{&TNameCons::DisFichier, "disj.dug"}}));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(doc->FRecCan.DtaCons->Dis.nb, 1);
    // A copy of the current options keeps the file names as they are, so only the other setting
    // differs and no reload may follow.
    TOptCalcul o = doc->FOptCalc;
    o.OptCalc.MonnaieTauxConv = 2; // no file name changes
    doc->SetOptCalc(o);
    EXPECT_EQ(loads, 1);
    // Blanking the names is a change of choice too, so the hook runs again. An unnamed slot is
    // emptied but is not a missing file, hence no dialog at the end.
    doc->SetOptCalc(Options({}));
    EXPECT_EQ(loads, 2);
    // No longer named: none of the former file's breakers stays.
    EXPECT_EQ(doc->FRecCan.DtaCons->Dis.nb, 0);
    EXPECT_TRUE(doc->FRecCan.DtaCons->Dis.Empty());
    EXPECT_TRUE(platform::DialogTestHook::shown().isEmpty());
}
