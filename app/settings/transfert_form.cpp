#include "settings/transfert_form.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace fer {

QStringList ProjectTransferFiles(const QString& projectFile)
{
    QStringList files;
    const QFileInfo project(projectFile);
    if (projectFile.isEmpty() || !project.isFile())
        return files;
    files << project.absoluteFilePath();
    const QDir folder = project.absoluteDir();
    for (const char* ext : {".sty", ".rap", ".vue", ".bib", ".cfg", ".dev", ".mdb"}) {
        const QString side = folder.filePath(project.completeBaseName() + QLatin1String(ext));
        if (QFileInfo(side).isFile())
            files << side;
    }
    return files;
}

TTransfertForm::TTransfertForm(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Transférer l'affaire"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Fichiers de l'affaire :"), this));
    m_list = new QListWidget(this);
    layout->addWidget(m_list, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Fermer"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(520, 320);
}

void TTransfertForm::ListeFichiers(const QString& projectFile)
{
    m_files = ProjectTransferFiles(projectFile);
    m_list->clear();
    m_list->addItems(m_files);
}

} // namespace fer
