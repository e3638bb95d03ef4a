/*
 * Loads one document's table settings into memory, lets the caller change them there and writes
 * them back in Save. Open comes first: it makes or completes the ParamTableur row, reads it into
 * m_row, then works out the fields offered and the columns chosen. The setters touch only the
 * members, so apart from the row or fonts supplied at opening the database changes in Save alone.
 * TabAssoc reads the kind out of m_row, which is why the row must be loaded, or a new kind set,
 * before the categories are filled.
 */
#include "print/documents/table_composition.h"

#include "helpers/field_helpers.h"
#include "print/documents/document_model.h"
#include "print/documents/logfont_blob.h"
#include "print/documents/table_border_editor.h"
#include "platform/metafile/gdi_types.h"
#include "platform/sql/sql_connection.h"

namespace fer {

namespace {

// Lower case like the keys of m_row, since Save compares against them to keep the id out of its
// SET list.
const QString kIdColumn = QStringLiteral("iddoc");

// The fonts of a new row: Tahoma of 11 pixels.
QByteArray defaultFontBlob()
{
    platform::TLogFont font;
    // A negative LOGFONT height asks for the height of the characters; a positive one would mean
    // the cell, internal leading included.
    font.Height = -11;
    font.FaceName = QStringLiteral("Tahoma");
    return LogFontToBlob(font);
}

bool isBoolColumn(const platform::SqlColumn& column)
{
    // Goes by the type written in the table's declaration; SetValue relies on it to store true or
    // false instead of an index.
    return column.declaredType.compare(QLatin1String("BOOLEAN"), Qt::CaseInsensitive) == 0;
}

} // namespace

bool ReadDocumentKind(platform::SqlConnection& db, int idDocument, int& modelType, QString& codeTabAssoc, bool* locked)
{
    platform::SqlRecordset rs = db.select(
        QStringLiteral("SELECT ModelType, CodeTabAssoc, VerouOrvo FROM Document WHERE IDDocument = ?"), {idDocument});
    // The output arguments keep what the caller put in them when there is no such document.
    if (rs.isEmpty())
        return false;
    modelType = int(rs.asInteger(QStringLiteral("ModelType")));
    codeTabAssoc = rs.asString(QStringLiteral("CodeTabAssoc"));
    if (locked)
        *locked = rs.asBoolean(QStringLiteral("VerouOrvo"));
    return true;
}

TTableComposition::TTableComposition(platform::SqlConnection& db, int idDocument, int modele,
                                     const QString& codeTabAssoc, const QString& language)
    : m_db(db), m_id(idDocument), m_modele(modele), m_codeTabAssoc(codeTabAssoc), m_language(language)
{
}

void TTableComposition::error(const QString& message) const
{
    if (ShowError)
        ShowError(message);
}

bool TTableComposition::ReadOnly() const { return m_db.mode() == platform::TConnectMode::cmRead; }

bool TTableComposition::Open()
{
    try {
        // The row must exist before it is read, otherwise readRow would fill m_row with nulls
        // instead of the default fonts.
        ensureRow();
        readRow();
    } catch (const std::exception& e) {
        error(QString::fromUtf8(e.what()));
        return false;
    }
    // The rules of the showing, on the working row only.
    if (m_modele == 13) {
        // A stored TypeCumul carries the total as an added 2: 3 is read as choice 1 with the
        // total, 2 as choice 0 with it. The boxes come first because TotalVisible reads them. The
        // writes are quiet so that merely opening does not count as a change.
        m_boxes = BillBoxesOf(IntValue(QStringLiteral("TypeNomenclature")));
        const int cumul = IntValue(QStringLiteral("TypeCumul"));
        m_total = TotalVisible() && (cumul == 2 || cumul == 3);
        if (cumul > 1)
            SetValue(QStringLiteral("TypeCumul"), cumul - 2, true);
    } else if (m_modele == 4) {
        // For this kind TypeNomenclature holds three option bits, so a value above 7 cannot be one
        // of theirs and is reset to none.
        SetValue(QStringLiteral("TypeCumul"), 1, true);
        if (IntValue(QStringLiteral("TypeNomenclature")) > 7)
            SetValue(QStringLiteral("TypeNomenclature"), 0, true);
    }
    try {
        fillCategories();
        readColumns();
    } catch (const std::exception& e) {
        error(QString::fromUtf8(e.what()));
    }
    return true;
}

void TTableComposition::ensureRow()
{
    platform::SqlRecordset rs = m_db.select(
        QStringLiteral("SELECT FontHeader, FontCells FROM ParamTableur WHERE IDDoc = ?"), {m_id});
    // Nothing is written on a read-only connection; readRow then gives each column a null value if
    // the row is absent.
    if (ReadOnly())
        return;
    if (rs.isEmpty()) {
        m_db.execute(QStringLiteral("INSERT INTO ParamTableur (IDDoc, FontHeader, FontCells) VALUES (?, ?, ?)"),
                     {m_id, defaultFontBlob(), defaultFontBlob()});
        return;
    }
    // A column name cannot be bound, so it is put into the statement from this fixed pair. A font
    // already stored is left alone.
    for (const char* column : {"FontHeader", "FontCells"}) {
        const QString name = QString::fromLatin1(column);
        if (rs.value(name).toByteArray().isEmpty())
            m_db.execute(QStringLiteral("UPDATE ParamTableur SET %1 = ? WHERE IDDoc = ?").arg(name),
                         {defaultFontBlob(), m_id});
    }
}

void TTableComposition::readRow()
{
    platform::SqlRecordset rs = m_db.select(QStringLiteral("SELECT * FROM ParamTableur WHERE IDDoc = ?"), {m_id});
    m_row.clear();
    m_boolColumns.clear();
    // The columns are walked even when no row came back, so m_row and m_boolColumns still know
    // each name.
    for (int i = 0; i < rs.fieldCount(); ++i) {
        const QString name = rs.column(i).name.toLower();
        m_row.insert(name, rs.isEmpty() ? QVariant() : rs.value(i));
        if (isBoolColumn(rs.column(i)))
            m_boolColumns << name;
    }
    // Set from m_id and not from the result, so the id is right even without a row.
    m_row.insert(kIdColumn, m_id);
}

void TTableComposition::readColumns()
{
    m_chosen.clear();
    const QString signature = TabAssoc();
    if (RecordFieldNames(signature)) {
        // The left-to-right order of the columns rests on rowid: Save deletes them and inserts
        // them again in the order of m_chosen.
        platform::SqlRecordset rs = m_db.select(
            QStringLiteral("SELECT GlobalFieldName, ColWidth FROM ChampsTableur WHERE IDDoc = ? ORDER BY rowid"),
            {m_id});
        for (; !rs.eof(); rs.next()) {
            const QString name = rs.asString(QStringLiteral("GlobalFieldName"));
            QString label = RecordFieldLabel(signature, name, m_language);
            // A field without a label in this language is shown under its own name.
            m_chosen.append({name, label.isEmpty() ? name : label, rs.value(QStringLiteral("ColWidth"))});
        }
    }
    // The state Modified and Save compare with; it is empty when the record code has no known
    // fields.
    m_oldNames = chosenNames(m_chosen);
}

void TTableComposition::fillCategories()
{
    m_categories = TableFieldCategories(m_db, TabAssoc(), m_language);
}

QString TTableComposition::TabAssoc() const
{
    // For kinds 13, 14 and 17 the code is a comma list and the kind held in m_row picks the
    // element. The answer therefore changes as soon as that column is set, before any saving.
    switch (m_modele) {
    case 13:
        return ExtractField(IntValue(QStringLiteral("TypeNomenclature")), m_codeTabAssoc, QLatin1Char(','));
    case 14:
        return ExtractField(IntValue(QStringLiteral("TypePrix")), m_codeTabAssoc, QLatin1Char(','));
    case 17:
        return ExtractField(IntValue(QStringLiteral("TypeCheminement")), m_codeTabAssoc, QLatin1Char(','));
    default:
        return m_codeTabAssoc;
    }
}

QString TTableComposition::Caption() const
{
    return QStringLiteral("Composition du tableau à partir des champs de type %1")
        .arg(RecordKindCaption(m_db, TabAssoc(), m_language));
}

QString TTableComposition::TitleText() const
{
    platform::SqlRecordset rs = m_db.select(QStringLiteral("SELECT DisplayLabel FROM NameEntity WHERE TypeEntity = 2 "
                                                           "AND IDEntity = ? AND Langue = ?"),
                                            {m_id, m_language});
    // The title stays empty when the document has no name in this language.
    return QStringLiteral("Titre du tableau : %1").arg(rs.isEmpty() ? QString() : rs.asString(QStringLiteral("DisplayLabel")));
}

void TTableComposition::SetValue(const QString& column, const QVariant& value, bool quiet)
{
    const QString name = column.toLower();
    // Any non-zero index becomes true in a Boolean column, so 2 is stored as true. The list of
    // such columns comes from readRow, so a value set before Open would go in unconverted.
    m_row.insert(name, m_boolColumns.contains(name) ? QVariant(value.toInt() != 0) : value);
    if (!quiet)
        m_modified = true;
}

void TTableComposition::SetCumul(int index)
{
    SetValue(QStringLiteral("TypeCumul"), index);
    // The separator applies to choices 1 and 3 only, the same test as SeparatorEnabled; any other
    // choice clears it so that no hidden setting is saved.
    if (index != 1 && index != 3)
        SetValue(QStringLiteral("SeparateurTable"), 0);
}

bool TTableComposition::SeparatorEnabled() const
{
    const int cumul = IntValue(QStringLiteral("TypeCumul"));
    return cumul == 1 || cumul == 3;
}

void TTableComposition::SetBillKindIndex(int kind)
{
    SetValue(QStringLiteral("TypeNomenclature"), kind);
    // Must follow the SetValue, because the categories are looked up through TabAssoc, which reads
    // the new kind from the row.
    fillCategories();
}

void TTableComposition::SetCostKind(int kind)
{
    SetValue(QStringLiteral("TypePrix"), kind);
    fillCategories();
}

void TTableComposition::SetRouteKind(int kind) { SetValue(QStringLiteral("TypeCheminement"), kind); }

void TTableComposition::SetFont(bool header, const platform::TLogFont& font, quint32 colour)
{
    SetValue(header ? QStringLiteral("FontHeader") : QStringLiteral("FontCells"), LogFontToBlob(font));
    // Widened to 64 bits so that a colour with its top bit set is not stored as a negative number.
    SetValue(header ? QStringLiteral("FontHeaderColor") : QStringLiteral("FontCellsColor"), qint64(colour));
}

void TTableComposition::ToggleBillBox(int index, bool checked)
{
    // The qualified name is needed because this method hides the free function. That function
    // changes m_boxes in place, so TotalVisible below already sees the new boxes.
    const int kind = fer::ToggleBillBox(m_boxes, index, checked, IntValue(QStringLiteral("TypeNomenclature")));
    SetBillKindIndex(kind);
    if (!TotalVisible())
        m_total = false;
}

void TTableComposition::SetTotal(bool checked)
{
    m_total = checked && TotalVisible();
    const int cumul = IntValue(QStringLiteral("TypeCumul"));
    // Save leaves its added 2 in the row, so unchecking afterwards has to take it off: 3 becomes
    // 1. When checked, nothing is added here; Save does that.
    if (!checked && cumul > 1)
        SetValue(QStringLiteral("TypeCumul"), cumul - 2);
    // Set by hand because the total may change without any column of the row changing until Save.
    m_modified = true;
}

void TTableComposition::SetCircuitOption(int bit, bool checked)
{
    // The column that holds the kind of a bill holds option bits for a circuit table.
    SetValue(QStringLiteral("TypeNomenclature"),
             CircuitTableOptions(IntValue(QStringLiteral("TypeNomenclature")), bit, checked));
}

void TTableComposition::Add(const QVector<TCategoryField>& fields, int before)
{
    // Any position outside the list means the end. The index advances with each insertion, so the
    // fields keep their given order.
    int at = before < 0 || before > m_chosen.size() ? int(m_chosen.size()) : before;
    for (const TCategoryField& f : fields)
        m_chosen.insert(at++, {f.name, f.label, QVariant()});
}

void TTableComposition::Remove(QVector<int> positions)
{
    // Removal runs from the highest position down so that the lower ones stay valid, and
    // duplicates go first so that no neighbour is removed in their place: {1, 3, 1} removes 3,
    // then 1.
    std::sort(positions.begin(), positions.end(), std::greater<int>());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    for (int p : positions)
        if (p >= 0 && p < m_chosen.size())
            m_chosen.removeAt(p);
}

void TTableComposition::Move(int from, int to)
{
    if (from < 0 || from >= m_chosen.size() || to < 0 || to >= m_chosen.size() || from == to)
        return;
    // `to` is the final position: moving 0 to 2 in A B C gives B C A.
    m_chosen.move(from, to);
}

QString TTableComposition::chosenNames(const QVector<TChosenField>& fields) const
{
    QString names;
    // Names are joined in order, so A and B give "a,b,". Reordering therefore counts as a change,
    // while a width or a label does not.
    for (const TChosenField& f : fields)
        names += f.name.toLower() + QLatin1Char(',');
    return names;
}

bool TTableComposition::Modified() const { return m_modified || chosenNames(m_chosen) != m_oldNames; }

TDocParam TTableComposition::BorderParams() const
{
    TDocParam p;
    p.TypBord = uint8_t(IntValue(QStringLiteral("TypBord")));
    p.TypVLine = uint8_t(IntValue(QStringLiteral("TypVLine")));
    p.TypHLine = uint8_t(IntValue(QStringLiteral("TypHLine")));
    // Read as 64 bits because the upper half of the uint32_t range does not fit an int.
    p.ClBord = uint32_t(Value(QStringLiteral("ClBord")).toLongLong());
    p.ClVLine = uint32_t(Value(QStringLiteral("ClVLine")).toLongLong());
    p.ClHLine = uint32_t(Value(QStringLiteral("ClHLine")).toLongLong());
    p.Selection = uint8_t(IntValue(QStringLiteral("Selection")));
    p.SeparateurTable = uint8_t(IntValue(QStringLiteral("SeparateurTable")));
    p.ChpSeparateur = uint8_t(IntValue(QStringLiteral("ChpSeparateur")));
    p.PagesByCols = IntValue(QStringLiteral("PagesByCols")) != 0;
    return p;
}

bool TTableComposition::Save(const TTableBorderEditor* borders)
{
    if (ReadOnly())
        return false;
    // 1. The border editor's copy.
    if (borders) {
        TDocParam p = BorderParams();
        // True only when something differs, so untouched borders do not mark the composition as
        // modified.
        if (borders->Save(p)) {
            SetValue(QStringLiteral("TypBord"), p.TypBord);
            SetValue(QStringLiteral("TypVLine"), p.TypVLine);
            SetValue(QStringLiteral("TypHLine"), p.TypHLine);
            SetValue(QStringLiteral("ClBord"), qint64(p.ClBord));
            SetValue(QStringLiteral("ClVLine"), qint64(p.ClVLine));
            SetValue(QStringLiteral("ClHLine"), qint64(p.ClHLine));
            SetValue(QStringLiteral("Selection"), p.Selection);
        }
    }
    // 2. The routes' sections and itineraries head their rows with their first column.
    const int route = IntValue(QStringLiteral("TypeCheminement"));
    if (m_modele == 17 && (route == 1 || route == 2))
        SetValue(QStringLiteral("UserRowHeader"), 1, true);
    // 3. The total of a bill of receivers.
    if (m_modele == 13 && TotalVisible()) {
        // The total is folded back into TypeCumul: 0 becomes 2 and 1 becomes 3. A value already at
        // 2 or more is not raised, so a second Save does not add it twice.
        const int cumul = IntValue(QStringLiteral("TypeCumul"));
        if (cumul < 2 && m_total)
            SetValue(QStringLiteral("TypeCumul"), cumul + 2, true);
        else if (cumul > 2 && !m_total)
            SetValue(QStringLiteral("TypeCumul"), cumul - 2, true);
    }
    // 4. The row.
    try {
        QStringList sets;
        QVariantList values;
        // Names and values are gathered in the same pass so that each placeholder meets its value;
        // the id is appended last for the WHERE. Names are quoted because they cannot be bound.
        for (auto it = m_row.cbegin(); it != m_row.cend(); ++it) {
            if (it.key() == kIdColumn)
                continue;
            sets << QStringLiteral("\"%1\" = ?").arg(it.key());
            values << it.value();
        }
        values << m_id;
        m_db.execute(QStringLiteral("UPDATE ParamTableur SET %1 WHERE IDDoc = ?").arg(sets.join(QLatin1String(", "))),
                     values);
    } catch (const std::exception& e) {
        error(QString::fromUtf8(e.what()));
        return false;
    }
    // 5. The columns, when they changed; a column kept keeps the width it had.
    if (chosenNames(m_chosen) == m_oldNames)
        return true;
    // The stored widths must be read before the DELETE below removes them.
    platform::SqlRecordset old = m_db.select(
        QStringLiteral("SELECT GlobalFieldName, ColWidth FROM ChampsTableur WHERE IDDoc = ? ORDER BY rowid"), {m_id});
    // A multi map, since the same field may be chosen twice, each time with a width of its own.
    QMultiMap<QString, QVariant> widths;
    for (; !old.eof(); old.next())
        widths.insert(old.asString(QStringLiteral("GlobalFieldName")).toLower(), old.value(QStringLiteral("ColWidth")));
    try {
        // Covers the columns only: the row written above stays saved if an insert fails.
        platform::SqlTransaction transaction(m_db);
        m_db.execute(QStringLiteral("DELETE FROM ChampsTableur WHERE IDDoc = ?"), {m_id});
        for (TChosenField& f : m_chosen) {
            const QString key = f.name.toLower();
            // A null width marks a column added since loading or stored without one. A field
            // removed and added again thus gets its old width back.
            if (f.colWidth.isNull() && widths.contains(key)) {
                // The first stored width of the name, once.
                auto it = widths.find(key);
                f.colWidth = it.value();
                widths.erase(it);
            }
            m_db.execute(QStringLiteral("INSERT INTO ChampsTableur (IDDoc, GlobalFieldName, ColWidth) VALUES (?, ?, ?)"),
                         {m_id, f.name, f.colWidth});
        }
        transaction.commit();
    } catch (const std::exception& e) {
        error(QString::fromUtf8(e.what()));
        return false;
    }
    // Moved only after the commit, so after a failure Modified still reports the columns as
    // changed.
    m_oldNames = chosenNames(m_chosen);
    return true;
}

} // namespace fer
