// What a designer reads in the French interface: the windows' numbers with
// the decimal comma (the number boxes, the supply's figures, the search
// grid's design currents), typed numbers taken with a comma or a point, and
// the project file and its exchanges as they were.
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/result_rows.h"
#include "projectwindow/results_window.h"
#include "projectwindow/tool_windows.h"
#include "circuits/list_circuits.h"
#include "compare/export_rec.h"
#include "controls/fspread8.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/main_window.h"
#include "platform/rtl/format_settings.h"
#include "platform/input/decimal_key.h"
#include "projectwindow/search_panel.h"
#include "records/rec_cir.h"
#include "sources/source.h"
#include "sources/source_dialog.h"
#include "sources/source_form_model.h"
#include "studies/powerbalance/forms/power_balance.h"
#include "studies/powerbalance/forms/power_balance_dialog.h"
#include "sample_projects_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QRegularExpression>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace fer;

namespace {

class FrenchNumbers : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            asked << s.instruction + QLatin1Char('\n') + s.content;
            return platform::DialogAnswer{mrNo, std::nullopt, QString()};
        });
        savedBilan = BilanShowHook();
        platform::TDecimalKeyFilter::Install(*qApp);
        shown();
        child = openedCopy(QStringLiteral("chiffres.afr"));
        ASSERT_NE(child, nullptr);
    }
    void TearDown() override
    {
        BilanShowHook() = savedBilan;
        ExecGenForm = nullptr;
        child = nullptr;
        SampleProjectsFixture::TearDown();
    }
    // The keys of `typed` into `box` over its whole text, then the end of editing.
    static void Type(QDoubleSpinBox* box, const QString& typed)
    {
        box->selectAll();
        for (const QChar c : typed) {
            const int code = c == u',' ? Qt::Key_Comma
                             : c == u'.' ? Qt::Key_Period
                                         : Qt::Key_0 + c.digitValue();
            QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
        // Leaving the box, as Tab does: it reads the text and writes its value back.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }
    TMDIChild* child = nullptr;
    QStringList asked;
    std::function<bool(TFBilan&)> savedBilan;
};

} // namespace

// The windows a designer opens on the sample, read as shown: every number
// with the decimal comma; a number typed with a comma or a point is taken.
TEST_F(FrenchNumbers, TheWindowsReadWithTheDecimalCommaAndTakeEitherSeparator)
{
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    struct Seen {
        QString window;
        QString field;
        QString text;
    };
    std::vector<Seen> seen;
    // The power balance (Ctrl+B); Annuler.
    bool balance = false;
    double dispoTyped = -1;
    BilanShowHook() = [&](TFBilan& w) {
        balance = true;
        seen.push_back({"Bilan de puissance", "Ratio", w.EdRatioInN->text()});
        seen.push_back({"Bilan de puissance", "Disponibilité souhaitée", w.edDispo->text()});
        Type(w.edDispo, QStringLiteral("12.5"));
        dispoTyped = w.edDispo->value();
        seen.push_back({"Bilan de puissance", "Disponibilité souhaitée tapée 12.5", w.edDispo->text()});
        return false;
    };
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_B, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(balance) << "Ctrl+B showed no power balance";
    EXPECT_DOUBLE_EQ(dispoTyped, 12.5);
    // The normal supply's dialog; Annuler.
    TSource* source = child->Source(true);
    ASSERT_NE(source, nullptr);
    const float cosPhiBefore = source->FData.CosPhi;
    std::vector<double> cosPhiTyped;
    ExecGenForm = [&](TGenForm& form) {
        auto* cosPhi = form.findChild<QDoubleSpinBox*>(QStringLiteral("dxCosPhi"));
        auto* rq = form.findChild<QLineEdit*>(QStringLiteral("dxRQMax"));
        // The phase's real section beside its standard label.
        auto* section = form.findChild<QLineEdit*>(QStringLiteral("dxSPHG"));
        EXPECT_TRUE(cosPhi && rq && section);
        if (!cosPhi || !rq || !section)
            return false;
        seen.push_back({"Source", "Cos φ", cosPhi->text()});
        seen.push_back({"Source", "RQMax (mΩ)", rq->text()});
        seen.push_back({"Source", "Section phase", section->text()});
        for (const char* typed : {"0,9", "0.8"}) {
            Type(cosPhi, QString::fromLatin1(typed));
            cosPhiTyped.push_back(form.Model().Record().CosPhi);
        }
        seen.push_back({"Source", "Cos φ tapé 0.8", cosPhi->text()});
        return false;
    };
    source->Show(false);
    ASSERT_EQ(cosPhiTyped.size(), 2u) << "the supply dialog did not open";
    EXPECT_NEAR(cosPhiTyped[0], 0.9, 1e-6);
    EXPECT_NEAR(cosPhiTyped[1], 0.8, 1e-6);
    EXPECT_EQ(source->FData.CosPhi, cosPhiBefore) << "Annuler keeps the supply";
    // What the sample's figures read as, worked from its records: the ratio
    // 100 %, no availability asked, cos φ 0.85, RQ = 0.1 × 1.05 × 20 kV² / 500 MVA
    // scaled to the secondary's 420 V, 0.141 mΩ; 2 × 240 mm² phase conductors.
    const std::vector<std::pair<QString, QString>> expected = {
        {"Ratio", "100,00 %"},
        {"Disponibilité souhaitée", "0,0 %"},
        {"Disponibilité souhaitée tapée 12.5", "12,5 %"},
        {"Cos φ", "0,85"},
        {"RQMax (mΩ)", "0,141"},
        {"Section phase", "240,0 mm²"},
        {"Cos φ tapé 0.8", "0,80"},
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].field, expected[i].first);
        EXPECT_EQ(seen[i].text, expected[i].second) << qPrintable(seen[i].window + " › " + seen[i].field);
    }
}

// In the French interface the project's record dump keeps the point: no
// number of it is written with a comma, the supply's cos φ reads 0.85.
TEST_F(FrenchNumbers, TheRecordDumpKeepsThePoint)
{
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    ASSERT_EQ(platform::FormatSettings().DecimalSeparator, QLatin1Char(','));
    ExportRecords(nullptr, child->FileName(), true, child, false);
    QFile dump(QFileInfo(child->FileName()).path() + QStringLiteral("/") +
               QFileInfo(child->FileName()).completeBaseName() + QStringLiteral(".Ref"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly)) << qPrintable(dump.fileName());
    const QStringList lines = QString::fromLatin1(dump.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GT(lines.size(), 100);
    const QRegularExpression commaNumber(QStringLiteral("=-?[0-9]+,[0-9]+$"));
    EXPECT_TRUE(lines.filter(commaNumber).isEmpty()) << qPrintable(lines.filter(commaNumber).join(u'\n'));
    EXPECT_FALSE(lines.filter(QRegularExpression(QStringLiteral("^CosPhi=0\\.8[0-9]*$"))).isEmpty());
}

// The results window beside the sheet, as the user reads it on the sample:
// the conductors with the decimal comma, as the sheet and the dossier write
// them ("3G2,5"), whatever circuit is selected.
TEST_F(FrenchNumbers, TheResultsWindowWritesTheConductorsWithTheDecimalComma)
{
    auto* frame = qobject_cast<TProjectWindow*>(child->parent());
    ASSERT_NE(frame, nullptr);
    TResultDial* results = frame->ToolWindows()->Results();
    ASSERT_TRUE(results && child->EditServices.AffectSelectorCir);
    QStringList cables;
    for (int row = 1; row <= 5; ++row) {
        child->EditServices.AffectSelectorCir(row, 0);
        for (const TResultRow& r : results->Rows())
            if (r.label == QStringLiteral("Câble") || r.label == QStringLiteral("Neutre") ||
                r.label == QStringLiteral("PE ou PEN")) {
                if (r.label == QStringLiteral("Câble"))
                    cables << r.value;
                EXPECT_FALSE(r.value.contains(u'.')) << qPrintable(results->NameText() + " › " + r.label + " " + r.value);
            }
    }
    ASSERT_EQ(cables.size(), 5);
    EXPECT_EQ(cables.front(), QStringLiteral("3G2,5")) << qPrintable(cables.join(u' '));
}
