// The project tools on a copy of the shipped sample, as a user runs them
// from the main window: "Affecter" on the current distribution (the earth
// network, a new revision index) in one undo step each, and the revision
// indices' dialog.
#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "circuits/list_indices.h"
#include "circuits/revision_indices_form.h"
#include "editing/current_distrib_ops.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/main_window.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "records/rec_cir.h"
#include "sample_projects_fixture.h"
#include "settings/assign_form.h"
#include "settings/rising_main_form.h"

#include <QComboBox>
#include <QSpinBox>
#include <QLineEdit>
#include <QTest>

using namespace fer;

namespace {

// Each test copies a sample, notes its state, lets a form hook play the user while the command
// runs, then compares the circuits with what was noted.
class ProjectTools : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        // The base set-up comes first, then questions such as the creation of a revision index are
        // answered with yes.
        answerDialogsWith(mrYes);
    }
    void TearDown() override
    {
        // The hook of the indices' dialog outlives a test unless cleared, and its lambda may refer
        // to a local variable of the test that set it.
        SetRevisionIndicesFormHook({});
        SampleProjectsFixture::TearDown();
    }
    // Copies the circuits, numbered from 1, into a map keyed by mark. The copies keep their values
    // when a command changes the project, which is what allows a before and after comparison. Two
    // circuits with the same mark would leave just the later one.
    static std::map<QString, TRecCir> CircuitsOf(TMDIChild& c)
    {
        std::map<QString, TRecCir> out;
        for (int i = 1; i <= c.Circuits().Count(); ++i) {
            TRecCir rec{};
            c.LitCir(i, rec);
            out[rec.DataSais.RepCir.text()] = rec;
        }
        return out;
    }
};

TEST_F(ProjectTools, BareCopperOnTheMainBoardDropsThePeOfItsCircuitsInOneStep)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = openedCopy(QStringLiteral("terre.afr"));
    ASSERT_NE(child, nullptr);
    SetTabName(*child, QStringLiteral("TGBT"));
    child->FOptCalc.OptCalcCab.PresenceReseauTerre = true;
    // Taken after the set-up lines, so it serves both to detect circuits changed by mistake and to
    // check the undo.
    const auto before = CircuitsOf(*child);
    const int steps = child->FProjectUndo->Journal().ListeUndo().size();
    w.AffecterFormHook = [](TAffecterFrm& form) {
        form.Model().SetEtendue(1);
        form.TerreCombo()->setCurrentIndex(2); // "Cuivre nu"
        return true;
    };
    w.RunCommand(QStringLiteral("ActOutilAffecter"), nullptr);
    w.AffecterFormHook = nullptr;
    const auto after = CircuitsOf(*child);
    // However many circuits change, the journal grows by one entry. This is an ASSERT because
    // last() below needs a list that is not empty.
    ASSERT_EQ(child->FProjectUndo->Journal().ListeUndo().size(), steps + 1);
    EXPECT_EQ(child->FProjectUndo->Journal().ListeUndo().last(), "Réseau de terre du circuit");
    // Contents that lose their PE, for example tc3PNT becoming tc3PN. A content missing from this
    // map must stay as it was.
    const std::map<TContenu, TContenu> withoutPe = {{TContenu::tcPNT, TContenu::tcPN}, {TContenu::tc3PNT, TContenu::tc3PN},
                                                    {TContenu::tc3PT, TContenu::tc3P}};
    int changed = 0;
    for (const auto& [mark, rec] : after) {
        const TRecCir& old = before.at(mark);
        // Circuits fed by another board, and those of receiver type 10 even on TGBT, must be
        // identical byte for byte.
        if (old.DataSais.TabAmont.text() != QLatin1String("TGBT") || old.DataSais.TypRecepteur == 10) {
            EXPECT_EQ(std::memcmp(&old, &rec, sizeof rec), 0) << mark.toStdString() << " is not on TGBT";
            continue;
        }
        ++changed;
        EXPECT_EQ(std::uint8_t(rec.ReseauTerre.TypeResTerre), 2) << mark.toStdString();
        EXPECT_EQ(rec.DataResult.EtatCir, 2) << mark.toStdString();
        const auto drop = withoutPe.find(old.DataSais.CabContenu);
        EXPECT_EQ(rec.DataSais.CabContenu, drop == withoutPe.end() ? old.DataSais.CabContenu : drop->second)
            << mark.toStdString();
    }
    // Without this minimum the loop could pass with no circuit of TGBT examined.
    EXPECT_GE(changed, 5) << "C1 to C5";
    w.RunCommand(QStringLiteral("ActEditUndo"), nullptr);
    // One undo must bring back every byte of the records, calculated results included. A mark
    // unknown before the command makes at() throw.
    for (const auto& [mark, rec] : CircuitsOf(*child))
        EXPECT_EQ(std::memcmp(&before.at(mark), &rec, sizeof rec), 0) << mark.toStdString() << " after undo";
}

TEST_F(ProjectTools, ANewRevisionIndexIsCreatedThenCarriedByTheDistributionsCircuits)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = openedCopy(QStringLiteral("indice.afr"));
    ASSERT_NE(child, nullptr);
    SetTabName(*child, QStringLiteral("TGBT"));
    // The index must be absent at first, otherwise the question about creating it would prove
    // nothing.
    ASSERT_EQ(child->Indices().IndexOf(QStringLiteral("B")), -1);
    bool indicesShown = false;
    SetRevisionIndicesFormHook([&indicesShown](TFormIndice&) {
        indicesShown = true;
        return true;
    });
    w.AffecterFormHook = [](TAffecterFrm& form) {
        form.Model().SetEtendue(1);
        // The present text is selected so that the typed "B" replaces it instead of being added to
        // it. Return then confirms the entry, as a user would do at the keyboard.
        form.IndiceCombo()->lineEdit()->selectAll();
        QTest::keyClicks(form.IndiceCombo()->lineEdit(), QStringLiteral("B"));
        QTest::keyClick(form.IndiceCombo()->lineEdit(), Qt::Key_Return);
        return true;
    };
    w.RunCommand(QStringLiteral("ActOutilAffecter"), nullptr);
    w.AffecterFormHook = nullptr;
    EXPECT_TRUE(dialogs.join(QLatin1Char('\n')).contains(QStringLiteral("Créer l'indice de révision ?")));
    EXPECT_TRUE(indicesShown);
    EXPECT_GT(child->Indices().IndexOf(QStringLiteral("B")), 0);
    for (const auto& [mark, rec] : CircuitsOf(*child)) {
        // The comparison below works both ways: an unlocked circuit of TGBT must carry "B", while
        // a locked one, or one of another board, must not.
        const bool onTgbt = rec.DataSais.TabAmont.text() == QLatin1String("TGBT") && !rec.DataSais.Verrou;
        EXPECT_EQ(rec.CtrlX2.Indice.text() == QLatin1String("B"), onTgbt) << mark.toStdString();
    }
}

TEST_F(ProjectTools, ARisingMainOfThreeLevelsHangsEachBoardBelowThePreviousOneInOneStep)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = openedCopy(QStringLiteral("colonne.afr"));
    ASSERT_NE(child, nullptr);
    SetTabName(*child, QStringLiteral("TGBT"));
    const int circuits = child->Circuits().Count();
    const auto before = CircuitsOf(*child);
    const int steps = child->FProjectUndo->Journal().ListeUndo().size();
    w.ColonneFormHook = [](TColonneForm& form) {
        form.Niveaux->setValue(3);
        form.Consommation->setText(QStringLiteral("10 kVA"));
        return true;
    };
    w.RunCommand(QStringLiteral("ActDistColonne"), nullptr);
    w.ColonneFormHook = nullptr;
    ASSERT_EQ(child->Circuits().Count(), circuits + 3);
    EXPECT_EQ(child->FProjectUndo->Journal().ListeUndo().size(), steps + 1);
    EXPECT_EQ(child->FProjectUndo->Journal().ListeUndo().last(), "Colonne");
    QString upstream = QStringLiteral("TGBT");
    // Each level carries its own 10 kVA and that of the levels below it: 3 x 10 for the first, 2 x
    // 10 for the second, 10 for the last.
    const QStringList wanted = {QStringLiteral("30 kVA"), QStringLiteral("20 kVA"), QStringLiteral("10 kVA")};
    std::vector<TRecCir> added;
    for (const auto& [mark, rec] : CircuitsOf(*child))
        if (!before.count(mark))
            added.push_back(rec);
    ASSERT_EQ(added.size(), 3u);
    // Follows the chain from TGBT: the circuit found at each step names its downstream board,
    // which becomes the upstream board sought at the next step.
    for (int k = 0; k < 3; ++k) {
        // The search is limited to the new circuits, as TGBT may feed others already. They were
        // collected in order of mark, which need not be the order of the levels.
        const auto it = std::find_if(added.begin(), added.end(),
                                     [&](const TRecCir& r) { return r.DataSais.TabAmont.text() == upstream; });
        ASSERT_NE(it, added.end()) << "no level on " << upstream.toStdString();
        const TRecCir rec = *it;
        EXPECT_EQ(rec.DataSais.Consommation.text(), wanted[k]) << k;
        EXPECT_EQ(rec.DataSais.TabAmont.text(), upstream) << k;
        EXPECT_EQ(rec.DataSais.TypRecepteur, 6);
        upstream = rec.CtrlX2.RepAval.text();
        EXPECT_FALSE(upstream.isEmpty());
        // The board named downstream must also exist in the project's list of boards, not just as
        // text in the circuit.
        EXPECT_GT(child->Tableaux().NoItem(upstream), 0) << upstream.toStdString();
    }
    EXPECT_EQ(child->FCurDistrib.FName, "TGBT") << "the distribution current before";
    w.RunCommand(QStringLiteral("ActEditUndo"), nullptr);
    // A single undo takes back all three circuits, since the whole column was recorded as one
    // step.
    EXPECT_EQ(child->Circuits().Count(), circuits);
}

} // namespace
