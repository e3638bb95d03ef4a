/*
 * Asks whether a project of the 16-bit era is to be converted and returns the answer as a bool.
 * The question's text is built by free functions apart from the dialog, which only displays it
 * with the explanations read from the configuration folder.
 */
#include "converters/forms/convert4to5_form.h"

#include "converters/forms/format_change_dialog.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "records/file_version.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace fer {

QString OlderVersionText(const TCertify& file)
{
    // An index of 97 is shown as "a", giving "4.5.a"; an index of 0 is not printable and gives
    // "4.5.0".
    const QChar index = QChar::fromLatin1(char(file.Indice));
    return QStringLiteral("%1.%2.%3")
        .arg(file.Version)
        .arg(file.Revision)
        .arg(index.isPrint() ? QString(index) : QString::number(file.Indice));
}

QString Convert4to5Question(const TCertify& file, const QString& projectName)
{
    // The project name is filled in last, so a "%1" inside a name is not taken for a placeholder.
    return QStringLiteral("Pravelo a détecté un changement de format (%1->%2.%3).\rConvertir l'affaire :\r%4 ?")
        .arg(OlderVersionText(file))
        .arg(kFileVersion)
        .arg(kFileRevision)
        .arg(projectName);
}

TConvert4to5Form::TConvert4to5Form(const TCertify& file, const QString& projectName, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Conversion de format d'affaire"));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
    // The question separates its lines with carriage returns, which are turned into line feeds for
    // the label.
    m_label1 = new QLabel(Convert4to5Question(file, projectName).replace(QLatin1Char('\r'), QLatin1Char('\n')), this);
    QFont bold = m_label1->font();
    bold.setBold(true);
    m_label1->setFont(bold);
    m_label1->setStyleSheet(QStringLiteral("color: navy"));
    m_text = new QTextBrowser(this);
    // A click on a link must not replace the explanations with another page.
    m_text->setOpenLinks(false);
    // The explanations whole, without scrolling.
    m_text->setMinimumSize(500, 300);
    m_yes = new QPushButton(QStringLiteral("Oui"), this);
    // Enter answers "Oui".
    m_yes->setDefault(true);
    m_no = new QPushButton(QStringLiteral("Non"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_yes);
    buttons->addWidget(m_no);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label1);
    layout->addWidget(m_text);
    layout->addLayout(buttons);

    connect(m_yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_no, &QPushButton::clicked, this, &QDialog::reject);
}

bool AskConvert4to5(const TCertify& file, const QString& projectName, const QString& configFolder, QWidget* parent)
{
    TConvert4to5Form form(file, projectName, parent);
    QString error;
    // The explanations are only a help: when they fail to load the user sees the error first, then
    // the question.
    if (!LoadConversionExplanations(*form.Explanations(), QDir(configFolder).filePath(QStringLiteral("Convert4to5.htm")),
                                    &error))
        ShowMessageEx(error, parent);
    // Closing the window or pressing Escape rejects the dialog, so it counts as "Non".
    return platform::ExecDialog(form) == QDialog::Accepted;
}

} // namespace fer
