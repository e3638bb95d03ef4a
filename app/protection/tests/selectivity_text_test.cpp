// The selectivity texts every window shows: the limit current and the
// verdict in words, from the stored selectivity text and limit.
#include "protection/selectivity_text.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(SelectivityText, TheVerdictInWordsFollowsTheStoredTextAndLimit)
{
    const QString totale = QStringLiteral("Sélectivité totale");
    const QString nulle = QStringLiteral("Aucune sélectivité (les deux protections amont et aval déclenchent)");
    const auto partielle = [](const char* a) {
        return QStringLiteral("Sélectivité partielle (limite de sélectivité: %1)").arg(QString::fromUtf8(a));
    };
    const struct {
        const char* texte;
        float limite; // A
        QString verdict;
    } cases[] = {
        {"1", 0, totale},
        {"1+", 0, totale},
        {"0", 0, nulle},
        // A thermal limit kept beside a failed short-circuit test: the device
        // alone trips up to it, as the limit row and the C82 warning say.
        {"0", 64, partielle("64 A")},
        {"0", -2, nulle}, // the curves cross everywhere: no limit
        {"I<0.32kA", 315, partielle("315 A")},
        {"I<2.50kA+", 2500.4f, partielle("2500 A")},
        {"I<0.32kA", 0, partielle("320 A")}, // no stored current: the text's own kA
        {"2", 4200, partielle("4200 A")},    // selective on the line beyond a length, not at its origin
        {"2", 0, totale},
        {"3", 0, QString()}, // held while the evaluation runs
        {"", 0, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TexteVerdictSelectivite(QString::fromLatin1(c.texte), c.limite), c.verdict)
            << c.texte << " " << c.limite;
}

TEST(SelectivityText, TheLimitIsInWholeAmperes)
{
    EXPECT_EQ(TexteLimiteSelectivite(315), QStringLiteral("315 A"));
    EXPECT_EQ(TexteLimiteSelectivite(0), QString());
    EXPECT_EQ(TexteLimiteSelectivite(-2), QString());
}

} // namespace
