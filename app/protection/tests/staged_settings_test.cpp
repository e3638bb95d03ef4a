// Settings and clearing times read on the shipped DIZI catalogues.
#include "calcrules/manufacturer_files.h"
#include "catalogues/catalogue_header.h"
#include "curves/prot_graph_data.h"
#include "protection/breaker_steps.h"
#include "protection/breaker_data.h"
#include "protection/circuit_magnetic_setting.h"
#include "protection/setting_steps_fit.h"
#include "protection/trip_steps.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "records/steps_record.h"
#include "platform/files/disk_lookups.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Ends in a slash because file names are appended to it by plain concatenation.
QString Base() { return QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Base")) + "/"; }

// Gives each test its own TProtFiles pointing at the shipped catalogues. GoogleTest builds a new
// fixture per test, so a test may redirect RepBase to a folder of its own without disturbing the
// others.
class StagedSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        pf.DtaCons = &dta;
        pf.RepBase = Base();
    }
    // Held by the fixture because pf keeps a pointer to it: it has to live as long as the test
    // uses pf.
    TDtaCons dta;
    TProtFiles pf;
};

} // namespace

TEST_F(StagedSettings, ShortCircuitSettingsOfTheBreakers)
{
    double coef = 0, lo = 0, hi = 0;
    // The 50 asked for lies below the range of 80 to 160, so the low end comes back. Further down,
    // 120 lies inside the range and is returned unchanged.
    EXPECT_EQ(GetReglagesMagDisj(pf, nullptr, "DiziModulaires.dmi", "DZC16", 0, 2, 16, 50, coef, lo, hi), 80);
    EXPECT_EQ(lo, 80);
    EXPECT_EQ(hi, 160);
    EXPECT_DOUBLE_EQ(coef, 1);
    EXPECT_EQ(GetReglagesMagDisj(pf, nullptr, "DiziModulaires.dmi", "DZC16", 0, 2, 16, 120, coef, lo, hi), 120);
    // Not in the file: the setting asked for, the default coefficient.
    EXPECT_EQ(GetReglagesMagDisj(pf, nullptr, "DiziModulaires.dmi", "NONE", 0, 2, 16, 120, coef, lo, hi), 120);
    EXPECT_DOUBLE_EQ(coef, 1.2);
    // An electronic unit: Isd in multiples of Ir, fitted to its steps.
    std::unique_ptr<TCrans> crans;
    TReglagesCrans steps{};
    // A mark to follow: a load that finds steps must leave the 7 alone, and the load of DZM100
    // below, which finds none, must put it back to 0.
    steps.NoCranPasCRt = 7;
    ASSERT_TRUE(LoadCransProt(crans, pf, 1, "DiziBoitiers.dug", steps, "DZE250"));
    EXPECT_EQ(steps.NoCranPasCRt, 7);
    // With Ir at 200, the range runs from 1.5 x 200 = 300 to 10 x 200 = 2000, so the 5000 asked
    // for comes down to 2000.
    EXPECT_EQ(GetReglagesMagDisj(pf, crans.get(), "DiziBoitiers.dug", "DZE250", 0, 1, 200, 5000, coef, lo, hi), 2000);
    EXPECT_EQ(lo, 300);
    EXPECT_EQ(hi, 2000);
    EXPECT_DOUBLE_EQ(coef, 1.2);
    // Only the address is kept, to tell whether the next load reuses the object or replaces it;
    // the unique_ptr still owns it.
    TCrans* first = crans.get();
    ASSERT_TRUE(LoadCransProt(crans, pf, 1, "DiziBoitiers.dug", steps, "DZE400"));
    EXPECT_EQ(crans.get(), first); // same maker and files: kept, switched to the breaker
    EXPECT_EQ(crans->IDDisjoncteur(), "DZE400");
    // A thermal-magnetic unit has no step table; another kind drops the object.
    EXPECT_FALSE(LoadCransProt(crans, pf, 1, "DiziBoitiers.dug", steps, "DZM100"));
    EXPECT_EQ(steps.NoCranPasCRt, 0);
    EXPECT_FALSE(LoadCransProt(crans, pf, 11, "DiziInter.itr", steps, "DZI40"));
    EXPECT_EQ(crans, nullptr);
}

namespace {

// The step tables of a steps object, code by code, and what it says of itself.
struct TStepsSeen {
    QString Ref;
    bool Presents = false;
    std::vector<std::vector<double>> Tables;
    // The defaulted comparison covers the reference, the presence flag and every table value;
    // C++20 derives the != used by EXPECT_NE from it.
    bool operator==(const TStepsSeen&) const = default;
};

TStepsSeen Seen(const TCrans& c)
{
    TStepsSeen s{c.IDDisjoncteur(), c.Presents(), {}};
    // Both end codes are included, and TableOf has to give a table for each code between them,
    // since its result is dereferenced directly. The values are copied, so a snapshot does not
    // follow later changes to the object.
    for (int code = ccLRiFin; code <= ccLRtFin; ++code)
        s.Tables.push_back(c.TableOf(code)->TabCrans);
    return s;
}

// Old enough that its stamp vouches for what was read of it.
void Settle(const QString& path, int seconds)
{
    QFile f(path);
    // Qt sets a file time only on an open file, and ReadWrite opens it without emptying it.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
}

// Copies of the shipped steps file and boxed breakers in a catalogue folder of
// their own, settled an hour ago; the files read from there.
void CopyStepsCatalogue(const QTemporaryDir& dir, TProtFiles& pf)
{
    const QString base = dir.path() + "/";
    for (const char* name : {"Crans2014.cra", "DiziBoitiers.dug"}) {
        ASSERT_TRUE(QFile::copy(Base() + name, base + name));
        Settle(base + name, 3600);
    }
    // Set last, so that a copy that fails leaves pf on its former folder. Callers must then stop,
    // as they go on to write or delete files under RepBase.
    pf.RepBase = base;
}

// The steps object of a breaker of a file made afresh; whether it has steps.
std::unique_ptr<TCrans> LoadSteps(TProtFiles& pf, const char* file, const char* ref, bool* loaded = nullptr)
{
    // Starts from an empty pointer on every call, so the caller's previous object can't be reused
    // here: whatever is shared between two calls comes from what the loader itself keeps.
    std::unique_ptr<TCrans> crans;
    TReglagesCrans s{};
    // The result is handed out separately because a failed load may still leave an object behind,
    // so a non-null pointer does not mean that the breaker has steps.
    const bool ok = LoadCransProt(crans, pf, 1, file, s, ref);
    if (loaded)
        *loaded = ok;
    return crans;
}

// At namespace scope because the callback is a plain function without arguments and has nowhere
// else to count. The test using it resets it first.
int forgotten = 0;
void CountForgotten() { ++forgotten; }

} // namespace

TEST_F(StagedSettings, StepsObjectsMadeAgainInARunAreThoseOfTheFileAsItIsNow)
{
    QTemporaryDir dir;
    // A fatal failure in a helper only leaves the helper. This wrapper ends the test too, before
    // the code below rewrites and removes the steps file under RepBase.
    ASSERT_NO_FATAL_FAILURE(CopyStepsCatalogue(dir, pf));
    const QString steps = pf.RepBase + "Crans2014.cra";
    const auto load = [this](const char* ref) { return LoadSteps(pf, "DiziBoitiers.dug", ref); };
    // Loaded before any scope is open, these two serve as the reference for what is loaded inside
    // the scope.
    const std::unique_ptr<TCrans> e250 = load("DZE250"), e400 = load("DZE400");
    ASSERT_TRUE(e250 && e400);
    const TStepsSeen seen250 = Seen(*e250), seen400 = Seen(*e400);
    // The two breakers must differ, or an object made for the wrong one would go unnoticed.
    ASSERT_NE(seen250, seen400);
    {
        const TBreakerDataScope run;
        const std::unique_ptr<TCrans> first = load("DZE250");
        ASSERT_TRUE(first);
        EXPECT_EQ(Seen(*first), seen250);
        double step = 0, primary = 0, fine = 0;
        first->GetValues(ccCRi, step, false, primary, fine, 5000, 200); // a used object changes its state
        // The second reference is in lower case with a trailing blank and must still give the
        // steps of DZE400.
        const std::unique_ptr<TCrans> again = load("DZE250"), other = load("dze400 ");
        ASSERT_TRUE(again && other);
        // The first object is still alive, so different addresses prove that there are two
        // objects, and the use made of the first can't show in the second.
        EXPECT_NE(again.get(), first.get());
        EXPECT_EQ(Seen(*again), seen250);
        EXPECT_EQ(Seen(*other), seen400);
        double stepAgain = 0, primaryAgain = 0, fineAgain = 0, stepFresh = 0, primaryFresh = 0, fineFresh = 0;
        // e250 has not been used until now, so both objects answer their first request, with the
        // same 5000 and 200. Any state carried over from the used object would show as a
        // difference.
        EXPECT_EQ(again->GetValues(ccCRi, stepAgain, false, primaryAgain, fineAgain, 5000, 200),
                  e250->GetValues(ccCRi, stepFresh, false, primaryFresh, fineFresh, 5000, 200));
        EXPECT_EQ(stepAgain, stepFresh);
        EXPECT_EQ(primaryAgain, primaryFresh);
        // The steps file rewritten meanwhile: every table of the maker made one value.
        QFile f(steps);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        f.close();
        // Walks whole records only; a shorter tail is left as it is. The size is cast to a signed
        // type so that the comparison with bytes.size() is not a mixed one.
        for (qsizetype at = 0; at + qsizetype(sizeof(TFileCrans)) <= bytes.size(); at += sizeof(TFileCrans)) {
            TFileCrans r;
            // Each record is copied out and back because the byte buffer promises no alignment for
            // a TFileCrans.
            std::memcpy(static_cast<void*>(&r), bytes.constData() + at, sizeof r);
            r.ChampCrans.setText("7");
            std::memcpy(bytes.data() + at, &r, sizeof r);
        }
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
        // Closed before the stamp is set, so that no pending write can change the modification
        // time afterwards.
        f.close();
        // The new contents have the same length as the old, so the file size gives nothing away.
        // The stamp does: 1800 seconds back instead of 3600, different from the first copy yet
        // still well in the past.
        Settle(steps, 1800);
        const std::unique_ptr<TCrans> changed = load("DZE250");
        ASSERT_TRUE(changed);
        const TStepsSeen seenChanged = Seen(*changed);
        EXPECT_NE(seenChanged, seen250);
        // The expected tables come from a TCrans built directly on the rewritten file, without
        // going through LoadCransProt. The lambda checks with EXPECT_GT because an ASSERT can't
        // return from a function that has a value to give.
        EXPECT_EQ(seenChanged, Seen(TCrans(steps, changed->IDFabricant(), "DiziBoitiers.dug", [&] {
                      TTypDIS dis;
                      TEnTeteDis h;
                      EXPECT_GT(GetTypDisByRef(pf, "DiziBoitiers.dug", 1, false, dis, h, "DZE250"), 0);
                      return dis;
                  }())));
        // A steps file gone: no steps for the breaker.
        ASSERT_TRUE(QFile::remove(steps));
        const std::unique_ptr<TCrans> gone = load("DZE250");
        // Either outcome will do: no object at all, or one that says it has no steps.
        EXPECT_TRUE(!gone || !gone->Presents());
    }
}

// A run that holds its disk look-ups takes the steps file as it stood when it
// first asked; the next span of look-ups (the next run) sees it rewritten,
// though the objects made are still kept.
TEST_F(StagedSettings, StepsObjectsKeptInARunFollowTheSpanOfDiskLookUps)
{
    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(CopyStepsCatalogue(dir, pf));
    const QString steps = pf.RepBase + "Crans2014.cra";
    const auto load = [this](const char* ref) { return LoadSteps(pf, "DiziBoitiers.dug", ref); };
    const std::unique_ptr<TCrans> e250 = load("DZE250");
    ASSERT_TRUE(e250 && e250->Presents());
    const TStepsSeen seen250 = Seen(*e250);
    // Opened outside both look-up spans, so what it keeps lives on from the first span into the
    // second. Only the change of span can then explain the different answer.
    const TBreakerDataScope run;
    {
        const platform::DiskLookupScope span;
        const std::unique_ptr<TCrans> first = load("DZE250");
        ASSERT_TRUE(first);
        EXPECT_EQ(Seen(*first), seen250);
        // Removed while the span is open: the next load must still give the steps seen before,
        // which it could not do by going back to the disk.
        ASSERT_TRUE(QFile::remove(steps));
        const std::unique_ptr<TCrans> again = load("DZE250");
        ASSERT_TRUE(again);
        EXPECT_EQ(Seen(*again), seen250);
    }
    {
        // The first span ended with its block, so this one asks the disk afresh and finds the
        // steps file gone.
        const platform::DiskLookupScope next;
        const std::unique_ptr<TCrans> gone = load("DZE250");
        EXPECT_TRUE(!gone || !gone->Presents());
    }
}

// The steps of a breaker are those of its file's maker: the same device in a
// file of another maker (which the steps file does not know) has none, and
// the first maker's file has its own again after it.
TEST_F(StagedSettings, TheStepsOfABreakerAreThoseOfItsFilesMaker)
{
    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(CopyStepsCatalogue(dir, pf));
    const QString base = pf.RepBase;
    QFile f(base + "DiziBoitiers.dug");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    TEnTeteDis header;
    ASSERT_TRUE(ReadEnTeteDis(bytes.left(kEnTeteDisSize), header));
    // Makes sure that the maker written below is really a different one.
    ASSERT_NE(header.CodeConstrTKR.trimmed(), "ZZQ");
    header.CodeConstrTKR = "ZZQ";
    // Everything after the header is copied unchanged, so DZE250 has the same data in both files
    // and only the maker's code tells them apart.
    ASSERT_TRUE(WriteCatalogueFile(base + "AutreBoitiers.dug", header, bytes.mid(kEnTeteDisSize)));
    Settle(base + "AutreBoitiers.dug", 3600);
    const auto load = [this](const char* file) {
        bool loaded = false;
        const std::unique_ptr<TCrans> crans = LoadSteps(pf, file, "DZE250", &loaded);
        return std::make_pair(loaded, crans ? crans->IDFabricant() : QString());
    };
    // Both scopes stay open over the two passes, so that kept data has every chance to be confused
    // between the makers.
    const TBreakerDataScope run;
    const platform::DiskLookupScope span;
    // The second pass asks for the first maker again after the other one, which would fail if the
    // steps kept for a breaker were found by its reference alone.
    for (int pass = 0; pass < 2; ++pass) {
        const auto dizi = load("DiziBoitiers.dug");
        EXPECT_TRUE(dizi.first);
        EXPECT_NE(dizi.second, "ZZQ");
        const auto other = load("AutreBoitiers.dug");
        EXPECT_FALSE(other.first);
        // The load fails, yet it leaves an object that bears the maker of the file asked for.
        EXPECT_EQ(other.second, "ZZQ");
    }
}

// The steps of a device a record would hold are those the record holding it
// gets (its file and reference fields written), and the record stays as it was.
TEST_F(StagedSettings, TheStepsOfADeviceAsARecordWouldHoldIt)
{
    // Besides plain references, the cases hold one with blanks and lower case, one of 6 + 30 = 36
    // characters, an empty one, a missing file and other kinds. The long one passes through
    // setText on one side and is given whole on the other, and both must come out alike.
    const struct {
        int kind;
        const char* file;
        QString ref;
        bool console;
    } cases[] = {
        {1, "DiziBoitiers.dug", QStringLiteral("DZE250"), false},
        {1, "DiziBoitiers.dug", QStringLiteral(" dze400 "), false},
        {1, "DiziBoitiers.dug", QStringLiteral("DZE250"), true},
        {1, "DiziBoitiers.dug", QStringLiteral("DZE250") + QString(30, QLatin1Char('x')), false},
        {1, "DiziBoitiers.dug", QString(), false},
        {1, "Missing.dug", QStringLiteral("DZE250"), false},
        {2, "DiziModulaires.dmi", QStringLiteral("DZC16"), false},
        {7, "DiziBoitiers.dug", QStringLiteral("DZE250"), false},
    };
    // Reduces an object to one comparable text; a null pointer becomes "none", so that two missing
    // objects count as equal.
    const auto seen = [](const std::unique_ptr<TCrans>& c) {
        return c ? c->IDDisjoncteur() + u'|' + c->FileConstrDisj() + u'|' + QString::number(c->Presents())
                 : QStringLiteral("none");
    };
    int loaded = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ref.toStdString());
        auto rec = std::make_unique<TRecCir>();
        // Zeroed as a block, so that every field the test does not set has a known value.
        std::memset(static_cast<void*>(rec.get()), 0, sizeof *rec);
        rec->DataSais.ProtBase = std::uint8_t(c.kind);
        rec->RegleParConsole = c.console;
        rec->RegCrans.NoCranPasCRt = 7;
        // The record's own file and reference name another device. If the overload taking them as
        // arguments read these fields instead, its result would differ from that of the held
        // record.
        rec->CtrlX1.FicConst.setText(QStringLiteral("Other.dug"));
        rec->DataForc.RefInterne.setText(QStringLiteral("OTHER"));
        auto held = std::make_unique<TRecCir>(*rec);
        held->CtrlX1.FicConst.setText(QString::fromLatin1(c.file));
        held->DataForc.RefInterne.setText(c.ref);
        std::unique_ptr<TCrans> byHeld, byFields;
        const bool expected = CransProtModifies(byHeld, pf, *held);
        loaded += expected;
        // Taken just before the call under test, to show that it writes nothing into the record,
        // not even the step number 7 set above.
        const auto before = std::make_unique<TRecCir>(*rec);
        EXPECT_EQ(CransProtModifies(byFields, pf, std::as_const(*rec), QString::fromLatin1(c.file), c.ref), expected);
        EXPECT_EQ(seen(byFields), seen(byHeld));
        EXPECT_EQ(std::memcmp(before.get(), rec.get(), sizeof *rec), 0);

        auto tab = std::make_unique<TRecTab>();
        std::memset(static_cast<void*>(tab.get()), 0, sizeof *tab);
        // The same record serves both turns, so on the second one the normal side is still filled
        // in while the other side is asked for; the flag has to choose the right fields.
        for (const bool normal : {true, false}) {
            (normal ? tab->TabData.ProtTabN : tab->TabData.ProtTabS) = std::uint8_t(c.kind);
            (normal ? tab->NSData.FicConstTN : tab->NSData.FicConstTS).setText(QString::fromLatin1(c.file));
            (normal ? tab->RegleParConsoleN : tab->RegleParConsoleS) = c.console;
            // Only the copy gets the reference. The file is already in both records, since this
            // overload takes a reference but no file.
            auto heldTab = std::make_unique<TRecTab>(*tab);
            (normal ? heldTab->NSData.RefInterneN : heldTab->NSData.RefInterneS).setText(c.ref);
            std::unique_ptr<TCrans> tabHeld, tabFields;
            const bool tabExpected = CransProtModifies(tabHeld, pf, *heldTab, normal);
            const auto tabBefore = std::make_unique<TRecTab>(*tab);
            EXPECT_EQ(CransProtModifies(tabFields, pf, std::as_const(*tab), normal, c.ref), tabExpected);
            EXPECT_EQ(seen(tabFields), seen(tabHeld));
            EXPECT_EQ(std::memcmp(tabBefore.get(), tab.get(), sizeof *tab), 0);
        }
    }
    // Without this, the test would pass if nothing loaded at all, as every comparison would be
    // between two equal failures.
    EXPECT_GE(loaded, 2) << "devices with steps among the cases";
}

// The settings fitted with the steps just loaded for the device a circuit
// holds are those fitted after loading them again.
TEST_F(StagedSettings, SettingsFittedWithTheStepsJustLoaded)
{
    const struct {
        int kind;
        const char* file;
        const char* ref;
        bool console;
        float insur, incc;
    } cases[] = {
        {1, "DiziBoitiers.dug", "DZE250", false, 190, 1000}, {1, "DiziBoitiers.dug", "dze400 ", false, 330, 2500},
        {1, "DiziBoitiers.dug", "DZE250", true, 190, 1000},  {1, "DiziBoitiers.dug", "DZM100", false, 90, 800},
        {1, "DiziBoitiers.dug", "NOSUCH", false, 190, 1000}, {2, "DiziModulaires.dmi", "DZC16", false, 12, 160},
        {1, "Missing.dug", "DZE250", false, 190, 1000},
    };
    int fitted = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ref);
        auto rec = std::make_unique<TRecCir>();
        std::memset(static_cast<void*>(rec.get()), 0, sizeof *rec);
        rec->DataSais.ProtBase = std::uint8_t(c.kind);
        rec->DataSais.ProtUC = 3;
        rec->RegleParConsole = c.console;
        // Step numbers other than zero, so that a fit which resets them on one path only shows up
        // in the byte comparison.
        rec->RegCrans.NoCranPasCRt = 7;
        rec->RegCrans.NoCranPasLRiPrim = 3;
        rec->CtrlX1.FicConst.setText(QString::fromLatin1(c.file));
        rec->DataForc.RefInterne.setText(QString::fromLatin1(c.ref));
        rec->DataForc.ProtCalibre = 250;
        rec->DataForc.INSUR = c.insur;
        rec->DataForc.INCC = c.incc;
        rec->CtrlX1.Tempo = 35;
        // Zeroed first because the look-up result is not checked: some cases name a missing device
        // or file. Both fits then receive the same dis, whatever the look-up left in it.
        TTypDIS dis{};
        TEnTeteDis header;
        GetTypDisByRef(pf, QString::fromLatin1(c.file), c.kind, true, dis, header, QString::fromLatin1(c.ref));
        auto again = std::make_unique<TRecCir>(*rec);
        std::unique_ptr<TCrans> cransAgain, cransJust;
        CransProtModifies(cransAgain, pf, std::as_const(*again), QString::fromLatin1(c.file),
                          QString::fromLatin1(c.ref));
        // This path is given pf along with the pointer and can load the steps itself. The other
        // one below gets no pf and relies on the object and the result of the load made just
        // before it.
        AjusteReglagesCrans(cransAgain, pf, *again, dis);
        const bool loaded = CransProtModifies(cransJust, pf, std::as_const(*rec), QString::fromLatin1(c.file),
                                              QString::fromLatin1(c.ref));
        AjusteReglagesCransCharges(cransJust, *rec, dis, loaded);
        // The whole records are compared, so a difference in any field counts, not just one in the
        // settings.
        EXPECT_EQ(std::memcmp(again.get(), rec.get(), sizeof *rec), 0);
        EXPECT_EQ(bool(cransAgain), bool(cransJust));
        if (cransAgain && cransJust) {
            EXPECT_EQ(cransAgain->IDDisjoncteur(), cransJust->IDDisjoncteur());
            EXPECT_EQ(cransAgain->Presents(), cransJust->Presents());
        }
        // Cases set by console are left out of the count, so the two required must come from
        // devices whose steps were loaded without it.
        fitted += loaded && !c.console;
    }
    EXPECT_GE(fitted, 2) << "devices with steps among the cases";
}

TEST(BreakerDataScope, WhatIsKeptWithItIsForgottenAsTheOutermostEnds)
{
    // The counter outlives a single test, so it is put back to zero for repeated runs.
    forgotten = 0;
    EXPECT_FALSE(BreakerDataScopeOpen());
    {
        const TBreakerDataScope outer;
        EXPECT_TRUE(BreakerDataScopeOpen());
        ForgetWithBreakerDataScope(&CountForgotten);
        // Registered twice on purpose: the count of 1 at the end shows that the same function is
        // called only once.
        ForgetWithBreakerDataScope(&CountForgotten);
        {
            // Opens and closes at once. The inner end must neither call the function nor close the
            // outer scope.
            const TBreakerDataScope inner;
        }
        EXPECT_EQ(forgotten, 0);
        EXPECT_TRUE(BreakerDataScopeOpen());
    }
    EXPECT_EQ(forgotten, 1);
    EXPECT_FALSE(BreakerDataScopeOpen());
}

TEST_F(StagedSettings, ClearingTimesOnTheCharacteristics)
{
    TCourbesEnMemoire mem;
    TTypDIS c16;
    TEnTeteDis h;
    // Fatal on failure, because the curve number used below is read from c16.
    ASSERT_GT(GetTypDisByRef(pf, "DiziModulaires.dmi", 2, false, c16, h, "DZC16"), 0);
    TCurveRequest r;
    r.Kind = 2;
    r.File = "DiziModulaires.dmi";
    r.Number = c16.CrbesDecl;
    const TProtGraphData breaker = GetProtGraphData(mem, Base(), r, 16);
    ASSERT_TRUE(breaker.HasCurve);
    bool hasTime = false;
    // As a double, 0.1f is about 0.1000000015, slightly above 0.1. A single-precision reading of
    // 0.1 passes against this bound but would fail against a plain 0.1.
    EXPECT_LE(TempsCoupureCourbe(breaker, 160, hasTime), double(0.1f)); // single-precision readings
    EXPECT_TRUE(hasTime);
    // The same reading in milliseconds: 0.1 s is 100, with a tolerance of 1.
    EXPECT_NEAR(GetTempsCoupureCourbeMs(breaker, 160, hasTime), 100, 1);
    TCurveRequest f;
    f.Kind = 7;
    f.File = "DiziGG.fsb";
    // The fuse curve is asked for by name, where the breaker curve was asked for by number.
    f.NameText = "63";
    const TProtGraphData fuse = GetProtGraphData(mem, Base(), f, 63);
    EXPECT_NEAR(TempsCoupureCourbe(fuse, 400, hasTime), 1.77, 0.005);
    // No curve is no time, not a time of 0.
    r.Number = 99999;
    const TProtGraphData none = GetProtGraphData(mem, Base(), r, 16);
    EXPECT_FALSE(none.HasCurve);
    // The value 0 alone can't be told from a real time, so callers have to look at hasTime.
    EXPECT_EQ(TempsCoupureCourbe(none, 160, hasTime), 0);
    EXPECT_FALSE(hasTime);
    // A current of 0 has no time either, even on a curve that exists.
    EXPECT_EQ(TempsCoupureCourbe(fuse, 0, hasTime), 0);
    EXPECT_FALSE(hasTime);
}

TEST_F(StagedSettings, MagneticThresholdOfAChosenBreakerOnlyForBreakerKinds)
{
    const struct {
        int numPRCC;
        const char* file;
        const char* ref;
        int base;
        double asked, current;
        double magnetique, coef;
    } cases[] = {
        // No protection found: both values as they were.
        {0, "DiziModulaires.dmi", "DZC16", 2, 50, 16, 50, 7},
        // A moulded-case breaker: its setting fitted to its range, its tolerance.
        {1, "DiziBoitiers.dug", "DZE250", 1, 5000, 200, 2000, 1.2},
        // A modular breaker (kind 2) keeps no threshold, but its tolerance.
        {1, "DiziModulaires.dmi", "DZC16", 2, 50, 16, 0, 1},
        // Not in the file: the threshold asked for, the default coefficient.
        {1, "DiziBoitiers.dug", "NONE", 1, 1200, 200, 1200, 1.2},
    };
    for (const auto& c : cases) {
        // No case expects 7 except the one without protection, so the 7 shows whether the
        // coefficient was written or left alone.
        double magnetique = c.asked, coef = 7;
        // magnetique goes in as the threshold asked for and comes back as the one kept. No steps
        // object is passed, yet DZE250 still brings 5000 down to 2000 at a current of 200, as it
        // does with a loaded one in the first test.
        GetReglageMagCir(pf, nullptr, c.numPRCC, c.file, c.ref, c.base, magnetique, coef, c.current);
        EXPECT_DOUBLE_EQ(magnetique, c.magnetique) << c.ref << " kind " << c.base;
        EXPECT_DOUBLE_EQ(coef, c.coef) << c.ref << " kind " << c.base;
    }
}
