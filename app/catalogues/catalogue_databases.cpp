#include "catalogues/catalogue_databases.h"

#include "catalogues/field_labels.h"
#include "catalogues/print_module.h"

#include <QDir>
#include <exception>
#include <memory>

namespace fer {

namespace {
struct Databases {
    QString folder;
    std::unique_ptr<TCatalogueConnection> cables, puisStd, classes;
    QString langue = QStringLiteral("FRA");
    QString codeCable = QStringLiteral("DIZI");
    TOptDefValues defValues{};
    bool affChoixCables = false;
    int stageCode = 0;
    Databases() { defValues.DefaultConstructeurCable.setText(QStringLiteral("DIZI")); }
};

Databases& State()
{
    static Databases d;
    return d;
}

TCatalogueConnection& Get(std::unique_ptr<TCatalogueConnection>& slot, const char* file)
{
    Databases& d = State();
    if (!slot) {
        if (d.folder.isEmpty())
            throw ECatalogueDbError(QStringLiteral("No configuration folder for %1").arg(QLatin1String(file)));
        slot = std::make_unique<TCatalogueConnection>(QDir(d.folder).filePath(QLatin1String(file)));
    }
    slot->open();
    return *slot;
}
} // namespace

void SetCatalogueDatabasesFolder(const QString& configFolder)
{
    CloseCatalogueDatabases();
    State().folder = configFolder;
}

TCatalogueConnection& CableDatabase() { return Get(State().cables, "Pravelo.cdb"); }
TCatalogueConnection& PuisStdDataBase() { return Get(State().puisStd, "Pravelo.pui"); }
TCatalogueConnection& ClasseConsoDataBase() { return Get(State().classes, "Pravelo.clc"); }

void CloseCatalogueDatabases()
{
    Databases& d = State();
    d.cables.reset(), d.puisStd.reset(), d.classes.reset();
    d.folder.clear();
}

QString CatalogueDatabasesFolder() { return State().folder; }

QString CurrentLangue()
{
    if (TPrintModule1* module = PrintModule1())
        return module->CurrentLangue();
    return State().langue;
}
void SetCurrentLangue(const QString& langue) { State().langue = langue; }
QString LabelOfFieldUSER(const QString& table, const QString& field)
{
    TPrintModule1* module = PrintModule1();
    if (!module || !module->TranslateDataBase.isOpen())
        return field;
    const QString label = module->LabelOfFieldUSER(table, field, false, CurrentLangue());
    return label.isEmpty() ? field : label;
}

QString CodeFabricantCableDefaut() { return State().codeCable; }
void SetCodeFabricantCableDefaut(const QString& code) { State().codeCable = code; }
TOptDefValues ProgramOptDefValues() { return State().defValues; }
void SetProgramOptDefValues(const TOptDefValues& values) { State().defValues = values; }
bool AffChoixCables() { return State().affChoixCables; }
void SetAffChoixCables(bool value) { State().affChoixCables = value; }
int StartupStageCode() { return State().stageCode; }
void SetStartupStageCode(int code) { State().stageCode = code; }

} // namespace fer
