// The numbers typed on the circuit sheet, every spin box of it: a sign or a
// value beyond the field's range is refused with the field named and its
// range, in the circuit grid's words; the text stays for correction and the
// circuit is not changed. A value in range is taken as typed.
#include "sheet_on_sample.h"

#include "circuitsheet/circuit_form.h"
#include "circuitsheet/detail_panels.h"
#include "circuitsheet/numeric_field_guard.h"
#include "helpers/refused_value.h"
#include "platform/dialogs/dialog_test_hook.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QKeyEvent>
#include <QStackedWidget>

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

namespace fer::test {
namespace {

// The sheet in the active window, its refusals said in boxes that, as a box
// on the screen does, take the focus away from the sheet while they show.
struct CircuitSheetRefusals : CircuitSheetNumbers {
    void SetUp() override
    {
        CircuitSheetNumbers::SetUp();
        if (HasFatalFailure())
            return;
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            said << s.instruction + s.content;
            if (QWidget* focused = QApplication::focusWidget()) {
                QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
                QApplication::sendEvent(focused, &away);
            }
            return platform::DialogAnswer{mrOk, std::nullopt, QString()};
        });
    }
    // `text` typed over the field's own, then Tab; the refusal said once the events ran.
    static void TypeThenTab(QWidget* field, const QString& text)
    {
        field->setFocus();
        if (auto* box = qobject_cast<QAbstractSpinBox*>(field))
            box->selectAll();
        else if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->selectAll();
        TypeKeys(field, text);
        Key(field, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // The characters of `text` as keys (letters, digits, "-", ".").
    static void TypeKeys(QWidget* to, const QString& text)
    {
        for (const QChar c : text) {
            int key = Qt::Key_unknown;
            if (c == QLatin1Char('-'))
                key = Qt::Key_Minus;
            else if (c == QLatin1Char('.'))
                key = Qt::Key_Period;
            else if (c.isDigit())
                key = Qt::Key_0 + (c.unicode() - '0');
            else if (c.isLetter())
                key = Qt::Key_A + (c.toUpper().unicode() - 'A');
            Key(to, key, QString(c));
        }
    }
    static void FocusGone(QWidget* field, Qt::FocusReason reason)
    {
        QFocusEvent away(QEvent::FocusOut, reason);
        QApplication::sendEvent(field, &away);
        QApplication::processEvents();
    }
};

} // namespace

// Two refused values in turn, and a refused consumption between: each keeps
// its text, nothing reaches the circuit, OK names the first.
TEST_F(CircuitSheetRefusals, ARefusedValueStaysAsTypedWhateverElseIsRefused)
{
    TCirForm f(*doc, nullptr);
    f.FirstInit(rec, c4, false);
    f.show();
    QApplication::setActiveWindow(&f);
    const auto before = std::make_unique<TRecCir>(f.Model().RecCir);
    const QString title = f.windowTitle();
    const QString length = RefusedValueText(QStringLiteral("Longueur"), 0, 32767);
    TypeThenTab(f.dxLongueur, QStringLiteral("-5"));
    ASSERT_EQ(said, QStringList{length});
    EXPECT_EQ(f.dxLongueur->cleanText(), QStringLiteral("-5"));
    // The consumption refused meanwhile: its box takes the focus from the sheet.
    said.clear();
    TypeThenTab(f.dxConsommation, QStringLiteral("abc"));
    EXPECT_FALSE(said.filter(QStringLiteral("abc")).isEmpty()) << said.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f.dxLongueur->cleanText(), QStringLiteral("-5")) << "the refused length stays as typed";
    EXPECT_EQ(std::memcmp(before.get(), &f.Model().RecCir, sizeof(TRecCir)), 0) << "the circuit did not change";
    EXPECT_EQ(f.windowTitle(), title);
    // A second number refused in turn, typed while the first is said: both
    // keep their text, the first is said first.
    double lo = 0, hi = 0;
    TNumericFieldGuard::ValidRange(*f.dxCosPhi, lo, hi);
    const QString cosPhi = RefusedValueText(TNumericFieldGuard::FieldCaption(*f.dxCosPhi), lo, hi);
    f.dxConsommation->setText(f.Model().RecCir.DataSais.Consommation.text());
    said.clear();
    TypeThenTab(f.dxCosPhi, QString::number(hi + 4));
    EXPECT_FALSE(said.isEmpty());
    EXPECT_TRUE(said.filter(QStringLiteral("valeur refusée")).size() == said.size()) << said.join('|').toStdString();
    EXPECT_EQ(f.dxLongueur->cleanText(), QStringLiteral("-5"));
    EXPECT_EQ(TNumericFieldGuard::Refusal(*f.dxCosPhi), cosPhi) << "its text stays as typed";
    EXPECT_EQ(std::memcmp(before.get(), &f.Model().RecCir, sizeof(TRecCir)), 0);
    // OK keeps the sheet open on the first refused box; nothing is stored.
    said.clear();
    f.BtnOK->click();
    QApplication::processEvents();
    EXPECT_NE(f.result(), int(QDialog::Accepted));
    EXPECT_EQ(said.value(0), length) << said.join('|').toStdString();
    TRecCir stored{};
    ASSERT_TRUE(doc->LitCir(c4, stored));
    EXPECT_EQ(stored.DataSais.Longueur, before->DataSais.Longueur);
    // The length corrected, OK names the other.
    said.clear();
    Type(f.dxLongueur, QStringLiteral("60"));
    QApplication::processEvents();
    EXPECT_EQ(f.Model().RecCir.DataSais.Longueur, 60);
    said.clear();
    f.BtnOK->click();
    QApplication::processEvents();
    EXPECT_NE(f.result(), int(QDialog::Accepted));
    EXPECT_EQ(said.value(0), cosPhi) << said.join('|').toStdString();
    EXPECT_EQ(QApplication::focusWidget(), f.dxCosPhi);
    // Corrected, it is taken, and OK closes the sheet.
    said.clear();
    Type(f.dxCosPhi, QString::number(hi));
    QApplication::processEvents();
    EXPECT_TRUE(said.filter(QStringLiteral("valeur refusée")).isEmpty()) << said.join(QLatin1Char('|')).toStdString();
    f.BtnOK->click();
    QApplication::processEvents();
    EXPECT_EQ(f.result(), int(QDialog::Accepted)) << said.join('|').toStdString();
}

// The focus gone to another window or to a pop-up menu says nothing and takes
// nothing; the sheet showing its record again keeps the text typed; OK on a
// refused box of a page not shown shows that page.
TEST_F(CircuitSheetRefusals, APopUpSaysNothingAndOKShowsThePageOfTheRefusedBox)
{
    TCirForm f(*doc, nullptr);
    f.FirstInit(rec, c4, false);
    f.show();
    QApplication::setActiveWindow(&f);
    const int16_t before = f.Model().RecCir.DataSais.Longueur;
    f.dxLongueur->setFocus();
    f.dxLongueur->selectAll();
    TypeKeys(f.dxLongueur, QStringLiteral("-5"));
    for (const Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        SCOPED_TRACE(int(reason));
        FocusGone(f.dxLongueur, reason);
        EXPECT_TRUE(said.isEmpty()) << said.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(f.dxLongueur->cleanText(), QStringLiteral("-5"));
        EXPECT_EQ(f.Model().RecCir.DataSais.Longueur, before);
    }
    // The sheet shows its record again (a detail shown again, from its button
    // that takes no focus): the text stays.
    f.Details().SpBCableClick(true);
    f.Details().SpBCableClick(false);
    EXPECT_EQ(f.dxLongueur->cleanText(), QStringLiteral("-5"));
    // Another page shown, then OK.
    int circuitPage = -1, other = -1;
    for (int i = 0; i < f.PCCircuit->count(); ++i) {
        if (f.PCCircuit->widget(i)->isAncestorOf(f.dxLongueur))
            circuitPage = i;
        else if (other < 0)
            other = i;
    }
    ASSERT_GE(circuitPage, 0);
    ASSERT_GE(other, 0);
    f.PCCircuit->setCurrentIndex(other);
    QApplication::processEvents();
    ASSERT_FALSE(f.dxLongueur->isVisible());
    said.clear();
    f.BtnOK->click();
    QApplication::processEvents();
    EXPECT_NE(f.result(), int(QDialog::Accepted));
    EXPECT_EQ(said.value(0), RefusedValueText(QStringLiteral("Longueur"), 0, 32767));
    EXPECT_EQ(f.PCCircuit->currentIndex(), circuitPage) << "the page of the refused box is shown";
    EXPECT_TRUE(f.dxLongueur->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f.dxLongueur);
    EXPECT_EQ(f.Model().RecCir.DataSais.Longueur, before);
}

} // namespace fer::test
