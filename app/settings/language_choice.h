#pragma once
// The small language choosers of the field-label editor and the language
// menu: the source language a new label language is copied from, the
// regional variant one label item is added to, and the country of an
// interface language. Each list is built by a function without widgets; the
// dialogs show it.
#include <QDialog>
#include <QString>
#include <QVector>

class QLabel;
class QListWidget;
class QRadioButton;

namespace platform {
class SqlConnection;
}

namespace fer {

class TLangues;

// The topic the language dialogs' "Aide" and F1 open.
inline constexpr int kLanguageChoiceHelpContext = 2013;

struct TLanguageChoice {
    QString name;
    int key = 0; // locale identifier
};

// A language's name cut before its first blank ("Anglais (États-Unis)" gives
// "Anglais"); a name without a blank stays whole.
QString NameBeforeBlank(const QString& name);

// The reference languages of the field labels, one entry per distinct key and
// code of FieldList_Orvo in code order: the locale's name for a three-letter
// code, else that name without its country. A query failure raises.
QVector<TLanguageChoice> ReferenceLanguageChoices(platform::SqlConnection& db, const TLangues& locales);

// The installed locales, in their order, that share the first two letters of
// `current` without being `current` itself (both compared without case).
QVector<TLanguageChoice> VariantLocaleChoices(const QString& current, const TLangues& locales);

// "Nouvelle langue": copy the active language, or one chosen in the list.
class TChxLangueSrceFrm : public QDialog {
    Q_OBJECT
public:
    TChxLangueSrceFrm(const QVector<TLanguageChoice>& references, QWidget* parent = nullptr);
    void InitialiseLangueActive(const QString& curLangue, const QString& newLangue);
    // After OK: whether a listed language was chosen, and its key (0 otherwise).
    bool ListChosen() const;
    int ChosenKey() const;
    QListWidget* ListeLangues() const { return m_list; }
    QRadioButton* RBLangueActive() const { return m_active; }
    QRadioButton* RBChxLangue() const { return m_chosen; }

private:
    QString m_langueCourante;
    QLabel* m_label = nullptr;
    QRadioButton* m_active = nullptr;
    QRadioButton* m_chosen = nullptr;
    QListWidget* m_list = nullptr;
};

// "Choix de la langue": the regional variant to create or complete.
class TChxLangueDestFrm : public QDialog {
    Q_OBJECT
public:
    explicit TChxLangueDestFrm(QWidget* parent = nullptr);
    void Initialise(const QString& curLangue, const TLangues& locales);
    // The selected entry's identifier; 0 when none.
    int ChosenKey() const;
    QListWidget* List() const { return m_list; }

private:
    QListWidget* m_list = nullptr;
};

// "Choisissez un pays pour la langue %s": the caller fills the list.
class TFormChoixLangue : public QDialog {
    Q_OBJECT
public:
    explicit TFormChoixLangue(const QString& langue, QWidget* parent = nullptr);
    QListWidget* ListBox1() const { return m_list; }
    int ChosenKey() const;

private:
    QListWidget* m_list = nullptr;
};

} // namespace fer
