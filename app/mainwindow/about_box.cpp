#include "mainwindow/about_box.h"

#include "controls/start_pictures.h"
#include "helpers/program_identity.h"
#include "mainwindow/about_box_texts.h"
#include "mainwindow/help_viewer.h"
#include "mainwindow/label_url.h"
#include "mainwindow/sys_infos_form.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace fer {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("A propos de  Pravelo"));
    setStyleSheet(QStringLiteral("QDialog { background-color: #F0F0F0; }"));
    auto* layout = new QVBoxLayout(this);
    if (std::unique_ptr<QImage> logo = LoadStartImage(QStringLiteral("About"))) {
        auto* picture = new QLabel(this);
        picture->setPixmap(QPixmap::fromImage(*logo).scaledToHeight(64, Qt::SmoothTransformation));
        layout->addWidget(picture, 0, Qt::AlignCenter);
    }
    auto* product = new QLabel(QStringLiteral("Pravelo"), this);
    QFont big = product->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    product->setFont(big);
    layout->addWidget(product);
    const TInstalledVersion installed = ReadInstalledVersion();
    FInstalled = new QLabel(InstalledVersionText(installed), this);
    layout->addWidget(FInstalled);
    const QString programVersion = ProgramVersionText(GetExeVersionInfo(vkFileVersion), installed);
    FProgram = new QLabel(programVersion, this);
    FProgram->setVisible(!programVersion.isEmpty());
    layout->addWidget(FProgram);
    auto* legal = new QLabel(QStringLiteral("Ferlan BT 2026 — calcul des installations électriques basse tension."),
                             this);
    legal->setWordWrap(true);
    legal->setFixedWidth(240);
    layout->addWidget(legal);
    auto* support = new QLabel(QStringLiteral("Pour l'assistance, joignez à votre demande les informations système "
                                              "(bouton « Support... »)."),
                               this);
    support->setWordWrap(true);
    support->setFixedWidth(240);
    layout->addWidget(support);
    // The local help: the suite has no web address.
    const QString help = QDir(HelpFolder()).filePath(QStringLiteral("index.html"));
    FLink = new TLabelUrl(this);
    FLink->setObjectName(QStringLiteral("LabelUrl"));
    FLink->setText(QStringLiteral("Aide de Pravelo"));
    FLink->SetURL(QUrl::fromLocalFile(help).toString());
    FLink->setVisible(QFileInfo(help).isFile());
    layout->addWidget(FLink);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setDefault(true);
    QPushButton* sysInfo = buttons->addButton(QStringLiteral("Support..."), QDialogButtonBox::ActionRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(sysInfo, &QPushButton::clicked, this, [this] { ShowSysInfos(parentWidget() ? parentWidget() : this); });
    setFixedSize(sizeHint());
}

QString TAboutBox::InstalledVersionLabel() const
{
    return FInstalled->text();
}

QString TAboutBox::ProgramVersionLabel() const
{
    return FProgram->isHidden() ? QString() : FProgram->text();
}

} // namespace fer
