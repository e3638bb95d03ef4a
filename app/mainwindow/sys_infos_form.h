#pragma once
// The system information window ("Informations système"): a tree of pages on
// the left (the program's files, the catalogue folder against its reference
// list, the printers, the system and its memory), a read-only grid on the
// right. Holding Ctrl and Shift while choosing "Constructeurs" rebuilds the
// reference list behind the maintenance access code.
#include "mainwindow/sys_infos.h"

#include <QDialog>
#include <functional>

class QStackedWidget;
class QTableWidget;
class QTreeWidget;

namespace fer {

struct TSysInfosInputs {
    QString programFolder;
    QString appName;
    QString baseFolder;   // the catalogue folder
    QString version;      // the running program's version text
    std::vector<std::pair<QString, QString>> utilities; // caption, program
    // The maintenance access code a user must give to rebuild the list.
    std::function<QString()> maintenanceCode;
    // Asks the code; false when cancelled.
    std::function<bool(QString& code)> askCode;
};

class TFrmSysInfos : public QDialog {
    Q_OBJECT
public:
    TFrmSysInfos(QWidget* parent, TSysInfosInputs inputs);

    // Selects a page: 0 the program's files, 1 the same, 2 the catalogue
    // folder, 3 the printers, 4 the system, 5 the memory.
    void SelectPage(int node, bool maintenance = false);
    const QTableWidget* Page(int node) const;
    bool CatalogueReportBuilt() const { return FRapportContructeurConstruit; }
    // Rebuilds the reference list after the maintenance code; false when
    // refused or cancelled.
    bool ReconstruireReferenceBase();

private:
    void FillPage(QTableWidget* page, const std::vector<TSysInfoRow>& rows);
    void AnalyserBaseConstructeurs(bool maintenance);

    TSysInfosInputs FIn;
    bool FAfficherDate = false;
    bool FRapportContructeurConstruit = false;
    QTreeWidget* FTree = nullptr;
    QStackedWidget* FPages = nullptr;
    std::vector<QTableWidget*> FGrids;
};

// The window shown modally for the main window.
void ShowSysInfos(QWidget* parent);

} // namespace fer
