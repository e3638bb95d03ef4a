// The rows of an export by model over a record dataset: the printed forms of
// the cells, and a circuit's state brought up to date by the project's
// filters before the state's own text is read.
#include "controls/record_dataset.h"
#include "exchange/exchange_history.h"
#include "exchange/exchange_project.h"
#include "exchange/export_by_model.h"
#include "exchange/export_field_text.h"
#include "exchange/impexp_models.h"
#include "platform/dataset/field.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// A project whose printed texts behave as the circuit filters do: the first
// one asked for a row writes the row's up-to-date state (EtatCir 5), and
// Phases prints as "Ph " and its value.
class TFilteringProject : public TExchangeProject {
public:
    int asked = 0;
    void FillRecordDataset(TJvKprFerDataset&, TJvKprFerDataset*, const QStringList*, int, bool) override {}
    std::optional<QString> PrintedText(TJvKprFerDataset& dataset, platform::TField& field, TJvKprFerDataset*) override
    {
        ++asked;
        platform::TField& state = dataset.FieldByName(QStringLiteral("EtatCir"));
        if (state.AsInteger() != 5) {
            dataset.Edit();
            state.SetAsInteger(5);
            dataset.Post();
        }
        if (field.FieldName == QLatin1String("Phases"))
            return QStringLiteral("Ph ") + field.AsString();
        return std::nullopt;
    }
    void Log(const QString&, const QString&, int) override {}
    QString ProjectFolder() const override { return {}; }
    int DistributionCount() const override { return 0; }
    QStringList DistributionMarks() const override { return {}; }
    TGestionExchangeHistory& Journal() override { throw std::logic_error("no journal"); }
    std::vector<TScopeNode> ScopeNodes() override { return {}; }
    bool CanModify() const override { return true; }
    void BeginLog(const QString&) override {}
    void EndLog() override {}
    void BeginUndo(const QString&) override {}
    void EndUndo() override {}
    bool AfterImport() override { return true; }
    void Progress(const QString&, int, int) override {}
};

} // namespace

TEST(ExportKindRows, TheStateIsUpToDateBeforeItsOwnTextIsRead)
{
    TJvKprFerDataset circuits;
    circuits.Signature = QStringLiteral("CI");
    circuits.FieldDefs = {{QStringLiteral("RepCir"), platform::TFieldType::ftWideString, 20, {}},
                          {QStringLiteral("EtatCir"), platform::TFieldType::ftSmallint, 0, {}},
                          {QStringLiteral("Phases"), platform::TFieldType::ftWideString, 20, {}}};
    circuits.Open();
    for (const char* mark : {"C1", "C2"}) {
        circuits.Append();
        circuits.FieldByName(QStringLiteral("RepCir")).SetAsString(QString::fromLatin1(mark));
        circuits.FieldByName(QStringLiteral("EtatCir")).SetAsInteger(0);
        circuits.FieldByName(QStringLiteral("Phases")).SetAsString(QStringLiteral("123"));
        circuits.Post();
    }
    TImpExpModel model;
    model.ExpListes = 2;
    model.ExpTitre = false;
    ChampsFiltres().InitNoFiltered(4);
    TFilteringProject project;
    // RepCir never prints its printed form; the state, read after it, is the
    // one its filter left, for every row.
    const TExchangeRows rows = ExportKindRows(project, model, QStringLiteral("CI"),
                                              {QStringLiteral("RepCir"), QStringLiteral("EtatCir"),
                                               QStringLiteral("Phases"), QStringLiteral("Absent")},
                                              circuits, nullptr, QString());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (QStringList{"C1", "5", "Ph 123", "Deprecated"}));
    EXPECT_EQ(rows[1], (QStringList{"C2", "5", "Ph 123", "Deprecated"}));
}
