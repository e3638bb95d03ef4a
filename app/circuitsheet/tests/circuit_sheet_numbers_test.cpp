// The numbers typed on the circuit sheet, every spin box of it: a sign or a
// value beyond the field's range is refused with the field named and its
// range, in the circuit grid's words; the text stays for correction and the
// circuit is not changed. A value in range is taken as typed.
#include "sheet_on_sample.h"

#include "circuitsheet/circuit_form.h"
#include "circuitsheet/numeric_field_guard.h"
#include "helpers/refused_value.h"
#include "platform/dialogs/dialog_test_hook.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QKeyEvent>

#include <cstring>

namespace fer::test {
namespace {

struct CircuitSheetNumbers : SampleC4Entry {
    void SetUp() override
    {
        SampleC4Entry::SetUp();
        if (HasFatalFailure())
            return;
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            said << s.instruction + s.content;
            return platform::DialogAnswer{mrOk, std::nullopt, QString()};
        });
    }
    void TearDown() override
    {
        platform::DialogTestHook::reset();
        SampleC4Entry::TearDown();
    }
    // Types `text` over the box's own, then Enter.
    static void Key(QWidget* to, int key, const QString& text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(to, &release);
    }
    static void Type(QAbstractSpinBox* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        for (const QChar c : text)
            Key(box, c == QLatin1Char('-') ? Qt::Key_Minus : c == QLatin1Char('.') ? Qt::Key_Period : Qt::Key_0 + (c.unicode() - '0'),
                QString(c));
        Key(box, Qt::Key_Return);
    }
    QStringList said;
};

TEST_F(CircuitSheetNumbers, ALengthTypedWithASignIsRefusedAndKeptForCorrection)
{
    TCirForm f(*doc, nullptr);
    f.FirstInit(rec, c4, false);
    f.show();
    const int16_t before = f.Model().RecCir.DataSais.Longueur;
    Type(f.dxLongueur, QStringLiteral("-5"));
    ASSERT_EQ(said.size(), 1);
    EXPECT_EQ(said[0], RefusedValueText(QStringLiteral("Longueur"), 0, 32767));
    EXPECT_EQ(f.Model().RecCir.DataSais.Longueur, before) << "the sign is never dropped: nothing is taken";
    EXPECT_EQ(f.dxLongueur->cleanText(), QStringLiteral("-5"));
    // OK keeps the sheet open on the field, saying why; the corrected length is taken.
    said.clear();
    f.BtnOK->click();
    EXPECT_NE(f.result(), int(QDialog::Accepted));
    ASSERT_EQ(said.size(), 1);
    EXPECT_EQ(said[0], RefusedValueText(QStringLiteral("Longueur"), 0, 32767));
    TRecCir stored{};
    ASSERT_TRUE(doc->LitCir(c4, stored));
    EXPECT_EQ(stored.DataSais.Longueur, before);
    said.clear();
    Type(f.dxLongueur, QStringLiteral("60"));
    EXPECT_TRUE(said.filter(QStringLiteral("valeur refusée")).isEmpty()) << said.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f.Model().RecCir.DataSais.Longueur, 60);
}

// Every numeric field of the sheet: a negative value, one above its largest
// and one below its least are refused, naming it with its range.
TEST_F(CircuitSheetNumbers, EveryNumericFieldRefusesOutOfRangeAndSignCases)
{
    TCirForm f(*doc, nullptr);
    f.FirstInit(rec, c4, false);
    f.show();
    int tried = 0;
    for (QAbstractSpinBox* box : f.findChildren<QAbstractSpinBox*>()) {
        if (!box->isEnabled() || box->isReadOnly())
            continue;
        SCOPED_TRACE(box->objectName().toStdString());
        double lo = 0, hi = 0;
        TNumericFieldGuard::ValidRange(*box, lo, hi);
        const QString field = TNumericFieldGuard::FieldCaption(*box);
        EXPECT_FALSE(field.startsWith(QLatin1String("qt_"))) << "a field is named by its label";
        const QString expected = RefusedValueText(field, lo, hi);
        QStringList cases{QString::number(hi + 1), QStringLiteral("-5")};
        if (lo > 0)
            cases << QStringLiteral("0");
        for (const QString& typed : cases) {
            SCOPED_TRACE(typed.toStdString());
            auto before = std::make_unique<TRecCir>(f.Model().RecCir);
            said.clear();
            Type(box, typed);
            ASSERT_EQ(said.size(), 1);
            EXPECT_EQ(said[0], expected);
            EXPECT_EQ(std::memcmp(before.get(), &f.Model().RecCir, sizeof(TRecCir)), 0) << "the circuit did not change";
            EXPECT_EQ(TNumericFieldGuard::Refusal(*box), expected) << "the text stays for correction";
        }
        ++tried;
        // Back in range, for the next field.
        said.clear();
        Type(box, QString::number(hi));
        EXPECT_TRUE(TNumericFieldGuard::Refusal(*box).isEmpty());
    }
    EXPECT_GE(tried, 5);
}

} // namespace
} // namespace fer::test
