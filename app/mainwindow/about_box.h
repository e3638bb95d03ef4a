#pragma once
// The about box ("A propos de  Pravelo"): the product, the version installed
// and the program's own version when it differs, the legal and support
// texts, a link to the local help, and "Support..." for the system
// information window.
#include <QDialog>

class QLabel;

namespace fer {

class TLabelUrl;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    QString InstalledVersionLabel() const;
    QString ProgramVersionLabel() const; // empty when hidden
    const TLabelUrl* Link() const { return FLink; }

private:
    QLabel* FInstalled = nullptr;
    QLabel* FProgram = nullptr;
    TLabelUrl* FLink = nullptr;
};

} // namespace fer
