/*
 * Feeds short literal texts to two list types and checks how lines get their codes, how codes and
 * positions map to each other, and what a mask leaves visible. Masking replaces the shown list, so
 * lookups by position follow it until the whole list is restored.
 */
#include "protection/list_name_value.h"
#include "platform/rtl/rtl_errors.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

TCodeMask Mask(std::initializer_list<int> codes)
{
    TCodeMask m;
    for (int c : codes)
        m.set(size_t(c));
    return m;
}

} // namespace

TEST(ListNameValue, LinesWithoutCodeAreNumbered)
{
    // Lines without a numeric code take the next number, and 12=Texte uses none up: Sans 1, Avec
    // 2, then Lettre 3.
    TListNameValue list("Sans\nAvec\n12=Texte\nA=Lettre\n1x=Mixte\n=Vide", 1);
    EXPECT_EQ(list.Lines().items(), QStringList({"1=Sans", "2=Avec", "12=Texte", "3=Lettre", "4=Mixte", "5=Vide"}));
    EXPECT_EQ(list.GetAValue(12), "Texte");
    EXPECT_EQ(list.GetAValue(3), "Lettre");
    EXPECT_EQ(list.GetAValue(99), "");
    EXPECT_EQ(list.GetIndexOfID(12), 2);
    EXPECT_EQ(list.GetIndexOfID(99), -1);
    EXPECT_EQ(list.GetID(2), 12);
    EXPECT_EQ(list.GetID(-1), -1);
    EXPECT_EQ(list.GetID(list.Count()), -1);
    // Lines keep their code whatever the first id.
    TListNameValue from7("12=Texte\nAutre", 7);
    EXPECT_EQ(from7.Lines().items(), QStringList({"12=Texte", "7=Autre"}));
}

TEST(ListNameValue, PositionsAbove255HaveNoCode)
{
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("L%1\n").arg(i);
    TListNameValue list(text, 0);
    EXPECT_EQ(list.GetID(255), 255);
    EXPECT_EQ(list.GetID(256), -1);
}

TEST(ListNameValue, MaskingStartsFromTheWholeList)
{
    TListNameValue list("Un\nDeux\nTrois\n300=Grand", 1);
    QString texts;
    list.ListMaskee(Mask({1, 3}), 0, texts);
    EXPECT_EQ(texts, "Un\rTrois");
    EXPECT_EQ(list.GetID(1), 3); // positions of the shown list
    // Kind 1 shows the codes outside the mask. Applied to the two lines left by the previous call
    // it would leave nothing.
    list.ListMaskee(Mask({1, 3}), 1, texts);
    EXPECT_EQ(texts, "Deux\rGrand"); // code 300 is never in a mask
    list.ListMaskee(TCodeMask(), 0, texts);
    EXPECT_EQ(texts, "");
    EXPECT_EQ(list.Count(), 0);
    list.InitListe();
    EXPECT_EQ(list.Count(), 4);
}

TEST(ListProtUC, ResidualCurrentTexts)
{
    // Code 5 gets its text from the two bounds. Shown first, a zero bound gives Dif.Régl; after
    // another line the bounds are written as they are, equal ones merged, so 0 and 0 read 0 mA.
    struct Case {
        const char* name;
        TCodeMask mask;
        int kind;
        double min, max;
        const char* texts;
    } cases[] = {
        {"300 mA and separate", Mask({2, 10}), 0, 0, 0, "Dif.300mA\rSéparé"},
        {"range", Mask({5}), 0, 30, 300, "30 à 300 mA"},
        {"one sensitivity", Mask({5}), 0, 30, 30, "30 mA"},
        {"no sensitivity", Mask({5}), 0, 0, 0, "Dif.Régl"},
        {"one of them zero", Mask({5}), 0, 0, 300, "Dif.Régl"},
        {"not first: always the range", Mask({1, 5}), 0, 0, 0, "Sans\r0 mA"},
        {"not first, negative", Mask({3, 5}), 0, -1, 30, "Dif.30mA\r-1 à 30 mA"},
        {"fractions", Mask({5}), 0, 0.5, 1000, "0.5 à 1000 mA"},
        {"all but none", Mask({1}), 1, 10, 10, "Dif.10mA\rDif.30mA\rDif.300mA\r10 mA\rSéparé"},
    };
    TListProtUC list;
    for (const Case& c : cases) {
        QString texts;
        list.ListMaskee(c.mask, c.kind, c.min, c.max, texts);
        EXPECT_EQ(texts, QString::fromUtf8(c.texts)) << c.name;
    }
    EXPECT_EQ(list.GetAValue(10), "Séparé");
}
