#pragma once
// The window "Transférer l'affaire": the saved project and the files it
// depends on, in a tree and a table that share their tick boxes; the layout
// of the archive, the transfer report with the user's remarks; the archive
// stored where the user chooses or handed to the mail program.
#include "settings/transfer_archive.h"

#include <QDialog>
#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace fer {

class TTransfertForm : public QDialog {
    Q_OBJECT
public:
    // The transfer kinds, in the list's order.
    enum TNature { ntArchive = 0, ntMail = 1, ntSupportMail = 2 };

    // What the window asks of its project window and of the desktop; each has
    // a default (no change pending; no log; the save dialog; the mail program).
    struct THooks {
        std::function<bool()> modified;
        std::function<void(const QString& created)> logCreated;
        std::function<QString(const QString& folder, const QString& proposed, const QString& filter)> chooseTarget;
        std::function<bool(const QString& archive, bool toSupport)> sendMail;
    };

    explicit TTransfertForm(QWidget* owner = nullptr);
    ~TTransfertForm() override;

    // Lists the project's files in both views; `archive` is where the archive
    // is made (the project's working folder).
    void ListeFichiers(const TTransferSources& sources, const QString& archive);
    TTransferModel& Model() { return m_model; }
    THooks Hooks;

    void SetNature(TNature nature);
    void SetLayout(TTransferLayout layout);
    void SetIncludeReport(bool on);
    void SetRemarks(const QString& text);
    // Ticks or unticks a file as a click in either view does.
    void SetTicked(int link, bool ticked);
    // "Ajouter un fichier..." with the file chosen.
    bool AddFile(const QString& path);
    // OK: true when the transfer was made and the window may close.
    bool Transfer();
    QString CountText() const;
    // The support mailbox; the setting ships empty (the mail then has no address).
    static QString SupportAddress();

protected:
    void accept() override;

private:
    void fillViews();
    void linkChanged(int link, bool ticked);
    QTreeWidgetItem* treeItemOf(int link) const;
    int tableRowOf(int link) const;
    void showPreview(const QString& path);
    TTransferLayout layout() const;

    TTransferModel m_model;
    QString m_archive;
    bool m_syncing = false;
    QTreeWidget* m_tree = nullptr;
    QTableWidget* m_table = nullptr;
    QComboBox* m_nature = nullptr;
    QCheckBox* m_report = nullptr;
    QRadioButton* m_layouts[3] = {};
    QLabel* m_preview = nullptr;
    QPlainTextEdit* m_remarks = nullptr;
    QLabel* m_count = nullptr;
};

} // namespace fer
