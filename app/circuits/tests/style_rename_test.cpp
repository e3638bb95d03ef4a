// The style naming dialog: empty texts, names and identifiers of other user
// styles of the file, the texts entering the record.
#include "circuits/style_rename_form.h"
#include "style_fixture.h"

#include <QLabel>
#include <QLineEdit>

using namespace fer;
using namespace fer::styletest;

namespace {

// The file holds two user styles: MOT1 at position 1, and at position 2 one whose identifier fills
// all 25 stored characters.
class StyleRename : public StyleFixture {
protected:
    void SetUp() override
    {
        StyleFixture::SetUp();
        auto a = UserStyle(1, "MOT1", "Moteur pompe");
        auto b = UserStyle(2, QString(25, 'P'), "Prises");
        WriteStyles(File("lib.sty"), {a.get(), b.get()});
    }
};

struct TNaming {
    const char* name;
    const char* nom;
    const char* id;
    // Position in the file of the style being renamed, whose own texts do not count as taken; -1
    // when there is none.
    int originalID;
    bool refused;
};

// The base is already a test fixture, so the parameter comes in through WithParamInterface and not
// through TestWithParam.
class StyleNaming : public StyleRename, public ::testing::WithParamInterface<TNaming> {};

TEST_P(StyleNaming, RefusesANameOrIdentifierOfAnotherUserStyle)
{
    const TNaming& c = GetParam();
    const QString refusal =
        StyleNamesRefusal(File("lib.sty"), QString::fromUtf8(c.nom), QString::fromUtf8(c.id), c.originalID);
    EXPECT_EQ(!refusal.isEmpty(), c.refused) << refusal.toStdString();
    // An empty or blank name is refused too, but with another message, so the duplicate text is
    // checked only for the rest.
    if (c.refused && QByteArray(c.nom).trimmed().size() > 0) {
        EXPECT_EQ(refusal, QStringLiteral("Le style '%1' existe déjà ! (C101)").arg(QString::fromUtf8(c.nom)));
    }
}

// Letter case does not count: "moteur POMPE" and "mot1" are both taken. With originalID 1, MOT1 is
// the style's own identifier and passes, but "Prises" belongs to style 2 and is refused. The
// built-in names "Moteur" and "PC" are free, since only the file's user styles are compared.
INSTANTIATE_TEST_SUITE_P(
    Cases, StyleNaming,
    ::testing::Values(TNaming{"NewNames", "Eclairage bureau", "ECL1", -1, false},
                      TNaming{"NameTaken", "moteur POMPE", "M2", -1, true},
                      TNaming{"IdentTaken", "Nouveau", "mot1", -1, true},
                      TNaming{"OwnNamesKept", "Moteur pompe", "MOT1", 1, false},
                      TNaming{"OtherStylesName", "Prises", "MOT1", 1, true},
                      // the identifier is stored on 25 characters: a longer one that cuts to a used one is refused
                      TNaming{"LongIdentCutToATakenOne", "Nouveau", "PPPPPPPPPPPPPPPPPPPPPPPPPXYZ", -1, true},
                      TNaming{"BuiltInNamePasses", "Moteur", "PC", -1, false}, TNaming{"EmptyName", "", "X", -1, true},
                      TNaming{"BlanksOnly", "  \t ", "X", -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StyleRename, TheEnteredTextsLoseTabsAndOuterBlanks)
{
    // An inner tab becomes a blank and is not just dropped, so the two words stay apart; outer
    // tabs and blanks go.
    EXPECT_EQ(StyleNameEntered("  Eclairage\tbureau \t"), "Eclairage bureau");
    EXPECT_EQ(StyleIdentEntered(QString(30, 'x')).size(), 25);
    EXPECT_EQ(StyleNameEntered(QString(40, 'x')).size(), 36);
}

TEST_F(StyleRename, TheDialogStaysOpenOnADuplicateAndClosesOnFreeNames)
{
    auto rec = UserStyle(1, "MOT1", "Moteur pompe");
    // With -1 the record is not tied to the file's first style, so its unchanged texts count as a
    // duplicate.
    TRenommeForm dlg(nullptr, -1, File("lib.sty"), rec.get());
    EXPECT_EQ(dlg.windowTitle(), "Nommer un style");
    EXPECT_EQ(dlg.Nom->text(), "Moteur pompe");
    EXPECT_TRUE(dlg.Label3->text().contains("lib.sty"));
    EXPECT_FALSE(dlg.Label3->text().contains(dir.path()));
    dlg.accept();
    // The dialog is never run: accept() is called directly, and a refusal shows in a result that
    // has not become Accepted.
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(Shown("Le style 'Moteur pompe' existe déjà ! (C101)"));
    dlg.Nom->setText(" Moteur secours ");
    dlg.ID->setText("MOT2");
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The record receives the cleaned text, without the blanks typed around it.
    EXPECT_EQ(rec->StyleName.text(), "Moteur secours");
    EXPECT_EQ(rec->StyleIdent.text(), "MOT2");
}

TEST_F(StyleRename, AnEmptyNameKeepsTheDialogOpen)
{
    auto rec = UserStyle(1, "X", "Y");
    TRenommeForm dlg(nullptr, -1, File("lib.sty"), rec.get());
    // The name is emptied in the field only, so the check must look at the entered text and not at
    // the record.
    dlg.Nom->setText("");
    dlg.accept();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(Shown("Donnez un nom au style"));
}

} // namespace
