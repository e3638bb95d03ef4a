// The circuit inspector on the calculated sample: each figure shows with the
// unit of the field it reads, and the voltage drop is the one the circuit's
// sheet gives ("Conformité"), in percent, for one circuit of each kind.
#include "circuitsheet/circuit_field_list.h"
#include "circuitsheet/compliance_sheet.h"
#include "controls/record_dataset.h"
#include "platform/dataset/field.h"
#include "sheet_on_sample.h"

#include <QRegularExpression>
#include <QSet>

using namespace fer;
using namespace fer::test;

namespace {

// The number of a figure, whichever decimal separator it is written with.
double NumberOf(const QString& text)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("-?[0-9]+([.,][0-9]+)?")).match(text);
    return m.hasMatch() ? m.captured(0).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() : -1;
}

// The unit a display format ends with ("0.00 %" gives "%"); empty without one.
QString UnitOf(const QString& format)
{
    const int blank = int(format.lastIndexOf(QLatin1Char(' ')));
    return blank < 0 ? QString() : format.mid(blank + 1);
}

struct InspectorOnSample : SheetOnSample {};

TEST_F(InspectorOnSample, EachFigureHasItsFieldsUnitAndTheVoltageDropIsTheSheets)
{
    TCirInspector inspector(*doc);
    QSet<int> kinds;
    for (int i = 1; i <= doc->Circuits().Count(); ++i) {
        TRecCir rec{};
        ASSERT_TRUE(doc->LitCir(i, rec));
        if (rec.DataSais.Longueur < 1 || kinds.contains(rec.DataSais.TypRecepteur))
            continue;
        kinds.insert(rec.DataSais.TypRecepteur);
        const std::string mark = rec.DataSais.RepCir.text().toStdString();
        SCOPED_TRACE(mark + " of kind " + std::to_string(rec.DataSais.TypRecepteur));
        inspector.ShowCircuit(rec);
        // Every figure in the unit of its field.
        for (const TInspectorRow& row : InspectorRows()) {
            const auto* field = dynamic_cast<const platform::TNumericField*>(inspector.Circuits().FindField(row.field));
            const QString shown = inspector.ValueOf(row.caption);
            if (!field || shown.isEmpty() || UnitOf(field->DisplayFormat).isEmpty())
                continue;
            EXPECT_TRUE(shown.endsWith(QLatin1Char(' ') + UnitOf(field->DisplayFormat)))
                << row.caption.toStdString() << ": " << shown.toStdString();
        }
        // The voltage drop, as the circuit's sheet shows it.
        TConformiForm sheet;
        sheet.FirstInit(rec, TTRec{}, *doc);
        const TConformiRow* du = sheet.Row(QStringLiteral("dxAllDuMax"));
        ASSERT_NE(du, nullptr);
        const QString drop = inspector.ValueOf(QStringLiteral("Chute de tension"));
        EXPECT_TRUE(drop.endsWith(QStringLiteral(" %"))) << drop.toStdString();
        EXPECT_DOUBLE_EQ(NumberOf(drop), NumberOf(du->RightText)) << drop.toStdString() << " / " << du->RightText.toStdString();
        EXPECT_GT(NumberOf(drop), 0);
        // The figures of the record in the inspector: its length, current, section and rating.
        EXPECT_DOUBLE_EQ(NumberOf(inspector.ValueOf(QStringLiteral("Longueur"))), rec.DataSais.Longueur);
        EXPECT_NEAR(NumberOf(inspector.ValueOf(QStringLiteral("Ib"))), rec.DataResult.IBC, 0.05);
        EXPECT_NEAR(NumberOf(inspector.ValueOf(QStringLiteral("Section phase"))), rec.DataForc.SPH, 0.0005);
    }
    // The sample's circuits: motors, socket outlets, lighting, a board's feeder at least.
    EXPECT_GE(kinds.size(), 3);
}

} // namespace
