// The list of (count, section) solutions offered after a link is sized.
#include "link_fixture.h"

#include "records/rec_cir.h"
#include "sizing/section_choice_list.h"
#include "sizing/sizing_services.h"

namespace fer::sizingtest {
namespace {

// Stands in for the list dialog: the hook stores what it was asked to show and replies with
// `answer`, where a value below 1 plays a cancel and leaves `num` untouched.
class SectionChoiceList : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        ChoixListe() = [this](TProjectDocument&, int kind, int& num, const QString& liste,
                                      const QString& colonnes, const QString& titre) {
            listed = liste.split(QStringLiteral("\r\n"));
            shownNum = num;
            this->kind = kind;
            this->colonnes = colonnes;
            this->titre = titre;
            if (answer < 1)
                return false;
            num = answer;
            return true;
        };
        can().MaxCondParalAuto = 4;
        // Governing row: 1 × 240, 2 × 120, 3 × 120, 4 × 95 mm².
        const double s[] = {0, 240, 120, 120, 95};
        // Counts start at 1, so s[0] is only padding. 2 and 3 cables share 120 mm² on purpose, to
        // give the list a repeat to drop.
        for (int n = 1; n <= 4; ++n)
            can().DtaCons2.vChoixSec(lcsCourant, n) = TypFntrSec{s[n], cables().GetNumSection(s[n]), 1};
        rec.DataSais.RepCir.setText("C7");
        rec.CtrlX2.RepAval.setText("TD2");
    }
    void TearDown() override
    {
        // The hook outlives the test and its lambda holds `this`; left in place, a later call
        // would reach a destroyed fixture.
        ChoixListe() = nullptr;
        LinkFixture::TearDown();
    }
    QStringList listed;
    int shownNum = 0, kind = 0, answer = 0;
    QString colonnes, titre;
};

TEST_F(SectionChoiceList, RepeatedSectionsAreListedOnce)
{
    // 3 × 120 is left out because 2 × 120 already offers that section with fewer cables.
    answer = 2;
    EXPECT_FALSE(ListeChoixSections(*window, rec, true, lcsCourant, 2, true));
    EXPECT_EQ(listed, (QStringList{"1\t240 mm²", "2\t120 mm²", "4\t95 mm²"}));
    EXPECT_EQ(kind, 12);
    EXPECT_EQ(colonnes, "Nombre\tSection");
    EXPECT_EQ(titre, "Liaison: C7-TD2");
    EXPECT_EQ(shownNum, 2) << "the circuit's count is preselected";
    EXPECT_EQ(can().NBCPHX, 2);
    EXPECT_EQ(can().SPHX, 120);
    EXPECT_TRUE(can().ChoixManu);
}

TEST_F(SectionChoiceList, CancelKeepsTheSizingsCountWhenListed)
{
    answer = 0;
    ListeChoixSections(*window, rec, true, lcsCourant, 2, true);
    EXPECT_EQ(can().NBCPHX, 2);
    // Count 3 was dropped as a repeat of 120 mm², so there is no line to preselect and the choice
    // falls back to 1 × 240.
    ListeChoixSections(*window, rec, true, lcsCourant, 3, true);
    EXPECT_EQ(can().NBCPHX, 1) << "3 is not listed: the first line";
}

TEST_F(SectionChoiceList, WithoutDialogThePreselectedLine)
{
    // The last argument turns the dialog off, so the hook must not run and `listed` stays empty.
    // Count 4 finds its own line, 4 × 95, although that is the third one listed.
    ListeChoixSections(*window, rec, true, lcsCourant, 4, false);
    EXPECT_TRUE(listed.isEmpty());
    EXPECT_EQ(can().NBCPHX, 4);
    EXPECT_EQ(can().SPHX, 95);
}

TEST_F(SectionChoiceList, CountAboveTheLimit)
{
    // One more than MaxCondParalAuto, which is 4. Here a true return means refusal, with error 481
    // and a message giving the limit.
    rec.DataForc.NBCPH = 5;
    EXPECT_TRUE(ListeChoixSections(*window, rec, true, lcsCourant, 5, true));
    EXPECT_EQ(can().IErrDon, 481);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("dépasse la limite de 4 fixée dans Pravelo"));
    rec.DataSais.TypeHarmoniq = 3;
    // Reset so that the last check sees only the harmonics call, which accepts the same count of
    // 5.
    can().IErrDon = 0;
    EXPECT_FALSE(ListeChoixSections(*window, rec, true, lcsCourant, 5, false)) << "harmonics: the larger limit";
    EXPECT_EQ(can().IErrDon, 0);
}

} // namespace
} // namespace fer::sizingtest
