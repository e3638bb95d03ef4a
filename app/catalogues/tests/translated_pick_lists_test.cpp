// A coded field's pick list swapped for a print language and given back.
#include "catalogues/translated_pick_lists.h"
#include "controls/field_classes_ex.h"
#include "platform/dataset/field.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(TranslatedPickLists, AnotherLanguagesListIsPutOnTheFieldAndTheOwnComesBack)
{
    TIntegerFieldEx field;
    // The empty middle entry matters because an entry's place is its code: losing it would move
    // the third label to the second code.
    const QStringList own{QStringLiteral("Monophasé"), QString(), QStringLiteral("Triphasé")};
    field.SetPickList(own);
    QString saved;
    IPickListField* swapped =
        TraduitPickList(field, QStringLiteral("ENG"), saved, QStringLiteral("Single-phase\r\n\r\nThree-phase\r\n"));
    // Asserted rather than expected, since the restoring below goes through this pointer.
    ASSERT_EQ(swapped, static_cast<IPickListField*>(&field));
    // The blank line becomes the empty entry, while the line break at the end adds no fourth one.
    EXPECT_EQ(field.PickList(), (QStringList{QStringLiteral("Single-phase"), QString(), QStringLiteral("Three-phase")}));
    RestaurePickList(swapped, saved);
    EXPECT_EQ(field.PickList(), own) << "the empty entry between two keeps its place";
}

TEST(TranslatedPickLists, NothingChangesInTheProgramsLanguageWithoutAListOrOnAFieldWithoutOne)
{
    TIntegerFieldEx field;
    field.SetPickList({QStringLiteral("Non"), QStringLiteral("Oui")});
    QString saved;
    // Both FRA and the short, lower-case fr count as the program's own language; with ENG it is
    // the empty list that prevents the swap.
    const struct {
        const char* language;
        const char* list;
    } cases[] = {{"FRA", "No\nYes"}, {"fr", "No\nYes"}, {"ENG", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(TraduitPickList(field, QString::fromLatin1(c.language), saved, QString::fromLatin1(c.list)), nullptr)
            << c.language;
        EXPECT_EQ(field.PickList(), (QStringList{QStringLiteral("Non"), QStringLiteral("Oui")})) << c.language;
    }
    platform::TIntegerField plain;
    EXPECT_EQ(TraduitPickList(plain, QStringLiteral("ENG"), saved, QStringLiteral("No\nYes")), nullptr);
    // Restoring accepts the null pointer that a refused swap returns, so the two calls can be
    // paired without a test between them.
    RestaurePickList(nullptr, saved);
}

} // namespace
