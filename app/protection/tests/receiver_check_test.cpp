// The protection's coefficient checked against its receiver, and the
// utility connection board test.
#include "projectwindow/mdi_child.h"
#include "platform/testing/test_application.h"
#include "projectwindow/log_dial.h"
#include "protection/receiver_check.h"

#include <gtest/gtest.h>
#include <memory>

using namespace fer;

namespace {

TStyle Style(int receiver, int kind, float ksurcal, float idin = 0)
{
    TStyle s{};
    s.BaseStd = std::uint8_t(receiver);
    s.Protection.TypProt = std::uint8_t(kind);
    s.Protection.KSurCal = ksurcal;
    s.Recepteur.IDIN = idin;
    return s;
}

} // namespace

TEST(ReceiverCheck, CoefficientAndWarning)
{
    platform::test_support::app();
    auto doc = std::make_unique<TMDIChild>();
    TLogDial log;
    doc->SetLogDial(&log);
    struct Case {
        TStyle style;
        int kind;
        bool noCheck, silent;
        double direct;
        bool isDirect;
        double ratio;
        double result;
        bool warned;
    } cases[] = {
        {Style(1, 2, 1.6f), 2, false, false, 0, false, 0, 1.6, false},      // the motor style's own
        {Style(1, 2, 1.2f), 2, false, false, 0, false, 0, 1.2, true},       // below what the motor needs
        {Style(1, 2, 1.6f), 2, false, false, 1.0, true, 0, 1.0, true},      // a direct value below it
        {Style(1, 2, 1.6f), 2, false, false, 2.0, true, 0, 2.0, false},
        {Style(1, 11, 1.0f), 2, false, false, 0, false, 0, 1.6, false},     // another kind: computed
        {Style(9, 1, 1.2f), 7, false, false, 0, false, 0, 2.0, true},       // a transformer: always checked
        {Style(9, 1, 1.2f), 7, false, true, 0, false, 0, 2.0, false},       // silent
        {Style(9, 1, 1.2f), 7, true, false, 0, false, 0, 2.0, false},       // no check
        {Style(3, 2, 5.0f, 5), 2, false, false, 0, false, 5, 5.0, false},   // lighting: its own ratio
        {Style(3, 2, 5.0f, 5), 7, false, false, 0, false, 8, 8.0, false},   // another kind: the ratio
    };
    for (const Case& c : cases) {
        log.Clear();
        const double k =
            VerifProtRecepteur(doc.get(), c.style, "C1", c.kind, c.noCheck, c.silent, c.direct, c.isDirect, c.ratio);
        EXPECT_NEAR(k, c.result, 1e-6) << int(c.style.BaseStd) << " " << c.kind;
        EXPECT_EQ(log.Lines().join("").contains(ProtRecepteurWarningText()), c.warned)
            << int(c.style.BaseStd) << " " << c.kind;
    }
    // Without a project window nothing is shown.
    EXPECT_NEAR(VerifProtRecepteur(nullptr, Style(9, 1, 1.2f), "C1", 7, false, false, 0, false, 0), 2.0, 1e-6);
}

TEST(ReceiverCheck, UtilityConnectionBoardBehindAFuse)
{
    platform::test_support::app();
    auto doc = std::make_unique<TMDIChild>();
    EXPECT_FALSE(IsTabC14100(*doc, "TGBT", 7)); // no test installed
    doc->TabIsC14100 = [](const QString& board) { return board == "TGBT"; };
    EXPECT_TRUE(IsTabC14100(*doc, "TGBT", 7));
    EXPECT_FALSE(IsTabC14100(*doc, "TGBT", 1));
    EXPECT_FALSE(IsTabC14100(*doc, "TD1", 7));
}
