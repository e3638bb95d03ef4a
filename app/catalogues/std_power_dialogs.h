#pragma once
// The small dialogs of the standard receivers and consumption classes
// panels: the names of one receiver or class in every language
// ("Traduction"), the take-over of the program's receivers or classes into a
// project, and the set of a new class. Each keeps its rules in a model
// without widgets.
#include "catalogues/database_panel_table.h"

#include <QDialog>
#include <QStringList>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace fer {

class TDbPanelGrid;

// The names of one entity in a table of names, edited on the panel's
// connection (inside its transaction).
class TTraductionModel {
public:
    // Gives the entity a row for every language of `langues` first; `added`
    // tells whether one was added.
    TTraductionModel(TCatalogueConnection& db, const QString& table, qint64 id, const QString& currentLanguage,
                     const QStringList& langues, bool& added);
    TDbPanelTable& Names() { return FNames; }
    // The row of the program's language (−1 when none).
    int CurrentLanguageRow() const;
    // A name typed in row `row`.
    bool SetLongName(int row, const QString& text);
    bool SetShortName(int row, const QString& text);
    bool Modified() const { return FModified; }
    bool ModifCurLanguage() const { return FModifCurLanguage; }
    const QString& ModifValue() const { return FModifValue; }

private:
    TDbPanelTable FNames;
    QString FCurrentLanguage;
    bool FModified = false;
    bool FModifCurLanguage = false;
    QString FModifValue;
};

class TF_TraductionPStd : public QDialog {
public:
    TF_TraductionPStd(QWidget* owner, TTraductionModel& model, const QString& captionSuffix);
    TDbPanelGrid* Grid() const { return m_grid; }

private:
    TTraductionModel& m_model;
    TDbPanelGrid* m_grid;
};

// "Reprise des Puissances standard": which tables are restored, and how.
struct TReprisePStdModel {
    bool Maker = false; // CkBRepriseOrvo
    bool User = true;   // CkBRepriseUser
    int Methode = 0;    // 0 replace, 1 merge
    bool MergeOffered = true;
    bool OkEnabled() const { return Maker || User; }
    bool MethodEnabled() const { return User; }
    // 1 the user's, 2 the maker's, 3 both.
    int Choice() const { return (User ? 1 : 0) + (Maker ? 2 : 0); }
};

class TReprisePStdForm : public QDialog {
public:
    TReprisePStdForm(QWidget* owner, TReprisePStdModel& model);
    QCheckBox* MakerBox() const { return m_maker; }
    QCheckBox* UserBox() const { return m_user; }
    QGroupBox* MethodGroup() const { return m_method; }
    QPushButton* OkButton() const { return m_ok; }

private:
    void Follow();
    TReprisePStdModel& m_model;
    QCheckBox *m_maker, *m_user;
    QGroupBox* m_method;
    QRadioButton *m_replace, *m_merge;
    QPushButton* m_ok;
};

// "Reprise des classes de consommation standard": the method only; false when cancelled.
bool AskRepriseClConso(QWidget* owner, int& methode);
// "Fichier de la classe de consommation": the set of a new class among
// `names` (or a typed one); false when cancelled.
bool AskClConsoFile(QWidget* owner, const QStringList& names, QString& chosen);

// Tests answer the dialogs: each gets the dialog before it runs and returns
// its result (QDialog::Accepted or Rejected). None: the dialog runs.
std::function<int(QDialog& dialog)>& StdPowerDialogHook();

} // namespace fer
