// The supply dialog's print menu: which folios the supply offers, and the
// print of one with what the dialog holds, the project left as it was.
#include "sources/tests/source_calc_fixture.h"

#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "print/documents/model_documents.h"
#include "print/framework/printer_out.h"
#include "sources/source_dialog.h"
#include "sources/source_print.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>
#include <stdexcept>

namespace fer::calctest {
namespace {

TModeleDoc Modele(int idx, const QString& titre)
{
    TModeleDoc m;
    m.IdxModel = idx;
    m.TitreDocument = titre;
    m.ModelType = 8;
    return m;
}

// Every model of the normal side (1x) and of the backup side (2x).
TSourceFolioModels Modeles(bool normal)
{
    const int base = normal ? 10 : 20;
    const QString side = normal ? QStringLiteral("N") : QStringLiteral("S");
    return {Modele(base + 1, "Source " + side), Modele(base + 2, "Source DC " + side),
            Modele(base + 3, "Sélectivité HT/BT " + side), Modele(base + 4, "Réseau HT " + side)};
}

QStringList Titres(const QVector<TSourcePrintItem>& items)
{
    QStringList t;
    for (const TSourcePrintItem& i : items)
        t << i.model.TitreDocument + (i.enabled ? "" : " (off)");
    return t;
}

TEST(SourcePrintItems, TheFoliosOfTheSupplyByItsNatureStateAndHvData)
{
    struct Case {
        uint8_t nature;
        bool calculated, ht, curves;
        float cableHT;
        uint8_t imported, box;
        QStringList items;
    } cases[] = {
        // A calculated transformer: its sheet, then its HV pages (off
        // without a cable or without data from HV tools).
        {1, true, true, false, 0, 0, 0, {"Source N", "Réseau HT N (off)"}},
        {1, true, true, false, 150, 1, 0, {"Source N", "Réseau HT N"}},
        {1, true, true, false, 150, 0, 1, {"Source N", "Réseau HT N"}},
        {1, true, true, false, 150, 0, 0, {"Source N", "Réseau HT N (off)"}},
        // To recalculate: the sheet and the curves off, the HV pages by their own rule.
        {1, false, true, true, 150, 1, 0, {"Source N (off)", "Sélectivité HT/BT N (off)", "Réseau HT N"}},
        {1, true, true, true, 0, 0, 0, {"Source N", "Sélectivité HT/BT N", "Réseau HT N (off)"}},
        // No HV data under the standard, or not a transformer: the sheet alone.
        {1, true, false, true, 150, 1, 0, {"Source N"}},
        {2, true, true, true, 150, 1, 0, {"Source N"}},
        // A battery prints its DC sheet.
        {8, true, true, true, 0, 0, 0, {"Source DC N"}},
        {8, false, false, false, 0, 0, 0, {"Source DC N (off)"}},
    };
    for (const Case& c : cases) {
        TRecSource s{};
        s.NatSource = c.nature;
        s.ARecalculer = !c.calculated;
        TRecSelectiviteHT h{};
        h.CableHT.LongueurCableHT = c.cableHT;
        h.ckFerlanHT = c.imported;
        h.ckBoxHT = c.box;
        EXPECT_EQ(Titres(SourcePrintItems(Modeles(true), s, h, c.ht, c.curves)), c.items)
            << int(&c - cases) << ": " << qPrintable(Titres(SourcePrintItems(Modeles(true), s, h, c.ht, c.curves)).join(", "));
    }
    // A model absent gives no item; only the sheets may be the button's.
    TSourceFolioModels m = Modeles(true);
    m.Source.IdxModel = -1;
    TRecSource s{};
    s.NatSource = 1;
    const auto items = SourcePrintItems(m, s, TRecSelectiviteHT{}, true, true);
    EXPECT_EQ(Titres(items), (QStringList{"Sélectivité HT/BT N", "Réseau HT N (off)"}));
    for (const TSourcePrintItem& i : items)
        EXPECT_FALSE(i.byDefault);
    // Each kind's picture: the sheets', the curves' and the HV pages'.
    QList<int> images;
    for (const TSourcePrintItem& i : items)
        images << i.image;
    EXPECT_EQ(images, (QList<int>{28, 29}));
    EXPECT_EQ(SourcePrintItems(Modeles(true), s, TRecSelectiviteHT{}, true, true).front().image, 7);
    s.NatSource = 8;
    EXPECT_EQ(SourcePrintItems(Modeles(true), s, TRecSelectiviteHT{}, true, true).front().image, 7);
    s.NatSource = 1;
    EXPECT_TRUE(SourcePrintItems(Modeles(true), s, TRecSelectiviteHT{}, true, true).front().byDefault);
}

// A folio printer that tells what it printed.
class FakeFolio : public TPrinterOut {
public:
    using TPrinterOut::TPrinterOut;
};

class SourcePrintMenu : public SourceCalc {
protected:
    void SetUp() override
    {
        SourceCalc::SetUp();
        window->FSecours->FData.Repere.setText("SECOURS");
        SourceFolioModelsOf = [this](bool normal) {
            sides << normal;
            return Modeles(normal);
        };
        savedFactory = SourceFolioFactory();
        SourceFolioFactory() = [this](TProjectDocument& doc, const TModeleDoc& model,
                                      const QByteArray* graphParams) -> std::unique_ptr<TPrinterOut> {
            printed << model.IdxModel;
            layoutSeen = graphParams ? *graphParams : QByteArray("(none)");
            lengthSeen = doc.SourceNormale()->FData.LTRTGBT;
            if (failing)
                throw std::runtime_error("Imprimante absente");
            return std::make_unique<FakeFolio>();
        };
        window->FParamImp.LangueImp = 1036;
        window->SetAffModified(false);
    }
    void TearDown() override
    {
        SourceFolioModelsOf = nullptr;
        SourceFolioFactory() = savedFactory;
        SourceCalc::TearDown();
    }
    static QStringList Items(const TGenForm& form)
    {
        QStringList t;
        for (QAction* a : form.MenuImpression()->actions())
            t << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return t;
    }
    QList<bool> sides;
    QList<int> printed;
    int lengthSeen = -1;
    QByteArray layoutSeen;
    bool failing = false;
    TSourceFolioFactory savedFactory;
};

// The menu is "Aperçu", a separator and the supply's folios, once however
// often it is rebuilt; the button prints the sheet, previewed while
// "Aperçu" is checked, with what the dialog holds; the project keeps its
// print language and stays unmodified.
TEST_F(SourcePrintMenu, TheButtonPrintsTheSheetWithWhatTheDialogHolds)
{
    src().FData.ARecalculer = false;
    TGenForm form(src());
    form.FirstInit();
    ASSERT_FALSE(sides.isEmpty());
    EXPECT_TRUE(sides.last()) << "the normal supply's models";
    // Under the sample's standard the HV data do not apply: the sheet alone.
    const QStringList expected{"Aperçu", "-", "Source N"};
    EXPECT_EQ(Items(form), expected);
    EXPECT_FALSE(form.MenuImpression()->actions().at(2)->icon().isNull()) << "the sheet's item has its picture";
    form.EffaceItemsImpression();
    form.AjouteItemsImpression();
    form.AjouteItemsImpression();
    form.EffaceItemsImpression();
    form.AjouteItemsImpression();
    EXPECT_EQ(Items(form), expected);

    bool preview = false;
    int language = 0;
    bool controlsOff = false;
    form.RunFolio = [&](TPrinterOut&, bool p) {
        preview = p;
        language = window->FParamImp.LangueImp;
        controlsOff = form.Model().Datasets().FerGen().ControlsDisabled() &&
                      form.Model().Datasets().FerSHT().ControlsDisabled();
    };
    form.Model().SetLongueur(20);
    form.EffaceItemsImpression();
    form.AjouteItemsImpression();
    // The edit marked the supply to recalculate: its sheet is off.
    EXPECT_FALSE(form.MenuImpression()->actions().at(2)->isEnabled());
    form.BtnPrintClick();
    EXPECT_TRUE(printed.isEmpty());
    ASSERT_TRUE(form.Model().Calcule());
    form.EffaceItemsImpression();
    form.AjouteItemsImpression();
    form.BtnPrintClick();
    EXPECT_EQ(printed, QList<int>{11});
    EXPECT_EQ(lengthSeen, 20) << "the supply prints what the dialog holds";
    EXPECT_TRUE(preview);
    EXPECT_TRUE(controlsOff) << "the editors stay as they are while the folio prints";
    EXPECT_FALSE(form.Model().Datasets().FerGen().ControlsDisabled());
    EXPECT_FALSE(form.Model().Datasets().FerSHT().ControlsDisabled());
    EXPECT_GT(language, 0);
    EXPECT_EQ(window->FParamImp.LangueImp, 1036);
    EXPECT_FALSE(window->AffModified());
    EXPECT_FALSE(SourceFolioPrinting());

    // Unchecked, "Aperçu" sends the folio to the printer.
    form.MenuImpression()->actions().at(0)->trigger();
    form.BtnPrintClick();
    EXPECT_FALSE(preview);
    EXPECT_EQ(printed.size(), 2);

    // A printer that fails is told; the project is put back all the same.
    failing = true;
    window->SetAffModified(false);
    EXPECT_THROW(PrintSourceFolio(*window, Modele(11, "Source N"), TSourcePrintRun{2057, {}}), std::runtime_error);
    EXPECT_EQ(window->FParamImp.LangueImp, 1036);
    EXPECT_FALSE(window->AffModified());
    EXPECT_FALSE(SourceFolioPrinting());
}

// The HV/LV folio printed from the dialog is drawn with the chart's layout
// the dialog holds (the one its chart was last accepted with), not the
// project's stored one.
TEST_F(SourcePrintMenu, TheHvLvFolioIsDrawnWithTheDialogsLayout)
{
    src().FData.ARecalculer = false;
    TGenForm form(src());
    form.FirstInit();
    form.RunFolio = [](TPrinterOut&, bool) {};
    TModeleDoc model = Modele(13, "Sélectivité HT/BT N");
    model.ModelType = 32;
    ASSERT_TRUE(form.ImprimeModele(model));
    EXPECT_EQ(layoutSeen, QByteArray()) << "a project without a stored layout: the graph's own";
    const int typeGen = form.Model().Record().TypeGen == 2 ? 2 : 1;
    form.Model().SetSelParams("layout of the dialog", typeGen);
    ASSERT_TRUE(form.ImprimeModele(model));
    EXPECT_EQ(layoutSeen, QByteArray("layout of the dialog"));
    EXPECT_EQ(printed, (QList<int>{13, 13}));
    // A layout taken for the other generator type is read again for this one.
    form.Model().SetSelParams("other type", 3 - typeGen);
    ASSERT_TRUE(form.ImprimeModele(model));
    EXPECT_EQ(layoutSeen, QByteArray());
    EXPECT_FALSE(window->AffModified());
}

// A backup supply's dialog offers the backup side's folios.
TEST_F(SourcePrintMenu, ABackupSupplyPrintsTheBackupsFolios)
{
    TSource& b = *window->FSecours;
    b.FTabAval = TRecTab{};
    b.FTabAval.TabData.RepTab.setText("TGBT");
    TGenForm form(b);
    form.FirstInit();
    ASSERT_FALSE(sides.isEmpty());
    EXPECT_FALSE(sides.last());
    const QStringList items = Items(form);
    ASSERT_GE(items.size(), 3);
    EXPECT_TRUE(items.at(2).endsWith(" S")) << qPrintable(items.join(", "));
    // By default the main window's models of the backup side are offered;
    // without any the menu holds its static items alone.
    SourceFolioModelsOf = nullptr;
    const TSourcePrintModels kept = SourcePrintModels();
    SourcePrintModels().SourceN = Modele(41, "Fiche normale");
    SourcePrintModels().SourceS = Modele(42, "Fiche secours");
    form.EffaceItemsImpression();
    form.AjouteItemsImpression();
    EXPECT_EQ(Items(form), (QStringList{"Aperçu", "-", "Fiche secours"}));
    SourcePrintModels().SourceS.IdxModel = -1;
    form.EffaceItemsImpression();
    form.AjouteItemsImpression();
    EXPECT_EQ(Items(form), (QStringList{"Aperçu", "-"}));
    SourcePrintModels() = kept;
}

// The main window's print state and dossier margins: a folio prints under
// the window's state, set for the run and cleared after it, however it
// ends; while the window prints, nothing else is printed; the folio takes
// the dossier's margins.
TEST_F(SourcePrintMenu, TheFolioPrintsUnderTheMainWindowsPrintState)
{
    const TSourcePrintHost saved = SourcePrintHost();
    bool windowPrinting = false;
    QList<bool> states;
    SourcePrintHost() = TSourcePrintHost{[&] { return windowPrinting; },
                                         [&](bool on) {
                                             windowPrinting = on;
                                             states << on;
                                         },
                                         [] { return TPageRect(400, 500, 600, 700); }};
    TPageRect margins;
    bool printingSeen = false;
    TSourcePrintRun run{1036, [&](TPrinterOut& folio) {
                            margins = folio.Margins();
                            printingSeen = SourceFolioPrinting();
                        }};
    EXPECT_TRUE(PrintSourceFolio(*window, Modele(11, "Source N"), run));
    EXPECT_TRUE(printingSeen);
    EXPECT_EQ(margins, TPageRect(400, 500, 600, 700));
    EXPECT_EQ(states, (QList<bool>{true, false}));
    EXPECT_FALSE(SourceFolioPrinting());
    // A printer that fails clears the state all the same.
    failing = true;
    EXPECT_THROW(PrintSourceFolio(*window, Modele(11, "Source N"), run), std::runtime_error);
    EXPECT_FALSE(windowPrinting);
    failing = false;
    // A print of the window's own under way: nothing more.
    windowPrinting = true;
    printed.clear();
    EXPECT_TRUE(SourceFolioPrinting());
    EXPECT_FALSE(PrintSourceFolio(*window, Modele(11, "Source N"), run));
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_TRUE(windowPrinting) << "the window's state is the window's";
    SourcePrintHost() = saved;
}

} // namespace
} // namespace fer::calctest
