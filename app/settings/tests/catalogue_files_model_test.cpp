// The catalogue files rows: what a DC standard or missing protection files
// hide, a commit that keeps the choices of hidden rows, and the country check
// of the chosen catalogues.
#include "catalogues/catalogue_header.h"
#include "platform/rtl/ini_file.h"
#include "platform/testing/test_application.h"
#include "settings/catalogue_files_model.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <map>

using namespace fer;

namespace {

// A record with a name in most of the rows under test, so that a commit that loses a hidden row's
// name shows up as a changed field.
TNameCons Names()
{
    TNameCons n;
    std::memset(&n, 0, sizeof n);
    n.DisFichier.setText("Dizi.dug");
    n.PdjFichier.setText("DiziModulaires.dmi");
    n.PdmFichier.setText("DiziMoteur.dmt");
    n.aMtFichier.setText("Dizi.amt");
    n.FaMFichier.setText("Dizi.fsa");
    n.FusFichier.setText("Dizi.fsb");
    n.KanFichier.setText("Dizi.kan");
    n.TrFichier.setText("Dizi.ztr");
    n.CatalogueTransfo.setText("Huile");
    n.CatalogueASI.setText("Generic 2017");
    n.IrveFichier.setText("Dizi.irve");
    return n;
}

// Names are collected in the order of Rows(), so the lists expected below also pin the order of
// the rows.
QStringList HiddenRows(const TFicConstModel& m)
{
    QStringList hidden;
    for (const TFicConstRow& row : m.Rows())
        if (row.Hidden)
            hidden << row.Name;
    return hidden;
}

TEST(CatalogueFilesRows, ADcStandardHidesTheAlternatingCurrentCatalogues)
{
    TFicConstScope dc;
    dc.isDC = true;
    // Set in both scopes to keep the work libraries row out of the result; the difference between
    // the two lists then comes from isDC alone.
    dc.workLibraries = true;
    const TFicConstModel m(Names(), dc);
    EXPECT_EQ(HiddenRows(m), (QStringList{"VGdmt", "VGamt", "VGg1t", "VGfsa", "VGfar", "VGfgr", "VGfgs", "VGkan",
                                          "VGkas", "VGztr", "VGCatztr", "VGzge", "VGups", "VGirve"}));
    TFicConstScope ac;
    ac.workLibraries = true;
    EXPECT_TRUE(HiddenRows(TFicConstModel(Names(), ac)).isEmpty());
}

// Each case starts from a fresh scope. workLibraries stays false in it, which is why "VGbbo" is in
// every expected list, even where nothing else is hidden.
TEST(CatalogueFilesRows, MissingProtectionFilesAndTheStandardHideTheirRows)
{
    struct Case {
        std::set<int> absent;
        int code;
        QStringList hidden;
    };
    // A row goes only when all the protections behind it are absent: 2 and 3 leave "VGdmi" in
    // place, and 4 has to be missing as well. In the last case nothing is absent, and code 91
    // alone hides "VGkas".
    for (const Case& c : {Case{{2, 3}, 13, {"VGbbo"}}, // curves B/C/D stay while kind 4 has files
                          Case{{2, 3, 4}, 13, {"VGdmi", "VGbbo"}},
                          Case{{7, 16, 18, 19, 20}, 13, {"VGfsb", "VGfsa", "VGfar", "VGfgr", "VGfgs", "VGbbo"}},
                          Case{{11}, 13, {"VGitr", "VGbbo"}},
                          Case{{}, 91, {"VGkas", "VGbbo"}}}) {
        TFicConstScope s;
        s.absentProtections = c.absent;
        s.codeNorme = c.code;
        // The code and the number of absent kinds are printed because four of the cases share code
        // 13.
        EXPECT_EQ(HiddenRows(TFicConstModel(Names(), s)), c.hidden) << c.code << " " << c.absent.size();
    }
}

// Separates three situations: a row changed, a row emptied on purpose, and a row hidden by the
// standard. An empty name is a real choice for a shown row and must be written, whereas a hidden
// row must leave the record's name alone.
TEST(CatalogueFilesCommit, HiddenRowsKeepTheRecordsNamesAndShownRowsTheirChoice)
{
    TFicConstScope dc;
    dc.isDC = true;
    TFicConstModel m(Names(), dc);
    m.Choose("VGdug", "Autre", "Autre.dug");
    m.Choose("VGfsb", QString(), QString()); // emptied by the user
    // The commit writes into a copy of the record the model was built from, so a field it skips
    // still holds the earlier name.
    TNameCons out = m.Original();
    m.Commit(out);
    EXPECT_EQ(out.DisFichier.text(), "Autre.dug");
    EXPECT_EQ(out.FusFichier.text(), "");
    // Shown but never touched, so it comes back as it was.
    EXPECT_EQ(out.PdjFichier.text(), "DiziModulaires.dmi");
    // Hidden under the DC standard, kept.
    EXPECT_EQ(out.PdmFichier.text(), "DiziMoteur.dmt");
    EXPECT_EQ(out.FaMFichier.text(), "Dizi.fsa");
    EXPECT_EQ(out.KanFichier.text(), "Dizi.kan");
    EXPECT_EQ(out.TrFichier.text(), "Dizi.ztr");
    EXPECT_EQ(out.CatalogueTransfo.text(), "Huile");
    EXPECT_EQ(out.CatalogueASI.text(), "Generic 2017");
    EXPECT_EQ(out.IrveFichier.text(), "Dizi.irve");
    // Names() leaves this field empty, so the name found here is supplied by the model and not
    // carried over from the record.
    EXPECT_EQ(out.StdFichier.text(), "Pravelo.pui");
}

// The fields have a fixed size, so a longer name is shortened and not refused: 30 characters
// become 25 for a file name, and 70 become 60 for the UPS catalogue.
TEST(CatalogueFilesCommit, NamesAreCutToTheirFields)
{
    TFicConstModel m(Names(), TFicConstScope{});
    m.Choose("VGdug", "X", QString(30, QLatin1Char('a')));
    // This row is stored by its catalogue name, so the long text goes in as the manufacturer and
    // the file stays empty.
    m.Choose("VGups", QString(70, QLatin1Char('u')), QString());
    TNameCons out = m.Original();
    m.Commit(out);
    EXPECT_EQ(out.DisFichier.text().size(), 25);
    EXPECT_EQ(out.CatalogueASI.text().size(), 60);
}

// The record names Dizi.ztr and "Huile", yet the rows must show what the scope gives for the
// supply: the scope's names take precedence when they are set.
TEST(CatalogueFilesRows, TheSuppliesTransformerAndGeneratorFilesAreShown)
{
    TFicConstScope s;
    s.transformerFile = "Sec.ztr";
    s.transformerCatalogue = "Sec";
    s.generatorFile = "Groupe.zge";
    const TFicConstModel m(Names(), s);
    EXPECT_EQ(m.RowOfKind(28)->FileName, "Sec.ztr");
    EXPECT_EQ(m.RowOfKind(32)->Manufacturer, "Sec");
    EXPECT_EQ(m.RowOfKind(30)->FileName, "Groupe.zge");
}

TEST(CatalogueCountry, CataloguesNotMadeForTheProjectsCountryAreListed)
{
    platform::test_support::app();
    QTemporaryDir dir;
    const QString ini = dir.filePath("Countries.ini");
    {
        // The inner block closes the file, and so flushes its buffer, before TIniFile reads it.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A country is resolved in two steps: its name to the native name, then that to the
        // three-letter code. Germany and Allemagne both lead to Deutschland and DEU, while
        // Belgique and Belgie are two native names with the one code BEL.
        f.write("[CountryNameToNativeCountryName]\r\nGermany=Deutschland\r\nAllemagne=Deutschland\r\nBelgium=Belgique\r\n"
                "[NativeCountryNameToISO3166]\r\nDeutschland=DEU\r\nBelgique=BEL\r\nBelgie=BEL\r\n");
    }
    const platform::TIniFile countries(ini, false);
    // The lookup below hands out pointers to the map's values, so the map has to outlive the
    // checks.
    std::map<QString, TEnTeteDis> headers;
    auto header = [&headers](const char* file, const char* pays) {
        TEnTeteDis h;
        h.Fabricant = "Dizi";
        h.Annee = "2024";
        h.Pays = pays;
        headers[QString::fromLatin1(file)] = h;
    };
    // One header for each way a country can be written: a plain name, "international", a native
    // name, an empty one, and a second native spelling. The international and the empty one never
    // appear among the expected lines.
    header("Dizi.dug", "France");
    header("DiziModulaires.dmi", "international");
    header("Dizi.fsb", "Deutschland");
    header("Dizi.kan", "");
    header("Dizi.ztr", "Belgie");
    // Returns null for a file without a header. It uses find, since operator[] would add an empty
    // header for each unknown file.
    const auto headerOf = [&headers](int, const QString& file) -> const TEnTeteDis* {
        const auto it = headers.find(file);
        return it == headers.end() ? nullptr : &it->second;
    };
    TNameCons names;
    std::memset(&names, 0, sizeof names);
    names.DisFichier.setText("Dizi.dug");
    names.PdjFichier.setText("DiziModulaires.dmi");
    names.FusFichier.setText("Dizi.fsb");
    names.KanFichier.setText("Dizi.kan");
    names.TrFichier.setText("Dizi.ztr");
    names.CatalogueASI.setText("Generic 2017"); // never checked
    const TFicConstModel m(names, TFicConstScope{});
    struct Case {
        const char* pays;
        QStringList lines;
    };
    // For "Belgium" the name gives Belgique, then BEL. The transformer file's Belgie gives BEL too
    // and passes, which leaves the French and German files. France is in neither table and still
    // matches itself in the first case. An empty project country lists nothing.
    for (const Case& c : {
             Case{"France", {"Dizi 2024\t (Dizi.fsb)=Deutschland", "Dizi 2024\t (Dizi.ztr)=Belgie"}},
             Case{"Allemagne", {"Dizi 2024\t (Dizi.dug)=France", "Dizi 2024\t (Dizi.ztr)=Belgie"}},
             Case{"Belgium", {"Dizi 2024\t (Dizi.dug)=France", "Dizi 2024\t (Dizi.fsb)=Deutschland"}},
             // A three-letter code is compared through its country.
             Case{"DEU", {"Dizi 2024\t (Dizi.dug)=France", "Dizi 2024\t (Dizi.ztr)=Belgie"}},
             Case{"", {}},
         }) {
        QStringList lines;
        // The result and the lines must agree: true exactly when no catalogue is listed.
        EXPECT_EQ(m.ControlePaysCatalogue(QString::fromLatin1(c.pays), &countries, headerOf, lines),
                  c.lines.isEmpty())
            << c.pays;
        EXPECT_EQ(lines, c.lines) << c.pays;
    }
}

// Two cable makers, the second without the first's families; a code in the
// preferences that the cable database no longer has is shown as it is.
TFicConstLists CableLists()
{
    TFicConstLists lists;
    // "ERDF" is in the database like the others, but the tests expect it to be refused when
    // chosen.
    lists.cableMakers = {{"DIZI", "Dizi Câbles"}, {"NOR1", "Nordline"}, {"ERDF", "Réseau"}};
    // The makers DIZI and NOR1 share U1000 R2V, while H07RN-F belongs to DIZI alone. Changing
    // maker can therefore be tried both with a family that survives and with one that has to be
    // replaced.
    lists.cableFamilies = [](const QString& code) {
        if (code == "DIZI")
            return QStringList{"U1000 R2V (90°C)", "H07RN-F (60°C)"};
        if (code == "NOR1")
            return QStringList{"N2XH (90°C)", "U1000 R2V (90°C)"};
        return QStringList();
    };
    lists.transformerCatalogues = [](const QString& file) {
        // Untidy on purpose: trimmed and compared without case, "Sec " and "sec" are the same
        // catalogue, so the four entries come down to Cast, Huile and Sec.
        if (file == "Dizi.ztr")
            return QStringList{"Sec ", "Huile", "sec", "  Cast"};
        if (file == "Autre.ztr")
            return QStringList{"Rural"};
        return QStringList();
    };
    return lists;
}

// Preferences with the given maker code and family. The same helper makes the values the model is
// filled with and those it later commits into.
TOptDefValues Defaults(const char* code, const char* family)
{
    TOptDefValues d;
    std::memset(&d, 0, sizeof d);
    d.DefaultConstructeurCable.setText(code);
    d.DefaultCable.setText(family);
    // Neither value is one that the class lookups of these tests return, so reading 9 and true
    // after a commit proves that the class was left alone.
    d.DefaultCodeCPRCable = 9;
    d.CodeCPRCableForce = true;
    return d;
}

TEST(CatalogueFilesCables, ANewMakerOffersItsFamiliesAndTheCommitSetsBothWithTheFamilysClass)
{
    TFicConstModel m(Names(), TFicConstScope{});
    // The row shows the maker's name and the family; the code DIZI is translated through the list
    // of makers.
    m.FillLists(Defaults("DIZI", "H07RN-F (60°C)"), CableLists());
    EXPECT_EQ(m.Row("VGFabCable")->Manufacturer, "Dizi Câbles");
    EXPECT_EQ(m.Row("VGFamCable")->Manufacturer, "H07RN-F (60°C)");
    EXPECT_EQ(m.CableFamilies().size(), 2);

    // A refused maker returns false and must leave the row as it was, and with no maker accepted
    // yet the current code stays empty.
    EXPECT_FALSE(m.ChooseCableMaker("Réseau")) << "ERDF is never a cable maker to choose";
    EXPECT_FALSE(m.ChooseCableMaker("Inconnu"));
    EXPECT_EQ(m.Row("VGFabCable")->Manufacturer, "Dizi Câbles");
    EXPECT_TRUE(m.FabricantCableCourant().isEmpty());

    ASSERT_TRUE(m.ChooseCableMaker("Nordline"));
    EXPECT_EQ(m.FabricantCableCourant(), "NOR1");
    EXPECT_EQ(m.CableFamilies(), (QStringList{"N2XH (90°C)", "U1000 R2V (90°C)"}));
    EXPECT_EQ(m.Row("VGFamCable")->Manufacturer, "N2XH (90°C)") << "not one of Nordline's: the first";

    // The commit compares the model's rows with the preferences it receives, so it gets the old
    // pair here to make both count as changed.
    TOptDefValues d = Defaults("DIZI", "H07RN-F (60°C)");
    QString askedCode, askedFamily;
    // The lookup is given the maker's code and the bare family name and returns the class to
    // store; the two captured strings show what it was asked.
    m.CommitPreferences(d, [&](const QString& code, const QString& family) {
        askedCode = code;
        askedFamily = family;
        return uint8_t(4);
    });
    EXPECT_EQ(d.DefaultConstructeurCable.text(), "NOR1");
    EXPECT_EQ(d.DefaultCable.text(), "N2XH (90°C)");
    EXPECT_EQ(askedCode, "NOR1");
    EXPECT_EQ(askedFamily, "N2XH") << "the family without its temperature";
    EXPECT_EQ(d.DefaultCodeCPRCable, 4);
    // The class now follows from the new family, so the mark that it was forced is dropped along
    // with the old value.
    EXPECT_FALSE(d.CodeCPRCableForce);
    EXPECT_TRUE(m.DefautConstructeurCableChanged());
    EXPECT_TRUE(m.DefautCableChanged());
}

TEST(CatalogueFilesCables, AMakerStillInTheFamiliesKeepsTheFamilyAndAnUnchangedCommitChangesNothing)
{
    TFicConstModel m(Names(), TFicConstScope{});
    m.FillLists(Defaults("DIZI", "U1000 R2V (90°C)"), CableLists());
    // Nordline lists U1000 R2V second, so keeping it proves that the family was looked up and not
    // reset to the first.
    ASSERT_TRUE(m.ChooseCableMaker("Nordline"));
    EXPECT_EQ(m.Row("VGFamCable")->Manufacturer, "U1000 R2V (90°C)");
    ASSERT_TRUE(m.ChooseCableMaker("Dizi Câbles"));
    // The same pair in lower case. If case counted, the lookup would run and put 1 in place of the
    // 9 checked below.
    TOptDefValues d = Defaults("dizi", "u1000 r2v (90°c)");
    m.CommitPreferences(d, [](const QString&, const QString&) { return uint8_t(1); });
    EXPECT_FALSE(m.DefautConstructeurCableChanged()) << "codes compare without case";
    EXPECT_FALSE(m.DefautCableChanged());
    EXPECT_EQ(d.DefaultCodeCPRCable, 9);
    EXPECT_TRUE(d.CodeCPRCableForce);
}

// The code has no entry in the list of makers, so the row shows the code itself. On commit, that
// text must not be looked up as a maker's name and come back empty.
TEST(CatalogueFilesCables, AMakerCodeNoLongerInTheDatabaseIsShownAndKept)
{
    TFicConstModel m(Names(), TFicConstScope{});
    m.FillLists(Defaults("OLD9", "U1000 R2V (90°C)"), CableLists());
    EXPECT_EQ(m.Row("VGFabCable")->Manufacturer, "OLD9");
    TOptDefValues d = Defaults("OLD9", "U1000 R2V (90°C)");
    // No class lookup is passed, and with the maker and the family both unchanged the commit has
    // to manage without one.
    m.CommitPreferences(d, {});
    EXPECT_EQ(d.DefaultConstructeurCable.text(), "OLD9") << "an unknown name must not empty the code";
    EXPECT_FALSE(m.DefautConstructeurCableChanged());
}

TEST(CatalogueFilesTransformers, TheFamilysCataloguesAreSortedOnceAndAnUnknownOneGivesTheFirst)
{
    struct Case {
        const char* file;
        const char* catalogue;
        QStringList list;
        const char* shown;
    };
    // In the first case the record's catalogue is in the list and stays. "Immergé" is not, so the
    // first after sorting, "Cast", is shown. A file without catalogues leaves the row empty
    // instead of showing a name that cannot be chosen.
    for (const Case& c : {Case{"Dizi.ztr", "Huile", {"Cast", "Huile", "Sec"}, "Huile"},
                          Case{"Dizi.ztr", "Immergé", {"Cast", "Huile", "Sec"}, "Cast"},
                          Case{"Absent.ztr", "Huile", {}, ""}}) {
        TNameCons n = Names();
        n.TrFichier.setText(c.file);
        n.CatalogueTransfo.setText(c.catalogue);
        TFicConstModel m(n, TFicConstScope{});
        m.FillLists(Defaults("DIZI", ""), CableLists());
        EXPECT_EQ(m.TransformerCatalogues(), c.list) << c.file << " " << c.catalogue;
        EXPECT_EQ(m.Row("VGCatztr")->Manufacturer, c.shown) << c.file << " " << c.catalogue;
    }
    // A new family refreshes the catalogue row, committed with it.
    TFicConstModel m(Names(), TFicConstScope{});
    m.FillLists(Defaults("DIZI", ""), CableLists());
    // "Huile" is not a catalogue of the new file, so the catalogue row falls to "Rural" by itself.
    // Both names have to be committed together, or the record would pair a file with a catalogue
    // it does not have.
    ASSERT_TRUE(m.Choose("VGztr", "Autre", "Autre.ztr"));
    EXPECT_EQ(m.TransformerCatalogues(), QStringList{"Rural"});
    TNameCons out = m.Original();
    m.Commit(out);
    EXPECT_EQ(out.TrFichier.text(), "Autre.ztr");
    EXPECT_EQ(out.CatalogueTransfo.text(), "Rural");
}

// The warning comes back as text, empty when there is nothing to say, so the model can be tested
// without a dialog.
TEST(CatalogueFilesChoice, ADomesticCurveFileWarnsOnceAndAnErdfCatalogueChangesNothing)
{
    TFicConstModel m(Names(), TFicConstScope{});
    EXPECT_TRUE(m.AvertirFichierDomestique("Dizi.dmi", "Dizi").isEmpty());
    // The extension is in capitals here: it has to be recognised whatever its case. The name
    // quoted in the message is the second argument, not the file.
    const QString warning = m.AvertirFichierDomestique("Dizi.DMD", "Dizi");
    EXPECT_TRUE(warning.startsWith("Le fichier \"Dizi\" décrit les pouvoirs de coupure Icn selon l'EN 60898"))
        << warning.toStdString();
    EXPECT_TRUE(m.AvertirFichierDomestique("Autre.dmd", "Autre").isEmpty()) << "once per dialog";

    // The refusal goes by the manufacturer. The commit that follows proves that the row kept its
    // file, beyond the false returned.
    EXPECT_FALSE(m.Choose("VGdug", "ERDF", "Erdf.dug"));
    TNameCons out = m.Original();
    m.Commit(out);
    EXPECT_EQ(out.DisFichier.text(), "Dizi.dug");
}

TEST(CatalogueFilesRecent, AnOldListOfCableNamesBecomesCodesOnceAndEachRowsLatestIsKept)
{
    TFicConstLists lists = CableLists();
    // A mix of a maker's name, a code and an entry that is neither. Names become codes, a code
    // stays, and the unknown entry is dropped.
    lists.recent["MRUCbl"] = {"Nordline", "DIZI", "Inconnu"};
    lists.recent["MRUPdj"] = {"Lumo"};
    lists.recent["MRUUPS"] = {"Generic 2017"};
    TFicConstModel m(Names(), TFicConstScope{});
    m.FillLists(Defaults("DIZI", "H07RN-F (60°C)"), lists);
    // The row lists names for the user while the main list keeps codes, and their order differs
    // too: the maker of the preferences comes first in the row.
    EXPECT_EQ(m.Row("VGFabCable")->Recent, (QStringList{"Dizi Câbles", "Nordline"}));
    EXPECT_EQ(m.MainRecentLists().value("MRUCbl"), (QStringList{"NOR1", "DIZI"})) << "names turned into codes";
    EXPECT_EQ(m.Row("VGdmi")->Recent, QStringList{"Lumo"});

    ASSERT_TRUE(m.ChooseCableMaker("Nordline"));
    ASSERT_TRUE(m.Choose("VGdmi", "Dizi", "DiziModulaires.dmi"));
    // Records the current choice of the rows. "Dizi" is new and goes to the end of its list; NOR1
    // is already in its own and is neither added twice nor moved.
    m.MemoriserMRU();
    EXPECT_EQ(m.MainRecentLists().value("MRUPdj"), (QStringList{"Lumo", "Dizi"})) << "added at the end";
    EXPECT_EQ(m.MainRecentLists().value("MRUCbl"), (QStringList{"NOR1", "DIZI"})) << "already there";

    // The UPS row has no main-window list of its kind to clear.
    m.ViderMRU("VGups");
    EXPECT_EQ(m.Row("VGups")->Recent, QStringList{"Generic 2017"});
    EXPECT_EQ(m.MainRecentLists().value("MRUUPS"), QStringList{"Generic 2017"});
    // Clearing empties the main window's list, but the row still offers the manufacturer it has
    // selected.
    m.ViderMRU("VGdmi");
    EXPECT_EQ(m.Row("VGdmi")->Recent, QStringList{"Dizi"});
    EXPECT_TRUE(m.MainRecentLists().value("MRUPdj").isEmpty());
}

} // namespace
