#pragma once
// "Localisation": the field labels, descriptions and pick lists language by
// language (the users' list of the field-label database), with the languages
// that can be added, the reset to the reference texts and the deletion of a
// local language. Its main panel is laid by the print management window on
// its "Traductions" page. The rules sit in TLabelLanguagesModel.
#include "settings/label_languages_model.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QListWidget;
class QTableWidget;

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
    // interfaceLanguage: the interface's extension ("FRA" when empty).
    explicit TF_ModifLbPckl(const QString& database, QWidget* parent = nullptr,
                            const QString& interfaceLanguage = QString());
    ~TF_ModifLbPckl() override;
    // The panel a host lays elsewhere; TakeBackPanel puts it back on the form.
    QWidget* Main_Panel() const { return m_panel; }
    void TakeBackPanel();
    QListWidget* Languages() const { return m_languages; }
    QComboBox* SystemLanguages() const { return m_system; }
    QComboBox* Filter() const { return m_filter; }
    QTableWidget* Grid() const { return m_grid; }
    QLabel* CountLabel() const { return m_count; }
    TLabelLanguagesModel& Model() { return m_model; }
    // A key the host forwards; true when the form used it (Escape closes the
    // form, or the window its panel was laid in).
    bool FormKeyDown(QKeyEvent* event);

    // The commands, also reached by their buttons and menus.
    void SelectALanguage();
    void AddASystemLanguage(int systemIndex);
    void GetDefaultForCurrentRow();
    void GetDefaultForAllRows();
    void DeleteALocalLanguage();
    void CreateLangueForItem();
    void CancelSort();
    void ToggleDifferences();

    // The grid's columns.
    enum Column { colTable, colField, colLanguage, colKey, colLabel, colOrdre, colDescription, colPickList,
                  colCreate, colUpdate, colCount };

private:
    void fillLists();
    void fillGrid();
    void updateCommands();
    void cellEdited(int row, int column);

    TLabelLanguagesModel m_model;
    QWidget* m_panel = nullptr;
    QListWidget* m_languages = nullptr;
    QComboBox* m_system = nullptr;
    QComboBox* m_filter = nullptr;
    QTableWidget* m_grid = nullptr;
    QLabel* m_count = nullptr;
    QAction *m_defaultRow = nullptr, *m_defaultAll = nullptr, *m_delete = nullptr, *m_cancelSort = nullptr,
            *m_differences = nullptr, *m_forItem = nullptr;
    bool m_filling = false, m_adding = false, m_showDifferences = false;
};

} // namespace fer
