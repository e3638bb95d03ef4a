// A protection entered by hand: the withstand values cleared on opening, the
// cascading flag, the pole list, "Effacer", OK and Cancel through the record
// datasets, the board sides, and the curve block put on the clipboard.
#include "calcrules/tests/calc_fixture.h"
#include "calculation/c_amont.h"
#include "controls/record_dataset_definitions.h"
#include "helpers/message_dialogs.h"
#include "platform/dbcontrols/db_edit.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/dialogs/unattended.h"
#include "platform/testing/test_application.h"
#include "protection/curve_clipboard.h"
#include "protection/hors_catalogue_form.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <cstring>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// "1=1P;2=1P+N;3=3P;4=3P+N" of the breakers, "1=F1;...": two lists that tell which was read.
TPickList Lists()
{
    // Any field other than the breakers' one gets the fuse texts, so a wrong field name shows up
    // as "Fus" in the entries.
    return [](const QString& field, const QString&) {
        if (field == QLatin1String("ProtNeutreDisj"))
            return QStringLiteral("1=1P\r\n2=1P+N\r\n3=3P\r\n4=3P+N");
        return QStringLiteral("1=Fus 1P\r\n2=Fus 1P+N\r\n3=Fus 3P");
    };
}

// The circuit is edited through two datasets, cirs for the main record and conf for the compliance
// part, and a board through tabs. The tests compare these with the caller's records cir and tab,
// which the dialog should change on OK only.
class HorsCatalogueTest : public calctest::CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        platform::test_support::app();
        cirs = CreateRecordDataset(QStringLiteral("FerCirs"));
        conf = CreateRecordDataset(QStringLiteral("CirConf"));
        tabs = CreateRecordDataset(QStringLiteral("FerTabs"));
        ASSERT_TRUE(cirs && conf && tabs);
        cirs->Open();
        conf->Open();
        tabs->Open();
        cir = std::make_unique<TRecCir>();
        tab = std::make_unique<TRecTab>();
        // C3: a 16 A breaker checked against 36 kA upstream.
        cir->DataSais.RepCir.setText("C3");
        cir->DataSais.ProtBase = 1;
        cir->DataSais.ModeCir = 1;
        cir->DataSais.ProtUC = 1;
        cir->CtrlX1.ModeChoixProtec = 3;
        cir->CtrlX1.ProtNeutre = 3;
        cir->DataForc.ProtCalibre = 16;
        cir->IsVerifIcu = true;
        // 36 kA lies between the 25 kA of the device alone and the 50 kA with its association, so
        // the fixture starts out in the cascading case.
        cir->DataResult.ICCMaxAm = 36;
        cir->DataResult.EtatCir = 1;
        cir->CtrlX1.PCProtection = 25;
        cir->CtrlX1.PCAssocie = 50;
        tab->TabData.TabNeutre = 3;
    }

    // The inspector's datasets hold the circuit, as when its sheet is open.
    void Load()
    {
        // Both tables are emptied first, so the record written is the one the dialog finds, even
        // when a loop loads several cases in turn.
        cirs->EmptyTable();
        conf->EmptyTable();
        ASSERT_TRUE(SetCirRec(*cirs, -1, *cir));
        ASSERT_TRUE(SetCirConfRec(*conf, -1, *cir));
    }

    // The request points at the fixture's own records and datasets instead of copying them, so
    // what OK writes can be read in cir and tab afterwards.
    THorsCatRequest Request(bool isTab = false)
    {
        THorsCatRequest r;
        r.Doc = window.get();
        r.IsTab = isTab;
        r.Mark = isTab ? QStringLiteral("TD1") : QStringLiteral("C3");
        r.Cir = cir.get();
        r.Tab = tab.get();
        r.Datasets = {cirs.get(), conf.get(), tabs.get()};
        r.Lists = Lists();
        // Every slot is zeroed before codes 1 and 3 are let through. Entry 0 of the pole list is
        // then code 1 and entry 1 is code 3.
        for (int i = 1; i <= 8; ++i)
            r.Poles.set(i, 0);
        r.Poles.set(1, 1);
        r.Poles.set(2, 3);
        return r;
    }

    // Puts the circuit back together from its two datasets. A field written to just one of them is
    // still seen here.
    TRecCir Datasets()
    {
        TRecCir back{};
        GetCirRec(*cirs, -1, back);
        GetCirConfRec(*conf, -1, back);
        return back;
    }

    std::unique_ptr<TJvKprFerDataset> cirs, conf, tabs;
    std::unique_ptr<TRecCir> cir;
    std::unique_ptr<TRecTab> tab;
};

TEST_F(HorsCatalogueTest, CascadingFlagOnOpening)
{
    struct Case {
        double asso, prot, iccMax;
        bool verifIcu;
        int flag;
    } cases[] = {
        {50, 25, 36, true, 1},  // the association covers what the device alone does not
        {50, 25, 20, true, 2},  // the device alone is enough
        {30, 40, 36, true, 2},  // the association is below the device
        {50, 40, 36, true, 2},  // the device covers the current
        {50, 25, 36, false, 2}, // no breaking-capacity check: the association box is hidden
    };
    // Flag 1 needs the association to cover the current and the device alone to fall short: 50 >=
    // 36 > 25. Each other row breaks one part of this and gives 2.
    for (const Case& c : cases) {
        cir->CtrlX1.PCAssocie = c.asso;
        cir->CtrlX1.PCProtection = c.prot;
        cir->DataResult.ICCMaxAm = float(c.iccMax);
        cir->IsVerifIcu = c.verifIcu;
        Load();
        THorsCatalogue m(*window, false, *tab, *cir, {cirs.get(), conf.get(), nullptr});
        m.Open();
        EXPECT_EQ(Datasets().DataResult.Filiation, c.flag) << c.asso << " " << c.prot << " " << c.iccMax;
        EXPECT_EQ(m.Withstand().IcuAsso, c.verifIcu);
        // Without the breaking-capacity check the expected association is 0, not the 50 kA loaded:
        // opening the model already changes the datasets.
        EXPECT_DOUBLE_EQ(Datasets().CtrlX1.PCAssocie, c.verifIcu ? c.asso : 0) << "a hidden box's value is cleared";
    }
}

// 255 is the mark for "not given" and is turned into 0. For a switch, the value stays only when
// the option VerIcw is on and there is a current to check it against.
TEST_F(HorsCatalogueTest, ValuesNotGivenOrNotCheckedAreClearedOnOpening)
{
    struct Case {
        const char* what;
        int kind;
        bool verIcw;
        float ikForIcw;
        double pcProt;
        double expected;
        bool icw;
    } cases[] = {
        {"breaker, not given", 1, false, 0, 255, 0, false},
        {"breaker, given", 1, false, 0, 25, 25, false},
        {"switch, Icw not checked", 11, false, 5, 20, 0, false},
        {"switch, Icw checked", 11, true, 5, 20, 20, true},
        {"switch, no Icw current", 11, true, 0, 20, 0, false},
    };
    for (const Case& c : cases) {
        cir->DataSais.ProtBase = std::uint8_t(c.kind);
        window->FOptCalc.OptCalcProt.VerIcw = c.verIcw;
        cir->IkForIcw = c.ikForIcw;
        cir->CtrlX1.PCProtection = c.pcProt;
        // The same capacity is held a second time for the check; both copies must be cleared
        // together or the check would still use the old one.
        cir->PCProtectionVerifIcu = float(c.pcProt);
        Load();
        THorsCatalogue m(*window, false, *tab, *cir, {cirs.get(), conf.get(), nullptr});
        m.Open();
        const TRecCir back = Datasets();
        EXPECT_DOUBLE_EQ(back.CtrlX1.PCProtection, c.expected) << c.what;
        EXPECT_FLOAT_EQ(back.PCProtectionVerifIcu, float(c.expected)) << c.what;
        EXPECT_EQ(m.Withstand().Icw, c.icw) << c.what;
    }
}

TEST_F(HorsCatalogueTest, OtherWithstandBoxes)
{
    cir->CirEx.PdFDisj = 255;
    cir->CirConformite.IpLimAmont = 50;
    cir->CirConformite.PdCMonoDJ = 6;
    cir->CirConformite.IccMonoIT = 0; // no one-pole check current: its box is hidden
    cir->CtrlX1.Icn = 6;
    cir->CtrlX1.ProtNeutre = 1;
    // With the upstream limited peak set above, a marine standard makes the making-capacity box
    // appear for a breaker.
    window->FRecCan.DefVar.NrmFrequence = 50;
    window->FRecCan.DefVar.IsTypeMarine = true;
    Load();
    THorsCatalogue m(*window, false, *tab, *cir, {cirs.get(), conf.get(), nullptr});
    // Given in amperes before Open, and shown in kA with two decimals: 4500 becomes "4.50 kA".
    m.IfMaxA = 4500;
    m.Open();
    const TRecCir back = Datasets();
    EXPECT_TRUE(m.Withstand().Icm) << "a marine standard checks the making capacity of a breaker";
    EXPECT_FLOAT_EQ(back.CirEx.PdFDisj, 0) << "not given";
    EXPECT_FALSE(m.Withstand().Icu1P);
    EXPECT_DOUBLE_EQ(back.CirConformite.PdCMonoDJ, 0);
    EXPECT_TRUE(m.Withstand().IcnPanel) << "a one-pole breaker with an upstream earth-fault current";
    EXPECT_DOUBLE_EQ(back.CtrlX1.Icn, 6);
    EXPECT_EQ(m.Withstand().CurrentText, QStringLiteral("4.50 kA"));
    EXPECT_TRUE(m.Withstand().Effacer);
}

TEST_F(HorsCatalogueTest, PolesMaskedAndTheIcnPanelFollowsThem)
{
    Load();
    THorsCatalogue m(*window, false, *tab, *cir, {cirs.get(), conf.get(), nullptr});
    m.Open();
    // The list has four entries, but the mask leaves codes 1 and 3, so an index in the box is not
    // a pole code and has to go through PoleId. An index past the end gives -1.
    m.FillPoles(Request().Poles, Lists(), QString());
    EXPECT_EQ(m.PoleTexts(), (QStringList{QStringLiteral("1P"), QStringLiteral("3P")}));
    EXPECT_EQ(m.PoleIndex(), 1) << "the current code 3";
    EXPECT_EQ(m.PoleId(1), 3);
    EXPECT_EQ(m.PoleId(5), -1);
    m.SetValue(QStringLiteral("Icn"), 6);
    m.PoleChanged(1);
    EXPECT_TRUE(m.Withstand().IcnPanel) << "the second entry in an earthing of code 3";
    EXPECT_DOUBLE_EQ(m.Value(QStringLiteral("Icn")), 6);
    // Going back to one pole hides the panel and also zeroes its value: the 6 typed before is
    // lost, not kept for a later return.
    m.PoleChanged(0);
    EXPECT_FALSE(m.Withstand().IcnPanel);
    EXPECT_DOUBLE_EQ(m.Value(QStringLiteral("Icn")), 0);

    // A fuse reads the other list; a code outside the mask selects the first entry.
    cir->DataSais.ProtBase = 7;
    // Code 2 exists in the fuse list but not in the mask, so no entry matches the record and the
    // first one is selected.
    cir->CtrlX1.ProtNeutre = 2;
    THorsCatalogue fuse(*window, false, *tab, *cir, {cirs.get(), conf.get(), nullptr});
    fuse.FillPoles(Request().Poles, Lists(), QString());
    EXPECT_EQ(fuse.PoleTexts(), (QStringList{QStringLiteral("Fus 1P"), QStringLiteral("Fus 3P")}));
    EXPECT_EQ(fuse.PoleIndex(), 0);
}

TEST_F(HorsCatalogueTest, CancelLeavesTheRecordAndTheDatasetsAsTheyWere)
{
    // 255 is cleared as the dialog opens, so Cancel has something to restore even before the user
    // types.
    cir->CtrlX1.PCProtection = 255; // cleared in the datasets while the dialog is open
    Load();
    // Two references are needed: the datasets' record as loaded, and the caller's record, which
    // the dialog must leave alone while it is open.
    const TRecCir before = Datasets();
    const TRecCir caller = *cir;
    {
        TFHorsCat form(Request());
        EXPECT_DOUBLE_EQ(Datasets().CtrlX1.PCProtection, 0);
        auto* icu = dynamic_cast<platform::TcxCustomEdit*>(form.Control(QStringLiteral("dxPCProtection")));
        ASSERT_TRUE(icu);
        EXPECT_EQ(icu->Text(), QString()) << "an Icu not given shows empty";
        auto* calibre = dynamic_cast<platform::TcxCustomEdit*>(form.Control(QStringLiteral("dxProtCalibre")));
        ASSERT_TRUE(calibre);
        // A real edit, accepted by the box, so the datasets also differ by a typed value when the
        // dialog is cancelled.
        calibre->SetEditValue(QStringLiteral("20"));
        ASSERT_TRUE(calibre->ValidateEdit());
        form.reject();
    }
    // The whole record is compared byte by byte, so a change in a field this test does not name is
    // caught too.
    EXPECT_EQ(std::memcmp(cir.get(), &caller, sizeof(TRecCir)), 0) << "the caller's record";
    const TRecCir after = Datasets();
    EXPECT_EQ(std::memcmp(&after, &before, sizeof(TRecCir)), 0) << "the datasets' record";
}

TEST_F(HorsCatalogueTest, OkWritesTheEditedRecordWithBothDatasets)
{
    cir->CirConformite.IpLimAmont = 50;
    // The same marine settings as in OtherWithstandBoxes, under which the making capacity of a
    // breaker is checked; a value typed in a hidden box would not last.
    window->FRecCan.DefVar.NrmFrequence = 50;
    window->FRecCan.DefVar.IsTypeMarine = true;
    Load();
    TFHorsCat form(Request());
    // ASSERT_TRUE inside the lambda leaves the lambda and not the test, so a missing box is
    // reported and the steps after it still run.
    auto edit = [&](const char* name, const char* value) {
        auto* e = dynamic_cast<platform::TcxCustomEdit*>(form.Control(QString::fromLatin1(name)));
        ASSERT_TRUE(e) << name;
        e->SetEditValue(QString::fromLatin1(value));
        ASSERT_TRUE(e->ValidateEdit()) << name;
    };
    edit("dxPCProtection", "10");
    edit("dxPdFDisj", "17"); // a field of the compliance dataset
    // Entry 0 stands for pole code 1, while the circuit was loaded with code 3.
    form.Poles()->setCurrentIndex(0);
    form.accept();
    EXPECT_DOUBLE_EQ(cir->CtrlX1.PCProtection, 10);
    EXPECT_FLOAT_EQ(cir->CirEx.PdFDisj, 17);
    EXPECT_EQ(cir->CtrlX1.ProtNeutre, 1) << "the pole entry taken";
    EXPECT_EQ(cir->DataResult.Filiation, 1) << "Icu 10 kA with 50 kA associated under 36 kA: cascading";
    EXPECT_EQ(Datasets().CtrlX1.ProtNeutre, 1);
}

// A rating typed as "abc" is refused by one message that quotes it, at the
// box and not again at OK, and the rating stays.
TEST_F(HorsCatalogueTest, ARatingThatIsNoNumberIsToldOnceAndKept)
{
    Load();
    // Declared before the form, so it is in place for every message the form shows and still alive
    // when the list of shown dialogs is read.
    platform::ScopedDialogAnswers answers;
    {
        TFHorsCat form(Request());
        auto* calibre = dynamic_cast<platform::TcxCustomEdit*>(form.Control(QStringLiteral("dxProtCalibre")));
        ASSERT_TRUE(calibre);
        calibre->SetEditValue(QStringLiteral("abc"));
        // The result is not checked, as a refusal is expected. The accept that follows meets the
        // same bad text and must not report it again.
        calibre->ValidateEdit();
        form.accept();
    }
    QStringList shown;
    for (const platform::DialogSnapshot& d : platform::DialogTestHook::shown())
        shown << d.instruction + d.content;
    ASSERT_EQ(shown.size(), 1) << qPrintable(shown.join(u'\n'));
    EXPECT_TRUE(shown.front().contains(QStringLiteral("'abc' n'est pas une valeur en virgule flottante correcte")))
        << qPrintable(shown.front());
    EXPECT_DOUBLE_EQ(cir->DataForc.ProtCalibre, 16);
}

// The currents the capacities are checked against show two decimals of kA,
// not the stored double.
TEST_F(HorsCatalogueTest, TheCheckedCurrentsShowTwoDecimals)
{
    cir->DataResult.ICCMaxAm = 1.31334936618805f;
    Load();
    TFHorsCat form(Request());
    auto* ik = dynamic_cast<platform::TcxCustomEdit*>(form.Control(QStringLiteral("dxICCMaxAm")));
    ASSERT_TRUE(ik);
    // The comma is turned into a point, so the check holds whichever decimal sign the locale uses.
    EXPECT_EQ(ik->Text().replace(u',', u'.'), QStringLiteral("1.31"));
    form.reject();
}

// The device's name follows its rating and family the way the catalogue names
// its devices (family then rating); a name given otherwise stays.
TEST_F(HorsCatalogueTest, TheNameFollowsTheRating)
{
    // The name is rebuilt only if it equals family plus rating, compared without case. "dzcx16"
    // with family DZCX and rating 16 matches and becomes "DZCX12.5"; "Sur mesure" and the empty
    // name do not match and stay.
    const struct {
        const char* name;
        const char* family;
        const char* rating;
        const char* newFamily;
        const char* named;
    } cases[] = {{"DZCX16", "DZCX", "32", "DZCX", "DZCX32"}, {"DZCX16", "DZCX", "16", "DZCX", "DZCX16"},
                 {"dzcx16", "DZCX", "12.5", "DZCX", "DZCX12.5"}, {"DZCX16", "DZCX", "20", "DZBX", "DZBX20"},
                 {"Sur mesure", "DZCX", "32", "DZCX", "Sur mesure"}, {"", "DZCX", "32", "DZCX", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        // Name, family and rating are all set again for each case, because the accept of the case
        // before has written its own values into the circuit.
        cir->DataForc.RefInterne.setText(QLatin1String(c.name));
        cir->DataForc.ProtFamille1.setText(QLatin1String(c.family));
        cir->DataForc.ProtCalibre = 16;
        Load();
        TFHorsCat form(Request());
        // The rating is entered before the family, so the case that ends in DZBX20 has to follow
        // two changes, one after the other.
        for (const auto& [box, value] : {std::pair{"dxProtCalibre", c.rating}, std::pair{"dxProtFamille1", c.newFamily}}) {
            auto* e = dynamic_cast<platform::TcxCustomEdit*>(form.Control(QLatin1String(box)));
            ASSERT_TRUE(e) << box;
            e->SetEditValue(QString::fromLatin1(value));
            ASSERT_TRUE(e->ValidateEdit()) << box;
        }
        form.accept();
        EXPECT_EQ(cir->DataForc.RefInterne.text(), QLatin1String(c.named));
    }
    // A board's incoming device, on its normal side.
    tab = std::make_unique<TRecTab>();
    tab->TabData.ProtTabN = 1;
    tab->NSData.RefInterneN.setText("DZB160");
    tab->NSData.FamProtN1.setText("DZB");
    tab->NSData.CalProtN = 160;
    // Mode 1 selects the normal side, so the fields ending in N are edited.
    cir->DataSais.ModeCir = 1;
    tabs->EmptyTable();
    ASSERT_TRUE(tabs->SetRec(-1, *tab));
    TFHorsCat form(Request(true));
    auto* e = dynamic_cast<platform::TcxCustomEdit*>(form.Control(QStringLiteral("dxCalProtN")));
    ASSERT_TRUE(e);
    e->SetEditValue(QStringLiteral("200"));
    ASSERT_TRUE(e->ValidateEdit());
    form.accept();
    EXPECT_EQ(tab->NSData.RefInterneN.text(), QStringLiteral("DZB200"));
}

TEST_F(HorsCatalogueTest, EffacerAsksThenClearsEveryWithstandValue)
{
    cir->CtrlX1.Icn = 6;
    cir->CirEx.PdFDisj = 12;
    Load();
    TFHorsCat form(Request());
    ASSERT_TRUE(form.Effacer()->isEnabled());
    {
        platform::ScopedDialogAnswers answers;
        // The answer is queued before the click, because the question is asked and answered inside
        // EffacerClick.
        platform::DialogTestHook::push(mrCancel);
        form.EffacerClick();
        ASSERT_EQ(platform::DialogTestHook::shown().size(), 1);
        const platform::DialogSnapshot& shown = platform::DialogTestHook::shown().at(0);
        EXPECT_TRUE((shown.instruction + shown.content).contains(QStringLiteral("Effacer toutes les tenues")));
        EXPECT_EQ(shown.commonButtons.size(), 2);
    }
    // A cancelled question leaves the loaded 25 kA in place.
    EXPECT_DOUBLE_EQ(Datasets().CtrlX1.PCProtection, 25);
    {
        platform::ScopedDialogAnswers answers;
        platform::DialogTestHook::push(mrYes);
        form.EffacerClick();
    }
    const TRecCir back = Datasets();
    EXPECT_DOUBLE_EQ(back.CtrlX1.PCProtection, 0);
    EXPECT_DOUBLE_EQ(back.CtrlX1.PCAssocie, 0);
    EXPECT_FLOAT_EQ(back.CirEx.PdFDisj, 0);
    // With both capacities at 0 there is no association left to cover the current, so the
    // cascading flag falls from 1 to 2.
    EXPECT_EQ(back.DataResult.Filiation, 2);
    form.reject();
}

TEST_F(HorsCatalogueTest, TheCallingFormHidesItsNamesakes)
{
    // One pole and an earth-fault current upstream would show the Icn box, as OtherWithstandBoxes
    // checks. If it is hidden here, the calling form is the cause.
    cir->CtrlX1.ProtNeutre = 1;
    cir->CtrlX1.Icn = 6;
    cir->CtrlX1.IcuAsso400V = 8;
    Load();
    window->FAmont = std::make_unique<TCAmont>();
    // Here the current comes from the document's upstream data and is not set on the model by
    // hand.
    window->FAmont->FData.IfMaxA = 4500;
    QWidget sheet;
    auto* icn = new QWidget(&sheet);
    icn->setObjectName(QStringLiteral("DXICN")); // names compare without case
    icn->hide();
    auto* group = new QGroupBox(QStringLiteral("Disjoncteur"), &sheet);
    group->setObjectName(QStringLiteral("GroupBoxNomCir"));
    THorsCatRequest r = Request();
    // The sheet is declared before the form, so it outlives the form that looks up names in it.
    r.CallingForm = &sheet;
    {
        TFHorsCat form(r);
        // isHidden tells whether a widget was hidden explicitly. isVisible would be false for both
        // boxes, since the form itself is not shown.
        EXPECT_TRUE(form.Control(QStringLiteral("dxIcn"))->isHidden());
        // The sheet has no widget of this name, so the box stays and its value of 8 is kept.
        EXPECT_FALSE(form.Control(QStringLiteral("dxIcuAsso400V"))->isHidden());
        EXPECT_EQ(form.findChild<QGroupBox*>(QStringLiteral("GroupBoxNomCir"))->title(), QStringLiteral("Disjoncteur"));
        const TRecCir back = Datasets();
        EXPECT_DOUBLE_EQ(back.CtrlX1.Icn, 0) << "a hidden box's value is cleared";
        EXPECT_DOUBLE_EQ(back.CtrlX1.IcuAsso400V, 8);
        form.reject();
    }
}

TEST_F(HorsCatalogueTest, BoardSides)
{
    // Mode 1 reads and writes the fields ending in N, mode 3 those ending in S. Each round starts
    // from a new board with just one side filled, so a mix-up of sides gives wrong values.
    for (int mode : {1, 3}) {
        const bool s = mode == 3;
        tab = std::make_unique<TRecTab>();
        (s ? tab->TabData.ProtTabS : tab->TabData.ProtTabN) = 1;
        (s ? tab->HorsData.PdCNominal_S : tab->HorsData.PdCNominal_N) = 255;
        (s ? tab->NSData.ICCMaxTabTriS : tab->NSData.ICCMaxTabTriN) = 12000;
        (s ? tab->NSData.PolProtS : tab->NSData.PolProtN) = 3;
        tab->HorsData.ContenuTab = TContenu::tc3PNT;
        tab->IsVerifIcu = true;
        cir->DataSais.ModeCir = std::uint8_t(mode);
        tabs->EmptyTable();
        ASSERT_TRUE(tabs->SetRec(-1, *tab));
        TFHorsCat form(Request(true));
        THorsCatalogue& m = form.Model();
        EXPECT_TRUE(m.Withstand().Icu) << mode;
        EXPECT_EQ(m.Withstand().CurrentText, QStringLiteral("12.00 kA"));
        // The 255 loaded means "not given" and is already 0 in the model; the accept below writes
        // that 0 to the board's record.
        EXPECT_DOUBLE_EQ(m.Value(s ? QStringLiteral("PdCNominal_S") : QStringLiteral("PdCNominal_N")), 0) << mode;
        // The board was loaded with pole code 3, which is entry 1 of the masked list; entry 0 then
        // writes code 1.
        EXPECT_EQ(form.Poles()->currentIndex(), 1);
        form.Poles()->setCurrentIndex(0);
        form.accept();
        EXPECT_EQ(s ? tab->NSData.PolProtS : tab->NSData.PolProtN, 1) << mode;
        EXPECT_DOUBLE_EQ(s ? tab->HorsData.PdCNominal_S : tab->HorsData.PdCNominal_N, 0) << mode;
    }
}

TEST_F(HorsCatalogueTest, NoUserNoDialog)
{
    Load();
    // The setting is static and shared by the whole test program, so it is turned off straight
    // after the call; left on, it would reach later tests.
    platform::Unattended::setActive(true);
    THorsCatRequest r = Request();
    int calls = 0;
    // Counts the calls to show that the sheet was not even set up, which the false result alone
    // would not prove.
    r.SheetInitialized = [&](bool) { ++calls; };
    const bool shown = ShowHorsCatalogue(r);
    platform::Unattended::setActive(false);
    EXPECT_FALSE(shown);
    EXPECT_EQ(calls, 0);
}

TEST_F(HorsCatalogueTest, CurveBlockHoldsTwoCopiesDifferingByTheirNumber)
{
    const QByteArray block = CourbesBlock(*window, 1, true, cir.get(), nullptr);
    ASSERT_EQ(block.size(), kCourbesBlockSize);
    // A length byte of 4 followed by the four characters "V0.7". The escape ends before the V, as
    // V is not a hexadecimal digit.
    EXPECT_EQ(block.left(5), QByteArray("\x04V0.7"));
    const QByteArray first = block.mid(kCourbesFirstRecord, kCourbesRecordSize);
    const QByteArray second = block.mid(kCourbesSecondRecord, kCourbesRecordSize);
    int differing = 0;
    for (int i = 0; i < kCourbesRecordSize; ++i)
        if (first.at(i) != second.at(i)) {
            // The number that tells the copies apart takes four bytes from offset 1065. Small
            // numbers differ in their lowest byte alone, hence one differing byte in the whole
            // record.
            ++differing;
            EXPECT_TRUE(i >= 1065 && i < 1069) << i;
        }
    EXPECT_EQ(differing, 1);
    std::int32_t copy = 0;
    // Copied out byte by byte, since offset 1065 is not aligned for a 32-bit integer; the same
    // goes for the double at 1073.
    std::memcpy(&copy, second.constData() + 1065, 4);
    EXPECT_EQ(copy, 1);
    EXPECT_EQ(std::uint8_t(first.at(0)), 3) << "a breaker's curve family";
    EXPECT_EQ(first.mid(588, 2), QByteArray("C3"));
    double rating = 0;
    std::memcpy(&rating, first.constData() + 1073, 8);
    // The fixture's 16 A rating, so a field added or resized ahead of this offset in the record
    // makes the check fail.
    EXPECT_DOUBLE_EQ(rating, 16);

    CopyCourbesProtClipboard(*window, 1, true, cir.get(), nullptr);
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime);
    // The clipboard is compared with a block built by a separate call, so building it twice from
    // the same circuit must give the same bytes.
    EXPECT_EQ(mime->data(kFerCourbesMime), block);
}

} // namespace
