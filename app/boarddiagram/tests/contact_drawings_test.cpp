// Auxiliaries drawn as contacts: the coded text read, the blocks laid out in
// a row, the legend; the controller never ready without a catalogue tool.
#include "boarddiagram/contact_drawings.h"
#include "platform/registry/registry.h"
#include "platform/rtl/rtl_errors.h"
#include "platform/sql/sql_connection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Stands in for the codification: two codes have a label, anything else gives an empty text.
QString Label(const QString& code)
{
    if (code == QLatin1String("OF"))
        return QStringLiteral("Contact OF");
    return code == QLatin1String("SD") ? QStringLiteral("Défaut") : QString();
}

TEST(ContactDrawings, CodedTextsGiveTheirCountsCodesAndKinds)
{
    // The fourth text shows the other separators: a space or no-break space after the count works
    // like *, a dash like | and a semicolon like +, so "3 OF-2" reads as three OF of kind 2. Empty
    // items left by the final semicolons are dropped. A lone "OF" has no separator and is taken as
    // the kind, with count 1 and no code.
    struct Case {
        const char* text;
        std::vector<std::tuple<int, const char*, const char*>> contacts; // count, code, kind
    } cases[] = {
        {"2*OF|7+SD|200", {{2, "OF", "7"}, {1, "SD", "200"}}},
        {"OF", {{1, "", "OF"}}},
        {"", {}},
        {"3 OF-2;1\u00A0SD|(5);;", {{3, "OF", "2"}, {1, "SD", "5"}}},
        {"2*(OF|7)", {{2, "OF", "7"}}},
    };
    for (const Case& c : cases) {
        const std::vector<Type_Base> parsed = ParseAuxiliaries(QString::fromUtf8(c.text), Label);
        // Stops the test on a wrong count, since the loop indexes both lists together.
        ASSERT_EQ(parsed.size(), c.contacts.size()) << c.text;
        for (size_t i = 0; i < parsed.size(); ++i) {
            const auto& [count, code, kind] = c.contacts[i];
            EXPECT_EQ(parsed[i].Qte, count) << c.text << " " << i;
            EXPECT_EQ(parsed[i].Code_Libelle, QString::fromLatin1(code)) << c.text << " " << i;
            EXPECT_EQ(parsed[i].Code_Symbole, QString::fromLatin1(kind)) << c.text << " " << i;
            // The label is asked for by code, so a contact without a code gets an empty one here.
            EXPECT_EQ(parsed[i].Libelle, Label(QString::fromLatin1(code))) << c.text << " " << i;
        }
    }
    // The part before * must be a number; a wrong count throws instead of falling back to 1.
    EXPECT_THROW(ParseAuxiliaries(QStringLiteral("x*OF|7"), Label), platform::EConvertError);
    // The count comes before the brackets go.
    EXPECT_THROW(ParseAuxiliaries(QStringLiteral("(2*OF|7)"), Label), platform::EConvertError);
}

TEST(ContactDrawings, ContactsAreLaidOutInARowEitherWayAndMissingBlocksTakeNoRoom)
{
    // Eight contacts in four entries: two of kind 7, one of kind 200, one of kind 300 without a
    // code, and four of kind 9, which has no block.
    const std::vector<Type_Base> contacts = ParseAuxiliaries(QStringLiteral("2*OF|7+SD|200+1*|300+4*|9"), Label);
    const auto width = [](const QString& block) -> std::optional<double> {
        if (block == QLatin1String("dwgTkr_aux_7"))
            return 6.0;
        if (block == QLatin1String("dwgTkr_aux_200"))
            return 10.0;
        if (block == QLatin1String("dwgTkr_aux_300"))
            return 8.0;
        return std::nullopt; // kind 9 has no drawing
    };
    // Each block starts 4 after the end of the one before it: 0, then 0 + 6 + 4 = 10, 10 + 6 + 4 =
    // 20, and 20 + 10 + 4 = 34. The four contacts of kind 9 are left out and move nothing.
    const std::vector<TContactInsert> ltr = LayoutContacts(contacts, true, width);
    ASSERT_EQ(ltr.size(), 4u);
    const std::vector<std::tuple<const char*, double, double, const char*>> expected = {
        {"dwgTkr_aux_7", 0, 0, "Contact OF"},
        {"dwgTkr_aux_7", 10, 0, "Contact OF"},
        {"dwgTkr_aux_200", 20, 0, "Défaut"},
        {"dwgTkr_aux_300", 34, -4.2, ""}};
    for (size_t i = 0; i < ltr.size(); ++i) {
        const auto& [block, x, y, info] = expected[i];
        EXPECT_EQ(ltr[i].block, QString::fromLatin1(block)) << i;
        EXPECT_DOUBLE_EQ(ltr[i].x, x) << i;
        EXPECT_DOUBLE_EQ(ltr[i].y, y) << i;
        EXPECT_EQ(ltr[i].info1, QString::fromUtf8(info)) << i;
    }
    // The label goes in its attribute, below and left of the block.
    ASSERT_EQ(ltr[2].attributes.size(), 1u);
    EXPECT_EQ(ltr[2].attributes[0].tag, QStringLiteral("Info1"));
    // Four left of the block's x (20 - 4) and 18 below its y of 0.
    EXPECT_DOUBLE_EQ(ltr[2].attributes[0].x, 16);
    EXPECT_DOUBLE_EQ(ltr[2].attributes[0].y, -18);
    // A contact with no label gets no attribute at all, rather than an empty one.
    EXPECT_TRUE(ltr[3].attributes.empty());
    // Right to left: the last contact first.
    const std::vector<TContactInsert> rtl = LayoutContacts(contacts, false, width);
    // The same gap of 4 from the other end: 0 + 8 + 4 = 12, 12 + 10 + 4 = 26, 26 + 6 + 4 = 36. The
    // positions still grow from 0; it is the order of the contacts that turns round.
    ASSERT_EQ(rtl.size(), 4u);
    EXPECT_EQ(rtl[0].block, QStringLiteral("dwgTkr_aux_300"));
    EXPECT_EQ(rtl[1].block, QStringLiteral("dwgTkr_aux_200"));
    EXPECT_DOUBLE_EQ(rtl[1].x, 12);
    EXPECT_DOUBLE_EQ(rtl[2].x, 26);
    EXPECT_DOUBLE_EQ(rtl[3].x, 36);
}

TEST(ContactDrawings, TheControllerIsNeverReadyWithoutTheCatalogueToolAndItsLegendListsTheCodedContacts)
{
    TControleur_Contacts controller;
    EXPECT_FALSE(controller.ControleurOk);
    EXPECT_FALSE(TControleur_Contacts::Instance().ControleurOk);
    // Without contact blocks nothing is drawn.
    EXPECT_TRUE(controller.Graphic(QStringLiteral("2*OF|7"), true).empty());
    controller.AddCodification({QStringLiteral("OF"), QStringLiteral("OF"), QStringLiteral("Contact d'ouverture")});
    // Written in capitals on purpose of the case: the block name made for kind 7 is matched
    // whatever its letter case. Only the two OF contacts have a block, so two are drawn out of the
    // four in the text below.
    controller.AddContactBlock(QStringLiteral("DWGTKR_AUX_7"), 5);
    EXPECT_EQ(controller.Graphic(QStringLiteral("2*OF|7+SD|200+3"), true).size(), 2u);
    // Labels are padded to five characters, so OF gets three spaces. A contact whose code has no
    // codification still takes a line, with label and designation blank.
    EXPECT_EQ(controller.GetLegende(), QStringLiteral("OF   \t : Contact d'ouverture\r\n     \t : \r\n"));
    EXPECT_TRUE(controller.GetCodification(QStringLiteral("ZZ")).Code.isEmpty());
    controller.Purge();
    EXPECT_TRUE(controller.Graphic().empty());
}

} // namespace

namespace {

// A catalogue tool's data folder: its codification database, and on demand
// its template and contact drawings.
struct ContactToolFolder : ::testing::Test {
    QTemporaryDir dir;
    QStringList messages;
    // Ends with a slash, as file names are appended to it directly.
    QString Folder() const { return dir.path() + u'/'; }
    void Database()
    {
        platform::SqlConnection db(dir.filePath(QStringLiteral("ChxAppfr.dat")));
        // Must be set before open(), because the database file does not exist yet.
        db.setCreateIfMissing(true);
        db.open();
        db.executeScript(QStringLiteral("CREATE TABLE d_Codes_ContactAux (Code TEXT, LibelleCode TEXT, Designation TEXT);"));
        db.execute(QStringLiteral("INSERT INTO d_Codes_ContactAux VALUES (?, ?, ?)"),
                   {QStringLiteral("OF"), QStringLiteral("OF"), QStringLiteral("Contact d'ouverture-fermeture")});
        db.execute(QStringLiteral("INSERT INTO d_Codes_ContactAux VALUES (?, ?, ?)"),
                   {QStringLiteral("SD"), QStringLiteral("SDE"), QStringLiteral("Signal défaut")});
        db.close();
    }
    // Makes the folder first, since a name may hold a subfolder and QFile does not create one. The
    // few bytes written make the file exist without giving it a drawing that can be read.
    void File(const QString& name)
    {
        QDir().mkpath(QFileInfo(dir.filePath(name)).absolutePath());
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("AC1032");
    }
    // The callbacks are set before Create(), which already uses them: a missing template is
    // reported during that call, and the labels are translated from the database's codes.
    void Make(TControleur_Contacts& controller)
    {
        controller.OnMessage = [this](const QString& m) { messages << m; };
        controller.Translate = [](const QString& codes, const QString&) {
            // Codes come with a closing semicolon and so do the translations. A text returned
            // unchanged counts as having no translation, and the database's label is used instead.
            return codes == QLatin1String("OF;") ? QStringLiteral("Ouverture;") : codes;
        };
        controller.Create(Folder(), QStringLiteral("secret"));
    }
};

} // namespace

// Version 5 stores its folder without a final separator and gets a backslash added; version 6
// already ends with a slash and is left as it is. Versions 0 and 4 have no key here and give the
// default folder.
TEST(ContactToolPath, TheToolsKeyGivesItsDataFolderElseTheDefaultOne)
{
    platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("SOFTWARE\\Orvo\\TKR\\5.1"), true));
    reg.WriteString(QStringLiteral("PathBDD"), QStringLiteral("/opt/tkr/data"));
    reg.CloseKey();
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("SOFTWARE\\Orvo\\TKR\\6.0"), true));
    reg.WriteString(QStringLiteral("PathBDD"), QStringLiteral("/opt/tkr6/"));
    reg.CloseKey();
    struct Case {
        uint8_t version;
        const char* folder;
    } cases[] = {
        {5, "/opt/tkr/data\\"},
        {6, "/opt/tkr6/"},
        {0, "C:\\ProgramData\\Orvo\\TKR\\5.1\\"},
        {4, "C:\\ProgramData\\Orvo\\TKR\\5.1\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(GetPathBaseTarnel(c.version), QString::fromUtf8(c.folder));
    }
    reg.DeleteKey(QStringLiteral("SOFTWARE\\Orvo\\TKR"));
}

// The template is missing as well, yet no message comes: without the database, Create() gives up
// before it looks for the template.
TEST_F(ContactToolFolder, WithoutItsDatabaseTheControllerIsNotReadyAndSaysNothing)
{
    TControleur_Contacts controller;
    Make(controller);
    EXPECT_FALSE(controller.ControleurOk);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(controller.GetCodification(QStringLiteral("OF")).Code.isEmpty());
}

TEST_F(ContactToolFolder, ItsDatabaseGivesTheCodesAndItsDrawingsAreRefusedWithOneMessage)
{
    Database();
    File(QStringLiteral("GabaritAuxiliaires.dwg"));
    File(QStringLiteral("base dessins/dwgTkr_aux_7.dwg"));
    TControleur_Contacts controller;
    Make(controller);
    // Ready depends on the database; drawings that cannot be read do not take it back.
    EXPECT_TRUE(controller.ControleurOk);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("GabaritAuxiliaires.dwg"))) << messages[0].toStdString();
    // The codes, their labels translated (else the database's) and designations.
    const TCodification_Auxiliaire of = controller.GetCodification(QStringLiteral("OF"));
    EXPECT_EQ(of.Libelle, QStringLiteral("Ouverture"));
    EXPECT_EQ(of.Designation, QStringLiteral("Contact d'ouverture-fermeture"));
    EXPECT_EQ(controller.GetCodification(QStringLiteral("SD")).Libelle, QStringLiteral("SDE"));
    EXPECT_TRUE(controller.GetCodification(QStringLiteral("ZZ")).Code.isEmpty());
    // No drawing could be read: the contacts are parsed, nothing is drawn.
    messages.clear();
    EXPECT_TRUE(controller.Graphic(QStringLiteral("2*OF|7+SD|200"), true).empty());
    // Two entries, not three contacts: the count of 2 stays inside the OF entry. The parsed list
    // is filled even though nothing could be drawn, and the legend below is made from it.
    EXPECT_EQ(controller.List_Base.size(), 2u);
    EXPECT_TRUE(messages.isEmpty());
    // Padding goes up to five characters but never cuts: Ouverture stays whole, SDE gets two
    // spaces.
    EXPECT_EQ(controller.GetLegende(),
              QStringLiteral("Ouverture\t : Contact d'ouverture-fermeture\r\nSDE  \t : Signal défaut\r\n"));
}

TEST_F(ContactToolFolder, AMissingTemplateIsSaidAtTheStartAndAtEachDrawing)
{
    Database();
    TControleur_Contacts controller;
    Make(controller);
    EXPECT_TRUE(controller.ControleurOk);
    const QString missing = QStringLiteral("Fichier gabarit des auxiliaires non trouvé : %1")
                                .arg(Folder() + QStringLiteral("GabaritAuxiliaires.dwg"));
    EXPECT_EQ(messages, QStringList({missing}));
    // Gives kind 7 a block, so the empty drawing that follows is due to the missing template and
    // not to a missing block.
    controller.AddContactBlock(QStringLiteral("dwgTkr_aux_7"), 5);
    EXPECT_TRUE(controller.Graphic(QStringLiteral("OF|7"), true).empty());
    // The message is not held back after the first time: one from Create(), one from this call to
    // Graphic().
    EXPECT_EQ(messages, QStringList({missing, missing}));
}
