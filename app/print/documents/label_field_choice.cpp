/*
 * Keeps the fields chosen for one record kind in step with a fixed-size array in the preferences.
 * LoadRecordList reads the kinds on offer; SetCurrentTabAssoc picks one, and with it the array and
 * its capacity; InitListCatOfRecord then gathers the fields that can be chosen, and
 * InitListFieldsForRec turns the stored numbers into m_chosen. Add, Remove, RemoveAll and Move
 * change m_chosen, write the array through setArray and set Modified. Changing the kind reloads
 * neither list, so the two InitList calls have to follow it.
 */
#include "print/documents/label_field_choice.h"

#include "catalogues/print_module.h"
#include "helpers/record_field_lists.h"
#include "platform/sql/sql_connection.h"
#include "print/documents/field_categories.h"

#include <QMap>
#include <QRegularExpression>

namespace fer {

namespace {

// Reads the unsigned 16-bit little-endian word at word index i, not byte index. Word 0 of a field
// array is its count, words 1 and up are the field numbers.
int word(const uint8_t* a, int i) { return int(a[2 * i]) | (int(a[2 * i + 1]) << 8); }

// Keeps the low 16 bits of v: 1005 is stored as the bytes ED 03, which word() reads back as 1005.
void setWord(uint8_t* a, int i, int v)
{
    a[2 * i] = uint8_t(v & 0xFF);
    a[2 * i + 1] = uint8_t((v >> 8) & 0xFF);
}

// Without a print module every label is empty, and a field with an empty label is left out of
// "Tous les champs" and of the chosen list.
QString makersLabel(const QString& signature, const QString& field, const QString& language)
{
    TPrintModule1* module = PrintModule1();
    return module ? module->LabelOfField(false, signature, true, language, field) : QString();
}

} // namespace

// fillKind and InitListFieldsForRec call this without testing it, so whatever replaces the default
// must be callable.
std::function<QString(const QString&, const QString&, const QString&)> ChooserFieldLabel = makersLabel;

TFieldChooser::TFieldChooser(TOptEtiqUnif* options, bool offerCompliance)
    : m_options(options), m_offerCompliance(offerCompliance)
{
}

bool TFieldChooser::LoadRecordList(platform::SqlConnection& db, const QString& language)
{
    m_records.clear();
    QStringList codes{QStringLiteral("GEN"), QStringLiteral("TAB"), QStringLiteral("KAN"), QStringLiteral("CI"),
                      QStringLiteral("ASI")};
    // The placeholders are counted from this list, so a further code needs no change to the SQL
    // text. The order of the codes has no effect either, since the rows come back by rowid.
    if (m_offerCompliance)
        codes << QStringLiteral("CONF");
    QStringList marks;
    // The language is bound first because its placeholder stands before those of the IN list.
    QVariantList values{language};
    for (const QString& c : codes) {
        marks << QStringLiteral("?");
        values << c;
    }
    try {
        platform::SqlRecordset rs = db.select(QStringLiteral("SELECT FieldName, Label FROM FieldList_Orvo WHERE "
                                                             "TableName = 'LISTETABLES' AND Language = ? AND "
                                                             "FieldName IN (%1) ORDER BY rowid")
                                                  .arg(marks.join(QLatin1Char(','))),
                                              values);
        for (; !rs.eof(); rs.next())
            m_records.append({rs.asString(QStringLiteral("FieldName")), rs.asString(QStringLiteral("Label"))});
    } catch (const std::exception& e) {
        if (ShowError)
            ShowError(QString::fromUtf8(e.what()));
    }
    // Rows read before a failure are kept, so the answer can be true even after ShowError was
    // called.
    return !m_records.isEmpty();
}

// Null means the current kind has nothing to store into, either because there are no options or
// because the code has no array, as with "CONF". The other methods take null as "no array" and
// leave the preferences alone.
uint8_t* TFieldChooser::currentArray() const
{
    if (!m_options)
        return nullptr;
    const QString c = m_tabAssoc.toUpper();
    if (c == QLatin1String("GEN"))
        return m_options->ChampsGen;
    if (c == QLatin1String("TAB"))
        return m_options->ChampsTab;
    if (c == QLatin1String("KAN"))
        return m_options->ChampsKan;
    if (c == QLatin1String("CI"))
        return m_options->ChampsCir;
    if (c == QLatin1String("ASI"))
        return m_options->ChampsASI;
    return nullptr;
}

void TFieldChooser::SetCurrentTabAssoc(const QString& code)
{
    if (code == m_tabAssoc)
        return;
    // The code is set before the capacity is worked out, because currentArray() looks at
    // m_tabAssoc. Circuits hold 16 numbers, the other kinds with an array 10, and a kind without
    // one 0.
    m_tabAssoc = code;
    m_maxItem = !currentArray() ? 0 : code.compare(QLatin1String("CI"), Qt::CaseInsensitive) == 0 ? 16 : 10;
}

QVector<int> TFieldChooser::CurrentArray() const
{
    QVector<int> out;
    // The stored count is capped at the capacity, so a count of 40 in a ten-field array still
    // reads ten numbers and stays inside it.
    if (const uint8_t* a = currentArray())
        for (int i = 1; i <= std::min(word(a, 0), m_maxItem); ++i)
            out << word(a, i);
    return out;
}

void TFieldChooser::setArray(const QVector<int>& numbers)
{
    uint8_t* a = currentArray();
    if (!a)
        return;
    const int n = std::min(int(numbers.size()), m_maxItem);
    // The count and every slot are zeroed first, so a list that gets shorter leaves no old numbers
    // behind it. This touches m_maxItem + 1 words, which each array must have room for.
    for (int i = 0; i <= m_maxItem; ++i)
        setWord(a, i, 0);
    setWord(a, 0, n);
    for (int i = 0; i < n; ++i)
        setWord(a, i + 1, numbers[i]);
}

// Appends one kind's root and categories to m_categories. With `continuation` the numbers and
// category ids are raised by 1000, which keeps them apart from those of the kind listed before.
void TFieldChooser::fillKind(platform::SqlConnection& db, const QString& signature, const QString& language,
                             bool continuation)
{
    const int shift = continuation ? 1000 : 0;
    const std::optional<QStringList> names = RecordFieldNames(signature);
    const QStringList technical = GetHiddenFieldsList(signature);
    // 1. 2. "Tous les champs": the labelled fields that are not technical, by label, each label once.
    TChooserCategory root{0, QStringLiteral("Tous les champs") + (continuation ? QStringLiteral(" (suite)") : QString()),
                          {}};
    if (names) {
        // The map sorts the fields by label. When two fields share a label, the first in record
        // order is kept.
        QMap<QString, TChooserField> byLabel;
        for (int i = 0; i < names->size(); ++i) {
            const QString& name = names->at(i);
            const QString label = ChooserFieldLabel(signature, name, language);
            if (label.isEmpty() || technical.contains(name, Qt::CaseInsensitive) || byLabel.contains(label))
                continue;
            // A field number is its place in the record counted from 1, so the fifth field is 5,
            // or 1005 in the continuation.
            byLabel.insert(label, {m_tabAssoc, i + 1 + shift, label});
        }
        for (const TChooserField& f : byLabel)
            root.fields.append(f);
    }
    m_categories.append(root);
    // 3. 4. The dictionary's categories of the kind, their fields in their order.
    platform::SqlRecordset cats = SelectKindCategories(db, signature, language);
    for (; !cats.eof(); cats.next()) {
        TChooserCategory cat{int(cats.asInteger(QStringLiteral("IdCat"))) + shift,
                             cats.asString(QStringLiteral("DisplayLabel")),
                             {}};
        // The query takes IdCat as stored; the shift applies just to the id kept in the category.
        platform::SqlRecordset fields = db.select(
            QStringLiteral("SELECT GlobalFieldName FROM ChampsCat WHERE IdCat = ? ORDER BY Position"),
            {cats.asInteger(QStringLiteral("IdCat"))});
        for (; !fields.eof(); fields.next()) {
            const QString name = fields.asString(QStringLiteral("GlobalFieldName"));
            // The name is escaped and anchored so that it matches a whole field name, in either
            // case. A name the record does not have gets number 0 before the shift and is still
            // listed.
            const int index = names ? int(names->indexOf(QRegularExpression(
                                          QStringLiteral("^%1$").arg(QRegularExpression::escape(name)),
                                          QRegularExpression::CaseInsensitiveOption)))
                                    : -1;
            cat.fields.append({m_tabAssoc, (index < 0 ? 0 : index + 1) + shift,
                               ChooserFieldLabel(signature, name, language)});
        }
        m_categories.append(cat);
    }
}

void TFieldChooser::InitListCatOfRecord(platform::SqlConnection& db, const QString& language)
{
    m_categories.clear();
    try {
        // The root category is appended before the category query runs, so it stays listed when
        // that query fails.
        fillKind(db, m_tabAssoc, language, false);
        if (m_tabAssoc.compare(QLatin1String("CI"), Qt::CaseInsensitive) == 0)
            fillKind(db, QStringLiteral("CONF"), language, true);
    } catch (const std::exception& e) {
        if (ShowError)
            ShowError(QString::fromUtf8(e.what()));
    }
}

void TFieldChooser::InitListFieldsForRec(const QString& language)
{
    m_chosen.clear();
    const std::optional<QStringList> names = RecordFieldNames(m_tabAssoc);
    if (!currentArray() || !names)
        return;
    const bool circuits = m_tabAssoc.compare(QLatin1String("CI"), Qt::CaseInsensitive) == 0;
    const std::optional<QStringList> compliance =
        circuits ? RecordFieldNames(QStringLiteral("CONF")) : std::optional<QStringList>();
    try {
        for (const int n : CurrentArray()) {
            // The number is looked up in the kind's own fields first, and as a compliance field
            // when that gives no label. For 1005 in a record of fewer fields, the compliance index
            // is 1005 - 1001 = 4, its fifth field.
            const QString label = n >= 1 && n <= names->size() ? ChooserFieldLabel(m_tabAssoc, names->at(n - 1), language)
                                                               : QString();
            if (!label.isEmpty()) {
                m_chosen.append({m_tabAssoc, n, label});
                continue;
            }
            // A compliance field of a circuit.
            if (circuits && compliance && n - 1000 >= 1 && n - 1000 <= compliance->size()) {
                const QString conf = ChooserFieldLabel(QStringLiteral("CONF"), compliance->at(n - 1001), language);
                if (!conf.isEmpty())
                    m_chosen.append({QStringLiteral("CONF"), n, conf});
            }
        }
    } catch (const std::exception&) {
        // A failing look-up empties the array.
        m_chosen.clear();
        setArray({});
    }
}

int TFieldChooser::Add(const QVector<TChooserField>& fields, int before)
{
    // A position outside the list means the end.
    int at = before < 0 || before > m_chosen.size() ? int(m_chosen.size()) : before;
    int added = 0;
    for (const TChooserField& f : fields) {
        if (m_chosen.size() >= m_maxItem)
            break;
        // Numbers alone decide what is a duplicate; the shift of 1000 keeps a circuit field and a
        // compliance field distinct.
        if (std::any_of(m_chosen.cbegin(), m_chosen.cend(), [&](const TChooserField& c) { return c.number == f.number; }))
            continue;
        // The position advances with each insertion, so the fields keep their given order: B and C
        // added before 1 in A, D give A, B, C, D.
        m_chosen.insert(at++, f);
        ++added;
    }
    QVector<int> numbers;
    for (const TChooserField& c : m_chosen)
        numbers << c.number;
    setArray(numbers);
    Modified = true;
    return added;
}

void TFieldChooser::Remove(QVector<int> positions)
{
    // Removal runs from the highest position down, so that taking one out does not move those
    // still to come. Sorting also lets std::unique drop repeated positions.
    std::sort(positions.begin(), positions.end(), std::greater<int>());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    // Starts from the stored array and not from m_chosen, so that numbers without a label, which
    // are not listed, survive the removal.
    QVector<int> numbers = CurrentArray();
    for (int p : positions) {
        if (p < 0 || p >= m_chosen.size())
            continue;
        numbers.removeOne(m_chosen[p].number);
        m_chosen.removeAt(p);
    }
    setArray(numbers);
    Modified = true;
}

void TFieldChooser::RemoveAll()
{
    // This empties the whole array, including numbers that had no label and were not listed.
    setArray({});
    m_chosen.clear();
    Modified = true;
}

void TFieldChooser::Move(int from, int to)
{
    if (from < 0 || from >= m_chosen.size() || to < 0 || to >= m_chosen.size() || from == to)
        return;
    // `to` is the place the field has after the move: moving 0 to 2 turns A, B, C into B, C, A.
    m_chosen.move(from, to);
    // The array in the list's order.
    QVector<int> numbers;
    for (const TChooserField& c : m_chosen)
        numbers << c.number;
    setArray(numbers);
    Modified = true;
}

} // namespace fer
