// The circuit's revision index on the sheet: the hint, an index of the
// project taken, a new one created or refused.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/revision_index_field.h"

namespace fer::circuittest {
namespace {

// Replaces the two callbacks through which the sheet reaches the project's revision indices, Liste
// and Creer, with lambdas working on the fixture's own list. A test sets created beforehand to
// decide whether a creation succeeds.
class RevisionIndexField : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        // SheetRevisionIndices() returns state that outlives the fixture. It has to be saved
        // before the lambdas go in and put back in TearDown, since they capture this and would
        // otherwise be called on a destroyed fixture.
        saved = SheetRevisionIndices();
        SheetRevisionIndices().Liste = [this](TProjectDocument&) { return indices; };
        SheetRevisionIndices().Creer = [this](TProjectDocument&, const QString& indice, QWidget*) {
            asked << indice;
            // A successful creation also joins the list, so the next call of Liste finds the new
            // index; a cancelled one leaves the list alone.
            if (created)
                indices << TIndiceRevision{indice, QString()};
            return created;
        };
        indices = {{QStringLiteral("A"), QStringLiteral("Création")}, {QStringLiteral("B"), QString()}};
    }
    void TearDown() override
    {
        SheetRevisionIndices() = saved;
        CircuitFixture::TearDown();
    }
    // Starts a sheet whose index is "A". Each call replaces the model held by the fixture, so a
    // reference obtained from an earlier call must not be used afterwards.
    TCirFormModel& Model(bool locked = false)
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.CtrlX2.Indice.setText(QStringLiteral("A"));
        c.DataSais.Verrou = locked;
        c.DataResult.EtatCir = 0;
        model = std::make_unique<TCirFormModel>(*window);
        model->FirstInit(c, 3, false);
        return *model;
    }
    TSheetRevisionIndices saved;
    QList<TIndiceRevision> indices;
    QStringList asked;
    bool created = false;
    std::unique_ptr<TCirFormModel> model;
};

TEST_F(RevisionIndexField, TheHintNamesTheSubjectOfTheIndexShown)
{
    const QString phrase = QStringLiteral("Pour créer un nouvel indice saisissez un indice qui ne figure pas dans la liste");
    // A lower-case "a" finds the index "A": the search ignores case.
    EXPECT_EQ(IndiceHint(*window, QStringLiteral("a")), QStringLiteral("\"Création\"\n") + phrase);
    EXPECT_EQ(IndiceHint(*window, QStringLiteral("B")), phrase) << "an index without subject";
    EXPECT_EQ(IndiceHint(*window, QStringLiteral("Z")), phrase);
    EXPECT_EQ(IndiceHint(*window, QString()), phrase);
    EXPECT_EQ(IndicesOfferts(*window), (QStringList{"A", "B"}));
}

TEST_F(RevisionIndexField, AnIndexOfTheProjectIsTakenANewOneOnlyOnceCreated)
{
    // kept is expected both as the returned value and in the record. Reaching "C" from "A" takes
    // confirm and create together; either one false brings "A" back. An index of the list is kept
    // as typed, so "b" stays "b".
    struct Case {
        const char* typed;
        bool confirm, create;
        const char* kept;
        bool asks;
    };
    const Case cases[] = {
        {"b", true, false, "b", false},     // the project's: no question
        {"C", false, true, "A", true},      // refused
        {"C", true, false, "A", true},      // the dialog cancelled
        {"C", true, true, "C", true},       // created
        {"DEFG5", true, true, "DEFG", true}, // four characters
        {"", true, true, "", false},        // no index
    };
    for (const Case& c : cases) {
        TCirFormModel& m = Model();
        // Creer reads this flag while ValideIndice runs, so it must be set before the call.
        created = c.create;
        asked.clear();
        QStringList questions;
        const QString kept = ValideIndice(m, QLatin1String(c.typed), [&](const QString& q) {
            questions << q;
            return c.confirm;
        });
        EXPECT_EQ(kept, QLatin1String(c.kept)) << c.typed;
        EXPECT_EQ(m.RecCir.CtrlX2.Indice.text(), QLatin1String(c.kept)) << c.typed;
        EXPECT_EQ(!questions.isEmpty(), c.asks) << c.typed;
        if (c.asks) {
            EXPECT_TRUE(questions.first().startsWith(QStringLiteral("L'indice de révision ")));
        }
        EXPECT_EQ(m.RecCir.DataResult.EtatCir, 0) << "an index changes no figure";
        // Drops the indices that a creation appended, so that each case starts from A and B
        // whatever the order of the table.
        indices = {{QStringLiteral("A"), QStringLiteral("Création")}, {QStringLiteral("B"), QString()}};
    }
    TCirFormModel& v = Model(true);
    // "B" is in the project's list and would raise no question, so the lock alone explains the
    // refusal and the empty callback is enough.
    EXPECT_EQ(ValideIndice(v, QStringLiteral("B"), {}), "A") << "a locked circuit keeps its index";
    EXPECT_FALSE(v.FModified);
}

} // namespace
} // namespace fer::circuittest
