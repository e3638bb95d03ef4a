// The transfer options of a model: its kinds with a file name, the default
// fields written for a kind that has none, a changed list written under its
// own kind when another is shown (duplicates kept), the fields offered without
// the record header, the language's effect on lists, and a locked model left
// as it is.
#include "controls/record_dataset.h"
#include "exchange/exchange_kinds.h"
#include "exchange/export_options_model.h"
#include "exchange/impexp_models.h"
#include "platform/dataset/field.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"
#include "model_tables.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

class ExportOptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<platform::SqlConnection>(dir.filePath(QStringLiteral("Pravelo.fbt")));
        db->setCreateIfMissing(true);
        db->open();
        db->executeScript(test::ModelTablesSql() + QStringLiteral("INSERT INTO NameEntity VALUES (1, 'Câble', 'FRA', 3);"));
        models = std::make_unique<TImpExpModels>(*db, QStringLiteral("FRA"));
        models->Report = [this](const QString& m) { reports << m; };
        id = *models->Create(QStringLiteral("M"));
        TImpExpModel m = *models->Model(id);
        m.tTypFic = 1;
        m.Separateur = 0;
        m.Kinds[2] = m.Kinds[4] = m.Kinds[5] = true;
        m.FileNames[2] = QStringLiteral("Tableaux");
        m.FileNames[4] = QStringLiteral("Circuits");
        m.FileNames[5] = QString(); // ticked without a file: not listed
        models->Save(m);
    }
    TExportOptionsModel open(bool locked = false, bool always = false)
    {
        TImpExpModel m = *models->Model(id);
        m.VerouOrvo = locked;
        return TExportOptionsModel(*models, m, always, [](const QString& code, const QString& name) {
            return code + QLatin1Char('.') + name;
        });
    }
    static QStringList names(const TExportOptionsModel& o)
    {
        QStringList out;
        for (const auto& f : o.Selected())
            out << f.Name;
        return out;
    }
    QTemporaryDir dir;
    std::unique_ptr<platform::SqlConnection> db;
    std::unique_ptr<TImpExpModels> models;
    QStringList reports;
    int id = 0;
};

} // namespace

TEST_F(ExportOptions, KindsDefaultsAndTheListWrittenUnderItsKind)
{
    TExportOptionsModel o = open();
    EXPECT_EQ(o.Kinds(), (QStringList{"TAB", "CI"}));
    EXPECT_EQ(o.CurrentKind(), "TAB");
    EXPECT_EQ(o.Model().Separateur, 2) << "a CSV file is ';'-separated";
    // The first kind had no field: its defaults are written and shown.
    const QStringList defaults = models->Fields(id, QStringLiteral("TAB"));
    ASSERT_FALSE(defaults.isEmpty());
    EXPECT_EQ(names(o), defaults);
    EXPECT_FALSE(o.Modified());

    // The same field twice, one removed, one moved first.
    const auto offered = o.Available();
    ASSERT_EQ(offered.size(), 1u);
    ASSERT_GE(offered[0].Fields.size(), 2u);
    const TExportOptionsModel::TField extra = offered[0].Fields[1];
    o.Add({extra, extra});
    o.Remove({0});
    o.Move(int(o.Selected().size()) - 1, 0);
    QStringList expected = defaults.mid(1);
    expected << extra.Name;
    expected.prepend(extra.Name);
    EXPECT_EQ(names(o), expected);
    EXPECT_TRUE(o.Modified());
    // Showing circuits writes the boards' list under TAB first.
    o.SetKind(QStringLiteral("CI"));
    EXPECT_EQ(models->Fields(id, QStringLiteral("TAB")), expected);
    EXPECT_EQ(names(o), ExchangeKindDefaultFields(QStringLiteral("CI")));
    EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
}

TEST_F(ExportOptions, CircuitFieldsOfferedWithoutTheRecordHeader)
{
    TExportOptionsModel o = open();
    o.SetKind(QStringLiteral("CI"));
    const auto offered = o.Available();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].Title, "Tous les champs");
    EXPECT_EQ(offered[1].Title, "Tous les champs (suite)");
    TJvKprFerDataset* ci = ExchangeKindDataset(QStringLiteral("CI"));
    ASSERT_NE(ci, nullptr);
    EXPECT_EQ(int(offered[0].Fields.size()), ci->FieldCount() - 3);
    for (const auto& f : offered[0].Fields)
        for (int i = 0; i < 3; ++i)
            EXPECT_NE(f.Name, ci->Field(i).FieldName);
    for (const auto& f : offered[1].Fields)
        EXPECT_EQ(f.Kind, "CONF");
    EXPECT_EQ(offered[0].Fields.front().Label.left(3), "CI.");
}

TEST_F(ExportOptions, LanguageSetsTheListMode)
{
    const struct {
        int listes, locale, expected;
    } cases[] = {{1, 0, 2}, {0, 1036, 1}, {2, 1036, 2}, {1, 2057, 1}};
    for (const auto& c : cases) {
        TExportOptionsModel o = open();
        o.Options().ExpListes = c.listes;
        o.SetLanguage(c.locale);
        EXPECT_EQ(o.Model().ExpListes, c.expected) << c.listes << " " << c.locale;
        EXPECT_EQ(o.Model().ExpLangue, c.locale);
    }
}

TEST_F(ExportOptions, ALockedModelStaysAsItIsUnlessEveryChangeIsAllowed)
{
    {
        TExportOptionsModel o = open(true, false);
        EXPECT_TRUE(o.ReadOnly());
        const QStringList before = names(o);
        o.Add({o.Available()[0].Fields[0]});
        o.Clear();
        EXPECT_EQ(names(o), before);
        o.Options().ExpTitre = false;
        o.Close();
        EXPECT_TRUE(models->Model(id)->ExpTitre);
    }
    TExportOptionsModel o = open(true, true);
    EXPECT_FALSE(o.ReadOnly());
    o.Clear();
    o.Close();
    EXPECT_TRUE(models->Fields(id, QStringLiteral("TAB")).isEmpty());
}
