#include "print/documents/model_documents.h"

#include "catalogues/print_module.h"
#include "platform/rtl/ini_file.h"
#include "platform/sql/sql_connection.h"
#include "services/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace fer {

namespace {

TModeleDoc cleared()
{
    TModeleDoc m;
    m.IdxModel = -1;
    return m;
}

// The "@NbCirc" of a model's template (0 without a template); false, `error`
// set, when the template is there but cannot be read.
bool circuitsPerFolio(const TModeleDoc& model, int& count, QString& error)
{
    count = 0;
    const QString file = QDir(Folders().RepFolios()).filePath(model.NomFdFolio);
    if (model.NomFdFolio.isEmpty() || !QFileInfo(file).isFile())
        return true;
    if (!QFileInfo(file).isReadable()) {
        error = QStringLiteral("Fichier %1 illisible").arg(file);
        return false;
    }
    const platform::TIniFile ini(file, false);
    bool ok = false;
    count = ini.ReadString(QStringLiteral("GENERAL"), QStringLiteral("@NbCirc"), QString()).trimmed().toInt(&ok);
    if (!ok)
        count = 0;
    return true;
}

bool holdsDocumentModels()
{
    const QString file = DocumentModelDatabase();
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return false;
    try {
        platform::SqlConnection c(file, platform::TConnectMode::cmRead);
        c.open();
        return c.tableExists(QStringLiteral("Document"));
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

std::function<bool()> ArcFlashStudyActive;

TCircuitPrintModels& CircuitPrintModels()
{
    static TCircuitPrintModels models{cleared(), cleared(), cleared(), cleared(), cleared(), cleared()};
    return models;
}

void InitModelDocsForCir(QStringList& errors)
{
    TPrintModule1* module = PrintModule1();
    const QString shortCode = module ? module->FCurrentLanguageShort : QStringLiteral("FRA");
    const QString code = module ? module->FCurrentLanguage : QStringLiteral("FRA");
    TCircuitPrintModels& m = CircuitPrintModels();
    m = TCircuitPrintModels{cleared(), cleared(), cleared(), cleared(), cleared(), cleared()};
    // A program database without document models has nothing to choose from.
    if (!holdsDocumentModels())
        return;
    // 1. The first model of each kind.
    FindDocModelOfType(nullptr, false, 8, m.ImpEcran, true, shortCode);
    FindDocModelOfType(nullptr, false, 22, m.Conformite, false, shortCode);
    FindDocModelOfType(nullptr, false, 21, m.Selectivite, false, shortCode);
    FindDocModelOfType(nullptr, false, 23, m.CourbeI2t, false, shortCode);
    // 2. The arc-flash lists and labels while the study is active.
    m.AFS_List = cleared();
    m.AFS_Etiq = cleared();
    if (ArcFlashStudyActive && ArcFlashStudyActive()) {
        FindDocModelOfType(nullptr, false, 34, m.AFS_List, false, shortCode);
        FindDocModelOfType(nullptr, false, 35, m.AFS_Etiq, false, shortCode);
    }
    // 3. The first sheet model of one circuit a folio.
    for (const TModeleDoc& model : GetListModelesDoc(nullptr, false, 8, true, code)) {
        QCoreApplication::processEvents();
        if (model.NomDoc.isEmpty())
            continue;
        int count = 0;
        QString error;
        if (!circuitsPerFolio(model, count, error)) {
            errors << QStringLiteral("ImportFromFile %1; %2").arg(model.NomDoc, error);
            continue;
        }
        if (count == 1) {
            m.ImpEcran = model;
            break;
        }
    }
}

void InitModelDocsForSource(QStringList&) {}

} // namespace fer
