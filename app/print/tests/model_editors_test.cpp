// The rules of the document-models and dossiers windows on a copy of the
// shipped program database: models made, moved, retyped and deleted, locked
// ones kept whatever asks; dossiers made, composed and reordered, kept in the
// database for the next opening.
#include "platform/sql/sql_connection.h"
#include "platform/testing/test_application.h"
#include "print/documents/model_editors.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

struct Editors : ::testing::Test {
    QTemporaryDir dir;
    QString file;
    QStringList asked, errors;
    bool answer = true;
    void SetUp() override
    {
        platform::test_support::app();
        file = dir.filePath(QStringLiteral("Pravelo.fbt"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.fbt"), file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    }
    template <typename E>
    std::unique_ptr<E> open()
    {
        auto e = std::make_unique<E>(file, QStringLiteral("FRA"), QStringLiteral("13"), QStringLiteral("0,1,2"));
        e->Confirm = [this](const QString& q) {
            asked << q;
            return answer;
        };
        e->ShowError = [this](const QString& m) { errors << m; };
        e->Open();
        return e;
    }
    int count(const QString& sql, const QVariantList& values = {})
    {
        platform::SqlConnection c(file);
        c.open();
        return c.select(sql, values).value(0).toInt();
    }
    static int indexOf(const TDocumentModelsEditor& e, int id)
    {
        for (int i = 0; i < e.Rows().size(); ++i)
            if (e.Rows()[i].IDDocument == id)
                return i;
        return -1;
    }
};

TEST_F(Editors, AModelIsMadeLastMovedUpAndDeleted)
{
    auto e = open<TDocumentModelsEditor>();
    const int before = int(e->Rows().size());
    ASSERT_GE(before, 9);
    // Named after the circuits' model: its type, orientation, template and table code.
    EXPECT_EQ(e->NewModel(QStringLiteral("   "), 3), 0);
    const int id = e->NewModel(QStringLiteral("Essai"), 3);
    ASSERT_GT(id, 0);
    ASSERT_EQ(e->Rows().size(), before + 1);
    const TModelRow made = e->Rows().last();
    EXPECT_EQ(made.IDDocument, id);
    EXPECT_EQ(made.Name, QStringLiteral("Essai"));
    EXPECT_EQ(made.Position, before + 1);
    EXPECT_EQ(made.ModelType, 3);
    EXPECT_EQ(made.FolioName, QStringLiteral("A4_Paysage.inf"));
    EXPECT_EQ(made.CodeTabAssoc, QStringLiteral("CI"));
    // A name in every language, and the table's default settings.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM NameEntity WHERE IDEntity=? AND TypeEntity=2"), {id}), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ParamTableur WHERE IDDoc=?"), {id}), 1);
    // Up one place: the model before it takes its place.
    const int previous = e->Rows()[before - 1].IDDocument;
    ASSERT_TRUE(e->MoveUp(before));
    EXPECT_EQ(indexOf(*e, id), before - 1);
    EXPECT_EQ(indexOf(*e, previous), before);
    EXPECT_EQ(e->Rows()[before - 1].Position, before);
    // Deleted after its question: the positions close up.
    ASSERT_TRUE(e->DeleteModel(before - 1));
    EXPECT_EQ(asked.last(), QStringLiteral("Supprimer le modèle d'impression 'Essai'"));
    EXPECT_EQ(indexOf(*e, id), -1);
    EXPECT_EQ(e->Rows().size(), before);
    for (int i = 0; i < e->Rows().size(); ++i)
        EXPECT_EQ(e->Rows()[i].Position, i + 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM NameEntity WHERE IDEntity=? AND TypeEntity=2"), {id}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ParamTableur WHERE IDDoc=?"), {id}), 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Editors, ALockedModelIsNeverDeletedRenamedNorRetyped)
{
    auto e = open<TDocumentModelsEditor>();
    ASSERT_TRUE(e->Rows()[0].VerouOrvo);
    const int models = count(QStringLiteral("SELECT COUNT(*) FROM Document"));
    // The Delete key reaches the command whatever its enabling: still refused, nothing asked.
    EXPECT_FALSE(e->CanDelete(0));
    EXPECT_FALSE(e->DeleteModel(0));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_FALSE(e->Rename(0, QStringLiteral("Autre")));
    EXPECT_FALSE(e->ChangeModelType(0, 3));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Document")), models);
    EXPECT_EQ(e->Rows()[0].Name, QStringLiteral("Page de garde"));
}

TEST_F(Editors, ADeletionAnsweredNoOrAModelOfADossierAskedTwice)
{
    auto e = open<TDocumentModelsEditor>();
    const int id = e->NewModel(QStringLiteral("Essai"), 3);
    auto d = open<TDossiersEditor>();
    const int dossier = d->NewDossier(QStringLiteral("Mon dossier"));
    ASSERT_GT(dossier, 0);
    ASSERT_EQ(d->AddModels(int(d->Dossiers().size()) - 1, {id, 4}), 2);
    answer = false;
    EXPECT_FALSE(e->DeleteModel(indexOf(*e, id)));
    EXPECT_EQ(asked.size(), 1);
    answer = true;
    asked.clear();
    e->Refresh();
    EXPECT_TRUE(e->DeleteModel(indexOf(*e, id)));
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[1].contains(QStringLiteral("utilisé pour la composition")));
    // Gone from the dossier, whose other element is first again.
    d->Refresh();
    const QVector<TModelRow> left = d->Composition(int(d->Dossiers().size()) - 1);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].IDDocument, 4);
    EXPECT_EQ(left[0].Position, 1);
}

TEST_F(Editors, NamesAreKeptToFiftyCharactersAndStayValues)
{
    auto e = open<TDocumentModelsEditor>();
    const QString name = QStringLiteral("Essai'); DROP TABLE Document; --") + QString(40, QLatin1Char('x'));
    const int id = e->NewModel(name, 3);
    ASSERT_GT(id, 0);
    EXPECT_EQ(e->Rows().last().Name, name.left(50));
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM Document")), 9);
}

TEST_F(Editors, ATypeChangeRemovesTheOldSettingsAndWritesTheNewKindsDefault)
{
    auto e = open<TDocumentModelsEditor>();
    const int id = e->NewModel(QStringLiteral("Essai"), 3);
    const int i = indexOf(*e, id);
    // Circuits to the general diagram: the table settings go, the diagram's default comes.
    ASSERT_TRUE(e->ChangeModelType(i, 8));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ParamTableur WHERE IDDoc=?"), {id}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT UnifType FROM ParamUnifGen WHERE IDDoc=?"), {id}), 1);
    EXPECT_EQ(e->Rows()[i].Orientation, 0);
    EXPECT_TRUE(e->Rows()[i].CodeTabAssoc.isEmpty());
    // Back to a table kind: a table default row again.
    ASSERT_TRUE(e->ChangeModelType(i, 4));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ParamUnifGen WHERE IDDoc=?"), {id}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT TypBord FROM ParamTableur WHERE IDDoc=?"), {id}), 7);
    EXPECT_EQ(e->Rows()[i].CodeTabAssoc, QStringLiteral("TAB"));
}

TEST_F(Editors, ADossierOfTwoModelsIsMadeReorderedAndKept)
{
    int dossier = 0;
    {
        auto d = open<TDossiersEditor>();
        dossier = d->NewDossier(QStringLiteral("Deux documents"));
        ASSERT_GT(dossier, 0);
        const int index = int(d->Dossiers().size()) - 1;
        EXPECT_EQ(d->Dossiers()[index].Position, index + 1);
        ASSERT_EQ(d->AddModels(index, {3, 4}), 2);
        // Already there: nothing added.
        EXPECT_EQ(d->AddModels(index, {4}), 0);
        ASSERT_TRUE(d->MoveElementUp(index, 1));
    }
    // Opened again, as after a restart.
    auto d = open<TDossiersEditor>();
    int index = -1;
    for (int i = 0; i < d->Dossiers().size(); ++i)
        if (d->Dossiers()[i].ID == dossier)
            index = i;
    ASSERT_GE(index, 0);
    EXPECT_EQ(d->Dossiers()[index].Name, QStringLiteral("Deux documents"));
    const QVector<TModelRow> rows = d->Composition(index);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].IDDocument, 4);
    EXPECT_EQ(rows[1].IDDocument, 3);
    // Moved up among the dossiers.
    ASSERT_TRUE(d->MoveUp(index));
    EXPECT_EQ(d->Dossiers()[index - 1].ID, dossier);
}

TEST_F(Editors, ModelsDroppedOnAnElementTakeItsPlaceAndTheFollowingOnes)
{
    auto d = open<TDossiersEditor>();
    d->NewDossier(QStringLiteral("Cinq"));
    const int index = int(d->Dossiers().size()) - 1;
    ASSERT_EQ(d->AddModels(index, {1, 2}), 2);
    // Three dropped onto the second element (index 1): positions 2 to 4.
    ASSERT_EQ(d->AddModels(index, {3, 4, 5}, 1), 3);
    const QVector<TModelRow> rows = d->Composition(index);
    ASSERT_EQ(rows.size(), 5);
    const int expected[][2] = {{1, 1}, {3, 2}, {4, 3}, {5, 4}, {2, 5}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rows[i].IDDocument, expected[i][0]) << i;
        EXPECT_EQ(rows[i].Position, expected[i][1]) << i;
    }
    // The second of five one place down with the arrow.
    ASSERT_TRUE(d->MoveElementDown(index, 1));
    const QVector<TModelRow> moved = d->Composition(index);
    EXPECT_EQ(moved[1].IDDocument, 4);
    EXPECT_EQ(moved[2].IDDocument, 3);
    EXPECT_EQ(moved[2].Position, 3);
}

TEST_F(Editors, TheFirstTypedModelFixesTheDossiersNetwork)
{
    {
        platform::SqlConnection c(file);
        c.open();
        c.execute(QStringLiteral("UPDATE Document SET ACDCDoc=2 WHERE IDDocument=4"));
        c.execute(QStringLiteral("UPDATE Document SET ACDCDoc=1 WHERE IDDocument=5"));
    }
    auto d = open<TDossiersEditor>();
    d->NewDossier(QStringLiteral("Courant continu"));
    const int index = int(d->Dossiers().size()) - 1;
    EXPECT_EQ(d->AddModels(index, {3, 4}), 2);
    EXPECT_EQ(d->Dossiers()[index].ACDCDoc, 2);
    // An AC model afterwards is refused.
    EXPECT_EQ(d->AddModels(index, {5}), 0);
    // Every element removed: of any network again.
    ASSERT_TRUE(d->RemoveModels(index, {3, 4}));
    EXPECT_EQ(d->Dossiers()[index].ACDCDoc, 0);
}

TEST_F(Editors, TheShippedDossierIsLockedAndTheDeleteKeyCannotRemoveIt)
{
    auto d = open<TDossiersEditor>();
    ASSERT_FALSE(d->Dossiers().isEmpty());
    EXPECT_TRUE(d->Dossiers()[0].VerouOrvo);
    EXPECT_FALSE(d->DeleteDossier(0));
    EXPECT_EQ(d->AddModels(0, {6}), 0);
    EXPECT_TRUE(asked.isEmpty());
    // Its twelve models (the power balance's included) are all still there.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ElemDossier WHERE ID=1")), 12);
    // A dossier of the user's own is deleted after its question.
    d->NewDossier(QStringLiteral("A jeter"));
    ASSERT_TRUE(d->DeleteDossier(int(d->Dossiers().size()) - 1));
    EXPECT_EQ(asked.last(), QStringLiteral("Supprimer le dossier 'A jeter' "));
}

} // namespace
