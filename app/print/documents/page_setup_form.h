#pragma once
// The program's part of the page-setup dialog of a project: the documents
// tree (dossiers and models), the check tree of the distributions to print,
// and the options (cover, folio list, one dossier per distribution, global
// cover, generic references, print language, document date with its menu,
// plan number, first page number) bound to TPageSetupChoices. What the
// dialog shows of the project and what it stores back pass through plain
// records, filled and taken by the main window.
#include "catalogues/print_languages.h"
#include "print/documents/distribution_print_lists.h"
#include "print/documents/print_selection_menu.h"
#include "print/documents/page_setup_choices.h"
#include "print/documents/print_folders.h"
#include "records/opt_print_afr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>


namespace platform {
class ThreadLocaleScope;
}

namespace fer {

class TPageSetupDialogEx;

// What the dialog shows of the project being printed.
struct TPageSetupProject {
    TOptPrintAfr params{};
    int startPage = 1;
    // The distribution tree: supplies at depth 0, distributions below.
    QVector<TDistPrintNode> distributions;
    // The tree in another order and direction (its menu); none: the tree
    // keeps the diagram's order. The order the tree opens in.
    std::function<QVector<TDistPrintNode>(TTriNodes mode, TTriSens sens)> distributionsInOrder;
    TTriNodes sortMode = TTriNodes::tnSchema;
    TTriSens sortSens = TTriSens::tsAscending;
    QStringList toPrint, toPrintSecours;
    QString backupMark;
    int boards = 0, busbarTrunkings = 0;
    // The lists' language code, the AC/DC codes and the hidden model types.
    TPrintFolderQuery folders;
    bool sheetOpen = false;
    // The print languages (name and locale number).
    QVector<TPrintLanguage> languages;
    // The dates of the picker's menu; the last revision's, 0 without one.
    double creationDate = 0;
    double lastRevisionDate = 0;
    int currentPowerModel = 0;
};

// What OK (or the preview) stores.
struct TPageSetupResult {
    TOptPrintAfr params{};
    int startPage = 0;
    TDistPrintLists lists;
    // The order the distribution tree was left in.
    TTriNodes sortMode = TTriNodes::tnSchema;
    TTriSens sortSens = TTriSens::tsAscending;
    // The print parameters changed: the project is marked modified.
    bool modified = false;
};

class TPageSetupForm : public QObject {
    Q_OBJECT
public:
    explicit TPageSetupForm(QObject* parent = nullptr);
    ~TPageSetupForm() override;

    // Installs the handlers on a dialog of the "PGSETUPFERLAN4" template.
    void Attach(TPageSetupDialogEx& dialog);
    // Asked when the dialog opens: false when there is no project to print.
    std::function<bool(TPageSetupProject& project)> Project;
    // Given the choices when the dialog closes with OK or for the preview.
    std::function<void(const TPageSetupResult& result)> Store;
    // Where errors and refusals are shown (the program's message box by default).
    std::function<void(const QString& message)> ShowMessage;

    TPageSetupChoices& Choices() { return m_choices; }
    // The widgets of the open dialog (tests walk them).
    QTreeWidget* DocumentsTree() const { return m_docs; }
    QTreeWidget* DistributionsTree() const { return m_distrib; }
    // The distribution tree's menu of orders.
    TPrintSelectionMenu* DistributionsMenu() const { return m_distribMenu; }
    // The tree built again in another order, its checks kept.
    void SortDistributions(TTriNodes mode, TTriSens sens);
    QCheckBox* CheckBox(int id) const;
    QRadioButton* Radio(int id) const;
    QComboBox* LanguageBox() const { return m_language; }
    QDateEdit* DateEdit() const { return m_date; }
    QLineEdit* PlanNumberEdit() const { return m_plan; }
    QSpinBox* FirstPageEdit() const { return m_firstPage; }
    // The date picker's menu: today, the project's creation, the last revision.
    enum TDateChoice { dcToday, dcCreation, dcLastRevision };
    void SetDateFrom(TDateChoice choice);
    // The distribution nodes as the tree now checks them.
    QVector<TDistPrintNode> DistributionNodes() const;

private:
    void build(TPageSetupDialogEx& dialog);
    void show(TPageSetupDialogEx& dialog);
    bool canClose(TPageSetupDialogEx& dialog);
    void close(TPageSetupDialogEx& dialog, bool accepted);
    void fillDocuments();
    void fillDistributions();
    void refresh();
    void readWidgets();
    void applyLanguage(int languageId);
    const TPageSetupNode* chosenNode(TPageSetupNode& node) const;
    void message(const QString& text);

    TPageSetupChoices m_choices;
    TPageSetupProject m_project;
    bool m_hasProject = false;
    bool m_refreshing = false;
    QPointer<QTreeWidget> m_docs, m_distrib;
    QPointer<TPrintSelectionMenu> m_distribMenu;
    QPointer<QComboBox> m_language;
    QPointer<QDateEdit> m_date;
    QPointer<QLineEdit> m_plan;
    QPointer<QSpinBox> m_firstPage;
    QHash<int, QPointer<QCheckBox>> m_checks;
    QHash<int, QPointer<QRadioButton>> m_radios;
    std::unique_ptr<platform::ThreadLocaleScope> m_locale;
};

} // namespace fer
