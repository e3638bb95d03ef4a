// The new-project dialog's models: folders and lists as the user sees them,
// the summary read straight from a model file (within its size, whatever the
// file holds), and the dialog walked to a chosen model.
#include "document/record_types.h"
#include "platform/testing/test_application.h"
#include "records/certify.h"
#include "records/file_version.h"
#include "records/fixed_part.h"
#include "records/info_afr.h"
#include "records/rec_source.h"
#include "records/rec_tab.h"
#include "settings/model_list.h"
#include "settings/model_summary.h"
#include "settings/new_doc_form.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace fer;

namespace {

// Supply records hold one-based positions in these lists: NatSource 1 reads "Transformateur
// HT/BT", 8 reads "Batterie", and Schema 3 reads "TN". Reordering a list changes the texts
// expected below.
const QStringList kNatSource{"Transformateur HT/BT", "Groupe électrogène", "Tableau amont (Ik)", "Tableau amont (R, X)",
                             "Branchement BT à puissance limitée", "Branchement BT à puissance surveillée",
                             "Branchement BT", "Batterie"};
const QStringList kSchema{"IT sans N", "TT", "TN", "IT avec N"};
const QStringList kContenu{"3P+PE", "3P+N+PE", "3P", "3P+N", "P+N+PE", "P+N"};

TSupplyPickList Lists()
{
    // Any field other than the two named gets the polarity list.
    return [](const QString& field) {
        if (field == QLatin1String("NatSource"))
            return kNatSource;
        if (field == QLatin1String("Schema"))
            return kSchema;
        return kContenu;
    };
}

QString Value(const TModelSummary& s, const QString& caption, int nth = 0)
{
    for (const TModelSummaryRow& r : s.Rows)
        if (r.Caption == caption && nth-- == 0)
            return r.Value;
    return QStringLiteral("<none>");
}

int Categories(const TModelSummary& s)
{
    int n = 0;
    // Category is added as a number, so each heading row counts for 1.
    for (const TModelSummaryRow& r : s.Rows)
        n += r.Category;
    return n;
}

// A model file of the current format: header, information, the supplies and
// a few item records (a circuit, then the boards).
struct ModelFile {
    TCertify header{};
    std::unique_ptr<TInfoAfr> info = std::make_unique<TInfoAfr>();
    std::unique_ptr<TRecSource> normal = std::make_unique<TRecSource>();
    std::unique_ptr<TRecSource> backup = std::make_unique<TRecSource>();
    // Parallel lists: entry i of each feeder list belongs to board i. They may be shorter than
    // `boards`, a missing entry being written as an empty feeder.
    QStringList boards, normalFeeders, backupFeeders;

    // Sets up a readable file with a normal supply and no backup; a test changes the fields it
    // cares about before calling Bytes or Write.
    ModelFile()
    {
        header.Signature = fixedpart::kSignatureKW5;
        header.Version = kFileVersion;
        header.Revision = kFileRevision;
        info->nbCirs = 7;
        // The summary's "Nb Distributions" is the sum of these two counts: 2 + 1 gives the 3
        // expected below.
        info->nbTabs = 2;
        info->nbKans = 1;
        normal->Repere.setText(QStringLiteral("SOURCE"));
        normal->NatSource = 1;
        normal->PSource = 630;
        normal->NbSourceMax = 1;
        normal->Schema = 3;
        normal->UTransfo = 400;
        normal->NatureAlim = TContenu::tc3PNT;
        normal->NameNorme.setText(QStringLiteral("C1510002"));
    }
    QByteArray Bytes() const
    {
        // The fixed part is zero-filled at its full size first, so the records can be copied to
        // their offsets in any order and the gaps between them hold zeros. The item records then
        // follow directly after it.
        QByteArray b(int(fixedpart::kFixedPartSize), '\0');
        std::memcpy(b.data(), &header, sizeof header);
        std::memcpy(b.data() + fixedpart::kInfoAfrOffset, info.get(), sizeof(TInfoAfr));
        std::memcpy(b.data() + fixedpart::kSourceNormaleOffset, normal.get(), sizeof(TRecSource));
        std::memcpy(b.data() + fixedpart::kSourceSecoursOffset, backup.get(), sizeof(TRecSource));
        // A circuit record first: the reading skips it by its size.
        QByteArray circuit(SizeRec(1), '\0');
        // Byte 8 holds the record's kind. It must agree with the kind given to SizeRec above, or
        // the reader would skip a wrong length and miss the boards.
        circuit[8] = 1;
        b += circuit;
        for (int i = 0; i < boards.size(); ++i) {
            auto tab = std::make_unique<TRecTab>();
            // The kind marks the record as a board for the reader.
            tab->DebR.tRec = kRecTab;
            tab->TabData.RepTab.setText(boards[i]);
            tab->TabData.CircAmontN.setText(normalFeeders.value(i));
            tab->TabData.CircAmontS.setText(backupFeeders.value(i));
            b.append(reinterpret_cast<const char*>(tab.get()), int(sizeof(TRecTab)));
        }
        return b;
    }
    QString Write(const QString& path) const
    {
        QFile f(path);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // The path is returned so that the call can be passed straight to the reader.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes());
        return path;
    }
};

} // namespace

TEST(ModelSummary, ReadsTheTransformerSupplyAndTheBoardItFeeds)
{
    QTemporaryDir dir;
    ModelFile m;
    // The board wanted is second on purpose. TD1 is fed by circuit C5, while TGBT's feeder matches
    // the supply's mark SOURCE, so the summary must compare feeders and not take the first board.
    m.boards = {"TD1", "TGBT"};
    m.normalFeeders = {"C5", "SOURCE"};
    const TModelSummary s = ReadModelSummary(m.Write(dir.filePath("a.mdl")), Lists());
    ASSERT_TRUE(s.Current);
    EXPECT_EQ(Categories(s), 2); // "Type", one "Source"
    EXPECT_EQ(s.Rows.front().Caption, QStringLiteral("Type: Normal"));
    EXPECT_EQ(Value(s, "Norme"), "C1510002");
    EXPECT_EQ(Value(s, "Nb Distributions"), "3");
    EXPECT_EQ(Value(s, "Nb Circuits"), "7");
    EXPECT_EQ(Value(s, "Puissance"), "630 kVA");
    EXPECT_EQ(Value(s, "Nature"), "Transformateur HT/BT");
    EXPECT_EQ(Value(s, "Régime de neutre"), "TN");
    EXPECT_EQ(Value(s, "Tension"), "400 V");
    EXPECT_EQ(Value(s, "Polarité"), "3P+N+PE");
    EXPECT_EQ(Value(s, "Tableau"), "TGBT");
}

TEST(ModelSummary, ABatteryShowsTheCurrentAvailableAndABackupItsOwnBlock)
{
    QTemporaryDir dir;
    ModelFile m;
    m.normal->NatSource = 8;
    // Shown rounded to the nearest ampere: 124.6 becomes "125 A".
    m.normal->INTransfo = 124.6f;
    m.backup->Repere.setText(QStringLiteral("GE"));
    m.backup->NatSource = 2;
    m.backup->PSource = 250;
    m.boards = {"TGBT"};
    m.normalFeeders = {"SOURCE"};
    // The same board names both supplies as feeders, so it must appear once in each supply's
    // block.
    m.backupFeeders = {"GE"};
    const TModelSummary s = ReadModelSummary(m.Write(dir.filePath("b.mdl")), Lists());
    ASSERT_TRUE(s.Current);
    EXPECT_EQ(s.Rows.front().Caption, QStringLiteral("Type: Normal et Secours"));
    EXPECT_EQ(Categories(s), 3);
    EXPECT_EQ(Value(s, "Intensité disponible"), "125 A");
    // Value returns the first match, so the backup's 250 being found shows that the battery's own
    // 630, still set by the constructor, is not listed ahead of it.
    EXPECT_EQ(Value(s, "Puissance"), "250 kVA");
    EXPECT_EQ(Value(s, "Tableau", 0), "TGBT");
    EXPECT_EQ(Value(s, "Tableau", 1), "TGBT");
}

TEST(ModelSummary, AnotherFormatShowsItsVersionAndAShortFileNothing)
{
    QTemporaryDir dir;
    ModelFile old;
    old.header.Version = 1;
    old.header.Revision = 9;
    const TModelSummary s = ReadModelSummary(old.Write(dir.filePath("old.mdl")), Lists());
    EXPECT_TRUE(s.Exists);
    EXPECT_FALSE(s.Current);
    EXPECT_TRUE(s.Rows.empty());
    // The version goes on a second line under the caller's message, as version, dot, revision.
    EXPECT_EQ(ModelPreviewText(s, "<Aperçu non disponible>"), "<Aperçu non disponible>\nVersion : 1.9");

    // Cut inside the supplies, inside a board record, or after a few bytes:
    // no summary beyond what the file holds, never a read past its end.
    ModelFile m;
    m.boards = {"TGBT"};
    m.normalFeeders = {"SOURCE"};
    const QByteArray whole = m.Bytes();
    // The last size keeps the whole fixed part and the circuit record, then 100 bytes of the
    // board: the supplies can be read, but the board that would match cannot.
    for (int size : {10, 20000, int(fixedpart::kFixedPartSize) + SizeRec(1) + 100}) {
        QFile f(dir.filePath(QStringLiteral("cut%1.mdl").arg(size)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(whole.left(size));
        f.close();
        const TModelSummary cut = ReadModelSummary(f.fileName(), Lists());
        EXPECT_TRUE(cut.Exists);
        if (cut.Current) {
            EXPECT_EQ(Value(cut, "Tableau"), "") << size;
        }
    }
    EXPECT_FALSE(ReadModelSummary(dir.filePath("none.mdl"), Lists()).Exists);
    // With no file there is no version to add, so the message comes back unchanged.
    EXPECT_EQ(ModelPreviewText(ReadModelSummary(dir.filePath("none.mdl"), Lists()), "x"), "x");
}

TEST(ModelSummary, ThePictureBesideTheModelIsTakenInItsOrder)
{
    QTemporaryDir dir;
    const QString model = dir.filePath("M.mdl");
    EXPECT_TRUE(ModelPicture(model).isEmpty());
    // Written from the lowest rank to the highest: each new file must take over from those already
    // there, so wmf wins over bmp and bmp over jpg. The content is a single byte, so the choice
    // cannot depend on a readable picture.
    for (const char* ext : {"jpg", "bmp", "wmf"}) {
        QFile f(dir.filePath(QStringLiteral("M.") + QLatin1String(ext)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        EXPECT_EQ(ModelPicture(model), f.fileName());
    }
}

TEST(ModelList, TheRootListsTheEmptyModelFirstAndOnlyItsOwnModels)
{
    QTemporaryDir dir;
    QDir root(dir.path());
    ASSERT_TRUE(root.mkpath("Exemples/Industrie"));
    ASSERT_TRUE(root.mkpath("Vide"));
    const auto touch = [&](const QString& name, int bytes) {
        QFile f(root.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(bytes, 'x'));
    };
    touch("Bureau.mdl", 500);
    touch("Notes.txt", 10);
    // 40965 bytes show as "40 Ko", so the part beyond a whole kilobyte is dropped; yet the 500
    // bytes of Bureau.mdl show as "1 Ko", not 0.
    touch("Exemples/Exemple.mdl", 40 * 1024 + 5);
    touch("Exemples/Industrie/Usine.mdl", 3000);

    // The second argument asks for the empty model ahead of the files, as for the root. That entry
    // has no file behind it, hence no size or date. Notes.txt and the models in subfolders must
    // not appear.
    const std::vector<TModelItem> items = ModelItems(root.path(), true);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Caption, kEmptyModelName);
    EXPECT_TRUE(items[0].Size.isEmpty() && items[0].Modified.isEmpty());
    EXPECT_EQ(items[1].Caption, "Bureau");
    EXPECT_EQ(items[1].Size, "1 Ko");
    EXPECT_FALSE(items[1].Modified.isEmpty());
    const std::vector<TModelItem> sub = ModelItems(root.filePath("Exemples"), false);
    ASSERT_EQ(sub.size(), 1u);
    EXPECT_EQ(sub[0].Size, "40 Ko");
    EXPECT_TRUE(ModelItems(root.filePath("Vide"), false).empty());

    // The root is not in the list. Folders come depth first, and Parent is an index into this same
    // list, -1 standing for directly under the root: Exemples is 0, Industrie is 1 with parent 0,
    // and Vide is 2.
    const std::vector<TModelFolder> folders = ModelFolders(root.path());
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_TRUE(folders[0].Path.endsWith("Exemples"));
    EXPECT_EQ(folders[0].Parent, -1);
    EXPECT_TRUE(folders[1].Path.endsWith("Industrie"));
    EXPECT_EQ(folders[1].Parent, 0);
    EXPECT_EQ(folders[2].Parent, -1);
}

TEST(NewDocForm, AModelChosenInASubfolderIsPreviewedAndReturned)
{
    platform::test_support::app();
    QTemporaryDir dir;
    QDir top(dir.path());
    ASSERT_TRUE(top.mkpath("Config"));
    // The dialog is given only the Config folder and finds the models in Template beside it.
    ASSERT_TRUE(top.mkpath("Template/Exemples"));
    ModelFile m;
    m.boards = {"TGBT"};
    m.normalFeeders = {"SOURCE"};
    m.Write(top.filePath("Template/Exemples/Exemple.mdl"));
    ModelFile old;
    // A revision one above the current one is enough for the file to count as another format,
    // which gets the version text and no summary.
    old.header.Revision = kFileRevision + 1;
    old.Write(top.filePath("Template/Exemples/Ancien.mdl"));

    TNewDocFrm form(top.filePath("Config"), Lists());
    form.JvTreeView1ItemIndex = 7; // a folder that no longer exists: the root
    form.show();
    ASSERT_EQ(form.Folders()->currentItem(), form.Folders()->topLevelItem(0));
    EXPECT_EQ(form.Folders()->topLevelItem(0)->text(0), "Général");
    ASSERT_EQ(form.Models()->topLevelItemCount(), 1);
    EXPECT_EQ(form.Models()->topLevelItem(0)->text(0), "Document vide");

    // In the dialog's numbering the root is 0, so Exemples is 1. A subfolder has no empty
    // document, and its models are sorted by name: Ancien comes before Exemple although it was
    // written later.
    form.SelectFolder(1);
    ASSERT_EQ(form.Models()->topLevelItemCount(), 2);
    form.SelectModel(0); // Ancien: another format
    // isVisibleTo asks whether the label would show within the form, whatever the state of the
    // form's own window. The preview text and the summary take turns as the selection changes.
    EXPECT_TRUE(form.PreviewText()->isVisibleTo(&form));
    EXPECT_TRUE(form.PreviewText()->text().contains(QStringLiteral("Version : %1.%2").arg(kFileVersion).arg(kFileRevision + 1)));
    form.SelectModel(1); // Exemple
    EXPECT_FALSE(form.PreviewText()->isVisibleTo(&form));
    const QTreeWidget* summary = form.Summary();
    // Heading rows become top-level items, here the type and one source, and the rows after a
    // heading become its children, with the caption in column 0 and the value in column 1.
    ASSERT_EQ(summary->topLevelItemCount(), 2);
    EXPECT_EQ(summary->topLevelItem(1)->text(0), "Source: SOURCE");
    EXPECT_EQ(summary->topLevelItem(1)->child(0)->text(1), "630 kVA");

    form.accept();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.ActiveMdlCaption(), "Exemple");
    // PathMdl is the folder alone and the caption has no extension, so a caller has to join the
    // two and add ".mdl" to get the file.
    EXPECT_EQ(QDir(form.PathMdl).filePath(form.ActiveMdlCaption() + ".mdl"),
              top.filePath("Template/Exemples/Exemple.mdl"));
    EXPECT_TRUE(form.PathMdl.endsWith('/'));
    // Accepting stores the selected folder's index in the field that was set before the form was
    // shown, so the value can be handed to a later dialog.
    EXPECT_EQ(form.JvTreeView1ItemIndex, 1);
}

TEST(NewDocForm, TheShippedExampleModelSummarisesTheSample)
{
    // No dialog is opened here: the staged file goes straight to the reader, and it must be
    // installed before the test runs.
    const QString model = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Template/Exemples/Exemple.mdl");
    ASSERT_TRUE(QFile::exists(model));
    const TModelSummary s = ReadModelSummary(model, Lists());
    ASSERT_TRUE(s.Current);
    EXPECT_EQ(s.Rows.front().Caption, QStringLiteral("Type: Normal"));
    EXPECT_EQ(Value(s, "Norme"), "C1510002");
    EXPECT_EQ(Value(s, "Nb Distributions"), "2");
    EXPECT_EQ(Value(s, "Nb Circuits"), "7");
    EXPECT_EQ(Value(s, "Puissance"), "630 kVA");
    EXPECT_EQ(Value(s, "Régime de neutre"), "TN");
    EXPECT_EQ(Value(s, "Tension"), "400 V");
    EXPECT_EQ(Value(s, "Polarité"), "3P+N+PE");
    EXPECT_EQ(Value(s, "Tableau"), "TGBT");
}
