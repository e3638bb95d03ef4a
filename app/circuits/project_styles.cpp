#include "circuits/project_styles.h"

#include "circuits/style_service.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "document/source_data.h"

#include "platform/files/disk_lookups.h"
#include "platform/files/file_stamp.h"


namespace fer {

namespace {

// The project's service, owned by the document as one of its children.
class TProjectStylesHolder : public QObject {
public:
    explicit TProjectStylesHolder(TProjectDocument& doc) : QObject(&doc), Def(std::make_unique<TStyleDef>(&doc))
    {
        setObjectName(QStringLiteral("ProjectStyles"));
    }
    std::unique_ptr<TStyleDef> Def;
    // The size, times and identity of the style file when its lists were last checked.
    struct TStamp {
        qint64 size = 0, modifiedNs = 0, changedNs = 0;
        quint64 inode = 0;
        bool operator==(const TStamp&) const = default;
    } FileStamp;
    // The project's values the service's defaults were prepared from.
    QByteArray Values;
};

// What a style service takes from its project when it prepares its
// defaults: preferences, calculation options, standard and its supply's,
// and the cable families of its catalogue.
QByteArray DefaultsSource(const TProjectDocument& doc)
{
    // Asked at each circuit's preparation: the bytes go into one array.
    QByteArray out;
    out.reserve(qsizetype(sizeof doc.FOptGen + sizeof doc.FOptCalc + sizeof doc.FRecCan.DefVar +
                          sizeof doc.FRecCan.KnParDef + sizeof doc.FRecCan.ProtUCParDef) +
                1024);
    const auto bytes = [&out](const auto& v) { out.append(reinterpret_cast<const char*>(&v), qsizetype(sizeof v)); };
    bytes(doc.FOptGen);
    bytes(doc.FOptCalc);
    bytes(doc.FRecCan.DefVar);
    bytes(doc.FRecCan.KnParDef);
    bytes(doc.FRecCan.ProtUCParDef);
    if (const TSourceData* normal = doc.SourceNormale())
        out += normal->FData.NameNorme.text().toUtf8();
    // ... and the cable families of its catalogue.
    out += QByteArray::number(quintptr(doc.FerCables.get()));
    if (doc.FerCables)
        out += doc.FerCables->ListeFamilles().join(QLatin1Char('\t')).toUtf8();
    return out;
}

// Within a calculation run (a platform::DiskLookupScope) the file's stamp,
// or that there is no file, is asked for once, as for the catalogues: each
// circuit's preparation asks which style service works for it. A style
// written meanwhile is forgotten by the writer, and the next question sees
// the file anew.
platform::FileStamp StampOf(const QString& fileName)
{
    return fileName.isEmpty() ? platform::FileStamp{} : platform::fileStamp(fileName);
}

TProjectStylesHolder::TStamp FileStamp(const platform::FileStamp& s)
{
    return {s.size, s.modifiedNs, s.changedNs, s.inode};
}
} // namespace

TStyleDef* ProjectStyleDef(TProjectDocument& doc)
{
    const QString file = ProjectStyleFile(doc);
    const platform::FileStamp stamped = StampOf(file);
    if (!stamped.exists)
        return nullptr;
    auto* holder = dynamic_cast<TProjectStylesHolder*>(
        doc.findChild<QObject*>(QStringLiteral("ProjectStyles"), Qt::FindDirectChildrenOnly));
    if (!holder) {
        holder = new TProjectStylesHolder(doc);
        holder->FileStamp = FileStamp(stamped);
        return holder->Def.get();
    }
    TStyleDef& def = *holder->Def;
    if (def.CurDoc() != &doc)
        def.SetCurDoc(&doc);
    const TProjectStylesHolder::TStamp stamp = FileStamp(stamped);
    if (def.FileStyle() != file)
        def.InitFileStyle();
    else if (stamp != holder->FileStamp)
        def.ResetStyleLists();
    holder->FileStamp = stamp;
    // Options, preferences or standard changed since: the defaults are
    // prepared again on their next use.
    const QByteArray values = DefaultsSource(doc);
    if (values != holder->Values) {
        def.DefaultValuesInitialized = false;
        holder->Values = values;
    }
    return &def;
}

TEditStyles::TEditStyles(TProjectDocument& doc) : FDef(ProjectStyleDef(doc))
{
    // The project's styles; a document without a style file of its own
    // works with the program's library.
    if (FDef) {
        FPrevious = &doc;
        return;
    }
    FDef = TStyleDef::Global();
    if (!FDef) {
        FOwn = std::make_unique<TStyleDef>(&doc);
        FDef = FOwn.get();
    }
    FPrevious = FDef->CurDoc();
    FDef->SetCurDoc(&doc);
}

TEditStyles::~TEditStyles() { FDef->SetCurDoc(FPrevious); }


} // namespace fer
