#pragma once
// A project file on disk built from real records: a board "TGBT" feeding a
// board "TD1", circuits, an associated circuit, a busbar trunking, a UPS, a
// cable route, a revision index, a freed circuit slot, and the chunks a save
// writes (print parameters, both route grids, symbol library, styles and a
// configuration database that keeps a save history). A configuration folder
// with the default library and styles goes with it.
#include "document/project_file_container.h"
#include "document/project_file_layout.h"
#include "document/record_types.h"
#include "records/fixed_part.h"
#include "records/rec_asi.h"
#include "records/rec_chem.h"
#include "records/rec_cir.h"
#include "records/rec_indice.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "document/side_files.h"
#include "services/folders.h"
#include "platform/sql/sql_connection.h"
#include "project_fixture.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace fer::test {

template <typename R>
QByteArray RecordBytes(R rec, uint8_t type, int32_t libreS = 0)
{
    rec.DebR = MakeDebRec(type, libreS);
    return QByteArray(reinterpret_cast<const char*>(&rec), sizeof rec);
}

inline QByteArray BoardRecord(const QString& rep, const QString& amont, uint8_t type = kRecTab)
{
    TRecTab t{};
    t.TabData.RepTab.setText(rep);
    t.TabData.CircAmontN.setText(amont);
    t.TabEx.GUID.setText("{G-" + rep + "}");
    return RecordBytes(t, type);
}

inline QByteArray CircuitRecord(const QString& rep, const QString& tab, uint8_t type, int32_t libreS = 0)
{
    TRecCir c{};
    c.DataSais.RepCir.setText(rep);
    c.DataSais.TabAmont.setText(tab);
    c.DataSais.TypRecepteur = type;
    c.DataSais.ModeCir = 1;
    // A built-in style every project knows.
    c.DataSais.Style.setText(QStringLiteral("Divers"));
    return RecordBytes(c, type, libreS);
}

inline QByteArray ReadAll(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteAll(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

// A symbol library database with its table and no symbol, as its file's bytes.
inline QByteArray EmptySymbolLibrary()
{
    QTemporaryDir dir;
    const QString name = dir.filePath("lib.bib");
    {
        platform::SqlConnection db(name);
        db.setCreateIfMissing(true);
        db.open();
        db.execute("CREATE TABLE BIBLIOT (GUID TEXT, NAME TEXT, BMP BLOB, FUNC INTEGER, GENRE INTEGER,"
                   " CONTINUITE INTEGER, COMPLEMENT INTEGER, CODE TEXT, DATE_CREATION TEXT, DATE_MODIF TEXT,"
                   " COMMENT VARCHAR(50))");
        db.close();
    }
    QFile f(name);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

struct TProjectOnDisk {
    QString file;
    QStringList coupes{"S1\t25", "S2\t35", "S3\t50"}, itineraires{"TGBT\tTD1\t12"};
    QByteArray bib = EmptySymbolLibrary(), sty = QByteArray("STY\0\x10\0\0\0 styles", 16);
    int32_t freeSlot = 0;
};

// Fixed part of version 5.16 with the counters and the save history on.
inline QByteArray FixedPartWithHistory(const TRecordCounters& counters, bool history = true)
{
    QByteArray f(kFixedPartSize, '\0');
    TCertify c{};
    c.Signature = fixedpart::kSignatureKW5;
    c.Version = 5;
    c.Revision = 16;
    c.OrgVersion = 5;
    c.OrgRevision = 12;
    std::memcpy(f.data(), &c, sizeof c);
    WriteInfoCounters(f, counters);
    f.data()[fixedpart::kPreferencesOffset + 65] = history ? 1 : 0;
    return f;
}

inline TProjectOnDisk WriteProjectFile(const QString& folder, const QString& name = "Proj.afr")
{
    TProjectOnDisk p;
    p.file = QDir(folder).filePath(name);
    TProjectFileWriter w;
    w.SetFixedPart(FixedPartWithHistory({4, 1, 2, 1, 1, 1, 1}));
    TRecIndice ind{};
    ind.Data.Indice.setText("A");
    TRecKan kan{};
    kan.KanData.RepKan.setText("CP1");
    kan.KanData.CircAmontKan.setText("C3");
    TRecChem chem{};
    chem.ChemData.Tenant.setText("TGBT");
    chem.ChemData.Aboutissant.setText("TD1");
    TRecASI asi{};
    asi.AsiData.GUIDTab.setText("{G-TD1}");
    asi.AsiData.RepTab.setText("TD1");
    asi.AsiData.ASI_Repere.setText("ASI1");
    w.AppendRecord(RecordBytes(ind, kRecIndice));
    w.AppendRecord(BoardRecord("TGBT", ""));
    w.AppendRecord(CircuitRecord("C1", "TGBT", 6));
    w.AppendRecord(BoardRecord("TD1", "C1"));
    w.AppendRecord(CircuitRecord("C2", "TD1", 3));
    p.freeSlot = w.AppendRecord(CircuitRecord("OLD", "TD1", 5, -1));
    w.AppendRecord(CircuitRecord("C1", "TD1", kRecCirAss));
    w.AppendRecord(RecordBytes(kan, kRecKan));
    w.AppendRecord(CircuitRecord("C3", "TGBT", 7));
    w.AppendRecord(CircuitRecord("C4", "TGBT", 1));
    w.AppendRecord(RecordBytes(asi, kRecASI));
    w.AppendRecord(RecordBytes(chem, kRecChem));
    w.AppendChunk(TChunkTag::ParamImp, QByteArray(kSizeOptPrintAfr, '\2'));
    auto grid = [](const QStringList& rows) {
        QString t;
        for (const QString& r : rows)
            t += r + QLatin1Char('\r');
        return QByteArray(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
    };
    w.AppendChunk(TChunkTag::Coupes, grid(p.coupes));
    w.AppendChunk(TChunkTag::Itineraires, grid(p.itineraires));
    w.AppendChunk(TChunkTag::Bib, p.bib);
    w.AppendChunk(TChunkTag::Sty, p.sty);
    const QString cfg = QDir(folder).filePath("model.cfg");
    QFile::remove(cfg);
    EnsureProjectCfgTables(cfg);
    w.AppendChunk(TChunkTag::Cfg, ReadAll(cfg));
    QFile::remove(cfg);
    WriteAll(p.file, w.Data());
    return p;
}

// A configuration folder with "Pravelo.bib" and "Pravelo.sty", set as the program's CFG folder.
inline void SetUpConfigFolder(const QString& folder)
{
    QDir().mkpath(folder);
    WriteAll(QDir(folder).filePath("Pravelo.bib"), EmptySymbolLibrary());
    WriteAll(QDir(folder).filePath("Pravelo.sty"), EmptyStyleFile());
    Folders().SetFolder(QStringLiteral("CFG"), folder + QLatin1Char('/'));
}

} // namespace fer::test
