/*
 * Edits the database of print models through two list editors on a common base: one for the
 * document models, one for the dossiers composed of them. The base owns the connection and the
 * language and filters the lists are read with. Each editor keeps its rows in memory and its
 * methods take indexes into them; a change to those rows is written to the database and read back
 * through Refresh, so indexes have to be taken afresh afterwards. Open comes first, since it
 * closes gaps in the stored positions, which the moves rely on, and fills the rows.
 */
#include "print/documents/model_editors.h"

#include "print/documents/document_model.h"
#include "platform/sql/sql_connection.h"
#include "print/documents/sql_number_list.h"

#include <QStringList>

namespace fer {

namespace {

// NULL reads as 0, which for ACDCDoc means any network and for VerouOrvo not locked.
int intOf(const platform::SqlRecordset& rs, const char* column)
{
    const QVariant v = rs.value(QString::fromLatin1(column));
    return v.isNull() ? 0 : v.toInt();
}

} // namespace

// The two filter lists are turned into number lists once, here, because the queries splice them
// into their IN (...) text instead of binding them.
TModelEditorBase::TModelEditorBase(const QString& file, const QString& language, const QString& hiddenTypes,
                                   const QString& acdc)
    : m_language(language), m_hidden(SqlNumberList(hiddenTypes)), m_acdc(SqlNumberList(acdc)),
      m_db(std::make_unique<platform::SqlConnection>(file))
{
    // Tries to open for writing first. A failure of the second, read-only opening is not caught,
    // so it leaves the constructor and no editor exists.
    try {
        m_db->open();
    } catch (const std::exception&) {
        // A database that cannot be written is listed, never changed.
        m_db = std::make_unique<platform::SqlConnection>(file, platform::TConnectMode::cmRead);
        // The changing methods test this flag before they write, and both Open methods skip their
        // renumbering when it is set.
        m_readOnly = true;
        m_db->open();
    }
}

// Defined here, where SqlConnection is a complete type, as the unique_ptr needs in order to delete
// it.
TModelEditorBase::~TModelEditorBase() = default;

void TModelEditorBase::CloseDatabase() { m_db->close(); }

// Opens the same connection object again, so a read-only editor stays read-only. The rows in
// memory are not read again.
void TModelEditorBase::ReopenDatabase()
{
    try {
        m_db->open();
    } catch (const std::exception& e) {
        error(QString::fromUtf8(e.what()));
    }
}

// Without a ShowError handler the message is dropped; callers still learn of the failure from the
// value returned.
void TModelEditorBase::error(const QString& message) const
{
    if (ShowError)
        ShowError(message);
}

// Gives a new entity its name in every language the table already knows, because the lists join on
// the language and would not show an entity without a row for it. `typeEntity` is 1 for a dossier
// and 2 for a document model. It runs a transaction of its own, so it is called outside any other.
bool TModelEditorBase::insertNames(int id, int typeEntity, const QString& name)
{
    try {
        platform::SqlRecordset langs = db().select(QStringLiteral("SELECT DISTINCT Langue FROM NameEntity"));
        QStringList languages;
        for (; !langs.eof(); langs.next())
            languages << langs.value(0).toString();
        // An empty name table knows no language yet; the editor's own is then used.
        if (languages.isEmpty())
            languages << m_language;
        db().beginTransaction();
        for (const QString& l : languages)
            db().execute(QStringLiteral("INSERT INTO NameEntity (IDEntity, Langue, TypeEntity, DisplayLabel) "
                                        "VALUES (?, ?, ?, ?)"),
                         {id, l, typeEntity, name.left(kMaxEntityName)});
        db().commit();
        return true;
    } catch (const std::exception& e) {
        if (db().inTransaction())
            db().rollback();
        error(QString::fromUtf8(e.what()));
        return false;
    }
}

// ---- document models

void TDocumentModelsEditor::renumber(const QString& table, const QString& key)
{
    // Ties are settled by the key, so the result is the same on each run: positions 2, 5, 5 with
    // keys 8, 9, 3 become 1 for key 8, 2 for key 3 and 3 for key 9.
    platform::SqlRecordset rs = db().select(
        QStringLiteral("SELECT %1, Position FROM %2 ORDER BY Position, %1").arg(key, platform::QuoteIdentifier(table)));
    int n = 0;
    for (; !rs.eof(); rs.next()) {
        ++n;
        // Rows already in place are not written, so a table in order costs one read and no update.
        if (intOf(rs, "Position") == n)
            continue;
        try {
            db().execute(QStringLiteral("UPDATE %1 SET Position=? WHERE %2=?").arg(platform::QuoteIdentifier(table), key),
                         {n, rs.value(0)});
        } catch (const std::exception& e) {
            // A row that cannot be updated is told and the others are still renumbered.
            error(QString::fromUtf8(e.what()));
        }
    }
}

void TDocumentModelsEditor::Open()
{
    // Must precede Refresh, which copies the positions into the rows. MoveUp and MoveDown treat
    // them as running from 1 to the number of models.
    if (!m_readOnly)
        renumber(QStringLiteral("Document"), QStringLiteral("IDDocument"));
    Refresh();
}

// Rebuilds m_rows from the models that pass the type and network filters and have a name in the
// editor's language. The positions are those of the whole table: with a hidden model at 2, the
// rows at index 0 and 1 have positions 1 and 3. An index is therefore not a position.
void TDocumentModelsEditor::Refresh()
{
    m_rows.clear();
    platform::SqlRecordset rs = db().select(
        QStringLiteral("SELECT D.IDDocument, N.DisplayLabel AS Name, D.Position, D.ModelType, D.Orientation, "
                       "D.ACDCDoc, D.VerouOrvo, D.FolioName, D.CodeTabAssoc FROM Document AS D INNER JOIN "
                       "NameEntity AS N ON D.IDDocument=N.IDEntity WHERE N.TypeEntity=2 AND N.Langue=? AND "
                       "D.ModelType NOT IN (%1) AND D.ACDCDoc IN (%2) ORDER BY D.Position")
            .arg(m_hidden, m_acdc),
        {m_language});
    for (; !rs.eof(); rs.next()) {
        TModelRow r;
        r.IDDocument = intOf(rs, "IDDocument");
        r.Name = rs.value(QStringLiteral("Name")).toString();
        r.Position = intOf(rs, "Position");
        r.ModelType = intOf(rs, "ModelType");
        r.Orientation = intOf(rs, "Orientation");
        r.ACDCDoc = intOf(rs, "ACDCDoc");
        r.VerouOrvo = intOf(rs, "VerouOrvo") != 0;
        r.FolioName = rs.value(QStringLiteral("FolioName")).toString();
        r.CodeTabAssoc = rs.value(QStringLiteral("CodeTabAssoc")).toString();
        m_rows << r;
    }
}

// Gives a model the settings row its kind needs, in one of three tables; other kinds get none.
// Each insertion is preceded by a look-up, so settings already there are kept and the method can
// be called repeatedly. A failure is told but does not stop the caller.
void TDocumentModelsEditor::EnsureDefaultParams(int idDocument, int modelType)
{
    const int kind = KindCodeOfModelType(modelType);
    try {
        if ((kind >= 3 && kind <= 7) || kind == 25 || kind == 31 || kind == 34) {
            if (db().select(QStringLiteral("SELECT IDDoc FROM ParamTableur WHERE IDDoc=?"), {idDocument}).isEmpty())
                db().execute(QStringLiteral("INSERT INTO ParamTableur (IDDoc, ShowColHeaders, TypBord, TypVLine, "
                                            "TypHLine, FontHeaderColor, FontCellsColor) VALUES (?, 1, 7, 1, 1, ?, ?)"),
                             {idDocument, -16777208, -16777208});
        } else if (kind == 9) {
            if (db().select(QStringLiteral("SELECT IDDoc FROM ParamUnifGen WHERE IDDoc=?"), {idDocument}).isEmpty())
                db().execute(QStringLiteral("INSERT INTO ParamUnifGen (IDDoc, UnifType, Complet, CirsTerminaux, "
                                            "EchelleImp) VALUES (?, 1, 1, 1, 9)"),
                             {idDocument});
        } else if (kind == 11 || kind == 12 || (kind >= 26 && kind <= 29)) {
            // IDDossier 0 marks the model's own settings, apart from those kept for it within a
            // dossier, which go by the dossier's ID.
            if (db().select(QStringLiteral("SELECT IDDoc FROM ParamFichier WHERE IDDoc=? AND IDDossier=0"),
                            {idDocument})
                    .isEmpty())
                db().execute(QStringLiteral("INSERT INTO ParamFichier (IDDossier, IDDoc) VALUES (0, ?)"),
                             {idDocument});
        }
    } catch (const std::exception& e) {
        error(QString::fromUtf8(e.what()));
    }
}

// Creates a model with the type, network, orientation and template of row `like`, or with the
// defaults of TModelRow when that index is out of range. The new model is unlocked even if the one
// it copies is locked. The result is its id, or 0 when refused or failed.
int TDocumentModelsEditor::NewModel(const QString& name, int like)
{
    if (name.trimmed().isEmpty() || m_readOnly)
        return 0;
    const TModelRow model = like >= 0 && like < m_rows.size() ? m_rows[like] : TModelRow{};
    try {
        platform::SqlRecordset last = db().select(QStringLiteral("SELECT MAX(Position) FROM Document"));
        // MAX over an empty table still returns a row, holding NULL, hence the test; the first
        // model then gets 1. The maximum covers hidden models too, so the new one goes after them
        // all.
        const int position = last.isEmpty() || last.value(0).isNull() ? 1 : last.value(0).toInt() + 1;
        db().execute(QStringLiteral("INSERT INTO Document (ACDCDoc, ModelType, CodeTabAssoc, Orientation, FolioName, "
                                    "Position, VerouOrvo) VALUES (?, ?, ?, ?, ?, ?, 0)"),
                     {model.ACDCDoc, model.ModelType, model.CodeTabAssoc, model.Orientation, model.FolioName,
                      position});
        // The id has to be read before insertNames runs, as that inserts rows of its own.
        const int id = int(db().lastInsertRowId());
        if (!insertNames(id, 2, name))
            return 0;
        EnsureDefaultParams(id, model.ModelType);
        Refresh();
        return id;
    } catch (const std::exception& e) {
        error(QString::fromUtf8(e.what()));
        return 0;
    }
}

// Changes the name in the editor's language alone; the names in the other languages stay as they
// are. Locked models and blank names are refused.
bool TDocumentModelsEditor::Rename(int index, const QString& name)
{
    if (index < 0 || index >= m_rows.size() || m_rows[index].VerouOrvo || m_readOnly || name.trimmed().isEmpty())
        return false;
    try {
        db().execute(QStringLiteral("UPDATE NameEntity SET DisplayLabel=? WHERE IDEntity=? AND TypeEntity=2 AND "
                                    "Langue=?"),
                     {name.left(kMaxEntityName), m_rows[index].IDDocument, m_language});
        Refresh();
        return true;
    } catch (const std::exception& e) {
        error(QString::fromUtf8(e.what()));
        return false;
    }
}

bool TDocumentModelsEditor::ChangeOrientation(int index, int orientation)
{
    // Asking for the orientation the model already has also answers false, so true means that
    // something was written.
    if (index < 0 || index >= m_rows.size() || m_rows[index].VerouOrvo || m_readOnly ||
        (orientation != 0 && orientation != 1) || m_rows[index].Orientation == orientation)
        return false;
    try {
        db().execute(QStringLiteral("UPDATE Document SET Orientation=? WHERE IDDocument=?"),
                     {orientation, m_rows[index].IDDocument});
        Refresh();
        return true;
    } catch (const std::exception& e) {
        error(QString::fromUtf8(e.what()));
        return false;
    }
}

bool TDocumentModelsEditor::ChooseFolioTemplate(int index, const QString& folioName, int acdc)
{
    if (index < 0 || index >= m_rows.size() || m_rows[index].VerouOrvo || m_readOnly)
        return false;
    QString name = folioName;
    // Accepts an item text as well as a bare name: "A4 (Plan)" is stored as "A4". Without " (" the
    // name is kept whole.
    if (const int at = int(name.indexOf(QStringLiteral(" ("))); at >= 0)
        name = name.left(at);
    try {
        // Any network value other than 1 or 2 is stored as 0.
        db().execute(QStringLiteral("UPDATE Document SET FolioName=?, ACDCDoc=? WHERE IDDocument=?"),
                     {name, acdc == 1 || acdc == 2 ? acdc : 0, m_rows[index].IDDocument});
        Refresh();
        return true;
    } catch (const std::exception& e) {
        error(QString::fromUtf8(e.what()));
        return false;
    }
}

// Switches the model to another type and replaces its settings. The record code is derived from
// the new type and the orientation goes back to 0.
bool TDocumentModelsEditor::ChangeModelType(int index, int modelType)
{
    if (index < 0 || index >= m_rows.size() || m_rows[index].VerouOrvo || m_readOnly ||
        m_rows[index].ModelType == modelType)
        return false;
    // The row is copied because Refresh rebuilds m_rows. The old category has to come from the old
    // type, since it says which settings are to be deleted.
    const TModelRow row = m_rows[index];
    const int oldCategory = ModelTypeToCategory(KindCodeOfModelType(row.ModelType));
    try {
        db().execute(QStringLiteral("UPDATE Document SET ModelType=?, CodeTabAssoc=?, Orientation=0 WHERE IDDocument=?"),
                     {modelType, ModelTypeToSignature(KindCodeOfModelType(modelType)), row.IDDocument});
        db().beginTransaction();
        // This transaction covers the deletion alone: when DeleteDocElements answers false, the
        // deletion is undone and the change of type stands.
        if (!DeleteDocElements(db(), oldCategory, row.IDDocument)) {
            db().rollback();
        } else {
            db().commit();
        }
        // The new kind's own settings, so that it prints before its dialog is opened.
        EnsureDefaultParams(row.IDDocument, modelType);
        Refresh();
        return true;
    } catch (const std::exception& e) {
        if (db().inTransaction())
            db().rollback();
        error(QString::fromUtf8(e.what()));
        return false;
    }
}

// Moves a model up by at most `places` positions, stopping at 1. From position 5 with places 2,
// the models at 3 and 4 go to 4 and 5 and the model takes 3. Positions of hidden models count as
// places too. The lock is not tested, so a locked model can be moved.
bool TDocumentModelsEditor::MoveUp(int index, int places)
{
    if (index < 0 || index >= m_rows.size() || m_readOnly)
        return false;
    const int p = m_rows[index].Position;
    if (p < 2 || places < 1)
        return false;
    const int n = std::min(places, p - 1);
    try {
        // Both updates share a transaction, since between them two models have the same position.
        db().beginTransaction();
        db().execute(QStringLiteral("UPDATE Document SET Position=Position+1 WHERE Position>=? AND Position<=? AND "
                                    "IDDocument<>?"),
                     {p - n, p - 1, m_rows[index].IDDocument});
        db().execute(QStringLiteral("UPDATE Document SET Position=? WHERE IDDocument=?"), {p - n, m_rows[index].IDDocument});
        db().commit();
    } catch (const std::exception& e) {
        if (db().inTransaction())
            db().rollback();
        error(QString::fromUtf8(e.what()));
        return false;
    }
    Refresh();
    return true;
}

// The reverse of MoveUp, stopping at the last position. With 6 models, from position 2 with places
// 10, n is 4: the models at 3 to 6 go to 2 to 5 and the model takes 6.
bool TDocumentModelsEditor::MoveDown(int index, int places)
{
    if (index < 0 || index >= m_rows.size() || m_readOnly || places < 1)
        return false;
    const int p = m_rows[index].Position;
    // The number of models serves as the last position, which holds once Open has numbered them
    // without gaps. All models count, listed or not.
    const int count = int(db().select(QStringLiteral("SELECT COUNT(*) FROM Document")).value(0).toInt());
    if (p >= count)
        return false;
    const int n = std::min(places, count - p);
    try {
        db().beginTransaction();
        db().execute(QStringLiteral("UPDATE Document SET Position=Position-1 WHERE Position>? AND Position<=? AND "
                                    "IDDocument<>?"),
                     {p, p + n, m_rows[index].IDDocument});
        db().execute(QStringLiteral("UPDATE Document SET Position=? WHERE IDDocument=?"), {p + n, m_rows[index].IDDocument});
        db().commit();
    } catch (const std::exception& e) {
        if (db().inTransaction())
            db().rollback();
        error(QString::fromUtf8(e.what()));
        return false;
    }
    Refresh();
    return true;
}

bool TDocumentModelsEditor::CanDelete(int index) const
{
    return !m_readOnly && index >= 0 && index < m_rows.size() && !m_rows[index].VerouOrvo;
}

// Removes a model everywhere it appears, after one confirmation, or two when a dossier uses it.
// Without a Confirm handler nothing is deleted.
bool TDocumentModelsEditor::DeleteModel(int index)
{
    // The key and the command alike: a locked model stays.
    if (!CanDelete(index))
        return false;
    // Copied because the row is still needed for the settings below, and Refresh replaces m_rows
    // at the end.
    const TModelRow row = m_rows[index];
    // 1. 2. The confirmations.
    if (!Confirm || !Confirm(QStringLiteral("Supprimer le modèle d'impression '%1'").arg(row.Name)))
        return false;
    if (!db().select(QStringLiteral("SELECT ID FROM ElemDossier WHERE IDDoc=?"), {row.IDDocument}).isEmpty() &&
        !Confirm(QStringLiteral("Le document \"%1\" est utilisé pour la composition de certains dossiers.\r"
                                "Confirmer la destruction du document.")
                     .arg(row.Name)))
        return false;
    // 3. The model, its places in the dossiers and its names.
    try {
        // These three deletions succeed or fail together, so no dossier is left pointing at a
        // deleted model. The clean-up further down runs after the commit and is not undone with
        // them.
        db().beginTransaction();
        db().execute(QStringLiteral("DELETE FROM Document WHERE IDDocument=?"), {row.IDDocument});
        db().execute(QStringLiteral("DELETE FROM ElemDossier WHERE IDDoc=?"), {row.IDDocument});
        db().execute(QStringLiteral("DELETE FROM NameEntity WHERE IDEntity=? AND TypeEntity=2"), {row.IDDocument});
        db().commit();
    } catch (const std::exception& e) {
        if (db().inTransaction())
            db().rollback();
        error(QString::fromUtf8(e.what()));
        return false;
    }
    // 4. The dossiers' elements renumbered, the settings removed, the models renumbered.
    platform::SqlRecordset dossiers = db().select(QStringLiteral("SELECT ID FROM Dossiers"));
    for (; !dossiers.eof(); dossiers.next()) {
        // Elements are addressed by rowid, which singles out one row of a dossier. Removing the
        // third of four leaves 1, 2, 4, and the last becomes 3.
        platform::SqlRecordset e = db().select(
            QStringLiteral("SELECT rowid, Position FROM ElemDossier WHERE ID=? ORDER BY Position, rowid"),
            {dossiers.value(0)});
        int n = 0;
        for (; !e.eof(); e.next())
            if (intOf(e, "Position") != ++n)
                db().execute(QStringLiteral("UPDATE ElemDossier SET Position=? WHERE rowid=?"), {n, e.value(0)});
    }
    const int category = ModelTypeToCategory(KindCodeOfModelType(row.ModelType));
    if (category != 4)
        DeleteDocElements(db(), category, row.IDDocument);
    // Closes the gap the deleted model left, so that the count again equals the last position.
    renumber(QStringLiteral("Document"), QStringLiteral("IDDocument"));
    Refresh();
    return true;
}

// ---- dossiers

void TDossiersEditor::Open()
{
    // Numbers the dossiers from 1 without gaps, ties settled by ID, and writes just the rows that
    // differ. DeleteDossier calls Open again for this.
    if (!m_readOnly) {
        platform::SqlRecordset rs = db().select(QStringLiteral("SELECT ID, Position FROM Dossiers ORDER BY Position, ID"));
        int n = 0;
        for (; !rs.eof(); rs.next())
            if (intOf(rs, "Position") != ++n)
                db().execute(QStringLiteral("UPDATE Dossiers SET Position=? WHERE ID=?"), {n, rs.value(0)});
    }
    Refresh();
}

void TDossiersEditor::Refresh()
{
    m_dossiers.clear();
    // TypeEntity=1 is needed in the join because a dossier and a document model may have the same
    // number in NameEntity.
    platform::SqlRecordset rs = db().select(
        QStringLiteral("SELECT D.ID, N.DisplayLabel AS FolderName, D.Position, D.ACDCDoc, D.VerouOrvo FROM Dossiers AS D "
                       "INNER JOIN NameEntity AS N ON D.ID=N.IDEntity WHERE N.TypeEntity=1 AND N.Langue=? AND "
                       "D.ACDCDoc IN (%1) ORDER BY D.Position")
            .arg(m_acdc),
        {m_language});
    for (; !rs.eof(); rs.next()) {
        TDossierRow d;
        d.ID = intOf(rs, "ID");
        d.Name = rs.value(QStringLiteral("FolderName")).toString();
        d.Position = intOf(rs, "Position");
        d.ACDCDoc = intOf(rs, "ACDCDoc");
        d.VerouOrvo = intOf(rs, "VerouOrvo") != 0;
        m_dossiers << d;
    }
}

// Reads a dossier's models from the database at each call, in their order; nothing is cached.
// Hidden types and models without a name in the editor's language are left out, and an index out
// of range gives an empty list.
QVector<TModelRow> TDossiersEditor::Composition(int index)
{
    QVector<TModelRow> rows;
    if (index < 0 || index >= m_dossiers.size())
        return rows;
    platform::SqlRecordset rs = db().select(
        QStringLiteral("SELECT E.IDDoc, N.DisplayLabel AS Name, E.Position, D.ModelType, D.ACDCDoc FROM ElemDossier AS E "
                       "INNER JOIN Document AS D ON E.IDDoc=D.IDDocument INNER JOIN NameEntity AS N ON "
                       "E.IDDoc=N.IDEntity WHERE N.TypeEntity=2 AND N.Langue=? AND E.ID=? AND D.ModelType NOT IN (%1) "
                       "ORDER BY E.Position, E.rowid")
            .arg(m_hidden),
        {m_language, m_dossiers[index].ID});
    for (; !rs.eof(); rs.next()) {
        TModelRow r;
        r.IDDocument = intOf(rs, "IDDoc");
        r.Name = rs.value(QStringLiteral("Name")).toString();
        r.Position = intOf(rs, "Position");
        r.ModelType = intOf(rs, "ModelType");
        r.ACDCDoc = intOf(rs, "ACDCDoc");
        rows << r;
    }
    return rows;
}

// Creates an empty, unlocked dossier after the last one and returns its id, or 0. Its network
// starts at 0, any, until AddModels brings in a typed model.
int TDossiersEditor::NewDossier(const QString& name)
{
    if (name.trimmed().isEmpty() || m_readOnly)
        return 0;
    try {
        platform::SqlRecordset last = db().select(QStringLiteral("SELECT MAX(Position) FROM Dossiers"));
        const int position = last.isEmpty() || last.value(0).isNull() ? 1 : last.value(0).toInt() + 1;
        db().execute(QStringLiteral("INSERT INTO Dossiers (ACDCDoc, Position, VerouOrvo) VALUES (0, ?, 0)"), {position});
        const int id = int(db().lastInsertRowId());
        if (!insertNames(id, 1, name))
            return 0;
        Refresh();
        return id;
    } catch (const std::exception& e) {
        error(QString::fromUtf8(e.what()));
        return 0;
    }
}

// The condition for deleting a dossier or changing its contents. MoveUp and MoveDown do not use
// it, so a locked dossier can still be reordered.
bool TDossiersEditor::CanChange(int index) const
{
    return !m_readOnly && index >= 0 && index < m_dossiers.size() && !m_dossiers[index].VerouOrvo;
}

bool TDossiersEditor::DeleteDossier(int index)
{
    if (!CanChange(index))
        return false;
    // Copied before the deletion, because the final Open rebuilds m_dossiers.
    const TDossierRow d = m_dossiers[index];
    if (!Confirm || !Confirm(QStringLiteral("Supprimer le dossier '%1' ").arg(d.Name)))
        return false;
    try {
        db().beginTransaction();
        db().execute(QStringLiteral("DELETE FROM Dossiers WHERE ID=?"), {d.ID});
        db().execute(QStringLiteral("DELETE FROM ElemDossier WHERE ID=?"), {d.ID});
        // Removes the file settings kept for this dossier; those with IDDossier 0 belong to the
        // models and stay.
        db().execute(QStringLiteral("DELETE FROM ParamFichier WHERE IDDossier=?"), {d.ID});
        db().execute(QStringLiteral("DELETE FROM NameEntity WHERE IDEntity=? AND TypeEntity=1"), {d.ID});
        db().commit();
    } catch (const std::exception& e) {
        if (db().inTransaction())
            db().rollback();
        error(QString::fromUtf8(e.what()));
        return false;
    }
    // Open instead of Refresh, so that the positions after the deleted dossier close up.
    Open();
    return true;
}

// Shifts the dossiers in between down by one and puts this one in the freed place: from position 4
// with places 3, those at 1 to 3 go to 2 to 4 and it takes 1.
bool TDossiersEditor::MoveUp(int index, int places)
{
    if (index < 0 || index >= m_dossiers.size() || m_readOnly)
        return false;
    const int p = m_dossiers[index].Position;
    if (p < 2 || places < 1)
        return false;
    const int n = std::min(places, p - 1);
    db().beginTransaction();
    db().execute(QStringLiteral("UPDATE Dossiers SET Position=Position+1 WHERE Position>=? AND Position<=? AND ID<>?"),
                 {p - n, p - 1, m_dossiers[index].ID});
    db().execute(QStringLiteral("UPDATE Dossiers SET Position=? WHERE ID=?"), {p - n, m_dossiers[index].ID});
    db().commit();
    Refresh();
    return true;
}

bool TDossiersEditor::MoveDown(int index, int places)
{
    if (index < 0 || index >= m_dossiers.size() || m_readOnly || places < 1)
        return false;
    const int p = m_dossiers[index].Position;
    const int count = db().select(QStringLiteral("SELECT COUNT(*) FROM Dossiers")).value(0).toInt();
    if (p >= count)
        return false;
    // The move is cut to what lies below: at position 3 of 5, asking for 4 places moves by 2.
    const int n = std::min(places, count - p);
    db().beginTransaction();
    db().execute(QStringLiteral("UPDATE Dossiers SET Position=Position-1 WHERE Position>? AND Position<=? AND ID<>?"),
                 {p, p + n, m_dossiers[index].ID});
    db().execute(QStringLiteral("UPDATE Dossiers SET Position=? WHERE ID=?"), {p + n, m_dossiers[index].ID});
    db().commit();
    Refresh();
    return true;
}

// Adds to a dossier the models that fit it and returns how many were taken. Unknown ids, models of
// the other network and models already there are passed over without a message. `at` is an index
// into the composition: the new models go before that element, or at the end when it is out of
// range.
int TDossiersEditor::AddModels(int index, const QVector<int>& models, int at)
{
    if (!CanChange(index))
        return 0;
    const int id = m_dossiers[index].ID;
    // f is the dossier's network as it evolves through the loop, so the order of `models` matters.
    // For a dossier of type 0 and models of types 0, 1, 2, the first two are accepted, the second
    // sets f to 1, and the third is refused.
    int f = m_dossiers[index].ACDCDoc;
    const QVector<TModelRow> present = Composition(index);
    QVector<int> accepted;
    for (int model : models) {
        platform::SqlRecordset m = db().select(QStringLiteral("SELECT ACDCDoc FROM Document WHERE IDDocument=?"), {model});
        if (m.isEmpty())
            continue;
        const int type = m.value(0).toInt();
        // 1. Another network's model; 2. a model already there.
        if (type != 0 && f != 0 && type != f)
            continue;
        // Looking into `accepted` too keeps out a model given twice in the same call.
        bool already = accepted.contains(model);
        for (const TModelRow& r : present)
            already = already || r.IDDocument == model;
        if (already)
            continue;
        // 3. The first typed model fixes the dossier's type.
        if (f == 0 && type != 0)
            f = type;
        accepted << model;
    }
    if (accepted.isEmpty())
        return 0;
    try {
        db().beginTransaction();
        int i = int(present.size());
        if (at >= 0 && at < present.size()) {
            i = at;
            // Makes room for the new block. With at = 1 and two models, the elements at positions
            // 2 and 3 go to 4 and 5, and the new ones get i + k + 1, that is 2 and 3.
            db().execute(QStringLiteral("UPDATE ElemDossier SET Position=Position+? WHERE ID=? AND Position>?"),
                         {int(accepted.size()), id, i});
        }
        for (int k = 0; k < accepted.size(); ++k)
            db().execute(QStringLiteral("INSERT INTO ElemDossier (ID, IDDoc, Position) VALUES (?, ?, ?)"),
                         {id, accepted[k], i + k + 1});
        // Written in the same transaction as the elements, so the dossier's network and its
        // contents cannot part.
        if (f != m_dossiers[index].ACDCDoc)
            db().execute(QStringLiteral("UPDATE Dossiers SET ACDCDoc=? WHERE ID=?"), {f, id});
        db().commit();
    } catch (const std::exception& e) {
        if (db().inTransaction())
            db().rollback();
        error(QString::fromUtf8(e.what()));
        return 0;
    }
    Refresh();
    return int(accepted.size());
}

bool TDossiersEditor::RemoveModels(int index, const QVector<int>& models)
{
    if (!CanChange(index) || models.isEmpty())
        return false;
    const int id = m_dossiers[index].ID;
    try {
        db().beginTransaction();
        for (int model : models) {
            // The settings the model had within this dossier go with it; its own settings are
            // untouched.
            db().execute(QStringLiteral("DELETE FROM ElemDossier WHERE ID=? AND IDDoc=?"), {id, model});
            db().execute(QStringLiteral("DELETE FROM ParamFichier WHERE IDDossier=? AND IDDoc=?"), {id, model});
        }
        // The remaining elements renumbered; a dossier left without typed models is of any network again.
        platform::SqlRecordset e =
            db().select(QStringLiteral("SELECT rowid FROM ElemDossier WHERE ID=? ORDER BY Position, rowid"), {id});
        int n = 0;
        for (; !e.eof(); e.next())
            db().execute(QStringLiteral("UPDATE ElemDossier SET Position=? WHERE rowid=?"), {++n, e.value(0)});
        // AddModels lets in a single non-zero type, so the maximum picks that type out from among
        // the zeros: models of types 0 and 1 give 1. With no models left MAX is NULL, which is
        // read as 0.
        platform::SqlRecordset typed = db().select(
            QStringLiteral("SELECT MAX(D.ACDCDoc) FROM ElemDossier AS E INNER JOIN Document AS D ON "
                           "E.IDDoc=D.IDDocument WHERE E.ID=?"),
            {id});
        const int type = typed.isEmpty() || typed.value(0).isNull() ? 0 : typed.value(0).toInt();
        db().execute(QStringLiteral("UPDATE Dossiers SET ACDCDoc=? WHERE ID=?"), {type, id});
        db().commit();
    } catch (const std::exception& e) {
        if (db().inTransaction())
            db().rollback();
        error(QString::fromUtf8(e.what()));
        return false;
    }
    Refresh();
    return true;
}

// Moves an element of a dossier up, `element` being its index in Composition. The updates rely on
// its stored position being that index + 1. The first element has nothing above it and is refused.
bool TDossiersEditor::MoveElementUp(int index, int element, int places)
{
    const QVector<TModelRow> rows = Composition(index);
    if (!CanChange(index) || element < 1 || element >= rows.size())
        return false;
    const int id = m_dossiers[index].ID;
    // Index 3 stands at position 4. With places 2, n is 2: the elements at positions 2 and 3 go to
    // 3 and 4, and the moved one takes 3 - 2 + 1 = 2.
    const int n = std::min(places, element);
    db().beginTransaction();
    db().execute(QStringLiteral("UPDATE ElemDossier SET Position=Position+1 WHERE ID=? AND Position>? AND Position<=?"),
                 {id, element - n, element});
    db().execute(QStringLiteral("UPDATE ElemDossier SET Position=? WHERE ID=? AND IDDoc=?"),
                 {element - n + 1, id, rows[element].IDDocument});
    db().commit();
    return true;
}

bool TDossiersEditor::MoveElementDown(int index, int element, int places)
{
    const QVector<TModelRow> rows = Composition(index);
    if (!CanChange(index) || element < 0 || element >= rows.size() - 1)
        return false;
    const int id = m_dossiers[index].ID;
    db().beginTransaction();
    db().execute(QStringLiteral("UPDATE ElemDossier SET Position=Position-1 WHERE ID=? AND Position<=? AND Position>?"),
                 {id, element + places, element});
    db().execute(QStringLiteral("UPDATE ElemDossier SET Position=? WHERE ID=? AND IDDoc=?"),
                 {element + places, id, rows[element].IDDocument});
    db().commit();
    return true;
}

} // namespace fer
