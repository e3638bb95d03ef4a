// A supply whose link names a cable family the catalogue lacks cannot be
// calculated: the calculation log and the run's closing message say which
// supply, which link and which family; the sample calculated with its own
// family keeps its figures and is told nothing of the kind.
#include "sample_sizing_fixture.h"
#include "shown_calculation.h"
#include "recording_log.h"

#include "globalcalc/calc_global.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "projectwindow/log_dial.h"
#include "sources/source.h"

#include <QMap>

using namespace fer;
using namespace fer::test;

namespace {


// The link figures a calculation leaves on the supply.
struct LinkFigures {
    int nbPh = 0;
    float sPh = 0, sNe = 0, sPe = 0;
    float ikMax = 0;
    bool aRecalculer = false;
    QString cable;
};

struct SupplyLinkFamily : SampleSizing {
    RecordingLog log;
    QStringList shown; // the messages the run put up

    // The sample's supply link given `family` (empty: its own), then the project
    // calculated as the command runs it, in a window.
    LinkFigures Calculate(const QString& family)
    {
        TSource* source = doc->FNormale.get();
        EXPECT_NE(source, nullptr);
        if (!source)
            return {};
        if (!family.isEmpty())
            source->FData.TypKanTr.setText(family);
        source->FData.ARecalculer = true;
        doc->EcritSource(true);
        log.byRef.clear();
        log.CurDoc = doc.get();
        shown.clear();
        platform::AnswerDialogsWith(shown, mrOk);
        doc->SetLogDial(&log);
        RunShownCalculation(*doc);
        doc->SetLogDial(nullptr);
        const TSourceData& s = *doc->SourceNormale();
        return {int(s.FData.NbPHG), s.FData.SPHG, s.FData.SNEG, s.FData.STG,
                s.FData.ICCMaxG, bool(s.FData.ARecalculer), s.FData.Cable.text()};
    }
};

constexpr auto kAbsente = u"n'existe pas dans le catalogue des câbles";

TEST_F(SupplyLinkFamily, AFamilyTheCatalogueLacksIsNamedInTheLogAndTheClosingMessage)
{
    Open("Exemple");
    const LinkFigures sound = Calculate(QString());
    ASSERT_FALSE(sound.aRecalculer) << qPrintable(shown.join(u'\n'));
    // 630 kVA, uk 4 %, 500 MVA upstream, 10 m of 2 x 240 mm² copper: 21.2 kA.
    EXPECT_EQ(sound.nbPh, 2);
    EXPECT_EQ(sound.sPh, 240.0f);
    EXPECT_NEAR(sound.ikMax, 21.2e3, 0.06e3);
    for (const QString& w : log.byRef.value(QStringLiteral("SOURCE")))
        EXPECT_FALSE(w.contains(kAbsente)) << qPrintable(w);
    EXPECT_TRUE(shown.join(u'\n').contains(QStringLiteral("Calcul achevé."))) << qPrintable(shown.join(u'\n'));

    doc.reset();
    Open("Exemple");
    const QString unknown = QStringLiteral("INCONNU-1KV  (70°C)");
    const LinkFigures failed = Calculate(unknown);
    EXPECT_TRUE(failed.aRecalculer);
    const QString expected = QStringLiteral("Liaison source-TGBT de la source SOURCE : la famille de câble "
                                            "\"INCONNU-1KV  (70°C)\" n'existe pas dans le catalogue des câbles. "
                                            "Fichier de câble spécifié non trouvé (C117)");
    EXPECT_TRUE(log.byRef.value(QStringLiteral("SOURCE")).contains(expected))
        << qPrintable(log.byRef.value(QStringLiteral("SOURCE")).join(u'\n'));
    const QString all = shown.join(u'\n');
    EXPECT_TRUE(all.contains(QStringLiteral("Calcul interrompu : la source SOURCE n'a pas pu être calculée"))) << qPrintable(all);
    EXPECT_TRUE(all.contains(expected)) << "the closing message names the cause\n" << qPrintable(all);
    EXPECT_EQ(doc->SourceNormale()->FData.TypKanTr.text(), unknown) << "the designer's family is kept";
}

TEST_F(SupplyLinkFamily, AFailedRunLeavesTheLinkAsEnteredSoTheFamilyPutBackCalculatesAgain)
{
    Open("Exemple");
    const QString own = doc->SourceNormale()->FData.TypKanTr.text();
    const LinkFigures sound = Calculate(QString());
    ASSERT_FALSE(sound.aRecalculer);
    const LinkFigures failed = Calculate(QStringLiteral("INCONNU-1KV  (70°C)"));
    EXPECT_TRUE(failed.aRecalculer);
    const LinkFigures again = Calculate(own);
    EXPECT_FALSE(again.aRecalculer) << qPrintable(shown.join(u'\n'));
    EXPECT_EQ(again.nbPh, sound.nbPh);
    EXPECT_EQ(again.sPh, sound.sPh);
    EXPECT_EQ(again.sNe, sound.sNe);
    EXPECT_EQ(again.sPe, sound.sPe);
    EXPECT_NEAR(again.ikMax, sound.ikMax, 1.0f);
}

} // namespace
