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
    dc.workLibraries = true;
    const TFicConstModel m(Names(), dc);
    EXPECT_EQ(HiddenRows(m), (QStringList{"VGdmt", "VGamt", "VGg1t", "VGfsa", "VGfar", "VGfgr", "VGfgs", "VGkan",
                                          "VGkas", "VGztr", "VGCatztr", "VGzge", "VGups", "VGirve"}));
    TFicConstScope ac;
    ac.workLibraries = true;
    EXPECT_TRUE(HiddenRows(TFicConstModel(Names(), ac)).isEmpty());
}

TEST(CatalogueFilesRows, MissingProtectionFilesAndTheStandardHideTheirRows)
{
    struct Case {
        std::set<int> absent;
        int code;
        QStringList hidden;
    };
    for (const Case& c : {Case{{2, 3}, 13, {"VGbbo"}}, // curves B/C/D stay while kind 4 has files
                          Case{{2, 3, 4}, 13, {"VGdmi", "VGbbo"}},
                          Case{{7, 16, 18, 19, 20}, 13, {"VGfsb", "VGfsa", "VGfar", "VGfgr", "VGfgs", "VGbbo"}},
                          Case{{11}, 13, {"VGitr", "VGbbo"}},
                          Case{{}, 91, {"VGkas", "VGbbo"}}}) {
        TFicConstScope s;
        s.absentProtections = c.absent;
        s.codeNorme = c.code;
        EXPECT_EQ(HiddenRows(TFicConstModel(Names(), s)), c.hidden) << c.code << " " << c.absent.size();
    }
}

TEST(CatalogueFilesCommit, HiddenRowsKeepTheRecordsNamesAndShownRowsTheirChoice)
{
    TFicConstScope dc;
    dc.isDC = true;
    TFicConstModel m(Names(), dc);
    m.Choose("VGdug", "Autre", "Autre.dug");
    m.Choose("VGfsb", QString(), QString()); // emptied by the user
    TNameCons out = m.Original();
    m.Commit(out);
    EXPECT_EQ(out.DisFichier.text(), "Autre.dug");
    EXPECT_EQ(out.FusFichier.text(), "");
    EXPECT_EQ(out.PdjFichier.text(), "DiziModulaires.dmi");
    // Hidden under the DC standard, kept.
    EXPECT_EQ(out.PdmFichier.text(), "DiziMoteur.dmt");
    EXPECT_EQ(out.FaMFichier.text(), "Dizi.fsa");
    EXPECT_EQ(out.KanFichier.text(), "Dizi.kan");
    EXPECT_EQ(out.TrFichier.text(), "Dizi.ztr");
    EXPECT_EQ(out.CatalogueTransfo.text(), "Huile");
    EXPECT_EQ(out.CatalogueASI.text(), "Generic 2017");
    EXPECT_EQ(out.IrveFichier.text(), "Dizi.irve");
    EXPECT_EQ(out.StdFichier.text(), "Pravelo.pui");
}

TEST(CatalogueFilesCommit, NamesAreCutToTheirFields)
{
    TFicConstModel m(Names(), TFicConstScope{});
    m.Choose("VGdug", "X", QString(30, QLatin1Char('a')));
    m.Choose("VGups", QString(70, QLatin1Char('u')), QString());
    TNameCons out = m.Original();
    m.Commit(out);
    EXPECT_EQ(out.DisFichier.text().size(), 25);
    EXPECT_EQ(out.CatalogueASI.text().size(), 60);
}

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
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[CountryNameToNativeCountryName]\r\nGermany=Deutschland\r\nAllemagne=Deutschland\r\nBelgium=Belgique\r\n"
                "[NativeCountryNameToISO3166]\r\nDeutschland=DEU\r\nBelgique=BEL\r\nBelgie=BEL\r\n");
    }
    const platform::TIniFile countries(ini, false);
    std::map<QString, TEnTeteDis> headers;
    auto header = [&headers](const char* file, const char* pays) {
        TEnTeteDis h;
        h.Fabricant = "Dizi";
        h.Annee = "2024";
        h.Pays = pays;
        headers[QString::fromLatin1(file)] = h;
    };
    header("Dizi.dug", "France");
    header("DiziModulaires.dmi", "international");
    header("Dizi.fsb", "Deutschland");
    header("Dizi.kan", "");
    header("Dizi.ztr", "Belgie");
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
    for (const Case& c : {
             Case{"France", {"Dizi 2024\t (Dizi.fsb)=Deutschland", "Dizi 2024\t (Dizi.ztr)=Belgie"}},
             Case{"Allemagne", {"Dizi 2024\t (Dizi.dug)=France", "Dizi 2024\t (Dizi.ztr)=Belgie"}},
             Case{"Belgium", {"Dizi 2024\t (Dizi.dug)=France", "Dizi 2024\t (Dizi.fsb)=Deutschland"}},
             // A three-letter code is compared through its country.
             Case{"DEU", {"Dizi 2024\t (Dizi.dug)=France", "Dizi 2024\t (Dizi.ztr)=Belgie"}},
             Case{"", {}},
         }) {
        QStringList lines;
        EXPECT_EQ(m.ControlePaysCatalogue(QString::fromLatin1(c.pays), &countries, headerOf, lines),
                  c.lines.isEmpty())
            << c.pays;
        EXPECT_EQ(lines, c.lines) << c.pays;
    }
}

} // namespace
