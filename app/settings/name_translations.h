#pragma once
// The translation of a name in every language: the rows of the program
// database's names table for one model or dossier (one per language), edited
// and written back with bound values; and the dialog that shows them.
#include <QDialog>
#include <QString>
#include <QVector>

class QTableWidget;

namespace fer {

struct TNameTranslation {
    QString language;
    QString label;
};

class TNameTranslations {
public:
    // The names of entity `id` of kind `typeEntity` (1 a dossier, 2 a model).
    TNameTranslations(const QString& database, int id, int typeEntity);
    // False, with the database's message in `error`, when the rows cannot be read.
    bool Load(QString* error = nullptr);
    const QVector<TNameTranslation>& Rows() const { return m_rows; }
    // A name kept to 50 characters; an empty one is refused.
    bool SetLabel(int row, const QString& label);
    // Writes the changed rows in one transaction; false with the message.
    bool Save(QString* error = nullptr);
    // The row of that language changed since loading.
    bool ModifCurLanguage(const QString& language) const;

private:
    QString m_database;
    int m_id = 0, m_type = 0;
    QVector<TNameTranslation> m_rows, m_loaded;
};

// "Traduction": the names in a table, one row per language; OK writes them.
class TF_Traduction : public QDialog {
    Q_OBJECT
public:
    TF_Traduction(TNameTranslations& names, QWidget* parent = nullptr);
    QTableWidget* Table() const { return m_table; }
    // OK: the edited names written; the dialog stays open on a database error.
    void done(int result) override;

private:
    TNameTranslations& m_names;
    QTableWidget* m_table = nullptr;
};

} // namespace fer
