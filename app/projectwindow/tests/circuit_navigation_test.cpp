// The circuit sheet's upstream and downstream buttons as the project window
// answers them: the circuit reached, and the user's preference "going to a
// circuit opens its sheet" as it was afterwards.
#include "controls/works.h"
#include "circuits/list_circuits.h"
#include "editing/circuit_sheet_entry.h"
#include "editing/diagram_order.h"
#include "projectwindow/circuit_navigation.h"
#include "services/goto_preference.h"
#include "services/main_window_services.h"
#include "sample_project_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace fer;
using namespace fer::test;

namespace {

// The main window: the active project.
struct TActive : TMainWindowServices {
    TProjectDocument* active = nullptr;
    TProjectDocument* ActiveChild() const override { return active; }
};

// A view whose downstream distribution answers `answer` (throws below 0).
class DownstreamView : public TWorks {
public:
    DownstreamView(TProjectDocument* owner, int answer) : TWorks(owner), FAnswer(answer) {}
    void ActiveWork(bool) override {}
    void FocusWork() override {}
    void AfterChangeCurTab(const TCurDist&) override {}
    int32_t GetCurrentCir(int32_t, TRecCir&) override { return 0; }
    void EditCir() override {}
    int32_t DistributionAval() override
    {
        asked = AtteindreOpenDlg();
        if (FAnswer < 0)
            throw std::runtime_error("view");
        return FAnswer;
    }
    bool asked = true;
    int FAnswer;
};

struct CircuitNavigation : SampleProjectTest {
    TActive main;
    std::unique_ptr<TMainWindowServicesScope> scope;
    std::function<bool(TProjectDocument&, TRecCir&, int, const QString&, bool&)> saved;
    // The circuits opened, with the preference each saw, by way of the
    // document's sheet hook or of the sheet the entry opens.
    QStringList opened;
    void SetUp() override
    {
        SampleProjectTest::SetUp();
        if (HasFatalFailure())
            return;
        main.active = doc.get();
        scope = std::make_unique<TMainWindowServicesScope>(&main);
        const auto record = [this](const char* how, int num) {
            opened << QStringLiteral("%1 %2 %3")
                          .arg(QLatin1String(how), doc->Circuits().GetIdx(num)->Repere.text(),
                               AtteindreOpenDlg() ? QStringLiteral("open") : QStringLiteral("select"));
            return true;
        };
        doc->SaisCir = [record](int num) { return record("sheet", num); };
        saved = CircuitSheetOpener().Show;
        CircuitSheetOpener().Show = [record](TProjectDocument&, TRecCir&, int num, const QString&, bool&) {
            record("goto", num);
            return false;
        };
    }
    void TearDown() override
    {
        CircuitSheetOpener().Show = saved;
        SetAtteindreOpenDlg(true);
        doc->FWorks[0] = nullptr;
        doc->FShowGrid = TShowVision::tvNone;
        scope.reset();
        SampleProjectTest::TearDown();
    }
};

TEST_F(CircuitNavigation, TheUpstreamButtonGoesToTheFeederWithItsSheetAndGivesThePreferenceBack)
{
    for (const bool preference : {false, true}) {
        // (Going to C5 makes its board current.)
        ASSERT_TRUE(SetCurrentDistribution(*doc, QStringLiteral("TD1")));
        opened.clear();
        SetAtteindreOpenDlg(preference);
        EXPECT_TRUE(WMCirAmont(*doc));
        EXPECT_EQ(opened, QStringList{QStringLiteral("goto C5 open")}) << preference;
        EXPECT_EQ(AtteindreOpenDlg(), preference);
    }
    // The main window's "Circuit amont" goes to it as the preference says.
    ASSERT_TRUE(SetCurrentDistribution(*doc, QStringLiteral("TD1")));
    opened.clear();
    SetAtteindreOpenDlg(false);
    EXPECT_TRUE(CirAmont(*doc));
    EXPECT_TRUE(opened.isEmpty()) << "C5 selected, no sheet";
    // Another project window is active: nothing.
    ASSERT_TRUE(SetCurrentDistribution(*doc, QStringLiteral("TD1")));
    opened.clear();
    main.active = nullptr;
    EXPECT_FALSE(WMCirAmont(*doc));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(CircuitNavigation, TheDownstreamButtonAsksTheViewWithoutItsFormThenOpensTheCircuitAnswered)
{
    const int c5 = doc->Circuits().IndexOf(QStringLiteral("C5"));
    ASSERT_GT(c5, 0);
    struct Case {
        int answer;
        bool preference;
        QStringList opened;
    } cases[] = {
        {c5, true, {QStringLiteral("sheet C5 open")}},
        {c5, false, {QStringLiteral("sheet C5 open")}},
        {0, true, {}},  // the view found no distribution downstream
        {-1, true, {}}, // the view's error is ignored
    };
    for (const Case& c : cases) {
        DownstreamView view(doc.get(), c.answer);
        doc->FWorks[0] = &view;
        doc->FShowGrid = TShowVision::tvTableur;
        opened.clear();
        SetAtteindreOpenDlg(c.preference);
        EXPECT_EQ(WMCirAval(*doc), !c.opened.isEmpty()) << c.answer;
        EXPECT_FALSE(view.asked) << "the distribution's own form stays closed";
        EXPECT_EQ(opened, c.opened) << c.answer;
        EXPECT_EQ(AtteindreOpenDlg(), c.preference) << "the preference as it was";
        doc->FWorks[0] = nullptr;
    }
}

} // namespace
