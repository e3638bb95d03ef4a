/*
 * Names a style before it enters a style file and refuses names already taken there. The dialog
 * hands its raw texts to StyleNamesRefusal, which first rejects empty ones, then looks both up in
 * lists read from the file; an empty answer lets the dialog close. The same cleaning functions
 * serve that emptiness test and the texts stored in the record, so what passes as non-empty is
 * also stored as non-empty.
 */
#include "circuits/style_rename_form.h"

#include "circuits/style_names.h"
#include "circuits/style_service.h"
#include "helpers/message_dialogs.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fer {

namespace {
QString Cleaned(const QString& typed, int maxLength)
{
    // Trimming comes before the cut, so leading blanks use up none of the allowed length; the cut
    // itself can leave a blank at the end.
    QString s = typed;
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return s.trimmed().left(maxLength);
}

// The user styles of the file, by full name or identifier, without the leading tab.
QString UserStyles(const QString& fileName, bool fullName)
{
    // Read from the file on each call, so the check sees its present contents.
    QString list;
    bool forbidden = false;
    TStyleDef::ChargeStylesPerso(fileName, list, forbidden, fullName,
                                 -(slReceivers | slSupplies | slAssociated | slUser));
    if (list.startsWith(QLatin1Char('\t')))
        list.remove(0, 1);
    return list;
}

bool Free(const QString& text, const QString& list, int originalID)
{
    const int found = StName2NoAbs(text, list, true);
    // 0 means not found, and finding the style's own place is no clash. With originalID 3, an
    // answer of 3 passes and 5 is refused; with -1, both are refused.
    return found == 0 || found == originalID;
}
} // namespace

QString StyleNameEntered(const QString& typed) { return Cleaned(typed, 36); }
QString StyleIdentEntered(const QString& typed) { return Cleaned(typed, 25); }

// The file is read only once both texts are non-empty, and the identifiers only when the name is
// free.
QString StyleNamesRefusal(const QString& fileName, const QString& typedName, const QString& typedIdent, int originalID)
{
    // A text of blanks alone would enter the record empty.
    if (StyleNameEntered(typedName).isEmpty() || StyleIdentEntered(typedIdent).isEmpty())
        return QStringLiteral("Donnez un nom au style");
    // The identifier is stored on 25 characters: it is compared on as many.
    if (!Free(typedName.left(36), UserStyles(fileName, true), originalID) ||
        !Free(typedIdent.left(25), UserStyles(fileName, false), originalID))
        return QStringLiteral("Le style '%1' existe déjà ! (C101)").arg(typedName);
    return {};
}

TRenommeForm::TRenommeForm(QWidget* owner, int styleNumber, const QString& styleFile, TStyle* style)
    : QDialog(owner), leStyle(style), FFichierStyle(styleFile), OriginalID(styleNumber)
{
    setWindowTitle(QStringLiteral("Nommer un style"));
    Label3 = new QLabel(QStringLiteral("Le style existe déjà dans le fichier : %1.\r\nVeuillez saisir un nouveau nom "
                                       "pour ce style.")
                            .arg(QFileInfo(styleFile).fileName()),
                        this);
    Label3->setWordWrap(true);
    Nom = new QLineEdit(this);
    ID = new QLineEdit(this);
    Nom->setMaxLength(36);
    ID->setMaxLength(25);
    auto* nomLabel = new QLabel(QStringLiteral("&Nom:"), this);
    nomLabel->setBuddy(Nom);
    auto* idLabel = new QLabel(QStringLiteral("&Identifiant:"), this);
    idLabel->setBuddy(ID);
    CHKDefaultOpts = new QCheckBox(QStringLiteral("Style par défaut"), this);
    CHKDefaultOpts->setVisible(false);
    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnOK->setDefault(true);
    BtnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    BtnAide = new QPushButton(QStringLiteral("Aide"), this);
    BtnAide->setVisible(false);
    // accept is virtual, so this reaches TRenommeForm::accept and its checks.
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    auto* grid = new QGridLayout(this);
    grid->addWidget(Label3, 0, 0, 1, 2);
    grid->addWidget(nomLabel, 1, 0);
    grid->addWidget(Nom, 1, 1);
    grid->addWidget(idLabel, 2, 0);
    grid->addWidget(ID, 2, 1);
    grid->addWidget(CHKDefaultOpts, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnAnnuler);
    buttons->addWidget(BtnAide);
    grid->addLayout(buttons, 4, 0, 1, 2);
    setFixedSize(305, 214);
    // Without a record the fields start empty.
    if (leStyle) {
        Nom->setText(leStyle->StyleName.text());
        ID->setText(leStyle->StyleIdent.text());
    }
}

void TRenommeForm::accept()
{
    // The record takes the cleaned texts before the check, so it holds them even when a refusal
    // keeps the dialog open.
    if (leStyle) {
        leStyle->StyleName.setText(StyleNameEntered(Nom->text()));
        leStyle->StyleIdent.setText(StyleIdentEntered(ID->text()));
    }
    const QString refusal = StyleNamesRefusal(FFichierStyle, Nom->text(), ID->text(), OriginalID);
    if (!refusal.isEmpty()) {
        ShowMessageEx(refusal, this);
        // Returning without QDialog::accept keeps the dialog open for another try.
        return;
    }
    QDialog::accept();
}

} // namespace fer
