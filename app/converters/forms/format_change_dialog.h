#pragma once
// The question asked once before a project of an older 5.x version is
// converted: an installation already built or one still being designed, and
// whether to open it read-only. The model holds the dialog's rules; the
// dialog binds to it.
#include "records/certify.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QRadioButton;
class QTextBrowser;

namespace fer {

class TFormatChangeModel {
public:
    // Read-only with "L'affaire est réalisée" chosen: aReadOnlyInstalled.
    enum TAnswer { aCancel = 0, aStudy = 1, aInstalled = 2, aReadOnly = 3, aReadOnlyInstalled = 4 };
    // A radio button clicked: `installed` for "L'affaire est réalisée".
    void ChooseInstalled(bool installed)
    {
        m_chosen = true;
        m_installed = installed;
    }
    bool ConvertEnabled() const { return m_chosen; }
    bool Chosen() const { return m_chosen; }
    bool Installed() const { return m_installed; }
    // A link of the explanations: "file:1" a project being designed, "file:2" an installed one;
    // true when it answers the question.
    bool LinkClicked(const QString& link);
    void ReadOnlyClicked() { m_readOnly = true; }
    // The answer once the dialog closed with OK (with Cancel: aCancel).
    TAnswer Answer(bool accepted) const;
    static QString Title(const TCertify& file);
    static QString Question(const QString& projectName);
    // What becomes of the file itself: written again at the opening for the
    // versions converted so (RewrittenAtOpening), else only at its save;
    // with the name its original keeps.
    static QString OriginalFileNote(const TCertify& file, const QString& projectName);

private:
    bool m_chosen = false;
    bool m_installed = false;
    bool m_readOnly = false;
};

class TConv51To52Form : public QDialog {
    Q_OBJECT
public:
    TConv51To52Form(const TCertify& file, const QString& projectName, QWidget* parent = nullptr);
    TFormatChangeModel& Model() { return m_model; }
    QPushButton* ConvertButton() const { return m_convert; }
    QPushButton* ReadOnlyButton() const { return m_readOnlyButton; }
    QRadioButton* InstalledButton() const { return m_installed; }
    QRadioButton* StudyButton() const { return m_study; }
    QTextBrowser* Explanations() const { return m_text; }
    QLabel* FileNote() const { return m_fileNote; }
    // The explanations of the configuration folder's "Convert51to52.htm";
    // false (the message in `error`) when it cannot be read.
    bool LoadExplanations(const QString& fileName, QString* error);

private:
    void OnLink(const QUrl& url);
    TFormatChangeModel m_model;
    QLabel* m_label1 = nullptr;
    QLabel* m_lbl1 = nullptr;
    QLabel* m_fileNote = nullptr;
    QTextBrowser* m_text = nullptr;
    QRadioButton* m_installed = nullptr;
    QRadioButton* m_study = nullptr;
    QPushButton* m_convert = nullptr;
    QPushButton* m_readOnlyButton = nullptr;
};

// The explanations of a conversion dialog, read from `fileName` (HTML) into
// `text`; false (the message in `error`) when the file cannot be read.
bool LoadConversionExplanations(QTextBrowser& text, const QString& fileName, QString* error);

// Shows the dialog (the explanations from `configFolder`) and answers the model's TAnswer.
int AskFormatChange(const TCertify& file, const QString& projectName, const QString& configFolder, QWidget* parent);

} // namespace fer
