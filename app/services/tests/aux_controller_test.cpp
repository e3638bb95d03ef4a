/*
 * Drives TControleurAuxiliaires with two callbacks, one giving the labels of a language and one
 * naming the interface language, so no dictionary is needed. The texts under test are runs of
 * items closed by ";", each an optional count and space, a code, and for contacts an optional dash
 * and symbol, as in "2 105-4;". The tests cover translation, caching of labels, edits made in
 * place, and positions within the text.
 */
#include "aux_labels.h"
#include "services/aux_controller.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

class AuxControllerTest : public ::testing::Test {
protected:
    // English comes back empty to exercise the fallback on French; each call is counted so that
    // caching can be checked.
    TControleurAuxiliaires ctrl{[this](const QString& language) {
                                    ++reads;
                                    lastLanguage = language;
                                    return language == QStringLiteral("ENG") ? QStringList() : testing::FrenchAuxiliaryLabels();
                                },
                                [] { return QStringLiteral("FRA"); }};
    int reads = 0;
    QString lastLanguage;
};

TEST_F(AuxControllerTest, TranslationKeepsCountsSeparatorsAndSymbols)
{
    // Code 201 gives the second coil label; 105-4 gives the sixth contact label, a dash and the
    // fourth symbol. Counts and semicolons pass through unchanged.
    EXPECT_EQ(ctrl.TraduitAuxiliaires(QStringLiteral("300;2 201;3 105-4;"), QString()),
              QStringLiteral("Commande électrique (motorisée);2 Bobine à manque;3 Signalisation déclenchement bobine-NF + NO "
                             "(sans commun);"));
    EXPECT_EQ(ctrl.TraduitAuxiliaires(QString(), QString()), QString());
    EXPECT_EQ(ctrl.GetHint(QStringLiteral("300"), QString()), QStringLiteral("Commande électrique (motorisée)"));
    // The numeric overload takes a position in the label list, not a code: 0 is the first line,
    // the same label as code 300.
    EXPECT_EQ(ctrl.GetHint(std::uint8_t(0), QString()), QStringLiteral("Commande électrique (motorisée)"));
    // A language without labels falls back on the interface's.
    EXPECT_EQ(ctrl.GetHint(QStringLiteral("203"), QStringLiteral("ENG")), QStringLiteral("Bobine à émission"));
    ctrl.GetHint(QStringLiteral("203"), QString());
    // The six lookups above cost two counted reads, so labels are kept between calls; ReInitialize
    // reads again at once, without waiting for the next lookup.
    EXPECT_EQ(reads, 2);
    ctrl.ReInitialize();
    EXPECT_EQ(reads, 3);
}

// One edit: the text before it, the operation in a small notation, the text expected after it and
// the value the edit returns. In "chg", an empty old code adds an item and an empty new code
// removes one.
struct EditCase {
    const char* before;
    const char* op; // "del:<code>", "chg:<old>><new>:<count>", "nb:<code>:<count>"
    const char* after;
    int result;
};

TEST(AuxControllerLabels, ALabelHoldingItsOwnCodeEndsTheTranslation)
{
    // Users may edit the labels: one that holds its code followed by ";" is taken once.
    QStringList labels = testing::FrenchAuxiliaryLabels();
    // Index 1 is the label of code 200. In the expected text the first ";" belongs to the label
    // and the second closes the item.
    labels[1] = QStringLiteral("Bobine 200;");
    TControleurAuxiliaires ctrl([labels](const QString&) { return labels; }, [] { return QStringLiteral("FRA"); });
    EXPECT_EQ(ctrl.TraduitAuxiliaires(QStringLiteral("200;300;"), QString()),
              QStringLiteral("Bobine 200;;Commande électrique (motorisée);"));
}

TEST_F(AuxControllerTest, EditsKeepTheOtherItems)
{
    // Added items land by group: 300 before 201, and 203 before 100-1. A deletion returns where
    // the item began, counted from 1: removing 201 from "300;201;" gives 5. An empty count writes
    // no number, while a count of 1 is written out.
    const EditCase cases[] = {
        {"300;201;", "del:201", "300;", 5},
        {"2 100-1;12 203;", "del:203", "2 100-1;", 9},
        {"2 100-1;12 203;", "del:100-1", "12 203;", 1},
        // A bare contact code takes its symbol with it.
        {"2 100-1;3 101;", "del:100", "3 101;", 1},
        {"2 201;", "chg:201>300:", "300;", 1},
        {"100-1;", "chg:>203:1", "1 203;100-1;", 1},
        {"201;", "chg:>300:", "300;201;", 1},
        {"300;", "chg:300>:", "", 1},
        {"2 201;", "nb:201:4", "4 201;", 3},
        {"201;", "nb:201:2", "2 201;", 1},
        {"300;201;", "chg:>105-2:3", "300;201;3 105-2;", 9},
    };
    for (const EditCase& c : cases) {
        QString text = QString::fromUtf8(c.before);
        const QString op = QString::fromUtf8(c.op);
        int r = 0;
        if (op.startsWith(QStringLiteral("del:"))) {
            r = ctrl.SupprimerAuxiliaire(text, op.mid(4));
        } else if (op.startsWith(QStringLiteral("nb:"))) {
            const QStringList parts = op.mid(3).split(QLatin1Char(':'));
            r = ctrl.NbAuxiliairesChange(text, parts.at(0), parts.at(1));
        } else {
            // For "chg:>203:1" the first split gives ">203" and "1", the second an empty old code
            // and "203". Splitting keeps empty parts, so the fixed indexes hold.
            const QStringList parts = op.mid(4).split(QLatin1Char(':'));
            const QStringList codes = parts.at(0).split(QLatin1Char('>'));
            r = ctrl.AuxiliaireChange(text, codes.at(0), codes.at(1), parts.at(1));
        }
        EXPECT_EQ(text, QString::fromUtf8(c.after)) << c.before << " " << c.op;
        EXPECT_EQ(r, c.result) << c.before << " " << c.op;
    }
}

TEST_F(AuxControllerTest, PositionsCountsAndSymbols)
{
    // Positions count from 1, and 0 means absent. "300;" fills 1 to 4 and "12 " 5 to 7, so 203
    // starts at 8, after its count.
    const QString t = QStringLiteral("300;12 203;2 105-4;");
    EXPECT_EQ(ctrl.PositionAuxiliaire(t, QStringLiteral("203")), 8);
    EXPECT_EQ(ctrl.PositionAuxiliaire(t, QStringLiteral("105")), 14);
    EXPECT_EQ(ctrl.PositionAuxiliaire(t, QString()), 0);
    EXPECT_EQ(ctrl.PositionAuxiliaire(t, QStringLiteral("201")), 0);
    // Goes in as the position of a code and comes out as that of its count: 8 becomes 5, with
    // length 3 for "12 " including the space. The 300 at position 1 has no count, hence length 0.
    std::uint8_t debut = 8, len = 0;
    ctrl.PosNbAuxiliaires(t, debut, len);
    EXPECT_EQ(debut, 5);
    EXPECT_EQ(len, 3);
    debut = 1;
    ctrl.PosNbAuxiliaires(t, debut, len);
    EXPECT_EQ(len, 0);
    EXPECT_EQ(ctrl.SymbAuxOfPositionAux(t, 14), QStringLiteral("4"));
    EXPECT_EQ(ctrl.SymbAuxOfPositionAux(t, 8), QString());
    EXPECT_FALSE(ctrl.NbAuxiliairesVisible(QStringLiteral("300")));
    EXPECT_TRUE(ctrl.NbAuxiliairesVisible(QString()));
}

} // namespace
} // namespace fer
