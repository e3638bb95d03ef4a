/*
 * Edits the file settings of one document in one dossier, kept in memory as m_row, a map from
 * lower-case column names to values. Open() reads or prepares the ParamFichier row and derives
 * from it the fixed file path and whether the name is composed; the setters then change memory and
 * set m_modified. Save() turns that state back into columns and writes it in one transaction. The
 * document's model and default names are read through global(), the settings and titles through
 * m_db. Database errors in these steps are caught and passed to ShowError if it is set.
 */
#include "print/documents/file_document_composition.h"

#include "print/documents/document_model.h"
#include "print/documents/logfont_blob.h"
#include "platform/sql/sql_connection.h"
#include "services/folders.h"

#include <algorithm>


namespace fer {

namespace {

// The columns an older ParamFichier (or a project's) may lack, with their types.
const std::pair<const char*, const char*> kNewerColumns[] = {
    {"FontLog", "BLOB"},                    {"FontColor", "INTEGER"},           {"wfFlags", "INTEGER"},
    {"Scale", "INTEGER"},                   {"AllwaysImpPgFichier", "BOOLEAN"},
    {"RevisionIndex", "TEXT(4)"},           {"NomGenerique", "TEXT(255)"},      {"Extension", "TEXT(10)"},
    {"NomGeneriqueAppExterne", "TEXT(255)"}, {"ExtensionAppExterne", "TEXT(10)"}, {"DefiniAfr", "BOOLEAN"},
    {"TypeFav", "SMALLINT"},                {"PT_addautoTj", "BOOLEAN"},        {"PT_template", "TEXT(50)"},
    {"PT_multiple", "BOOLEAN"},             {"PT_array", "BOOLEAN"},            {"PT_addCircuitSeparator", "BOOLEAN"},
    {"PT_addCircuitOnApp", "BOOLEAN"}};

// In a LOGFONT a negative height asks for a character height instead of a cell height. Open()
// gives this font to a new text document, and Font() returns it when the stored blob cannot be
// read.
platform::TLogFont defaultFont()
{
    platform::TLogFont font;
    font.Height = -11;
    font.FaceName = QStringLiteral("Tahoma");
    return font;
}

} // namespace

TFileDocumentComposition::TFileDocumentComposition(platform::SqlConnection& db, int idDocument, int idDossier)
    : m_db(db), m_id(idDocument), m_dossier(idDossier)
{
}

// In this mode Open() adds no columns and Save() reports success without writing.
bool TFileDocumentComposition::ReadOnly() const { return m_db.mode() == platform::TConnectMode::cmRead; }

// Only the address of `global` is kept, so the connection has to outlive this object. Save() calls
// markModified without testing it when ModeFonctionAfr() holds, so it must be callable.
void TFileDocumentComposition::SetProjectMode(platform::SqlConnection& global, std::function<void()> markModified)
{
    m_global = &global;
    m_markModified = std::move(markModified);
}

// Open() uses these two values only when the document has no row yet, so they have to be set
// before it; an existing row keeps its own file.
void TFileDocumentComposition::SetFicExtRecord(const QString& nomFic, const QString& cheminFic)
{
    m_nomFic = nomFic;
    m_cheminFic = cheminFic;
}

// The comparison uses the cut value: with "1234" stored, passing "12345" changes nothing and does
// not mark the document modified.
void TFileDocumentComposition::SetRevisionIndex(const QString& index)
{
    if (index.left(4) != RevisionIndex())
        set(QStringLiteral("RevisionIndex"), index.left(4));
}

// NameDoc exists in two layouts, with titles per document or per document and dossier. The queries
// on it have to match the layout, so both the reading and the writing of titles ask here first.
bool TFileDocumentComposition::nameDocPerDossier()
{
    for (const platform::SqlColumn& c : m_db.tableColumns(QStringLiteral("NameDoc")))
        if (c.name.compare(QLatin1String("IDDossier"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Titles already in NameDoc come first, then one entry for each language known to FieldList_Users
// that has none. Without a NameDoc table the list stays empty, whatever languages exist. A failure
// in the first part ends the loading with m_currentTitle at -1.
void TFileDocumentComposition::LoadTitleTranslations(const QString& currentLanguage)
{
    m_titles.clear();
    m_currentTitle = -1;
    QStringList languages;
    try {
        for (platform::SqlRecordset rs = global().select(
                 QStringLiteral("SELECT DISTINCT [Language] FROM FieldList_Users ORDER BY [Language]"));
             !rs.eof(); rs.next())
            if (const QString l = rs.value(0).toString().trimmed(); !l.isEmpty())
                languages << l;
        if (!m_db.tableExists(QStringLiteral("NameDoc")))
            return;
        const bool perDossier = nameDocPerDossier();
        platform::SqlRecordset rs =
            perDossier ? m_db.select(QStringLiteral("SELECT Langue, DisplayLabel FROM NameDoc WHERE IDDoc = ? AND "
                                                    "IDDossier = ?"),
                                     {m_id, m_dossier})
                       : m_db.select(QStringLiteral("SELECT Langue, DisplayLabel FROM NameDoc WHERE IDDoc = ?"), {m_id});
        // Read from the table, hence stored and unchanged: saveTitles skips such an entry until
        // SetTitle changes it.
        for (; !rs.eof(); rs.next())
            m_titles.push_back({rs.value(0).toString(), rs.value(1).toString(), true, false});
    } catch (const std::exception& e) {
        if (ShowError)
            ShowError(QString::fromUtf8(e.what()));
        return;
    }
    // A language without its title: the document's name in that language.
    for (const QString& language : languages) {
        const bool has = std::any_of(m_titles.cbegin(), m_titles.cend(), [&](const TTitle& t) {
            return t.Langue.compare(language, Qt::CaseInsensitive) == 0;
        });
        if (has)
            continue;
        // Caught per language, so a failed lookup costs only that language's entry and the loop
        // goes on.
        try {
            platform::SqlRecordset name = global().select(
                QStringLiteral("SELECT DisplayLabel FROM NameEntity WHERE TypeEntity = 2 AND IDEntity = ? AND Langue = ?"),
                {m_id, language});
            // Marked as not stored, so the next effective Save() with ModeFonctionAfr() writes it
            // even if nobody edited it. Adding it does not set m_modified, so by itself it causes
            // no save.
            m_titles.push_back({language, name.isEmpty() ? QString() : name.value(0).toString(), false, false});
        } catch (const std::exception& e) {
            if (ShowError)
                ShowError(QStringLiteral("InsertLanguages : ") + QString::fromUtf8(e.what()));
        }
    }
    for (int i = 0; i < m_titles.size(); ++i)
        if (m_titles[i].Langue.compare(currentLanguage, Qt::CaseInsensitive) == 0)
            m_currentTitle = i;
}

// A row outside the list or an identical title is ignored, so it does not mark the document
// modified. The full text stays in memory; the cut to 50 characters happens when it is saved.
void TFileDocumentComposition::SetTitle(int row, const QString& title)
{
    if (row < 0 || row >= m_titles.size() || m_titles[row].Title == title)
        return;
    m_titles[row].Title = title;
    m_titles[row].Changed = true;
    m_modified = true;
}

// Called from Save() inside its transaction, and lets database errors reach the handler there.
void TFileDocumentComposition::saveTitles()
{
    if (!m_db.tableExists(QStringLiteral("NameDoc")))
        return;
    const bool perDossier = nameDocPerDossier();
    for (TTitle& t : m_titles) {
        if (t.Stored && !t.Changed)
            continue;
        const QString title = t.Title.left(50);
        // Tries the update first and inserts only when it touched no row. This serves both edited
        // titles and those not stored yet, and adds no second row if one for the language has
        // appeared since loading.
        const int changed =
            perDossier ? m_db.execute(QStringLiteral("UPDATE NameDoc SET DisplayLabel = ? WHERE IDDoc = ? AND "
                                                     "IDDossier = ? AND Langue = ?"),
                                      {title, m_id, m_dossier, t.Langue})
                       : m_db.execute(QStringLiteral("UPDATE NameDoc SET DisplayLabel = ? WHERE IDDoc = ? AND Langue = ?"),
                                      {title, m_id, t.Langue});
        if (changed == 0) {
            if (perDossier)
                m_db.execute(QStringLiteral("INSERT INTO NameDoc (IDDoc, IDDossier, Langue, DisplayLabel) VALUES (?, ?, ?, ?)"),
                             {m_id, m_dossier, t.Langue, title});
            else
                m_db.execute(QStringLiteral("INSERT INTO NameDoc (IDDoc, Langue, DisplayLabel) VALUES (?, ?, ?)"),
                             {m_id, t.Langue, title});
        }
    }
}

// Returns false without a message when the document is unknown, and after ShowError when the
// database fails. A missing ParamFichier row is no failure: a new one is prepared in memory.
bool TFileDocumentComposition::Open()
{
    try {
        platform::SqlRecordset doc =
            global().select(QStringLiteral("SELECT ModelType FROM Document WHERE IDDocument = ?"), {m_id});
        if (doc.isEmpty())
            return false;
        m_kind = KindCodeOfModelType(int(doc.asInteger(QStringLiteral("ModelType"))));
        // The newer columns of an older table.
        if (!ReadOnly()) {
            // Has to come before the SELECT below, so that the added columns are part of the row
            // read. On a read-only database they may be absent, and the getters that read m_row
            // then see a null value, such as 0 or an empty text.
            QStringList have;
            for (const platform::SqlColumn& c : m_db.tableColumns(QStringLiteral("ParamFichier")))
                have << c.name.toLower();
            for (const auto& [name, type] : kNewerColumns)
                if (!have.contains(QString::fromLatin1(name).toLower()))
                    m_db.execute(QStringLiteral("ALTER TABLE ParamFichier ADD COLUMN %1 %2")
                                     .arg(QString::fromLatin1(name), QString::fromLatin1(type)));
        }
        platform::SqlRecordset rs = m_db.select(
            QStringLiteral("SELECT * FROM ParamFichier WHERE IDDoc = ? AND IDDossier = ?"), {m_id, m_dossier});
        m_exists = !rs.isEmpty();
        m_row.clear();
        // Without a row the columns are still entered, with null values, so m_row has the same
        // keys in both cases. The keys are in lower case because the map's lookups distinguish
        // letter case.
        for (int i = 0; i < rs.fieldCount(); ++i)
            m_row.insert(rs.column(i).name.toLower(), m_exists ? rs.value(i) : QVariant());
        // Set explicitly because a new row has null here, and Save() writes the row from this map.
        m_row.insert(QStringLiteral("iddoc"), m_id);
        m_row.insert(QStringLiteral("iddossier"), m_dossier);
        if (!m_exists) {
            // A new row in memory: a text gets the dialog's font, no flags.
            m_row.insert(QStringLiteral("wfflags"), 0);
            m_row.insert(QStringLiteral("nomfic"), m_nomFic);
            m_row.insert(QStringLiteral("cheminfic"), m_cheminFic);
            if (FichierTexte())
                m_row.insert(QStringLiteral("fontlog"), LogFontToBlob(defaultFont()));
        }
    } catch (const std::exception& e) {
        if (ShowError)
            ShowError(QString::fromUtf8(e.what()));
        return false;
    }
    const QString folder = m_row.value(QStringLiteral("cheminfic")).toString();
    const QString name = m_row.value(QStringLiteral("nomfic")).toString();
    // Adds a separator only where one is missing: "C:/plans" and "a.dxf" give "C:/plans/a.dxf".
    // With an empty folder the name stands alone, and with an empty name there is no file even if
    // a folder is stored.
    QString absolute = Folders().AbsolutePath(folder);
    if (!absolute.isEmpty() && !absolute.endsWith(QLatin1Char('/')) && !absolute.endsWith(QLatin1Char('\\')))
        absolute += QLatin1Char('/');
    m_fichier = name.isEmpty() ? QString() : absolute + name;
    // Not a column of its own: one non-empty template is enough to mean that the name is composed.
    // Save() therefore empties the templates when it is not.
    m_composed = !Template(false).isEmpty() || !Template(true).isEmpty();
    if (m_kind == 26)
        applyFrontPanelExtension();
    // A picture shown at a scale below 1 takes 100, which counts as a change.
    if (!FichierTexte() && m_row.value(QStringLiteral("scale")).toInt() < 1) {
        // A null scale reads as 0, so a new picture row leaves Open() already modified.
        m_row.insert(QStringLiteral("scale"), 100);
        m_modified = true;
    }
    return true;
}

// Sets m_modified even when the value is the same, so a caller that wants to ignore unchanged
// input compares first, as SetRevisionIndex does. The key is lowered to hit the entry Open() made,
// where another spelling would create a second one.
void TFileDocumentComposition::set(const QString& column, const QVariant& value)
{
    m_row.insert(column.toLower(), value);
    m_modified = true;
}

// Writes to m_row directly and not through set(), so Open() can apply it without marking the
// document modified. Kind 3 gives ".dxf", kind 4 ".wmf".
void TFileDocumentComposition::applyFrontPanelExtension()
{
    m_row.insert(QStringLiteral("extension"), FrontPanelKind() <= 3 ? QStringLiteral(".dxf") : QStringLiteral(".wmf"));
}

void TFileDocumentComposition::SetFrontPanelKind(int kind)
{
    set(QStringLiteral("TypeFav"), kind);
    const QString before = Extension(false);
    applyFrontPanelExtension();
    if (Extension(false) != before)
        m_modified = true;
}

// SQLite does not enforce the length declared in TEXT(50), so the code is cut here.
void TFileDocumentComposition::SetTerminalTemplate(const QString& code) { set(QStringLiteral("PT_template"), code.left(50)); }

// The caller supplies the column name. Save() writes only columns the table has, so a name it
// lacks is dropped there without an error.
void TFileDocumentComposition::SetTerminalOption(const QString& column, bool on) { set(column, on ? 1 : 0); }

// The order matters: SetComposed takes the first entry as the default, ".txt" for a text and
// ".dwg" otherwise.
QStringList TFileDocumentComposition::Extensions() const
{
    if (FichierTexte())
        return {QStringLiteral(".txt"), QStringLiteral(".rtf"), QStringLiteral(".pdf")};
    return {QStringLiteral(".dwg"), QStringLiteral(".dxf"), QStringLiteral(".wmf"),
            QStringLiteral(".emf"), QStringLiteral(".bmp"), QStringLiteral(".jpg")};
}

// Takes the full path; Save() splits it into folder and name. Paths that differ only in letter
// case count as the same file.
void TFileDocumentComposition::SetFichier(const QString& file)
{
    if (file.compare(m_fichier, Qt::CaseInsensitive) == 0)
        return;
    m_fichier = file;
    m_modified = true;
}

// Switching on fills only what is empty, for both the inner and the outside name: a text document
// with nothing set gets "[Proj][Dist]" and ".txt" twice. Switching off leaves the templates in
// m_row until Save() clears them, so switching back on before that finds them again.
void TFileDocumentComposition::SetComposed(bool composed)
{
    if (composed == m_composed)
        return;
    m_composed = composed;
    m_modified = true;
    if (!composed)
        return;
    for (bool outside : {false, true}) {
        if (Template(outside).isEmpty())
            SetTemplate(outside, QStringLiteral("[Proj][Dist]"));
        if (Extension(outside).isEmpty())
            SetExtension(outside, Extensions().first());
    }
}

// `outside` selects the AppExterne column, here and in the three methods that follow.
QString TFileDocumentComposition::Template(bool outside) const
{
    return m_row.value(outside ? QStringLiteral("nomgeneriqueappexterne") : QStringLiteral("nomgenerique")).toString();
}

void TFileDocumentComposition::SetTemplate(bool outside, const QString& text)
{
    set(outside ? QStringLiteral("NomGeneriqueAppExterne") : QStringLiteral("NomGenerique"), text);
}

QString TFileDocumentComposition::Extension(bool outside) const
{
    return m_row.value(outside ? QStringLiteral("extensionappexterne") : QStringLiteral("extension")).toString();
}

void TFileDocumentComposition::SetExtension(bool outside, const QString& extension)
{
    set(outside ? QStringLiteral("ExtensionAppExterne") : QStringLiteral("Extension"), extension);
}

bool TFileDocumentComposition::PrintWhenMissing() const
{
    return m_row.value(QStringLiteral("allwaysimppgfichier")).toInt() != 0;
}

void TFileDocumentComposition::SetPrintWhenMissing(bool on) { set(QStringLiteral("AllwaysImpPgFichier"), on ? 1 : 0); }

platform::TLogFont TFileDocumentComposition::Font() const
{
    return LogFontFromBlob(m_row.value(QStringLiteral("fontlog")).toByteArray()).value_or(defaultFont());
}

// Read as 64 bits because a colour may use the full unsigned range: 4278190080 (FF000000 in
// hexadecimal) does not fit a signed 32-bit integer. SetFont widens it in the same way.
quint32 TFileDocumentComposition::FontColor() const
{
    return quint32(m_row.value(QStringLiteral("fontcolor")).toLongLong());
}

void TFileDocumentComposition::SetFont(const platform::TLogFont& font, quint32 colour)
{
    set(QStringLiteral("FontLog"), LogFontToBlob(font));
    set(QStringLiteral("FontColor"), qint64(colour));
}

// Changes bit 8 and keeps the others: flags 6 become 14 when on, and 14 becomes 6 when off. A
// negative value counts as 0 first, since -1 has all its bits set and would turn on the others
// too.
void TFileDocumentComposition::SetProportional(bool on)
{
    const int f = std::max(flags(), 0);
    set(QStringLiteral("wfFlags"), on ? (f | 8) : (f & ~8));
}

int TFileDocumentComposition::Scale() const { return m_row.value(QStringLiteral("scale")).toInt(); }

// Takes the value as given; for a picture Save() replaces anything below 1 with 100.
void TFileDocumentComposition::SetScale(int percent) { set(QStringLiteral("Scale"), percent); }

// Bits 2 and 4 are set and cleared together: flags 8 become 14 when on, and 14 returns to 8 when
// off, leaving the proportional bit alone.
void TFileDocumentComposition::SetCentred(bool on)
{
    const int f = std::max(flags(), 0);
    set(QStringLiteral("wfFlags"), on ? (f | 6) : (f & ~6));
}

// True also means that there was nothing to write, or that the database is read-only; in the
// latter case m_modified keeps its value.
bool TFileDocumentComposition::Save()
{
    if (!m_modified || ReadOnly())
        return true;
    // Repeated from Open(), because SetScale may have stored a value below 1 since.
    if (!FichierTexte() && Scale() < 1)
        m_row.insert(QStringLiteral("scale"), 100);
    // The fixed file in its stored form, or no file.
    if (m_composed || m_fichier.isEmpty()) {
        // A composed name and a fixed file exclude each other in the stored row, so the file
        // columns are emptied here and the templates further down in the opposite case.
        m_row.insert(QStringLiteral("cheminfic"), QString());
        m_row.insert(QStringLiteral("nomfic"), QString());
    } else {
        // The folder with its trailing separator (or its macro), the name after it.
        const QString stored = Folders().RelativePath(m_fichier);
        // The last separator or closing bracket ends the folder part. In "C:\plans\a.dxf" it is at
        // 8, giving "C:\plans\" and "a.dxf"; "[X]a.dxf" splits after the bracket at 2. With none
        // of them the cut is -1, so the folder is empty and the whole text is the name.
        const int cut = int(std::max({stored.lastIndexOf(QLatin1Char('\\')), stored.lastIndexOf(QLatin1Char('/')),
                                      stored.lastIndexOf(QLatin1Char(']'))}));
        m_row.insert(QStringLiteral("cheminfic"), stored.left(cut + 1));
        m_row.insert(QStringLiteral("nomfic"), stored.mid(cut + 1));
    }
    // The templates only with a composed name.
    if (!m_composed)
        for (const char* c : {"nomgenerique", "extension", "nomgeneriqueappexterne", "extensionappexterne"})
            m_row.insert(QString::fromLatin1(c), QString());
    if (flags() < 0)
        m_row.insert(QStringLiteral("wfflags"), 0);
    try {
        // The document's row, its titles and the other dossiers' rows are written under one
        // transaction, and commit() is reached only when none of the statements has thrown.
        platform::SqlTransaction transaction(m_db);
        // Only the columns the table has.
        QStringList columns;
        for (const platform::SqlColumn& c : m_db.tableColumns(QStringLiteral("ParamFichier")))
            columns << c.name.toLower();
        QStringList names, marks;
        QVariantList values;
        // The three lists grow together, so each question mark keeps the position of its column
        // and value.
        for (auto it = m_row.cbegin(); it != m_row.cend(); ++it) {
            if (!columns.contains(it.key()))
                continue;
            names << QStringLiteral("\"%1\"").arg(it.key());
            marks << QStringLiteral("?");
            values << it.value();
        }
        // REPLACE deletes the conflicting row and inserts a new one, so a column not named here
        // would fall back to its default. That is why Open() reads the whole row into m_row,
        // including columns this class never touches.
        m_db.execute(QStringLiteral("INSERT OR REPLACE INTO ParamFichier (%1) VALUES (%2)")
                         .arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                     values);
        if (ModeFonctionAfr())
            saveTitles();
        // Every dossier's row of a model of the program database follows it
        // (a project's dossiers keep their own).
        if (!ModeFonctionAfr())
            m_db.execute(QStringLiteral("UPDATE ParamFichier SET NomFic = ?, CheminFic = ?, wfFlags = ?, Scale = ?, "
                                    "FontLog = ?, FontColor = ? WHERE IDDoc = ? AND IDDossier <> ?"),
                     {m_row.value(QStringLiteral("nomfic")), m_row.value(QStringLiteral("cheminfic")),
                      m_row.value(QStringLiteral("wfflags")), m_row.value(QStringLiteral("scale")),
                      m_row.value(QStringLiteral("fontlog")), m_row.value(QStringLiteral("fontcolor")), m_id,
                      m_dossier});
        transaction.commit();
    } catch (const std::exception& e) {
        if (ShowError)
            ShowError(QString::fromUtf8(e.what()));
        // m_modified is still set at this point, so the save can be tried again.
        return false;
    }
    // Reached only after the commit, so these flags do not describe a write that failed.
    m_exists = true;
    m_modified = false;
    for (TTitle& t : m_titles)
        t.Stored = true, t.Changed = false;
    // Reported last, so the project is marked as modified only for changes already committed.
    if (ModeFonctionAfr())
        m_markModified();
    return true;
}

} // namespace fer
