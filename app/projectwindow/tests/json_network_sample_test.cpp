// The network's JSON model of the calculated sample, read back: the file's
// encoding and line ends, the supply block numbered from 100, every circuit
// by its reference with its load's powers, the export repeated identically
// and journalled each time; a frequency code beyond its list and a board that
// feeds itself stop the export with no file and no journal entry.
#include "circuits/list_circuits.h"
#include "document/source_data.h"
#include "exchange/exchange_history.h"
#include "exchange/forms/migration_vxl_form.h"
#include "exchange/json_export_form_model.h"
#include "exchange/json_network_export.h"
#include "globalcalc/calc_global.h"
#include "sample_window_fixture.h"
#include "services/folders.h"
#include "upstream/install_upstream.h"
#include "shipped_data_module.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

struct JsonNetworkSample : ProjectFolderTest {
    std::unique_ptr<TProjectWindow> w;
    std::unique_ptr<TShippedDataModule> module;
    QString savedBase;
    // The folders are set before the window opens, and the calculation runs last because it needs
    // the open document, the data module and the catalogues together. A failed assertion leaves
    // SetUp early; TearDown still runs, and resetting a pointer that was never filled does no
    // harm.
    void SetUp() override
    {
        ProjectFolderTest::SetUp();
        // The keyboard state is replaced by "nothing held", so that a key pressed during the run
        // cannot change what the sheet does.
        TSRapide::KeyState = [] { return Qt::KeyboardModifiers(Qt::NoModifier); };
        // The configuration, device files and upstream walk of the installed
        // program, so that the sample calculates.
        InstallUpstream();
        const QDir stage(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config"));
        for (const QString& f : stage.entryList({QStringLiteral("C1510002.*"), QStringLiteral("Normes.nrm")}, QDir::Files))
            QFile::copy(stage.filePath(f), QDir(Folders().GetRepCFG()).filePath(f));
        // The base folder is shared by the whole process, so its former value is kept for TearDown
        // to put back.
        savedBase = Folders().RepBase();
        Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base/"));
        SetCatalogueDatabasesFolder(stage.path());
        w = std::make_unique<TProjectWindow>();
        ASSERT_TRUE(w->Open(CopySample(dir)));
        module = std::make_unique<TShippedDataModule>(QStringLiteral("FRA"));
        CalculGlobalAffaire(Doc(), false, false);
    }
    // The module and the window go first, while the folders and catalogue databases they were set
    // up with are still in place; the shared settings are restored after them.
    void TearDown() override
    {
        module.reset();
        w.reset();
        TSRapide::KeyState = {};
        Folders().SetRepBase(savedBase);
        CloseCatalogueDatabases();
        ProjectFolderTest::TearDown();
    }
    TMDIChild& Doc() { return w->Document(); }
    // A file that cannot be opened reads as empty, so comparing with expected contents also
    // catches a missing file.
    QByteArray read(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The property `name` of an entity, as an object.
    static QJsonObject prop(const QJsonObject& entity, const char* name)
    {
        for (const QJsonValue& p : entity["properties"].toArray())
            if (p.toObject()["name"].toString() == QLatin1String(name))
                return p.toObject();
        ADD_FAILURE() << "no property " << name;
        return {};
    }
    static QJsonValue value(const QJsonObject& entity, const char* name) { return prop(entity, name)["value"]; }
    TGestionExchangeHistory& journal() { return TGestionExchangeHistory::Of(&Doc()); }
};

TEST_F(JsonNetworkSample, TheCalculatedSampleReadsBackAsItsNetwork)
{
    const QString file = dir.filePath(QStringLiteral("reseau.json"));
    TJsonExportFormModel model(Doc(), journal(), dir.path());
    model.Accept(file);
    model.Export();
    const QByteArray data = read(file);
    ASSERT_TRUE(data.startsWith("\xEF\xBB\xBF"));
    ASSERT_TRUE(data.endsWith("}\r\n"));
    // A CR LF pair counts once in both searches, while a bare LF counts only in the first, so the
    // counts are equal only when no line ends with LF alone.
    EXPECT_EQ(data.count("\n"), data.count("\r\n")) << "every line ends CR LF";
    QJsonParseError error{};
    // The three bytes of the byte order mark are skipped, so only the JSON text is parsed.
    const QJsonDocument doc = QJsonDocument::fromJson(data.mid(3), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject elec = doc.object()["elec_data"].toObject();
    const QJsonArray entities = elec["entities"].toArray();
    ASSERT_FALSE(entities.isEmpty());

    // The supply block: its transformer first, numbered 100.
    const QJsonObject tr = entities[0].toObject();
    EXPECT_EQ(tr["id"].toInt(), 100);
    EXPECT_EQ(tr["entity_name"].toString(), "cAC2WTransformer");
    EXPECT_EQ(value(tr, "RatedApparentPower").toInt(), 630000);
    // Its load losses of 6.5 kW, in watts.
    EXPECT_DOUBLE_EQ(value(tr, "TRTotalLoss").toDouble(), 6500);
    EXPECT_EQ(value(tr, "NominalFrequency").toString(), "50");
    EXPECT_TRUE(prop(tr, "RatedApparentPower")["is_set_by_user"].toBool());

    QStringList circuits;
    QJsonObject c3, c3Load, c3Cable;
    // Starts far above the expected identifiers, so that the first entity read replaces it.
    int minId = 1 << 30;
    for (const QJsonValue& v : entities) {
        const QJsonObject e = v.toObject();
        minId = std::min(minId, e["id"].toInt());
        if (e["entity_name"].toString() == QLatin1String("cCircuit")) {
            circuits << value(e, "UserRefMark").toString();
            if (value(e, "UserRefMark").toString() == QLatin1String("C3"))
                c3 = e;
        }
    }
    EXPECT_EQ(minId, 100);
    // Eight circuits are counted but seven are looked up by name below; the count is what notices
    // an extra or a lost one.
    EXPECT_EQ(circuits.size(), 8) << circuits.join(',').toStdString();
    for (const char* ref : {"C1", "C2", "C3", "C4", "C5", "C6", "C7"})
        EXPECT_TRUE(circuits.contains(QLatin1String(ref))) << ref;
    ASSERT_FALSE(c3.isEmpty());
    // C3's components: circuit-breaker, cable, load.
    const QJsonArray ids = value(c3, "ComponentIDs").toArray();
    // The size is checked first because the loop below reads positions 1 and 2 of this list: the
    // cable, then the load.
    ASSERT_EQ(ids.size(), 3);
    for (const QJsonValue& v : entities) {
        const QJsonObject e = v.toObject();
        if (e["id"].toInt() == ids[2].toInt())
            c3Load = e;
        if (e["id"].toInt() == ids[1].toInt())
            c3Cable = e;
    }
    ASSERT_FALSE(c3Load.isEmpty());
    TRecCir rec{};
    // The expected values come from the calculated circuit itself, found by its reference, so the
    // export is compared with the document and not only with constants.
    Doc().Circuits().GetItems(Doc().Circuits().NoItem(QStringLiteral("C3")), rec);
    const double ib = rec.DataResult.IBC;
    EXPECT_NEAR(ib, 12.74, 0.01);
    // 7.5 kW at cos φ 0.85: 7.5 / 0.85 = 8.82 kVA, √3 × 400 V × 12.74 A.
    EXPECT_NEAR(value(c3Load, "RatedActivePower").toDouble(), 7.5, 0.005);
    EXPECT_NEAR(value(c3Load, "RatedApparentPower").toDouble(), 8.824, 0.005);
    EXPECT_EQ(value(c3Cable, "Length").toInt(), rec.DataSais.Longueur);
    // This property's value is itself an object, holding the factor and whether it was forced; the
    // factor must be the one entered for the circuit.
    const QJsonObject forced = value(c3Cable, "PWCNAmbientTemperatureFactor").toObject();
    EXPECT_TRUE(forced["is_forced"].toBool());
    EXPECT_DOUBLE_EQ(forced["value"].toDouble(), double(rec.DataSais.KT));

    // The supply block, then the first circuit, numbered and linked in order.
    QList<int> order;
    // The second bound keeps a short export from being read past its end; the list is then too
    // short and the comparison fails.
    for (int i = 0; i < 9 && i < entities.size(); ++i)
        order << entities[i].toObject()["id"].toInt();
    // Identifiers do not simply rise with position: 105 comes second, before 101. Both the numbers
    // and their places in the file are fixed here.
    EXPECT_EQ(order, QList<int>({100, 105, 101, 102, 104, 125, 126, 127, 129}));
    const QJsonArray conns = elec["connections"].toArray();
    ASSERT_GE(conns.size(), 6);
    // Each pair is the entity a link leaves and the one it reaches. The first joins two points of
    // entity 100; the last three form the chain 105, 125, 127, 129.
    const int links[6][2] = {{100, 100}, {100, 104}, {104, 102}, {105, 125}, {125, 127}, {127, 129}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(conns[i].toObject()["from"].toObject()["entity_id"].toInt(), links[i][0]) << i;
        EXPECT_EQ(conns[i].toObject()["to"].toObject()["entity_id"].toInt(), links[i][1]) << i;
    }
    // Link 3 is the one from 105 to 125, where the supply block meets the first circuit.
    EXPECT_EQ(conns[3].toObject()["from"].toObject()["type"].toString(), "");
    EXPECT_EQ(conns[3].toObject()["to"].toObject()["connection_point_number"].toInt(), 1);

    // Again: the same file, and a second journal entry listing it.
    model.Export();
    EXPECT_EQ(read(file), data);
    EXPECT_EQ(journal().NbEntryOf(TIOType::ioExportVXL), 2);
    // The same file is listed twice, once per export: the recent list does not merge duplicates.
    EXPECT_EQ(model.RecentFiles().size(), 2);
}

TEST_F(JsonNetworkSample, ACodeBeyondItsListWritesNothing)
{
    const QString file = dir.filePath(QStringLiteral("reseau.json"));
    {
        // The target already has contents, so an export that emptied or partly wrote it before
        // failing would show. The block closes the file before the export runs.
        QFile previous(file);
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        previous.write("previous");
    }
    TJsonExportFormModel model(Doc(), journal(), dir.path());
    model.Accept(file);
    // Codes count from 1 while the message gives the index from 0: code 0 gives "List index out of
    // bounds (-1)" and code 4 gives "(3)". These are the values just outside a list of three.
    for (const int code : {0, 4}) {
        Doc().SourceNormale()->FData.Frequence = std::uint8_t(code);
        try {
            model.Export();
            ADD_FAILURE() << "frequency code " << code << " exported";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("List index out of bounds (%1)").arg(code - 1));
        }
    }
    // The frequency goes back to a valid code, so that the next failure can only come from
    // CodeCPRCable.
    Doc().SourceNormale()->FData.Frequence = 1;
    Doc().SourceNormale()->FData.CodeCPRCable = 8;
    EXPECT_THROW(model.Export(), std::runtime_error);
    // Checked after all three failed exports: none touched the file or left a journal entry.
    EXPECT_EQ(read(file), "previous");
    EXPECT_EQ(journal().NbEntryOf(TIOType::ioExportVXL), 0);
}

TEST_F(JsonNetworkSample, ABoardFedFromItselfStopsWithItsName)
{
    // A circuit of the main board now feeds the main board.
    const QString main = Doc().TabSuivCir(Doc().SourceNormale()->FData.Repere.text());
    ASSERT_FALSE(main.isEmpty());
    TListCircuits& list = Doc().Circuits();
    // Circuits are numbered from 1, so 0 means that none was found. The loop does not stop at a
    // match, so the last suitable circuit is the one changed.
    int loop = 0;
    for (int i = 1; i <= list.Count(); ++i)
        if (list.GetIdx(i)->Cir.TabAmont.text() == main && list.GetIdx(i)->Recept < 6)
            loop = i;
    ASSERT_GT(loop, 0);
    list.GetIdx(loop)->Recept = 6;
    list.GetIdx(loop)->Cir.RepAval.setText(main);
    // The engine is called directly, without the form's model, so neither a target file nor the
    // journal takes part.
    TJsonNetworkExport engine(Doc());
    try {
        engine.ExportNetwork();
        ADD_FAILURE() << "a loop exported";
    } catch (const std::runtime_error& e) {
        // Only the board's name is required in the message; its wording is left free.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(main)) << e.what();
    }
}

TEST_F(JsonNetworkSample, TheWindowAcceptsOnlyAFolderThatExists)
{
    TJsonExportFormModel model(Doc(), journal(), dir.path());
    TMigrationVersVXLForm form(model);
    const QString start = form.Edit()->currentText();
    EXPECT_TRUE(start.startsWith(dir.path())) << start.toStdString();
    EXPECT_TRUE(start.endsWith(QLatin1String(".json")));
    // The proposed name is only the text of the edit field, not an entry of its list, which is why
    // the count is 0 while the text is not empty.
    EXPECT_EQ(form.Edit()->count(), 0) << "never exported: no recent file";
    EXPECT_EQ(model.NomFichier, start);
    // The folder "absent" was never created, so the typed text is replaced by the previous target
    // and the model keeps it too.
    form.Edit()->setEditText(dir.filePath(QStringLiteral("absent/x.json")));
    EXPECT_EQ(form.Edit()->currentText(), start);
    EXPECT_EQ(model.NomFichier, start);
    // A cancelled save dialog keeps the target; a chosen file becomes it.
    form.AskFile = [](const QString&) { return QString(); };
    form.Browse();
    EXPECT_EQ(model.NomFichier, start);
    // This file does not exist yet either: only its folder has to.
    const QString chosen = dir.filePath(QStringLiteral("autre.json"));
    form.AskFile = [&](const QString&) { return chosen; };
    form.Browse();
    EXPECT_EQ(model.NomFichier, chosen);
    EXPECT_EQ(form.Edit()->currentText(), chosen);
}

} // namespace
