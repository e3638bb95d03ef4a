/*
 * Keeps a journal of a project's imports, exports and prints as rows of one SQL table, and gives
 * the French labels and kind sets used to show it. Of() finds or makes the journal of a document;
 * its link to that document is a set of optional callbacks in FHost. The table is reached through
 * Connection(), which makes sure that a database is open and the table exists before any statement
 * runs. Questions about several kinds turn a bit set into a WHERE clause, and an empty set is
 * answered without a query. File names pass through StoredFileName when written by AddEntry and
 * through ExpandedFileName when read by select().
 */
#include "exchange/exchange_history.h"

#include "document/project_document.h"
#include "services/folders.h"
#include "services/main_window_services.h"

#include "platform/rtl/date_time.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

namespace fer {

namespace {

const char kCreateTable[] =
    "CREATE TABLE IF NOT EXISTS ExchangeHistory (IONum INTEGER NOT NULL, IOGUID TEXT(40) NULL, IOType BYTE NULL, "
    "IOModele TEXT(50) NULL, IONomFichier MEMO NULL, IODate DATETIME NULL, IOIndiceG TEXT(4) NULL, "
    "IOStatus BYTE NULL, IOAuteur TEXT(50) NULL, IODestinataire TEXT(50) NULL, IOObjet TEXT(100) NULL, "
    "IOCommentaire MEMO NULL, IOPartiel BIT NULL, IOCanceled BIT NULL, "
    "CONSTRAINT pk_ExchangeHistory PRIMARY KEY (IONum));";

// "IOType IN (3,4,6)" for the kinds of the set, in increasing order; empty for the empty set.
QString kindsClause(TIOTypes kinds)
{
    // Bit k of the set stands for the kind numbered k: 88 (8 + 16 + 64) has bits 3, 4 and 6,
    // giving "3,4,6". The clause is made of numbers alone, so callers put it straight into their
    // SQL without bound values.
    QStringList list;
    for (int k = 0; k < int(EnumTraits<TIOType>::count); ++k)
        if (kinds & (1u << unsigned(k)))
            list << QString::number(k);
    return list.isEmpty() ? QString() : QStringLiteral("IOType IN (%1)").arg(list.join(QLatin1Char(',')));
}

} // namespace

// The position in the array is the kind's number, so the order of the texts must follow the enum.
// Numbers from 10 up give an empty string, which IOTypeGroupLabel relies on.
QString IOTypeLabel(TIOType type)
{
    static const char* const labels[] = {"Inconnu",          "Impression-Imprimante", "Impression-Fichier",
                                         "Import-Texte",     "Export-Texte",          "Import-Implantation",
                                         "Export-Implantation", "Export-Graphique",   "Import-SPAC",
                                         "Export-MDB"};
    const int i = int(type);
    return i < 10 ? QString::fromUtf8(labels[i]) : QString();
}

// Covers the kinds IOTypeLabel leaves empty: 13 gives later[3], "Export-Arc électrique". A number
// from 15 up falls through to IOTypeLabel, gets an empty text and ends as "Inconnu", so this label
// is never empty.
QString IOTypeGroupLabel(TIOType type)
{
    static const char* const later[] = {"Import-HT", "Import-BIM", "Export-XML", "Export-Arc électrique",
                                        "Export-JSON"};
    const int i = int(type);
    if (i >= 10 && i < 15)
        return QString::fromUtf8(later[i - 10]);
    const QString label = IOTypeLabel(type);
    return label.isEmpty() ? QStringLiteral("Inconnu") : label;
}

// Statuses outside 0 to 4 give an empty string. The texts hold accents, hence fromUtf8.
QString IOStatusLabel(int status)
{
    static const char* const labels[] = {"Aucun", "Succès", "Erreurs-Données", "Erreurs-Structure",
                                         "Erreurs-Données/Structure"};
    return status >= 0 && status < 5 ? QString::fromUtf8(labels[status]) : QString();
}

// Widens one chosen kind to the kinds listed with it: printer or file gives both, and each of the
// three text and layout kinds named together gives all three. ioInconnu means no filter. A result
// of 0 makes kindsClause return an empty clause, so such a view has no entries.
TIOTypes ExchangeHistoryViewKinds(TIOType view)
{
    using enum TIOType;
    switch (view) {
    case ioInconnu: return kAllIOTypes;
    case ioPrinter:
    case ioFile: return IOTypes(ioPrinter) | IOTypes(ioFile);
    case ioImportText:
    case ioExportText:
    case ioExportImplant: return IOTypes(ioImportText) | IOTypes(ioExportText) | IOTypes(ioExportImplant);
    case ioExportMDB:
    case ioExportVXL: return 0;
    default: return IOTypes(view);
    }
}

TGestionExchangeHistory::TGestionExchangeHistory(QObject* owner, THost host) : QObject(owner), FHost(std::move(host)) {}

TGestionExchangeHistory::~TGestionExchangeHistory() = default;

// Asks the host at each call, so a connection the document opens or replaces later is picked up
// without telling the journal.
platform::SqlConnection& TGestionExchangeHistory::Connection()
{
    platform::SqlConnection* c = FHost.Connection ? FHost.Connection() : nullptr;
    if (!c) {
        // Without a host connection the journal lives in a database in a temporary folder, made
        // once and kept for later calls. QTemporaryDir removes the folder when the journal is
        // destroyed, so these entries do not outlive it, and nothing here copies them into a
        // project.
        if (!FScratch) {
            FScratchDir = std::make_unique<QTemporaryDir>();
            FScratch = std::make_unique<platform::SqlConnection>(FScratchDir->filePath(QStringLiteral("journal.db")));
            // The folder has just been made and holds no database file yet, so opening must be
            // allowed to create one.
            FScratch->setCreateIfMissing(true);
            FScratch->setDiskSync(false);
        }
        c = FScratch.get();
    }
    if (!c->isOpen())
        c->open();
    // Tested at each call, since the host may hand over another database, one that has no journal
    // table yet.
    if (!c->tableExists(QStringLiteral("ExchangeHistory")))
        c->execute(QString::fromLatin1(kCreateTable));
    return *c;
}

// The project folder is asked at the time of reading, so a stored relative name follows the
// project's present place. The result is cut to 260 characters.
QString TGestionExchangeHistory::ExpandedFileName(const QString& stored)
{
    return Folders().AbsolutePath(stored, FHost.ProjectFolder ? FHost.ProjectFolder() : QString()).left(260);
}

QString TGestionExchangeHistory::StoredFileName(const QString& fileName)
{
    // A bare name (a printer, a pattern of files) is stored as it is.
    if (!QFileInfo(fileName).isAbsolute())
        return fileName;
    return Folders().RelativePath(fileName, FHost.ProjectFolder ? FHost.ProjectFolder() : QString());
}

void TGestionExchangeHistory::MarkModified()
{
    if (FHost.SetModified)
        FHost.SetModified();
}

// Kinds not listed, ioInconnu and the imports among them, count as changing the project. A new
// export kind must be added here, or AddEntry will mark the project modified for it.
bool LeavesProjectAsItWas(TIOType type)
{
    switch (type) {
    case TIOType::ioPrinter:
    case TIOType::ioFile:
    case TIOType::ioExportText:
    case TIOType::ioExportImplant:
    case TIOType::ioExportGraphic:
    case TIOType::ioExportMDB:
    case TIOType::ioExportXML:
    case TIOType::ioExportArcFlash:
    case TIOType::ioExportVXL:
        return true;
    default:
        return false;
    }
}

// Writes one entry. A positive IONum replaces the row of that number; zero or less takes the next
// free number. The author, the IOIndiceG value and the comment are not taken from the entry: the
// first two come from the main window services and the host, and the comment is written empty.
void TGestionExchangeHistory::AddEntry(TExchangeHistory entry)
{
    platform::SqlConnection& db = Connection();
    int32_t num = entry.IONum;
    // IONum is the primary key, so the old row has to go before the insert can use its number
    // again.
    if (num > 0)
        db.execute(QStringLiteral("DELETE FROM ExchangeHistory WHERE IONum = ?"), {num});
    else
        num = LastEntryNum() + 1;
    QString guid = entry.IOGUID.text();
    // The braced form is 38 characters long, within the 40 the column declares.
    if (guid.isEmpty())
        guid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    const TMainWindowServices* main = MainWindowServices();
    // The values are bound by position and must keep the order of the 14 columns named. Texts are
    // cut to the widths in kCreateTable, and a date of zero or less becomes the present time.
    db.execute(QStringLiteral("INSERT INTO ExchangeHistory (IONum, IOGUID, IOType, IOModele, IONomFichier, IODate, "
                              "IOIndiceG, IOStatus, IOAuteur, IODestinataire, IOObjet, IOCommentaire, IOPartiel, "
                              "IOCanceled) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
               {num, guid.left(40), int(entry.IOType), entry.IOModele.text().left(50),
                StoredFileName(entry.IONomFichier.text()), entry.IODate > 0 ? entry.IODate : platform::Now(),
                (FHost.IndiceG ? FHost.IndiceG() : QString()).left(4), int(entry.IOStatus),
                (main ? main->UserName() : QString()).left(50), entry.IODestinataire.text().left(50),
                entry.IOObjet.text().left(100), QString(), bool(entry.IOPartiel) ? 1 : 0,
                bool(entry.IOCanceled) ? 1 : 0});
    // A print or an export leaves the project as it was: its entry reaches
    // the file with the next save.
    if (!LeavesProjectAsItWas(entry.IOType))
        MarkModified();
}

// The argument is the entry's IONum, not a position in a list; a number no row has deletes
// nothing.
void TGestionExchangeHistory::DelEntry(int32_t index)
{
    Connection().execute(QStringLiteral("DELETE FROM ExchangeHistory WHERE IONum = ?"), {index});
}

void TGestionExchangeHistory::DelLastEntry(TIOType type)
{
    platform::SqlRecordset rs =
        Connection().select(QStringLiteral("SELECT MAX(IONum) FROM ExchangeHistory WHERE IOType = ?"), {int(type)});
    // MAX over no rows still returns one row, holding NULL, so eof() alone does not tell that the
    // kind has no entry.
    if (!rs.eof() && !rs.value(0).isNull())
        DelEntry(int32_t(rs.value(0).toLongLong()));
}

// Entries already cancelled are passed over, so repeated calls walk backwards: with 4 and 7 of the
// kind, the first call cancels 7 and the second 4. A NULL flag counts as not cancelled. When none
// is left the subquery is NULL and no row changes.
void TGestionExchangeHistory::CancelLastEntry(TIOType type)
{
    Connection().execute(QStringLiteral("UPDATE ExchangeHistory SET IOCanceled = 1 WHERE IONum = (SELECT MAX(IONum) "
                                        "FROM ExchangeHistory WHERE IOType = ? AND COALESCE(IOCanceled, 0) = 0)"),
                         {int(type)});
}

// Gives 0 for an empty journal, so the first entry is number 1. As it is the highest number
// present, deleting entry 5 of 5 lets the next entry be 5 again.
int32_t TGestionExchangeHistory::LastEntryNum()
{
    platform::SqlRecordset rs = Connection().select(QStringLiteral("SELECT MAX(IONum) FROM ExchangeHistory"));
    return rs.eof() || rs.value(0).isNull() ? 0 : int32_t(rs.value(0).toLongLong());
}

int TGestionExchangeHistory::NbEntryOf(TIOTypes kinds)
{
    const QString clause = kindsClause(kinds);
    if (clause.isEmpty())
        return 0;
    platform::SqlRecordset rs =
        Connection().select(QStringLiteral("SELECT COUNT(*) FROM ExchangeHistory WHERE ") + clause);
    return rs.eof() ? 0 : int(rs.value(0).toLongLong());
}

// Names come in the form they are stored, not expanded, oldest first, and a file exchanged twice
// appears twice. No match gives nullopt, never an empty list.
std::optional<QStringList> TGestionExchangeHistory::ListeFichiers(TIOTypes kinds)
{
    const QString clause = kindsClause(kinds);
    if (clause.isEmpty())
        return std::nullopt;
    platform::SqlRecordset rs = Connection().select(
        QStringLiteral("SELECT IONomFichier FROM ExchangeHistory WHERE %1 ORDER BY IODate, IONum").arg(clause));
    QStringList files;
    for (; !rs.eof(); rs.next())
        files << rs.value(0).toString();
    if (files.isEmpty())
        return std::nullopt;
    return files;
}

// Newest first, the higher number winning between equal dates, so the first row is the answer.
// ioInconnu leaves the kind out of the test.
QString TGestionExchangeHistory::GetLastObjetOfFileName(const QString& fileName, TIOType type)
{
    QString sql = QStringLiteral("SELECT IOObjet FROM ExchangeHistory WHERE IONomFichier = ?");
    QVariantList values{fileName};
    if (type != TIOType::ioInconnu) {
        sql += QStringLiteral(" AND IOType = ?");
        values << int(type);
    }
    platform::SqlRecordset rs = Connection().select(sql + QStringLiteral(" ORDER BY IODate DESC, IONum DESC"), values);
    return rs.eof() ? QString() : rs.value(0).toString();
}

// `where` goes into the SQL as text, without the word WHERE; `values` fills its placeholders. An
// empty `where` reads the whole journal in number order.
std::vector<TExchangeHistory> TGestionExchangeHistory::select(const QString& where, const QVariantList& values)
{
    platform::SqlRecordset rs = Connection().select(
        QStringLiteral("SELECT * FROM ExchangeHistory%1 ORDER BY IONum").arg(where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
        values);
    std::vector<TExchangeHistory> out;
    for (; !rs.eof(); rs.next()) {
        TExchangeHistory e{};
        e.IONum = int32_t(rs.asInteger(QStringLiteral("IONum")));
        e.IOGUID.setText(rs.asString(QStringLiteral("IOGUID")).left(40));
        // Numbers above 255 are held at 255, which IOTypeGroupLabel shows as "Inconnu".
        e.IOType = TIOType(std::min<qint64>(rs.asInteger(QStringLiteral("IOType")), 255));
        e.IOModele.setText(rs.asString(QStringLiteral("IOModele")).left(50));
        e.IONomFichier.setText(ExpandedFileName(rs.asString(QStringLiteral("IONomFichier"))));
        e.IODate = rs.asFloat(QStringLiteral("IODate"));
        e.IOIndiceG.setText(rs.asString(QStringLiteral("IOIndiceG")).left(4));
        e.IOStatus = uint8_t(rs.asInteger(QStringLiteral("IOStatus")));
        e.IOAuteur.setText(rs.asString(QStringLiteral("IOAuteur")).left(50));
        e.IODestinataire.setText(rs.asString(QStringLiteral("IODestinataire")).left(50));
        e.IOObjet.setText(rs.asString(QStringLiteral("IOObjet")).left(100));
        e.IOCommentaire.setText(rs.asString(QStringLiteral("IOCommentaire")).left(512));
        e.IOPartiel = rs.asBoolean(QStringLiteral("IOPartiel"));
        e.IOCanceled = rs.asBoolean(QStringLiteral("IOCanceled"));
        out.push_back(e);
    }
    return out;
}

std::vector<TExchangeHistory> TGestionExchangeHistory::Entries() { return select(QString(), {}); }

std::vector<TExchangeHistory> TGestionExchangeHistory::EntriesOf(TIOTypes kinds)
{
    const QString clause = kindsClause(kinds);
    return clause.isEmpty() ? std::vector<TExchangeHistory>{} : select(clause, {});
}

TGestionExchangeHistory& TGestionExchangeHistory::Of(QObject* document)
{
    // Shared by all callers without a document. It has no callbacks, so it writes to its own
    // scratch database.
    static TGestionExchangeHistory orphan;
    if (!document)
        return orphan;
    // Only direct children are searched, so the journal of an object nested in the document is not
    // taken for the document's own.
    if (auto* j = document->findChild<TGestionExchangeHistory*>(QString(), Qt::FindDirectChildrenOnly))
        return *j;
    THost host;
    if (auto* doc = qobject_cast<TProjectDocument*>(document)) {
        // The callbacks read the document when called, not now, so they follow a later change of
        // connection or file name. A document of another class leaves them empty, and its journal
        // uses the scratch database.
        host.Connection = [doc] { return doc->DB_CFG; };
        host.ProjectFolder = [doc] {
            return doc->FileName().isEmpty() ? QString() : QFileInfo(doc->FileName()).absolutePath() + QLatin1Char('/');
        };
        host.IndiceG = [doc] { return doc->FInfos.IndiceG.text(); };
        host.SetModified = [doc] { doc->SetAffModified(true); };
    }
    // The document becomes the QObject parent and owns the journal, so callers must not delete it;
    // the next call finds it as a child.
    return *new TGestionExchangeHistory(document, std::move(host));
}

} // namespace fer
