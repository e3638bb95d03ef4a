#pragma once
// "Localisation": the languages of the field labels, as the program database
// lists them (its LanguagesTable: key and name), shown in the form's main
// panel, which the print management window lays on its "Traductions" page.
// The form edits nothing yet: its keys are not its own.
#include <QString>
#include <QStringList>
#include <QWidget>

class QKeyEvent;
class QListWidget;

namespace fer {

struct TLabelLanguage {
    int key = 0;
    QString name;
};

// The languages of the field labels by key; empty, with the database's
// message in `error`, when the table cannot be read.
QVector<TLabelLanguage> ReadLabelLanguages(const QString& database, QString* error = nullptr);

class TF_ModifLbPckl : public QWidget {
    Q_OBJECT
public:
    explicit TF_ModifLbPckl(const QString& database, QWidget* parent = nullptr);
    ~TF_ModifLbPckl() override;
    // The panel a host lays elsewhere; TakeBackPanel puts it back on the form.
    QWidget* Main_Panel() const { return m_panel; }
    void TakeBackPanel();
    QListWidget* Languages() const { return m_languages; }
    // A key the host forwards; true when the form used it (none yet).
    bool FormKeyDown(QKeyEvent* event);

private:
    QWidget* m_panel = nullptr;
    QListWidget* m_languages = nullptr;
};

} // namespace fer
