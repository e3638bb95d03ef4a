// The boards' balance after F8 in the main window, as a designer goes on: the
// print runs the phase balancing first, a save does too; neither writes a
// byte of any board's four balance blocks that the window's F8 did not. On
// both shipped samples, with and without a backup generator; and with TD1 fed
// in both modes, its two sides summing circuits of other power factors.
#include "calculation_driver.h"
#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/main_window.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "sample_projects_fixture.h"
#include "sources/source.h"
#include "sources/source_dialog.h"
#include "sources/source_form_model.h"
#include "studies/phasebalance/network_balancing.h"

#include "platform/dialogs/dialog_test_hook.h"

#include <QDir>
#include <QFile>
#include <QScopedValueRollback>
#include <cstring>
#include <gtest/gtest.h>

using namespace fer;

namespace {

struct TBalanceCase {
    const char* sample;
    bool backup;    // a 250 kVA generator added as the backup supply (F3)
    bool bothModes; // TD1 fed in both modes, its sides of other power factors
};

void PrintTo(const TBalanceCase& c, std::ostream* os)
{
    *os << c.sample << (c.backup ? " with a backup" : "") << (c.bothModes ? ", TD1 in both modes" : "");
}

class BalanceAfterWindowF8 : public fer::test_support::SampleProjectsFixture,
                             public ::testing::WithParamInterface<TBalanceCase> {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        installShippedData();
        if (HasFatalFailure())
            return;
        platform::DialogTestHook::setHandler(
            [](const platform::DialogSnapshot&) { return platform::DialogAnswer{mrYes, std::nullopt, QString()}; });
        savedReport = RapportDesequilibresHook();
        RapportDesequilibresHook() = [](const QString&, const QStringList&) {};
    }
    void TearDown() override
    {
        ExecGenForm = nullptr;
        RapportDesequilibresHook() = savedReport;
        platform::DialogTestHook::reset();
        SampleProjectsFixture::TearDown();
    }
    // The sample of the case opened in the window, its backup and TD1's modes
    // given, calculated by F8.
    TMDIChild* CalculatedInTheWindow()
    {
        const TBalanceCase& c = GetParam();
        TMainFerlan5& w = shown();
        const QString path = projects + QLatin1String(c.sample) + QStringLiteral("-bilan.afr");
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/") + QLatin1String(c.sample) +
                                    QStringLiteral(".afr"),
                                path));
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
        TMDIChild* child = w.OpenOrCreateDocument(path, false, false);
        QCoreApplication::processEvents();
        if (!child)
            return nullptr;
        if (c.backup) {
            ExecGenForm = [](TGenForm& form) {
                form.Model().SetNature(2);
                form.Model().SetPuissance(250);
                return true;
            };
            w.RunCommand(QStringLiteral("ActSrcSecours"), nullptr);
            ExecGenForm = nullptr;
            EXPECT_TRUE(child->SecoursExiste());
        }
        if (c.bothModes)
            FeedTd1InBothModes(*child);
        fer::test_support::CalculateWithF8(w);
        return child;
    }
    // TD1 fed by C5 from both supplies; C6 on both, C7 on the normal one only,
    // C6 at another power factor: TD1's normal side sums C6 and C7, its
    // backup side C6 alone.
    static void FeedTd1InBothModes(TMDIChild& child)
    {
        const auto mode = [&child](const char* ref, uint8_t m, float cosPhi) {
            TRecCir rec{};
            const int no = child.Circuits().IndexOf(QString::fromLatin1(ref));
            ASSERT_TRUE(child.LitCir(no, rec)) << ref;
            rec.DataSais.ModeCir = m;
            if (cosPhi > 0)
                rec.DataSais.CosPhi = cosPhi;
            rec.DataResult.EtatCir = 2;
            ASSERT_TRUE(child.EcritCir(no, rec, false, nullptr)) << ref;
        };
        mode("C5", 2, 0);
        mode("C6", 2, 0.98f);
        mode("C7", 1, 0);
        TRecTab td1{};
        const int no = child.Tableaux().NoItem(QStringLiteral("TD1"));
        ASSERT_TRUE(child.LitTab(no, td1));
        td1.HorsData.ModeTab = 2;
        td1.TabData.CircAmontS = td1.TabData.CircAmontN;
        child.EcritTab(no, td1);
    }
    // Every board's four balance blocks, byte for byte, with where they differ.
    struct TBalances {
        QByteArray bytes;
        QStringList where;
    };
    static TBalances Balances(TMDIChild& d)
    {
        TBalances all;
        for (int i = 1; i <= d.Tableaux().Count(); ++i) {
            TRecTab t{};
            EXPECT_TRUE(d.LitTab(i, t));
            const auto add = [&](const char* name, const auto& block) {
                all.bytes.append(reinterpret_cast<const char*>(&block), qsizetype(sizeof block));
                all.where << t.TabData.RepTab.text() + QLatin1Char('.') + QLatin1String(name);
            };
            add("BilanData", t.BilanData);
            add("BilanSecours", t.BilanSecours);
            add("BilanPuissancePN", t.BilanPuissancePN);
            add("BilanPuissancePS", t.BilanPuissancePS);
        }
        return all;
    }
    static std::string Differences(const TBalances& a, const TBalances& b)
    {
        if (a.bytes.size() != b.bytes.size())
            return "another number of boards";
        std::string out;
        qsizetype offset = 0;
        const qsizetype sizes[] = {sizeof(TTabBilanData), sizeof(TBilanTabSecours), sizeof(TBilanPuissance),
                                   sizeof(TBilanPuissance)};
        for (int k = 0; k < a.where.size(); ++k) {
            const qsizetype n = sizes[k % 4];
            if (std::memcmp(a.bytes.constData() + offset, b.bytes.constData() + offset, size_t(n)) != 0)
                out += a.where[k].toStdString() + " ";
            offset += n;
        }
        return out;
    }
    std::function<void(const QString&, const QStringList&)> savedReport;
};

// What a print runs first: the project's phases balanced again, silently.
TEST_P(BalanceAfterWindowF8, APrintsBalancingWritesNoFigureOfAnyBoardsBalance)
{
    TMDIChild* child = CalculatedInTheWindow();
    ASSERT_NE(child, nullptr);
    const TBalances calculated = Balances(*child);
    child->SetaEquilibrer(true);
    {
        const QScopedValueRollback ignore(child->FIgnorerAlerte, true);
        child->EquilAffaire();
    }
    const TBalances printed = Balances(*child);
    EXPECT_TRUE(printed.bytes == calculated.bytes) << Differences(calculated, printed);
    const TRecTab td1 = [&] {
        TRecTab t{};
        EXPECT_TRUE(child->LitTab(child->Tableaux().NoItem(QStringLiteral("TD1")), t));
        return t;
    }();
    EXPECT_GT(td1.BilanPuissancePN.IbAbs, 0.01f) << "TD1 draws a current";
}

TEST_P(BalanceAfterWindowF8, ASaveWritesNoFigureOfAnyBoardsBalance)
{
    TMDIChild* child = CalculatedInTheWindow();
    ASSERT_NE(child, nullptr);
    const TBalances calculated = Balances(*child);
    // Something edited since: the save balances the phases first.
    child->SetaEquilibrer(true);
    child->SetAffModified(true);
    ASSERT_TRUE(window->ActFileSaveExecute(*child));
    const TBalances saved = Balances(*child);
    EXPECT_TRUE(saved.bytes == calculated.bytes) << Differences(calculated, saved);
}

INSTANTIATE_TEST_SUITE_P(Samples, BalanceAfterWindowF8,
                         ::testing::Values(TBalanceCase{"Exemple", false, false}, TBalanceCase{"Exemple", true, false},
                                           TBalanceCase{"Exemple2", false, false},
                                           TBalanceCase{"Exemple2", true, false},
                                           TBalanceCase{"Exemple", true, true}));

} // namespace
