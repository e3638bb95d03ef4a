/*
 * Edits the translated names of one entity, one row per language. Load fills two equal lists, the
 * working rows and the rows as loaded; SetLabel changes only the first, and Save and
 * ModifCurLanguage compare the two by position. Load must therefore succeed before either of them
 * is used, and before the dialog is built, since its constructor copies the rows into the table.
 * On OK the dialog passes the cells back through SetLabel and then calls Save.
 */
#include "settings/name_translations.h"

#include "helpers/message_dialogs.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

constexpr int kMaxName = 50;

} // namespace

TNameTranslations::TNameTranslations(const QString& database, int id, int typeEntity)
    : m_database(database), m_id(id), m_type(typeEntity)
{
}

// Both lists are filled from the same query. m_loaded is replaced only once every row has been
// read, and stays the reference for later comparisons.
bool TNameTranslations::Load(QString* error)
{
    m_rows.clear();
    try {
        platform::SqlConnection c(m_database, platform::TConnectMode::cmRead);
        c.open();
        platform::SqlRecordset rs = c.select(QStringLiteral("SELECT Langue, DisplayLabel FROM NameEntity WHERE "
                                                            "IDEntity=? AND TypeEntity=? ORDER BY Langue"),
                                             {m_id, m_type});
        for (; !rs.eof(); rs.next())
            m_rows << TNameTranslation{rs.value(QStringLiteral("Langue")).toString(),
                                       rs.value(QStringLiteral("DisplayLabel")).toString()};
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
    m_loaded = m_rows;
    return true;
}

// Blanks count as empty for the refusal, but an accepted label is stored with its surrounding
// blanks. A 60-character label is cut to its first 50, and a refused one leaves the row as it was.
bool TNameTranslations::SetLabel(int row, const QString& label)
{
    if (row < 0 || row >= m_rows.size() || label.trimmed().isEmpty())
        return false;
    m_rows[row].label = label.left(kMaxName);
    return true;
}

// Writes only rows whose label differs from the loaded one, and commits after the last update; an
// exception on the way skips the commit. m_loaded is not refreshed, so ModifCurLanguage still
// reports the change after a successful Save.
bool TNameTranslations::Save(QString* error)
{
    try {
        platform::SqlConnection c(m_database);
        c.open();
        platform::SqlTransaction t(c);
        for (int i = 0; i < m_rows.size(); ++i)
            if (m_rows[i].label != m_loaded[i].label)
                c.execute(QStringLiteral("UPDATE NameEntity SET DisplayLabel=? WHERE IDEntity=? AND TypeEntity=? AND "
                                         "Langue=?"),
                          {m_rows[i].label, m_id, m_type, m_rows[i].language});
        t.commit();
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

// Language codes are compared without regard to case, and the first matching row decides. A
// language without a row counts as unchanged.
bool TNameTranslations::ModifCurLanguage(const QString& language) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].language.compare(language, Qt::CaseInsensitive) == 0)
            return m_rows[i].label != m_loaded[i].label;
    return false;
}

// Keeps a reference to `names`, which must outlive the dialog. Table row i stands for names row i,
// and done() relies on that order.
TF_Traduction::TF_Traduction(TNameTranslations& names, QWidget* parent) : QDialog(parent), m_names(names)
{
    setWindowTitle(QStringLiteral("Traduction"));
    auto* layout = new QVBoxLayout(this);
    m_table = new QTableWidget(int(names.Rows().size()), 2, this);
    m_table->setObjectName(QStringLiteral("Q_NameEntity"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Langue"), QStringLiteral("Nom")});
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    for (int i = 0; i < names.Rows().size(); ++i) {
        auto* language = new QTableWidgetItem(names.Rows()[i].language);
        // The language is part of the key in Save's update, so only the name column can be edited.
        language->setFlags(language->flags() & ~Qt::ItemIsEditable);
        m_table->setItem(i, 0, language);
        m_table->setItem(i, 1, new QTableWidgetItem(names.Rows()[i].label));
    }
    layout->addWidget(m_table);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(420, 260);
}

// OK and Cancel both end here through accept() and reject(). Only OK copies the cells and saves.
void TF_Traduction::done(int result)
{
    if (result == QDialog::Accepted) {
        // SetLabel's result is ignored: a cell the user emptied keeps its earlier name and does
        // not stop the others.
        for (int i = 0; i < m_table->rowCount(); ++i)
            if (QTableWidgetItem* item = m_table->item(i, 1))
                m_names.SetLabel(i, item->text());
        QString error;
        if (!m_names.Save(&error)) {
            ShowMessageEx(error, this);
            // Returning without QDialog::done keeps the dialog open, so the user can try again or
            // cancel.
            return;
        }
    }
    QDialog::done(result);
}

} // namespace fer
