#pragma once
// The window "Transférer l'affaire": the files that go with a project when it
// is handed to someone else.
#include <QDialog>
#include <QString>
#include <QStringList>

class QListWidget;

namespace fer {

// The files of a project: the project file, then its side files beside it
// (same name; styles, report, views, library, configuration, quotation,
// database) that exist. Empty without a project file.
QStringList ProjectTransferFiles(const QString& projectFile);

class TTransfertForm : public QDialog {
    Q_OBJECT
public:
    explicit TTransfertForm(QWidget* owner = nullptr);
    // Lists the files of the project in the window.
    void ListeFichiers(const QString& projectFile);
    QStringList Files() const { return m_files; }

private:
    QListWidget* m_list = nullptr;
    QStringList m_files;
};

} // namespace fer
