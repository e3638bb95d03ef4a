// Diagram texts with field codes: shown as brackets with their labels and
// stored back as codes; the layout mask; the text dialog.
#include "boarddiagram/text_fields.h"
#include "boarddiagram/text_insertion.h"
#include "boarddiagram/text_insertion_dialog.h"
#include "controls/colour_box.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace fer;

namespace {

// Fields 1-20 of the circuits and the boards exist; field 12 of the circuits is "Ik".
std::optional<QString> Labels(const TFieldCode& code)
{
    // ShownText asks here whether a code names an existing field. "GEN" also answers for "@GENN2",
    // so the signature passed in is that of the record, without the letter that selects the
    // supply.
    if ((code.signature == QLatin1String("CI") || code.signature == QLatin1String("TAB") ||
         code.signature == QLatin1String("GEN")) &&
        code.number >= 1 && code.number <= 20)
        return code.number == 12 ? QStringLiteral("Ik") : QStringLiteral("Champ %1").arg(code.number);
    // No label means no such field: ShownText then leaves that code and all that follows it as
    // typed.
    return std::nullopt;
}

TEST(TextInsertion, StoredCodesAreShownAsBracketsWithTheirLabels)
{
    // `codes` is the number of brackets expected. A blank between signature and number is accepted
    // but not kept: "@TAB 5" is shown as "@TAB5".
    struct Case {
        const char* stored;
        const char* shown;
        int codes;
    } cases[] = {
        {"Ik = @CI12 kA", "Ik = [@CI12=Ik] kA", 1},
        {"@@CI12", "[@@CI12=Ik]", 1},
        {"@TAB 5 / @CI3", "[@TAB5=Champ 5] / [@CI3=Champ 3]", 2},
        {"@GENN2", "[@GENN2=Champ 2]", 1},
        {"sans code", "sans code", 0},
        {"@XYZ 4 reste", "@XYZ 4 reste", 0},              // not a code of any record: left as typed
        {"@CI99 puis @CI12", "@CI99 puis @CI12", 0},    // a missing field stops the conversion
        {"@CI12 puis @CI99 puis @CI3", "[@CI12=Ik] puis @CI99 puis @CI3", 1},
        {"prix 5 \xC2\xA4 @CI12", "prix 5 \xC2\xA4 [@CI12=Ik]", 1}, // a typed currency sign stays
    };
    for (const Case& c : cases) {
        const TShownText shown = ShownText(QString::fromUtf8(c.stored), Labels);
        EXPECT_EQ(shown.text, QString::fromUtf8(c.shown)) << c.stored;
        EXPECT_EQ(shown.codes.size(), c.codes) << c.stored;
        // Each range covers its bracket with both ends, counted in the shown text. In "Ik =
        // [@CI12=Ik] kA" it starts at 5 with length 10, so the closing bracket is at 5 + 10 - 1 =
        // 14.
        for (const auto& [start, length] : shown.codes) {
            EXPECT_EQ(shown.text.at(start), QLatin1Char('[')) << c.stored;
            EXPECT_EQ(shown.text.at(start + length - 1), QLatin1Char(']')) << c.stored;
        }
    }
}

TEST(TextInsertion, ShownBracketsGoBackToTheirCodes)
{
    // `max` limits the text with its codes, after the labels are dropped. Blanks and line ends at
    // the very end are removed, while line breaks inside the text stay.
    struct Case {
        const char* shown;
        int max;
        bool ok;
        const char* stored; // or the error
    } cases[] = {
        {"Ik = [@CI12=Ik] kA", 160, true, "Ik = @CI12 kA"},
        {"[@CI12=A=B]", 160, true, "@CI12"}, // a label holding "=" is cut at its first "="
        {"[@@CI12=Ik]", 160, true, "@@CI12"},
        {"texte  \r\n", 160, true, "texte"},
        {"ligne 1\r\nligne 2 \r\n\r\n", 160, true, "ligne 1\r\nligne 2"},
        {"[@CI12=Ik", 160, false, "Erreur de format"},
        {"[@CI12] x", 160, false, "Erreur de format"}, // no "=" in the bracket
        {"[sans code=x]", 160, false, "Erreur de format"},
        {"]@CI12=x[", 160, false, "Erreur de format"},
        {"[@@CI12=a][@CI3=b]", 160, true, "@@CI12@CI3"}, // "@@" counts once
        {"abcde", 5, true, "abcde"},
        {"abcdef", 5, false, "Chaîne trop longue (6>5 caractères max)"},
    };
    for (const Case& c : cases) {
        // The preset value shows that a failed conversion leaves its output alone, so a caller can
        // go on using the former text.
        QString stored = QStringLiteral("unchanged"), error;
        EXPECT_EQ(StoredText(QString::fromUtf8(c.shown), c.max, stored, error), c.ok) << c.shown;
        if (c.ok) {
            EXPECT_EQ(stored, QString::fromUtf8(c.stored)) << c.shown;
            EXPECT_TRUE(error.isEmpty());
        } else {
            EXPECT_EQ(error, QString::fromUtf8(c.stored)) << c.shown;
            EXPECT_EQ(stored, QStringLiteral("unchanged")) << c.shown;
        }
    }
    // Shown and stored again: the same text.
    QString back, error;
    // The label is rebuilt from the field each time and is not stored, so the trip through the
    // brackets must lose nothing, including the doubled "@".
    ASSERT_TRUE(StoredText(ShownText(QStringLiteral("Ik = @CI12 kA / @@TAB5"), Labels).text, 160, back, error));
    EXPECT_EQ(back, QStringLiteral("Ik = @CI12 kA / @@TAB5"));
}

// Each choice counts from 1 and is stored less 1: the justification as it is, the start times 4,
// the direction times 16. For {2, 3, 2} that is 1 + 2 * 4 + 1 * 16 = 25. The default choices, all
// 1, give 0.
TEST(TextInsertion, TheLayoutPacksIntoOneByte)
{
    struct Case {
        int just, start, direction;
        uint8_t mask;
    } cases[] = {{1, 1, 1, 0}, {3, 1, 1, 2}, {1, 2, 1, 4}, {2, 3, 2, 1 + 8 + 16}, {3, 3, 2, 2 + 8 + 16}};
    for (const Case& c : cases) {
        EXPECT_EQ(PackTextLayout({c.just, c.start, c.direction}), c.mask);
        const TRowTextLayout l = UnpackTextLayout(c.mask);
        EXPECT_EQ(l.JustH1, c.just);
        EXPECT_EQ(l.Marge, c.start);
        EXPECT_EQ(l.Horiz, c.direction);
    }
}

} // namespace


namespace {

TEST(TextInsertionDialog, ShowsTheCodesAsBracketsAndRefusesAnUnstorableText)
{
    platform::test_support::app();
    QStringList shown;
    platform::DialogTestHook::reset();
    // The handler answers each message at once, so accept() returns without waiting for a user,
    // and the text of the message is kept for the checks.
    platform::DialogTestHook::setHandler([&](const platform::DialogSnapshot& s) {
        shown << (s.instruction + s.content);
        return platform::DialogAnswer{1, std::nullopt, QString()};
    });
    fer::TInsertTextFrm form;
    // Vertical, centred on the symbol, right-justified.
    form.FirstInit(20, QStringLiteral("Ik = @CI12 kA"), fer::PackTextLayout({3, 2, 2}), Labels);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Insertion de texte"));
    EXPECT_EQ(form.Texte->toPlainText(), QStringLiteral("Ik = [@CI12=Ik] kA"));
    EXPECT_EQ(form.Direction->checkedId(), 2);
    EXPECT_EQ(form.Debut->checkedId(), 2);
    EXPECT_EQ(form.Justification->checkedId(), 3);
    // The bracket is bold red, the rest plain.
    QTextCursor c(form.Texte->document());
    // charFormat() describes the character before the cursor. Position 7 therefore reads the "@"
    // inside the bracket, which spans 5 to 14, and position 2 reads the "k" of the plain text.
    c.setPosition(7);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(Qt::red));
    c.setPosition(2);
    EXPECT_NE(c.charFormat().fontWeight(), QFont::Bold);
    // The counter counts the text as shown, with brackets and label: 5 + 10 + 3 = 18. The stored
    // form of the same text has only 13 characters.
    EXPECT_EQ(form.Label2->text(), QStringLiteral("(18/20 caractères)"));
    // A broken bracket: the message, and the dialog stays open.
    form.Texte->setPlainText(QStringLiteral("Ik = [@CI12 kA"));
    form.show();
    form.accept();
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QStringLiteral("Erreur de format")));
    // Too long for the room left.
    form.Texte->setPlainText(QStringLiteral("[@CI12=Ik] est le courant de court-circuit"));
    form.accept();
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown.last().contains(QStringLiteral("Chaîne trop longue (37>20 caractères max)")));
    // A good one: stored with its layout, now left, left of the symbol, horizontal.
    form.Texte->setPlainText(QStringLiteral("[@CI12=Ik] kA"));
    // button(1) looks a button up by its id and not by its rank. The ids are the layout values
    // themselves, as the checkedId() checks above show.
    form.Direction->button(1)->setChecked(true);
    form.Debut->button(1)->setChecked(true);
    form.Justification->button(1)->setChecked(true);
    form.accept();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.Text(), QStringLiteral("@CI12 kA"));
    // Three choices of 1 pack to 0, where the layout given at the start was 2 + 4 + 16 = 22.
    EXPECT_EQ(form.Mask(), 0);
    // The handler holds a reference to the local `shown`, so it must be removed before the test
    // returns.
    platform::DialogTestHook::reset();
}

TEST(TextFields, EachColumnOffersItsKindsOfFields)
{
    const auto captions = [](const TTextFieldColumn& c) {
        QStringList out;
        for (const TTextFieldMenuItem& i : TextFieldMenu(c))
            out << i.caption + QLatin1Char(':') + i.code;
        return out;
    };
    // The column is given by its kind and by whether it belongs to a busbar trunking. That flag
    // turns the TAB entry into KAN, while the kind decides whether a downstream entry is added:
    // TABA for feeders 6 and 9, KANA for feeder 7.
    const struct {
        const char* name;
        TTextFieldColumn column;
        QStringList menu;
        QString button;
    } cases[] = {
        {"a receiver", {5, false},
         {"Champs circuit:CI", "Champs conformité circuit:CONF", "Champs distribution:TAB"}, "CI"},
        {"a circuit of a busbar trunking", {5, true},
         {"Champs circuit:CI", "Champs conformité circuit:CONF", "Champs distribution:KAN"}, "CI"},
        {"a board feeder", {6, false},
         {"Champs circuit:CI", "Champs conformité circuit:CONF", "Champs distribution:TAB",
          "Champs distribution aval:TABA"},
         "CI"},
        {"a busbar trunking feeder", {7, false},
         {"Champs circuit:CI", "Champs conformité circuit:CONF", "Champs distribution:TAB",
          "Champs distribution aval:KANA"},
         "CI"},
        {"a transformer feeder", {9, false},
         {"Champs circuit:CI", "Champs conformité circuit:CONF", "Champs distribution:TAB",
          "Champs distribution aval:TABA"},
         "CI"},
        {"an associated circuit", {11, false},
         {"Champs circuit:CI", "Champs conformité circuit:CONF", "Champs distribution:TAB"}, "CI"},
        {"a board's incoming column", {26, false}, {"Champs distribution:TAB"}, "TAB"},
        {"a trunking's incoming column", {28, true}, {"Champs distribution:KAN"}, "KAN"},
        {"the backup supply", {29, false}, {"Champs distribution:TAB", "Champs source:GENS"}, "GENS"},
        {"the normal supply", {30, false}, {"Champs distribution:TAB", "Champs source:GENN"}, "GENN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(captions(c.column), c.menu);
        // The button does not simply take the first menu entry. For the two supplies the menu
        // starts with the distribution, but the button inserts the source's own field, GENS or
        // GENN.
        EXPECT_EQ(DefaultTextField(c.column).code, c.button);
    }
    // The chooser lists the fields of the record the code reads.
    const std::pair<const char*, const char*> kinds[] = {{"CI", "CI"},     {"CONF", "CONF"}, {"TAB", "TAB"},
                                                         {"TABA", "TAB"},  {"KANA", "KAN"},  {"GENN", "GEN"},
                                                         {"GENS", "GEN"}};
    // Several codes read the same record and share one list: TABA is listed as TAB, KANA as KAN,
    // and both GENN and GENS as GEN. The code inserted stays the one of the menu.
    for (const auto& [code, kind] : kinds)
        EXPECT_EQ(ChooserKindOfCode(QString::fromLatin1(code)), QString::fromLatin1(kind)) << code;
    // The bracket inserted; a compliance field listed with the circuit's goes in as CONF.
    EXPECT_EQ(InsertedFieldText("CI", 12, "Ik"), QStringLiteral("[@CI12=Ik]"));
    // Numbers above 1000 are compliance fields with 1000 added, so 1003 becomes CONF3. 1000 itself
    // is still a circuit field, as the last case checks.
    EXPECT_EQ(InsertedFieldText("CI", 1003, "Conforme"), QStringLiteral("[@CONF3=Conforme]"));
    EXPECT_EQ(InsertedFieldText("TABA", 5, "Nom"), QStringLiteral("[@TABA5=Nom]"));
    EXPECT_EQ(InsertedFieldText("CI", 1000, "Dernier"), QStringLiteral("[@CI1000=Dernier]"));
}

TEST(TextInsertionDialog, AFieldPickedIsInsertedAtTheCaretInBoldRedAndStoredAsItsCode)
{
    platform::test_support::app();
    fer::TInsertTextFrm form;
    form.SetColumn({6, false});
    form.FirstInit(60, QStringLiteral("Ik = "), 0, Labels);
    EXPECT_EQ(form.JvArrowButton1->toolTip(), QStringLiteral("Insérer un champ"));
    QStringList menu;
    for (QAction* a : form.PopupMenu1->actions())
        menu << a->text();
    EXPECT_EQ(menu, (QStringList{"Champs circuit", "Champs conformité circuit", "Champs distribution",
                                 "Champs distribution aval"}));
    QStringList asked;
    // The callback captures `answer` by reference, so the test can change the next pick without
    // setting the callback again.
    std::optional<fer::TInsertTextFrm::TPickedField> answer = fer::TInsertTextFrm::TPickedField{12, "Ik"};
    form.OnPickField = [&](const QString& kind, const QPoint&) {
        asked << kind;
        return answer;
    };
    QTextCursor end(form.Texte->document());
    end.movePosition(QTextCursor::End);
    // The cursor is a separate object: moving it does not move the caret of the editor until it is
    // handed back, and the field is inserted at the caret.
    form.Texte->setTextCursor(end);
    // The button itself: the circuit's fields.
    form.JvArrowButton1->click();
    EXPECT_EQ(form.Texte->toPlainText(), QStringLiteral("Ik = [@CI12=Ik]"));
    QTextCursor c(form.Texte->document());
    c.setPosition(8);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(Qt::red));
    // Typed after it: plain.
    form.Texte->insertPlainText(QStringLiteral(" kA "));
    // The text ends in a blank. One position before its end, the cursor reads the "A" of "kA".
    c.setPosition(form.Texte->toPlainText().size() - 1);
    EXPECT_NE(c.charFormat().fontWeight(), QFont::Bold);
    // The distribution the feeder feeds: listed as a board's, inserted as TABA.
    answer = fer::TInsertTextFrm::TPickedField{3, "Nom"};
    // The fourth entry asks for the list of boards, "TAB", but inserts its own code, TABA. The
    // chooser's kind alone therefore does not tell which code was picked.
    form.PopupMenu1->actions().at(3)->trigger();
    EXPECT_EQ(asked, (QStringList{"CI", "TAB"}));
    EXPECT_EQ(form.Texte->toPlainText(), QStringLiteral("Ik = [@CI12=Ik] kA [@TABA3=Nom]"));
    // A pick left inserts nothing.
    answer.reset();
    form.PopupMenu1->actions().at(0)->trigger();
    EXPECT_EQ(form.Texte->toPlainText(), QStringLiteral("Ik = [@CI12=Ik] kA [@TABA3=Nom]"));
    form.accept();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.Text(), QStringLiteral("Ik = @CI12 kA @TABA3"));
}

TEST(TextInsertionDialog, AKeyTypedRightAfterAFieldTypesPlainText)
{
    platform::test_support::app();
    // `plain` tells whether a key typed at that caret must be set back to plain text. This holds
    // at the start of a bracket, at its end (10 is the length of "[@CI12=Ik]") and in an empty
    // text. It is false within a bracket, and also at 1 in "a [...", where the text around the
    // caret is plain already.
    const struct {
        const char* text;
        int caret;
        bool plain;
    } cases[] = {{"[@CI12=Ik]", 0, true},   {"[@CI12=Ik]", 10, true}, {"[@CI12=Ik]", 5, false},
                 {"a [@CI12=Ik]", 2, true}, {"a [@CI12=Ik]", 1, false}, {"", 0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(TypesPlainAt(QString::fromUtf8(c.text), c.caret), c.plain) << c.text << " at " << c.caret;

    fer::TInsertTextFrm form;
    form.FirstInit(60, QStringLiteral("@CI12"), 0, Labels);
    ASSERT_EQ(form.Texte->toPlainText(), QStringLiteral("[@CI12=Ik]"));
    QTextCursor end(form.Texte->document());
    end.movePosition(QTextCursor::End);
    form.Texte->setTextCursor(end);
    // A real key event is needed: insertPlainText would go around the editor's key handling, which
    // is what this test is about. sendEvent handles it at once, so the text can be read on the
    // next line.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QCoreApplication::sendEvent(form.Texte, &key);
    ASSERT_EQ(form.Texte->toPlainText(), QStringLiteral("[@CI12=Ik]x"));
    QTextCursor typed(form.Texte->document());
    // Position 11 is just after the typed "x", so the format read is that of the "x" and not of
    // the closing bracket.
    typed.setPosition(11);
    EXPECT_NE(typed.charFormat().fontWeight(), QFont::Bold);
    EXPECT_NE(typed.charFormat().foreground().color(), QColor(Qt::red));
}

TEST(TextInsertionDialog, TheDiagramTextsFontAndColourAreShownAndAChangeIsReported)
{
    platform::test_support::app();
    fer::TInsertTextFrm form;
    tagLOGFONTW arial{};
    // In a LOGFONT a negative height gives the size of the characters and a positive one that of
    // the whole cell, so the sign must survive the dialog.
    arial.lfHeight = -12;
    arial.lfFaceName.setText(QStringLiteral("Arial"));
    form.SetTextFont(arial, int32_t(fer::TInsertTextFrm::kDefaultTextColour));
    form.FirstInit(60, QStringLiteral("x"), 0, Labels);
    EXPECT_EQ(form.dxFontTextUnif->text(), QStringLiteral("Arial"));
    EXPECT_EQ(form.ClFontTextUnif->currentText(), QStringLiteral("Automatique"));
    // Handing over the current font is not a change. Only a choice made in the dialog may set the
    // flag.
    EXPECT_FALSE(form.FontChanged());
    // A cancelled font dialog changes nothing.
    form.OnChooseFont = [](tagLOGFONTW&) { return false; };
    form.FontButton->click();
    EXPECT_FALSE(form.FontChanged());
    // Another font.
    form.OnChooseFont = [](tagLOGFONTW& f) {
        f.lfFaceName.setText(QStringLiteral("Courier New"));
        f.lfHeight = -14;
        return true;
    };
    form.FontButton->click();
    EXPECT_TRUE(form.FontChanged());
    EXPECT_EQ(form.dxFontTextUnif->text(), QStringLiteral("Courier New"));
    EXPECT_EQ(form.TextFont().lfHeight, -14);
    // A new font leaves the colour alone: the two are chosen apart from each other.
    EXPECT_EQ(form.TextColour(), int32_t(fer::TInsertTextFrm::kDefaultTextColour));
    // A colour of the list (red, 0x0000FF), then the default again.
    const int red = form.ClFontTextUnif->findText(QStringLiteral("Rouge"));
    // findText gives -1 for a missing entry, and entry 0 is "Automatique", so a real colour must
    // lie above 0.
    ASSERT_GT(red, 0);
    // QComboBox emits activated only for a choice by the user and not for an index set in code, so
    // the test emits it itself.
    emit form.ClFontTextUnif->activated(red);
    // Red sits in the low byte, as in a Windows COLORREF, and not in the high byte as in Qt's
    // QRgb.
    EXPECT_EQ(form.TextColour(), 0x0000FF);
    emit form.ClFontTextUnif->activated(0);
    EXPECT_EQ(form.TextColour(), int32_t(fer::TInsertTextFrm::kDefaultTextColour));
    EXPECT_EQ(form.ClFontTextUnif->currentText(), QStringLiteral("Automatique"));
}

TEST(TextFields, ThePreviewPlacesATextByItsStartJustificationAndDirection)
{
    // The square takes the middle third of the band, from 10 to 20, which leaves 10 on either side
    // for the text. `at` is the anchor, and `align` repeats the justification for the drawing of
    // the lines.
    const QRectF square(10, 10, 10, 10), band(0, 10, 30, 10);
    const struct {
        const char* name;
        int justH, marge;
        bool vertical;
        int lines;
        QPointF at;
        int align;
    } cases[] = {
        {"left of the symbol, left-justified", 1, 1, false, 1, {0, 10}, 1},
        {"left of the symbol, centred", 2, 1, false, 1, {10, 10}, 2},
        {"centred on the symbol", 2, 2, false, 1, {15, 10}, 2},
        {"right of the symbol", 1, 3, false, 1, {20, 10}, 1},
        {"right of the symbol, right-justified", 3, 3, false, 1, {30, 10}, 3},
        {"vertical, left", 1, 1, true, 1, {0, 20}, 1},
        {"vertical, centred on the symbol, two lines", 2, 2, true, 2, {13, 15}, 2},
        {"vertical, right of the symbol, right-justified", 3, 3, true, 1, {20, 10}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // For vertical text the justification moves the anchor along y: 20, the bottom, for left
        // and 10, the top, for right. Two lines centred on the symbol start at x = 15 - 2 * 2.0 /
        // 2 = 13, so that the pair straddles the middle.
        const TPreviewPlace place = PreviewTextPlace(square, band, c.justH, c.marge, c.vertical, 2.0, c.lines);
        EXPECT_EQ(place.at, c.at);
        EXPECT_EQ(place.align, c.align);
    }
}

TEST(TextInsertionDialog, ThePreviewWritesTheResolvedLinesBesideTheSymbol)
{
    platform::test_support::app();
    fer::TInsertTextFrm form;
    tagLOGFONTW arial{};
    arial.lfHeight = -12;
    arial.lfFaceName.setText(QStringLiteral("Arial"));
    form.SetTextFont(arial, 0x0000FF); // red
    QStringList resolved;
    // Called once per line with the stored codes and not the shown brackets: "@CI12" arrives here,
    // and the returned value is drawn in its place.
    form.ResolveLine = [&](const QString& line) {
        resolved << line;
        return QStringLiteral("12 kA");
    };
    bool symbol = false;
    form.DrawSymbol = [&](QPainter&, const QRect& square) {
        symbol = true;
        // The symbol's square starts one side length, 49, from the left and from the top, which
        // keeps room for text around it.
        EXPECT_EQ(square, QRect(49, 49, 49, 49));
    };
    form.FirstInit(60, QStringLiteral("@CI12\nB"), fer::PackTextLayout({1, 3, 1}), Labels);
    QImage image(form.PaintBox1->size(), QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is read or painted again, since a
        // QImage takes one active painter at a time.
        QPainter p(&image);
        form.PaintBox1Paint(p);
    }
    EXPECT_TRUE(symbol);
    EXPECT_EQ(resolved, (QStringList{"@CI12", "B"}));
    bool red = false;
    // The thresholds accept pixels softened at the edges of the letters, and the green limit rules
    // out white. The scan stops at the first hit.
    for (int y = 0; y < image.height() && !red; ++y)
        for (int x = 0; x < image.width() && !red; ++x)
            red = QColor(image.pixel(x, y)).red() > 200 && QColor(image.pixel(x, y)).green() < 80;
    EXPECT_TRUE(red) << "the text is written in the chosen colour";
    // A text that cannot be stored writes nothing.
    resolved.clear();
    // The bracket is left open, so the text has no stored form and no line to resolve. `resolved`
    // was emptied before, so an entry in it could come only from this second painting.
    form.Texte->setPlainText(QStringLiteral("[@CI12"));
    {
        QPainter p(&image);
        form.PaintBox1Paint(p);
    }
    EXPECT_TRUE(resolved.isEmpty());
}

} // namespace
