// The sorts of the manufacturers' catalogue lists run from the main window:
// the command chosen is the one checked, and the lists take its order.
#include "catalogues/catalogue_header.h"
#include "catalogues/fic_const.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

using CatalogueSortCommands = fer::test_support::ShownMainWindowFixture;

// The breakers' catalogues of the folder, as listed.
QString Order(const TFicConst& files)
{
    QStringList out;
    // The list may be null when there is none of this type; the loop then does not run and the
    // result is an empty string.
    const TStringListConst* l = files.GetFilesOfTypeEx(1);
    for (int i = 0; l && i < l->Count(); ++i)
        out << l->Objects(i)->FileName;
    return out.join(u',');
}

TEST_F(CatalogueSortCommands, EachSortChecksItselfAloneAndOrdersTheListsByItsKey)
{
    QTemporaryDir base, cfg;
    const auto catalogue = [&](const char* name, const QByteArray& maker, const QByteArray& year,
                               const QByteArray& title) {
        TEnTeteDis h;
        h.CodeConstr = 1;
        h.Fabricant = maker;
        h.Annee = year;
        h.Titre = title;
        h.Norme = "IEC";
        h.Pays = "France";
        // The signature and the version for the extension go into the header, and one zero-filled
        // record of the matching size follows it.
        h.Signature = kIdFicBaseSignature;
        h.Version = NumVersionDe(QStringLiteral(".dug"));
        ASSERT_TRUE(WriteCatalogueFile(base.filePath(QLatin1String(name)), h,
                                       QByteArray(GetRecordSizeOfFicExt(QStringLiteral(".dug")), '\0')));
    };
    // The values make each key give its own order: by maker b, a, c; by year, newest first, b, c,
    // a; by title c, b, a. None of them is the order of the file names, a, b, c.
    catalogue("a.dug", "MAKER B", "2019", "Z catalogue");
    catalogue("b.dug", "MAKER A", "2023", "Y catalogue");
    catalogue("c.dug", "MAKER C", "2021", "X catalogue");
    TFicConst* files = window->FichiersConstructeurs();
    ASSERT_NE(files, nullptr);
    // The folders must be set before Update, so that the list is built from the three files just
    // written.
    files->SetFolders(base.path() + "/", cfg.path() + "/");
    files->Update();
    const struct {
        const char* command;
        TSortKind key;
        const char* order;
    } cases[] = {{"TrierFabricant1", TSortKind::skConstruc, "b.dug,a.dug,c.dug"},
                 {"TrierAnne1", TSortKind::skAnnneCat, "b.dug,c.dug,a.dug"},
                 {"TrierNom1", TSortKind::skFileName, "c.dug,b.dug,a.dug"}};
    for (const auto& c : cases) {
        window->RunCommand(QLatin1String(c.command), nullptr);
        // TrierMaj1 has no case of its own but must still be unchecked after each of the others.
        for (const char* other : {"TrierNom1", "TrierFabricant1", "TrierMaj1", "TrierAnne1"}) {
            QAction* a = window->Command(QLatin1String(other));
            ASSERT_NE(a, nullptr) << other;
            EXPECT_EQ(a->isChecked(), QLatin1String(other) == QLatin1String(c.command)) << c.command << " / " << other;
        }
        EXPECT_EQ(Order(*files), c.order) << c.command;
        EXPECT_EQ(files->GetFilesOfTypeEx(1)->FSortKind, c.key) << c.command;
    }
    // Another list named: the breakers' list keeps its order.
    window->FListeATrier = 2;
    // The list is still in title order from the last case. A sort by maker would give b, a, c, so
    // finding c, b, a shows that it was left alone.
    window->RunCommand(QStringLiteral("TrierFabricant1"), nullptr);
    EXPECT_EQ(Order(*files), "c.dug,b.dug,a.dug");
}

} // namespace
