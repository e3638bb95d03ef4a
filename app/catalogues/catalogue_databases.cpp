/*
 * Keeps the program-wide catalogue state: three lazily opened databases, the label language and
 * the cable settings, all in one object reached through State. The folder has to be set before a
 * database is asked for. User labels are looked up through the data module and, during a disk
 * look-up span, remembered per thread.
 */
#include "catalogues/catalogue_databases.h"

#include "catalogues/field_labels.h"
#include "catalogues/print_module.h"
#include "platform/files/disk_lookups.h"

#include <QDir>
#include <QHash>
#include <cstdint>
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
    // Starts with the same code as codeCable, but the two are separate afterwards: setting one
    // does not change the other.
    Databases() { defValues.DefaultConstructeurCable.setText(QStringLiteral("DIZI")); }
};

Databases& State()
{
    static Databases d;
    return d;
}

// The connection is created once and then reused. If opening throws, the slot stays filled and the
// next call tries again. The returned reference ends with CloseCatalogueDatabases, which a change
// of folder also calls.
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
    // Closing also clears the folder, so the new one must be stored afterwards.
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
    // The module's language takes precedence, so a value given to SetCurrentLangue shows only
    // while there is no module.
    if (TPrintModule1* module = PrintModule1())
        return module->CurrentLangue();
    return State().langue;
}
void SetCurrentLangue(const QString& langue) { State().langue = langue; }
namespace {

// The user labels read while a span of disk look-ups lives (a calculation run
// asks for the same label at circuit after circuit), for the module, its
// database and the language they were read in.
struct TKeptUserLabels {
    std::uint64_t Epoch = 0;
    const TPrintModule1* Module = nullptr;
    QString Database;
    QString Langue;
    QHash<QString, QString> Labels;

    // The labels count only for the same span, module, language and database name; a difference in
    // one of them makes LabelOfFieldUSER start over with an empty table.
    bool Holds(std::uint64_t epoch, const TPrintModule1* module, const QString& langue) const
    {
        return Epoch == epoch && Module == module && Langue == langue &&
               Database == module->TranslateDataBase.databaseName();
    }
};

TKeptUserLabels& KeptUserLabels()
{
    // One table per thread, so look-ups need no lock.
    thread_local TKeptUserLabels kept;
    return kept;
}

} // namespace

QString LabelOfFieldUSER(const QString& table, const QString& field)
{
    TPrintModule1* module = PrintModule1();
    if (!module || !module->TranslateDataBase.isOpen())
        return field;
    const QString langue = CurrentLangue();
    const std::uint64_t epoch = platform::DiskLookupScope::epoch();
    // Outside a span nothing is remembered and each call asks the module again.
    if (epoch == 0) {
        const QString label = module->LabelOfFieldUSER(table, field, false, langue);
        return label.isEmpty() ? field : label;
    }
    TKeptUserLabels& kept = KeptUserLabels();
    if (!kept.Holds(epoch, module, langue))
        kept = TKeptUserLabels{epoch, module, module->TranslateDataBase.databaseName(), langue, {}};
    // The separator keeps pairs apart that would otherwise join to the same text, such as "AB"
    // with "C" and "A" with "BC".
    const QString key = table + QChar(0x1f) + field;
    if (const auto it = kept.Labels.constFind(key); it != kept.Labels.cend())
        return *it;
    QString label = module->LabelOfFieldUSER(table, field, false, langue);
    // The field name is put in before storing, so a missing label is also looked up only once per
    // span.
    if (label.isEmpty())
        label = field;
    kept.Labels.insert(key, label);
    return label;
}

QString CodeFabricantCableDefaut() { return State().codeCable; }
void SetCodeFabricantCableDefaut(const QString& code) { State().codeCable = code; }
// Returns a copy; a change to it takes effect only through SetProgramOptDefValues.
TOptDefValues ProgramOptDefValues() { return State().defValues; }
void SetProgramOptDefValues(const TOptDefValues& values) { State().defValues = values; }
bool AffChoixCables() { return State().affChoixCables; }
void SetAffChoixCables(bool value) { State().affChoixCables = value; }
int StartupStageCode() { return State().stageCode; }
void SetStartupStageCode(int code) { State().stageCode = code; }

} // namespace fer
