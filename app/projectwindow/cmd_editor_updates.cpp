#include "projectwindow/cmd_editor_updates.h"

#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "editing/entry_updates.h"
#include "records/tt_rec.h"

#include <cstring>

namespace fer {

namespace {

constexpr int kArticles = 10;
constexpr uint8_t kRecKan = 27;

int intField(const QStringList& fields, int index, int absent)
{
    bool ok = false;
    const int value = fields.value(index).trimmed().toInt(&ok);
    return ok ? value : absent;
}

// The article arrays of a packed record, copied out and back (they are not aligned).
struct TArticles {
    int32_t devices[kArticles];
    int32_t symbols[kArticles];
    TArticles(const void* dev, const void* sym)
    {
        std::memcpy(devices, dev, sizeof devices);
        std::memcpy(symbols, sym, sizeof symbols);
    }
    void Store(void* dev, void* sym) const
    {
        std::memcpy(dev, devices, sizeof devices);
        std::memcpy(sym, symbols, sizeof symbols);
    }
};

void setTerminals(TBorniers& block, const QString& name, const QString& numbers)
{
    block.NumBornier.setText(name.left(15));
    block.BorneNum.setText(numbers.left(10));
}

void writeCurrentDistribution(TProjectDocument& doc, const TTRec& rec, bool lowLevel)
{
    const QString name = doc.FCurDistrib.FName;
    if (lowLevel)
        doc.EcritTabKanInterne(name, rec);
    else
        doc.EcritTabKan(name, rec);
    // The document's copy of the current distribution is the record written.
    const bool kan = rec.recordType() == kRecKan;
    if (doc.DonDist.recordType() == rec.recordType() &&
        (kan ? doc.DonDist.Kan.KanData.RepKan.equals(name, Qt::CaseInsensitive)
             : doc.DonDist.Tab.TabData.RepTab.equals(name, Qt::CaseInsensitive)))
        doc.DonDist = rec;
}

} // namespace

QStringList SplitCmdEditorLine(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else if (c == QLatin1Char('"') && field.trimmed().isEmpty()) {
            field.clear();
            quoted = true;
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

bool ReplaceFirstArticle(int32_t* devices, int32_t* symbols, int32_t oldId, int32_t newId)
{
    if (oldId == newId)
        return false;
    bool replaced = false;
    for (int32_t* list : {devices, symbols})
        for (int i = 0; i < kArticles; ++i)
            if (list[i] == oldId) {
                list[i] = newId;
                replaced = true;
                break;
            }
    return replaced;
}

void UpdateCirTJFromCmdEditor(TProjectDocument& doc, const QString& LineModif)
{
    const QStringList fields = SplitCmdEditorLine(LineModif);
    const int no = CircuitByGuid(doc, fields.value(0).trimmed());
    if (no <= 0)
        return;
    const QString block = fields.value(1);
    const QString numbers = fields.value(2);
    TRecCir rec{};
    if (!doc.LitCir(no, rec))
        return;
    const QString current = doc.FCurDistrib.FName;
    if (!current.isEmpty() && rec.DataSais.TabAmont.equals(current, Qt::CaseInsensitive)) {
        const TRecCir old = rec;
        setTerminals(rec.Bornier, block, numbers);
        doc.Warning(rec.DataSais.RepCir.text(), QStringLiteral("Mise à jour des bornes du circuit"), 0, mtInformation);
        doc.EcritCir(no, rec, false, &old);
        return;
    }
    // A circuit that feeds the current distribution: its incoming terminal block.
    const uint8_t kind = rec.DataSais.TypRecepteur;
    if ((kind != 6 && kind != 7 && kind != 9) || current.isEmpty() ||
        !rec.CtrlX2.RepAval.equals(current, Qt::CaseInsensitive))
        return;
    TTRec dist{};
    if (!doc.LitTabKan(current, dist))
        return;
    bool updated = false;
    QString reference;
    if (dist.recordType() == kRecKan) {
        setTerminals(dist.Kan.Bornier, block, numbers);
        updated = true;
        reference = dist.Kan.KanData.RepKan.text();
    } else {
        const uint8_t mode = rec.DataSais.ModeCir;
        if (mode == 1 || mode == 2) {
            setTerminals(dist.Tab.BornierN, block, numbers);
            updated = true;
        } else if (mode == 3) {
            setTerminals(dist.Tab.BornierS, block, numbers);
            updated = true;
        }
        reference = dist.Tab.TabData.RepTab.text();
    }
    if (updated)
        doc.Warning(reference, QStringLiteral("Mise à jour des bornes du circuit"), 0, mtInformation);
    writeCurrentDistribution(doc, dist, false);
}

void UpdateCirTKRFromCmdEditor(TProjectDocument& doc, const QString& LineModif)
{
    const QStringList fields = SplitCmdEditorLine(LineModif);
    const int no = CircuitByGuid(doc, fields.value(0).trimmed());
    if (no <= 0)
        return;
    TRecCir rec{};
    if (!doc.LitCir(no, rec))
        return;
    const int32_t oldId = intField(fields, 1, 0);
    const int32_t newId = intField(fields, 2, 0);
    const TRecCir before = rec;
    TArticles a(&rec.IdArticlesAppareils, &rec.DataUnif.IdArticles);
    // Equal numbers: the record is written as it is.
    if (oldId != newId && !ReplaceFirstArticle(a.devices, a.symbols, oldId, newId))
        return;
    a.Store(&rec.IdArticlesAppareils, &rec.DataUnif.IdArticles);
    doc.EcritCir(no, rec, false, &before);
}

void UpdateSrcTKRFromCmdEditor(TProjectDocument& doc, const QString& LineModif)
{
    const QStringList fields = SplitCmdEditorLine(LineModif);
    const int32_t oldId = intField(fields, 1, 0);
    const int32_t newId = intField(fields, 2, 0);
    const bool normal = intField(fields, 3, 1) != 3;
    TSourceData* source = normal ? doc.SourceNormale() : doc.SourceSecours();
    if (!source)
        return;
    // The supply's first incoming device holds its articles.
    TRecSource& rec = source->FData;
    TArticles a(&rec.IdArticlesAppareils[0], &rec.DataUnif[0].IdArticles);
    if (oldId != newId) {
        if (!ReplaceFirstArticle(a.devices, a.symbols, oldId, newId))
            return;
        a.Store(&rec.IdArticlesAppareils[0], &rec.DataUnif[0].IdArticles);
    }
    TTRec dist{};
    if (!doc.FCurDistrib.FName.isEmpty() && doc.LitTabKan(doc.FCurDistrib.FName, dist))
        writeCurrentDistribution(doc, dist, true);
    doc.EcritSource(normal);
}

void UpdateDistTKRFromCmdEditor(TProjectDocument& doc, const QString& LineModif)
{
    const QStringList fields = SplitCmdEditorLine(LineModif);
    const int32_t oldId = intField(fields, 1, 0);
    const int32_t newId = intField(fields, 2, 0);
    const bool normal = intField(fields, 3, 1) != 3;
    TTRec dist{};
    if (doc.FCurDistrib.FName.isEmpty() || !doc.LitTabKan(doc.FCurDistrib.FName, dist))
        return;
    // A busbar trunking has one side: its own arrays.
    void* devices = nullptr;
    void* symbols = nullptr;
    if (dist.recordType() == kRecKan) {
        devices = &dist.Kan.IdArticlesAppareils;
        symbols = &dist.Kan.DataUnif.IdArticles;
    } else if (normal) {
        devices = &dist.Tab.IdArticlesAppareilsN;
        symbols = &dist.Tab.DataUnifN.IdArticles;
    } else {
        devices = &dist.Tab.IdArticlesAppareilsS;
        symbols = &dist.Tab.DataUnifS.IdArticles;
    }
    TArticles a(devices, symbols);
    if (oldId != newId) {
        if (!ReplaceFirstArticle(a.devices, a.symbols, oldId, newId))
            return;
        a.Store(devices, symbols);
    }
    writeCurrentDistribution(doc, dist, true);
}

bool RunCmdEditorUpdate(TProjectDocument& doc, const QString& operation, const QString& LineModif)
{
    using Operation = void (*)(TProjectDocument&, const QString&);
    const struct {
        const char* name;
        Operation run;
    } operations[] = {{"UpdateCirTJFromCmdEditor", UpdateCirTJFromCmdEditor},
                      {"UpdateCirTKRFromCmdEditor", UpdateCirTKRFromCmdEditor},
                      {"UpdateSrcTKRFromCmdEditor", UpdateSrcTKRFromCmdEditor},
                      {"UpdateDistTKRFromCmdEditor", UpdateDistTKRFromCmdEditor}};
    for (const auto& op : operations)
        if (operation.compare(QLatin1String(op.name), Qt::CaseInsensitive) == 0) {
            op.run(doc, LineModif);
            return true;
        }
    return false;
}

} // namespace fer
