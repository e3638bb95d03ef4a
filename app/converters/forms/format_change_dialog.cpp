/*
 * Asks how a version 5 project in an older format is to be opened: converted as a finished
 * installation or as a study, opened read-only, or not at all. The choices are held by a model
 * without widgets, which the buttons, the radio buttons and the links of the explanations all
 * update. The dialog itself only reports accepted or rejected; the model then combines that with
 * its own state into the answer. The model must therefore be updated before the dialog is
 * accepted.
 */
#include "converters/forms/format_change_dialog.h"

#include "converters/conversion_chain.h"
#include "document/backup_names.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/files/open_file.h"
#include "records/file_version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace fer {

// A link ending in "file:1" chooses the study and "file:2" the finished installation. The test is
// for a substring, so text before or after it does not matter. For another link the model is left
// alone and the result is false.
bool TFormatChangeModel::LinkClicked(const QString& link)
{
    if (link.contains(QStringLiteral("file:1"))) {
        ChooseInstalled(false);
        return true;
    }
    if (link.contains(QStringLiteral("file:2"))) {
        ChooseInstalled(true);
        return true;
    }
    return false;
}

// Cancelling wins over whatever was chosen before, and read-only comes before the plain answers:
// an accepted dialog with both read-only and installed set gives aReadOnlyInstalled.
TFormatChangeModel::TAnswer TFormatChangeModel::Answer(bool accepted) const
{
    if (!accepted)
        return aCancel;
    if (m_readOnly)
        return m_installed ? aReadOnlyInstalled : aReadOnly;
    return m_installed ? aInstalled : aStudy;
}

// The index is written as a number, as in 5.1.3, not as the character OlderVersionText shows for
// the 16-bit files.
QString TFormatChangeModel::Title(const TCertify& file)
{
    return QStringLiteral("Pravelo a détecté un changement de format (%1.%2.%3->%4.%5.%6).")
        .arg(file.Version)
        .arg(file.Revision)
        .arg(QString::number(file.Indice))
        .arg(kFileVersion)
        .arg(kFileRevision)
        .arg(kFileIndice);
}

QString TFormatChangeModel::Question(const QString& projectName)
{
    return QStringLiteral("Convertir l'affaire :\r%1 ?").arg(projectName);
}

QString TFormatChangeModel::OriginalFileNote(const TCertify& file, const QString& projectName)
{
    // Only the file name of the backup is shown, without its folder.
    const QString kept = QFileInfo(VersionBackupName(projectName, file.Version, file.Revision)).fileName();
    // The two texts promise different things about the original file, so this choice has to agree
    // with what the opening really does.
    if (RewrittenAtOpening(file))
        return QStringLiteral("Le fichier d'origine est réécrit dès l'ouverture dans le format de cette version (sauf "
                              "en lecture seule) ; l'affaire d'origine est gardée sous « %1 ».")
            .arg(kept);
    return QStringLiteral("Le fichier d'origine n'est modifié qu'à l'enregistrement : enregistrée sous son nom, "
                          "l'affaire garde son original sous « %1 ».")
        .arg(kept);
}

TConv51To52Form::TConv51To52Form(const TCertify& file, const QString& projectName, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Conversion de format d'affaire"));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
    m_label1 = new QLabel(TFormatChangeModel::Title(file), this);
    QFont bold = m_label1->font();
    bold.setBold(true);
    m_label1->setFont(bold);
    m_label1->setStyleSheet(QStringLiteral("color: navy"));
    m_lbl1 = new QLabel(TFormatChangeModel::Question(projectName).replace(QLatin1Char('\r'), QLatin1Char('\n')), this);
    m_fileNote = new QLabel(TFormatChangeModel::OriginalFileNote(file, projectName), this);
    m_fileNote->setWordWrap(true);
    m_text = new QTextBrowser(this);
    // The links are answers, not pages: without this the browser would try to load them in place
    // of the explanations. The click is still signalled, and OnLink handles it.
    m_text->setOpenLinks(false);
    m_text->setMinimumSize(460, 160);
    m_installed = new QRadioButton(QStringLiteral("L'affaire est réalisée"), this);
    m_study = new QRadioButton(QStringLiteral("L'affaire est en cours d'étude"), this);
    m_convert = new QPushButton(QStringLiteral("Convertir"), this);
    m_convert->setDefault(true);
    // Stays disabled until the user says whether the installation is finished, so Enter cannot
    // convert on an unmade choice. The read-only button does not wait for that choice.
    m_convert->setEnabled(false);
    auto* cancel = new QPushButton(QStringLiteral("Annuler"), this);
    m_readOnlyButton = new QPushButton(QStringLiteral("Ouvrir en lecture seule"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_readOnlyButton);
    buttons->addStretch();
    buttons->addWidget(m_convert);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label1);
    layout->addWidget(m_lbl1);
    layout->addWidget(m_text);
    layout->addWidget(m_fileNote);
    layout->addWidget(m_installed);
    layout->addWidget(m_study);
    layout->addLayout(buttons);

    // `clicked` is sent for the user's clicks only, so the setChecked call in OnLink does not come
    // through here a second time.
    connect(m_installed, &QRadioButton::clicked, this, [this] {
        m_model.ChooseInstalled(true);
        m_convert->setEnabled(m_model.ConvertEnabled());
    });
    connect(m_study, &QRadioButton::clicked, this, [this] {
        m_model.ChooseInstalled(false);
        m_convert->setEnabled(m_model.ConvertEnabled());
    });
    connect(m_convert, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_readOnlyButton, &QPushButton::clicked, this, [this] {
        // Has to come before the accept, since the answer is computed from the model once the
        // dialog has closed.
        m_model.ReadOnlyClicked();
        accept();
    });
    connect(m_text, &QTextBrowser::anchorClicked, this, &TConv51To52Form::OnLink);
}

// A recognised link chooses and converts in one click: the matching radio button is checked and
// the dialog accepted without the Convert button. Other links leave the dialog open.
void TConv51To52Form::OnLink(const QUrl& url)
{
    if (!m_model.LinkClicked(url.toString()))
        return;
    (m_model.Installed() ? m_installed : m_study)->setChecked(true);
    accept();
}

// Shared by both conversion dialogs. The page is read as UTF-8; on failure the browser keeps its
// content, and the message is filled in only if `error` is not null.
bool LoadConversionExplanations(QTextBrowser& text, const QString& fileName, QString* error)
{
    QFile f(fileName);
    if (!platform::OpenFile(f, QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Impossible d'ouvrir le fichier %1 : %2").arg(fileName, f.errorString());
        return false;
    }
    text.setHtml(QString::fromUtf8(f.readAll()));
    return true;
}

bool TConv51To52Form::LoadExplanations(const QString& fileName, QString* error)
{
    return LoadConversionExplanations(*m_text, fileName, error);
}

int AskFormatChange(const TCertify& file, const QString& projectName, const QString& configFolder, QWidget* parent)
{
    TConv51To52Form form(file, projectName, parent);
    QString error;
    // A missing page does not stop the question: its error is shown, then the dialog opens without
    // explanations.
    if (!form.LoadExplanations(QDir(configFolder).filePath(QStringLiteral("Convert51to52.htm")), &error))
        ShowMessageEx(error, parent);
    const bool accepted = platform::ExecDialog(form) == QDialog::Accepted;
    // The form is still alive here, so its model can be read after the dialog has closed. The int
    // returned is a TAnswer value.
    return form.Model().Answer(accepted);
}

} // namespace fer
