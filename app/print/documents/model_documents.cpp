#include "print/documents/model_documents.h"

#include "catalogues/print_module.h"
#include "platform/files/open_file.h"
#include "platform/files/path_kind.h"
#include "platform/rtl/ini_file.h"
#include "print/folio/folio.h"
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

// The parameters of a model's template, read into `folio`; false, `error`
// set, when the template is named but nothing of it can be read.
bool loadTemplate(const TModeleDoc& model, TFolio& folio, QString& error)
{
    const QString file = QDir(Folders().RepFolios()).filePath(model.NomFdFolio);
    // What stands under the template's name but cannot be read is named with what it is.
    const QString refusal = model.NomFdFolio.isEmpty() ? QString() : platform::StandingFileRefusal(file);
    if (!refusal.isEmpty()) {
        error = QStringLiteral("Fichier %1 illisible (%2)").arg(file, refusal);
        platform::TellRefusedRead(file, refusal);
        return false;
    }
    if (model.NomFdFolio.isEmpty() || !QFileInfo(file).isFile()) {
        folio.FParams.Clear();
        return true;
    }
    folio.ImportFromFile(file);
    if (!folio.LoadErrors.isEmpty() && folio.FParams.Count() == 0) {
        error = folio.LoadErrors.join(QStringLiteral("; "));
        return false;
    }
    return true;
}

// The models of a kind whose template could be read, in position order; each
// template that could not be read is told in `errors`. `visit` answers
// false to end the walk.
void walkTemplates(int kind, const QString& language, QStringList& errors,
                   const std::function<bool(const TModeleDoc&, const platform::TStringList&)>& visit)
{
    TFolio folio;
    for (const TModeleDoc& model : GetListModelesDoc(nullptr, false, kind, false, language)) {
        QCoreApplication::processEvents();
        if (model.NomDoc.isEmpty())
            continue;
        QString error;
        if (!loadTemplate(model, folio, error)) {
            errors << QStringLiteral("ImportFromFile %1; %2").arg(model.NomDoc, error);
            continue;
        }
        if (!visit(model, folio.FParams))
            break;
    }
}

bool isCleared(const TModeleDoc& model) { return model.IdxModel == -1; }

// The sheet field of a template's side and current; null when the
// parameters are missing or do not read as a side and a current.
TModeleDoc* sourceSheetField(TSourcePrintModels& m, const platform::TStringList& params)
{
    if (params.IndexOfName(QStringLiteral("#TYPESRC")) < 0 || params.IndexOfName(QStringLiteral("#ACDCTYPE")) < 0)
        return nullptr;
    const QString side = params.Values(QStringLiteral("#TYPESRC")).trimmed().left(1).toUpper();
    bool ok = false;
    const int current = params.Values(QStringLiteral("#ACDCTYPE")).trimmed().left(1).toInt(&ok);
    if (!ok)
        return nullptr;
    if (side == QLatin1String("N"))
        return current == 1 ? &m.SourceN : current == 2 ? &m.Source_DCN : nullptr;
    if (side == QLatin1String("S"))
        return current == 1 ? &m.SourceS : current == 2 ? &m.Source_DCS : nullptr;
    return nullptr;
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
    // The choice's reads share one connection on the program database.
    const TDocumentModelReadScope reads;
    // A program database without document models has nothing to choose from.
    if (!DocumentModelTablePresent())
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

TSourcePrintModels& SourcePrintModels()
{
    static TSourcePrintModels models{cleared(), cleared(), cleared(), cleared(),
                                     cleared(), cleared(), cleared(), cleared()};
    return models;
}

void InitModelDocsForSource(QStringList& errors)
{
    TPrintModule1* module = PrintModule1();
    const QString code = module ? module->FCurrentLanguage : QStringLiteral("FRA");
    TSourcePrintModels& m = SourcePrintModels();
    m = TSourcePrintModels{cleared(), cleared(), cleared(), cleared(), cleared(), cleared(), cleared(), cleared()};
    const TDocumentModelReadScope reads;
    if (!DocumentModelTablePresent())
        return;
    // 1. The source sheets: the first model of each side and current.
    walkTemplates(8, code, errors, [&m](const TModeleDoc& model, const platform::TStringList& params) {
        if (TModeleDoc* field = sourceSheetField(m, params); field && isCleared(*field))
            *field = model;
        return isCleared(m.SourceN) || isCleared(m.SourceS) || isCleared(m.Source_DCN) || isCleared(m.Source_DCS);
    });
    // 2. The high-voltage compliance pages, the side written exactly.
    walkTemplates(33, code, errors, [&m](const TModeleDoc& model, const platform::TStringList& params) {
        const QString side = params.Values(QStringLiteral("#TYPESRC"));
        if (side == QLatin1String("N"))
            m.ConformiteHTN = model;
        else if (side == QLatin1String("S"))
            m.ConformiteHTS = model;
        return isCleared(m.ConformiteHTN) || isCleared(m.ConformiteHTS);
    });
    // 3. The HV/LV selectivity pages, the side in either case.
    walkTemplates(32, code, errors, [&m](const TModeleDoc& model, const platform::TStringList& params) {
        const QString side = params.Values(QStringLiteral("#TYPESRC")).toUpper();
        if (side == QLatin1String("N"))
            m.SelectiviteHTN = model;
        else if (side == QLatin1String("S"))
            m.SelectiviteHTS = model;
        return isCleared(m.SelectiviteHTN) || isCleared(m.SelectiviteHTS);
    });
}

} // namespace fer
