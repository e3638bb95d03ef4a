#pragma once
// Ready-made actions of a printer-out for menus and tool buttons: print
// (with or without the print dialog), an in-place preview that replaces the
// content of the target form by the preview panel until it is closed, and
// the page setup.
#include "print/framework/printer_out.h"

#include <QAction>
#include <QList>
#include <QPointer>

class QMenuBar;

namespace fer {

class TFrmPrevAction;

class TPrintAction : public QAction {
    Q_OBJECT
public:
    explicit TPrintAction(QObject* parent = nullptr) : QAction(parent) {}
    TCustomPrinterOut* PrinterOut() const { return m_printerOut; }
    void SetPrinterOut(TCustomPrinterOut* p) { m_printerOut = p; }
    QString ImageName = QStringLiteral("Preview_WQT");

private:
    QPointer<TCustomPrinterOut> m_printerOut;
};

class TFilePrint : public TPrintAction {
    Q_OBJECT
public:
    explicit TFilePrint(QObject* parent = nullptr);
    bool Prompt = true;
    void Execute();
};

class TFilePreview : public TPrintAction {
    Q_OBJECT
public:
    explicit TFilePreview(QObject* parent = nullptr);
    ~TFilePreview() override;
    // Previews the printer-out inside the target form.
    void ExecuteTarget(QWidget* form);
    void ClosePreview();
    static bool InPreview();
    static TFrmPrevAction* PreviewWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> FForm;
    QList<QPointer<QWidget>> FControlList;
    QPointer<QMenuBar> FMainMenu;
};

class TFilePageSetupEx : public TPrintAction {
    Q_OBJECT
public:
    explicit TFilePageSetupEx(QObject* parent = nullptr);
    void Execute();
};

} // namespace fer
