// The generic protection texts of the PGO print mode, over a dictionary of
// the test's own.
#include "folios/pgo_texts.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TPgoSources dictionary()
{
    TPgoSources s;
    s.label = [](const QString& field, const QString& language) { return field + QLatin1Char('.') + language; };
    s.list = [](const QString& field, const QString&) {
        QStringList lines;
        // Three lines for Inter and fourteen for the other lists put the ends within reach: ?Func3
        // takes the last line, index 2, and ?Func9 runs past it.
        const int n = field == QLatin1String("Inter") ? 3 : 14;
        for (int i = 0; i < n; ++i)
            lines << QStringLiteral("%1%2").arg(field).arg(i);
        return lines;
    };
    s.poles = [](int poles, int kind, const QString&) { return QStringLiteral("%1P/%2").arg(poles).arg(kind); };
    return s;
}

QString prot(const char* text, int typeProt)
{
    QString v = QString::fromUtf8(text);
    ChangeProtPGO(v, typeProt, QStringLiteral("FRA"), dictionary());
    return v;
}

TEST(PgoTexts, TheTrippingCurveTagTakesItsLetterAndDropsItsNumber)
{
    const struct {
        // A number without a letter (6, 9) or no number at all (xy) removes the whole tag. The tag
        // ends at the space, which stays: "?Decl6 x" becomes " x".
        const char *in, *out;
    } cases[] = {{"?Decl3 16A", "(D) 16A"}, {"Disj ?Decl3", "Disj (D)"}, {"?Decl1", "(B)"},
                 {"?Decl5 x", "(K) x"},     {"?Decl7", "(A)"},          {"?Decl6 x", " x"},
                 {"?Decl9", ""},            {"?Declxy z", " z"}};
    for (const auto& c : cases)
        EXPECT_EQ(prot(c.in, 0), QString::fromUtf8(c.out)) << c.in;
}

TEST(PgoTexts, TheKindLineLineTenNeverAndTheSwitchFunction)
{
    EXPECT_EQ(prot("?ProtPGO C", 3), QStringLiteral("ProtPGO3 C"));
    // Kind 11 (line 10) vanishes.
    EXPECT_EQ(prot("?ProtPGO C", 10), QStringLiteral(" C"));
    EXPECT_EQ(prot("?Func1 x", 0), QStringLiteral("Inter0 x"));
    EXPECT_EQ(prot("?Func3", 0), QStringLiteral("Inter2"));
    // A negative number drops the tag quietly, unlike ?Func0 below, which asks for line -1 and
    // throws.
    EXPECT_EQ(prot("?Func-2 x", 0), QStringLiteral(" x"));
    // A line the list lacks: the caller prints the field blank.
    EXPECT_THROW(prot("?Func0", 0), EPgoListIndex);
    EXPECT_THROW(prot("?Func9", 0), EPgoListIndex);
    EXPECT_THROW(prot("?ProtPGO", 20), EPgoListIndex);
}

TEST(PgoTexts, TheResidualCurrentDeviceBySensitivityCodeAndDelay)
{
    // Amounts are formatted with the default locale, which belongs to the whole process. It is set
    // to C for a fixed decimal point, and the earlier one is put back at the end so that later
    // tests are not affected.
    const QLocale keep;
    QLocale::setDefault(QLocale::c());
    const struct {
        int tempo;
        double ir;
        int uc;
        // Codes 2, 3 and 4 carry their own sensitivity and code 5 takes it from ir, leaving it out
        // when ir is 0. A delay above 0 is added even when the code gives no label, as in "[ /
        // 100ms]".
        const char* out;
    } cases[] = {{0, 0, 2, "[DiffPGO.FRA300mA]"}, {0, 0, 3, "[DiffPGO.FRA30mA]"}, {0, 0, 4, "[DiffPGO.FRA10mA]"},
                 {0, 500, 5, "[DiffPGO.FRA 500mA]"}, {0, 0, 5, "[DiffPGO.FRA]"}, {100, 0, 0, "[ / 100ms]"},
                 {60, 0, 3, "[DiffPGO.FRA30mA / 60ms]"}, {0, 0, 1, "[]"}};
    for (const auto& c : cases) {
        // The brackets show that the text around the tag is left alone.
        QString v = QStringLiteral("[?DiffPGO]");
        ChangeDiffPGO(v, c.tempo, c.ir, c.uc, QStringLiteral("FRA"), dictionary());
        EXPECT_EQ(v, QString::fromUtf8(c.out)) << c.uc << " " << c.tempo;
    }
    QLocale::setDefault(keep);
}

TEST(PgoTexts, ContactorRelayFuseAndTrunkingTexts)
{
    const QLocale keep;
    QLocale::setDefault(QLocale::c());
    QString v;
    ChangeContacteur(v, 0, 16, QStringLiteral("LC1"), QStringLiteral("FRA"), {}, dictionary());
    EXPECT_EQ(v, QStringLiteral("ProtPGO12 16.00A"));
    // v still holds the previous result here: the function replaces the text and does not add to
    // it. The 2 picks "AC3" from the list; the empty list above adds no category.
    ChangeContacteur(v, 2, 9.5, QStringLiteral("LC1"), QStringLiteral("FRA"),
                     {QStringLiteral("c0"), QStringLiteral("c1"), QStringLiteral("AC3")}, dictionary());
    EXPECT_EQ(v, QStringLiteral("ProtPGO12 9.50A AC3"));
    // An empty reference empties the text, whatever the current.
    ChangeContacteur(v, 2, 9.5, QString(), QStringLiteral("FRA"), {}, dictionary());
    EXPECT_TRUE(v.isEmpty());
    ChangeRelaisTh(v, 12.5, QStringLiteral("LR2"), QStringLiteral("ENG"), dictionary());
    EXPECT_EQ(v, QStringLiteral("RelaisTh.ENG 12.50A"));
    // The fuse and trunking functions swap a tag inside v, so the text after it survives, unlike
    // the contactor and relay ones, which write v anew.
    v = QStringLiteral("?FusPGO gG");
    ChangeFusPGO(v, QStringLiteral("FRA"), dictionary());
    EXPECT_EQ(v, QStringLiteral("FusPGO.FRA gG"));
    v = QStringLiteral("?KanPGO 400A");
    EXPECT_TRUE(ChangeRefKanPGO(v, QStringLiteral("FRA"), dictionary()));
    EXPECT_EQ(v, QStringLiteral("KanPGO.FRA 400A"));
    QLocale::setDefault(keep);
}

TEST(PgoTexts, AProtectionReferenceIsMadeGenericOrEmptiedWithoutProtection)
{
    const QLocale keep;
    QLocale::setDefault(QLocale::c());
    // Four tags in one text: a single call resolves them all and keeps the spaces between them. No
    // delay is set in p, so none is printed.
    QString v = QStringLiteral("?ProtPGO ?Decl2 ?Poles ?DiffPGO");
    TPgoProtection p;
    p.kind = 3;
    p.poles = 4;
    p.protUC = 3;
    EXPECT_TRUE(ChangeRefProtPGO(v, p, QStringLiteral("FRA"), dictionary()));
    EXPECT_EQ(v, QStringLiteral("ProtPGO2 (C) 4P/3 DiffPGO.FRA30mA"));
    for (int kind : {0, 15}) {
        // Filled again for each kind, because the call empties it when there is no protection to
        // name.
        v = QStringLiteral("?ProtPGO");
        p.kind = kind;
        EXPECT_FALSE(ChangeRefProtPGO(v, p, QStringLiteral("FRA"), dictionary()));
        EXPECT_TRUE(v.isEmpty());
    }
    QLocale::setDefault(keep);
}

} // namespace
