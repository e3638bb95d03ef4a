// The required auxiliaries' rows cut, copied and pasted through the clipboard.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/required_auxiliaries_clipboard.h"

#include <QMimeData>

#include <memory>

namespace fer::circuittest {
namespace {

// Builds the private format's block by hand: two bytes for each UTF-16 unit in the machine's own
// byte order, so "OF+SD" takes 10 bytes, 12 with the closing zero. Passing zero = false gives the
// unterminated block that a paste must refuse.
QByteArray Utf16(const QString& s, bool zero = true)
{
    QByteArray b(int(s.size() * 2), '\0');
    // size() counts UTF-16 units, so the byte count here is doubled just as in the allocation
    // above; if the two differed, the copy would overrun the array or leave part of it zero.
    std::memcpy(b.data(), s.utf16(), size_t(s.size()) * 2);
    if (zero)
        b.append(2, '\0');
    return b;
}

// Supplies a circuit where the protection row alone is given a code; the tests rely on the control
// and relay rows being empty at the start.
class RequiredAuxiliaries : public CircuitFixture {
protected:
    TRecCir Cir()
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        TDataAuxiliaire a = c.DataAuxiliaire;
        a.AuxiliaireProtRequis.setText(QStringLiteral("OF+SD"));
        // The code was set on a copy, so without this assignment the circuit would keep its former
        // auxiliaries.
        c.DataAuxiliaire = a;
        return c;
    }
};

TEST_F(RequiredAuxiliaries, ACopyCarriesTheCodedStringAndACutEmptiesTheRow)
{
    TCirFormModel m(*window);
    m.FirstInit(Cir(), 3, false);
    // The result is the caller's to delete. It carries two payloads: the text passed in, as plain
    // text, and the code read from the record, in the private format.
    std::unique_ptr<QMimeData> copy(CopieAuxiliaires(m.RecCir, TAuxiliaires::Protection, "1 OF + 1 SD"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->text(), "1 OF + 1 SD");
    EXPECT_EQ(copy->data(RequiredAuxiliariesMimeFormat()), Utf16(QStringLiteral("OF+SD")));
    // Nothing coded on the control device: plain text only.
    std::unique_ptr<QMimeData> plain(CopieAuxiliaires(m.RecCir, TAuxiliaires::Commande, "texte"));
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->hasFormat(RequiredAuxiliariesMimeFormat()));
    EXPECT_FALSE(CopieAuxiliaires(m.RecCir, TAuxiliaires::Protection, QString())) << "an empty row";
    // The payload must be filled before the row is emptied: the paste below still finds "OF+SD" in
    // it when the protection row holds nothing.
    std::unique_ptr<QMimeData> cut(CouperAuxiliaires(m, TAuxiliaires::Protection, "1 OF + 1 SD"));
    ASSERT_TRUE(cut);
    EXPECT_TRUE(CodeAuxiliaires(m.RecCir, TAuxiliaires::Protection).isEmpty());
    EXPECT_TRUE(m.FModified);
    // Pasted on the relay.
    QString text;
    EXPECT_TRUE(CollerAuxiliaires(m, TAuxiliaires::Relais, cut.get(), text));
    EXPECT_EQ(text, "1 OF + 1 SD");
    EXPECT_EQ(CodeAuxiliaires(m.RecCir, TAuxiliaires::Relais), "OF+SD");
}

TEST_F(RequiredAuxiliaries, OnlyABlockOfThePrivateFormatWithinItsSizePastes)
{
    // A refused case expects "OF+SD" in the row, the code that Cir() put there, which shows that
    // the old code survives.
    struct Case {
        const char* what;
        bool withFormat;
        QByteArray block;
        bool pasted;
        QString code;
    };
    const QString longCode(70, QLatin1Char('A'));
    const Case cases[] = {
        {"no private format", false, {}, false, QStringLiteral("OF+SD")},
        {"an odd size", true, Utf16(QStringLiteral("MN")) + QByteArray(1, 'x'), false, QStringLiteral("OF+SD")},
        {"no terminating zero", true, Utf16(QStringLiteral("MN"), false), false, QStringLiteral("OF+SD")},
        {"an empty block", true, QByteArray(), false, QStringLiteral("OF+SD")},
        {"a zero inside ends the text", true, Utf16(QStringLiteral("MX")) + Utf16(QStringLiteral("YY")), true,
         QStringLiteral("MX")},
        {"cut to 50", true, Utf16(longCode), true, QString(50, QLatin1Char('A'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TCirFormModel m(*window);
        m.FirstInit(Cir(), 3, false);
        QMimeData data;
        // Plain text is present in each case, so a refusal can come from the private block alone.
        data.setText(QStringLiteral("collé"));
        if (c.withFormat)
            data.setData(RequiredAuxiliariesMimeFormat(), c.block);
        QString text;
        EXPECT_EQ(CollerAuxiliaires(m, TAuxiliaires::Protection, &data, text), c.pasted);
        EXPECT_EQ(CodeAuxiliaires(m.RecCir, TAuxiliaires::Protection), c.code);
        // A refused paste hands back no text either, so the caller has nothing to display for a
        // code that was not stored.
        EXPECT_EQ(text, c.pasted ? QStringLiteral("collé") : QString());
    }
}

TEST_F(RequiredAuxiliaries, TheChoiceStoresTheCodeCutAndTheDialogNamesAnUnnamedDevice)
{
    TCirFormModel m(*window);
    m.FirstInit(Cir(), 3, false);
    EXPECT_EQ(RepereAuxiliaires(m.RecCir, TAuxiliaires::Commande), "<sans nom>");
    m.RecCir.ReperesApp.RepereProt.setText(QStringLiteral("Q1"));
    EXPECT_EQ(RepereAuxiliaires(m.RecCir, TAuxiliaires::Protection), "Q1");
    const QString longCode(60, QLatin1Char('X'));
    SetAuxiliairesRequis(m, TAuxiliaires::Commande, longCode);
    // 60 characters go in and 50 are kept, the same limit as for a paste.
    EXPECT_EQ(CodeAuxiliaires(m.RecCir, TAuxiliaires::Commande), longCode.left(50));
    EXPECT_EQ(CodeAuxiliaires(m.RecCir, TAuxiliaires::Protection), "OF+SD") << "the other rows kept";
    EXPECT_TRUE(m.FModified);
    EXPECT_TRUE(TexteAuxiliaires(m.RecCir, TAuxiliaires::Relais).isEmpty());

    TRecCir locked = Cir();
    locked.DataSais.Verrou = true;
    TCirFormModel l(*window);
    l.FirstInit(locked, 3, false);
    SetAuxiliairesRequis(l, TAuxiliaires::Protection, QStringLiteral("MN"));
    EXPECT_EQ(CodeAuxiliaires(l.RecCir, TAuxiliaires::Protection), "OF+SD");
}

} // namespace
} // namespace fer::circuittest
