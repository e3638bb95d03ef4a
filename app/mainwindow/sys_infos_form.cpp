/*
 * Fills five read-only grids from lists of rows and lets a tree of six nodes choose which one is
 * shown. A node number is turned into a page number by one table, and that page number indexes
 * both the stacked widget and the grid list. Three pages are filled while the window is built, the
 * catalogue and printer pages when they are selected. A flag keeps the catalogue comparison from
 * running again until the reference list is rebuilt.
 */
#include "mainwindow/sys_infos_form.h"

#include "helpers/message_dialogs.h"
#include "helpers/program_identity.h"
#include "mainwindow/main_window.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/files/open_file.h"
#include "platform/paths/stored_path.h"
#include "services/folders.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

const QString kRefBaseName = QStringLiteral("PraveloDB.inf");

// The list in the catalogue folder, whatever the case of its name.
QString refBaseFile(const QString& folder)
{
    // Where the file system tells cases apart, a list stored as "pravelodb.inf" is reused instead
    // of getting a second one beside it. When none is found the usual spelling is returned, and a
    // rebuild creates the list there.
    const QString path = QDir(folder).filePath(kRefBaseName);
    const QString found = platform::findPathIgnoringCase(path);
    return found.isEmpty() ? path : found;
}

// Tree nodes: text and page.
struct TNode {
    const char* text;
    int page;
};
// The position in this table is the node number kept in each tree item. Nodes 0 and 1 share page
// 0, so from node 1 on the page is the node less one: node 5 gives page 4. The loop bounds and
// clamps below count on these six rows.
const TNode kNodes[] = {{"Infos Système", 0}, {"Pravelo", 0},  {"Constructeurs", 1},
                        {"Impression", 2},    {"Système", 3}, {"Mémoire", 4}};

QString readMeminfo()
{
    QFile f(QStringLiteral("/proc/meminfo"));
    return platform::OpenFile(f, QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

} // namespace

TFrmSysInfos::TFrmSysInfos(QWidget* parent, TSysInfosInputs inputs) : QDialog(parent), FIn(std::move(inputs))
{
    setObjectName(QStringLiteral("SysInfoForm"));
    setWindowTitle(QStringLiteral("Informations système"));
    // Shift is read once, as the window is built; pressing it later does not add the dates.
    FAfficherDate = QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    FTree = new QTreeWidget(this);
    FTree->setHeaderHidden(true);
    auto* root = new QTreeWidgetItem(FTree, {QString::fromUtf8(kNodes[0].text)});
    root->setData(0, Qt::UserRole, 0);
    std::vector<QTreeWidgetItem*> items{root};
    for (int i = 1; i <= 4; ++i) {
        auto* item = new QTreeWidgetItem(root, {QString::fromUtf8(kNodes[i].text)});
        item->setData(0, Qt::UserRole, i);
        items.push_back(item);
    }
    auto* memory = new QTreeWidgetItem(items[4], {QString::fromUtf8(kNodes[5].text)});
    memory->setData(0, Qt::UserRole, 5);
    FTree->expandAll();
    FTree->setMaximumWidth(200);
    body->addWidget(FTree);
    FPages = new QStackedWidget(this);
    for (int i = 0; i < 5; ++i) {
        auto* grid = new QTableWidget(0, 2, FPages);
        grid->horizontalHeader()->hide();
        grid->verticalHeader()->hide();
        grid->horizontalHeader()->setStretchLastSection(true);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        FPages->addWidget(grid);
        // Each grid joins the stack and this list in the same order, so one page number serves
        // both.
        FGrids.push_back(grid);
    }
    body->addWidget(FPages, 1);
    layout->addLayout(body, 1);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("Fermer"), QDialogButtonBox::AcceptRole);
    close->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(FTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!item)
            return;
        // The keys are read when the current item changes. Clicking the node that is already
        // current emits nothing, so a rebuild has to start from another node.
        const Qt::KeyboardModifiers keys = QApplication::keyboardModifiers();
        SelectPage(item->data(0, Qt::UserRole).toInt(),
                   keys.testFlag(Qt::ControlModifier) && keys.testFlag(Qt::ShiftModifier));
    });
    FillPage(FGrids[0], ProgramFileRows(FIn.programFolder, FIn.appName, FAfficherDate, FIn.utilities));
    FillPage(FGrids[3], SystemRows());
    FillPage(FGrids[4], MemoryRows(readMeminfo()));
    resize(760, 480);
    // Comes last, once the signal is connected and page 0 is filled, because this change of item
    // runs SelectPage(0).
    FTree->setCurrentItem(root);
}

void TFrmSysInfos::FillPage(QTableWidget* page, const std::vector<TSysInfoRow>& rows)
{
    page->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const TSysInfoRow& row = rows[size_t(r)];
        auto* caption = new QTableWidgetItem(row.caption);
        auto* value = new QTableWidgetItem(QString(row.value).replace(QLatin1Char('\t'), QStringLiteral("    ")));
        caption->setToolTip(row.hint);
        QFont f = page->font();
        f.setBold(row.bold || row.category);
        caption->setFont(f);
        value->setFont(f);
        // Image 0 marks a row that is not Ok and reddens both cells, as the red flag does. Image 2
        // colours the value alone, and the default -1 changes nothing.
        if (row.red || row.image == 0) {
            value->setForeground(QColor(Qt::red));
            caption->setForeground(QColor(Qt::red));
        } else if (row.image == 2) {
            value->setForeground(QColor(Qt::magenta));
        }
        value->setData(Qt::UserRole, row.value);
        page->setItem(r, 0, caption);
        page->setItem(r, 1, value);
    }
    page->resizeColumnToContents(0);
}

void TFrmSysInfos::SelectPage(int node, bool maintenance)
{
    const int page = kNodes[std::clamp(node, 0, 5)].page;
    FPages->setCurrentIndex(page);
    if (page == 1) {
        // The code is asked for only in maintenance mode. A successful rebuild clears the flag, so
        // the comparison below runs on the new list; a refused or cancelled one keeps the report
        // already built.
        if (maintenance && ReconstruireReferenceBase())
            FRapportContructeurConstruit = false;
        if (!FRapportContructeurConstruit)
            AnalyserBaseConstructeurs(false);
    } else if (page == 2) {
        FillPage(FGrids[2], PrinterRows());
    }
}

const QTableWidget* TFrmSysInfos::Page(int node) const
{
    return FGrids[size_t(kNodes[std::clamp(node, 0, 5)].page)];
}

void TFrmSysInfos::AnalyserBaseConstructeurs(bool)
{
    std::vector<TRefBaseEntry> reference;
    bool cut = false;
    const QString version = VersionOfRefBase(FIn.version);
    const TRefBaseRead read = ReadRefBase(refBaseFile(FIn.baseFolder), version, reference, &cut);
    // Set before the version is checked, so a list of another version gives its message once; the
    // page then stays empty until a rebuild succeeds.
    FRapportContructeurConstruit = true;
    if (read == TRefBaseRead::OtherVersion) {
        ShowMessageEx(QStringLiteral("Version de base de données incompatible avec la version actuelle de Pravelo"),
                      this);
        FillPage(FGrids[1], {});
        return;
    }
    if (cut)
        qWarning("%s: only the first %d entries are read", qPrintable(kRefBaseName), kRefBaseMaxEntries);
    FillPage(FGrids[1], CatalogueRows(reference, FindCatalogueFiles(FIn.baseFolder)));
}

bool TFrmSysInfos::ReconstruireReferenceBase()
{
    QString code;
    if (!FIn.askCode || !FIn.askCode(code))
        return false;
    // An empty expected code matches nothing: without a maintenanceCode callback the rebuild is
    // refused, even for an empty entry.
    const QString expected = FIn.maintenanceCode ? FIn.maintenanceCode() : QString();
    if (expected.isEmpty() || code != expected) {
        MessageDlgEx(QStringLiteral("Mauvais mot de passe"), mtError, btn(mbOK), 0, this);
        update();
        return false;
    }
    // The version is cut as in AnalyserBaseConstructeurs; otherwise the list just written would be
    // refused when it is read back.
    if (!WriteRefBase(refBaseFile(FIn.baseFolder), VersionOfRefBase(FIn.version), FIn.baseFolder)) {
        ShowMessageEx(QStringLiteral("Impossible d'écrire %1").arg(QDir::toNativeSeparators(refBaseFile(FIn.baseFolder))),
                      this);
        return false;
    }
    return true;
}

void ShowSysInfos(QWidget* parent)
{
    TSysInfosInputs in;
    in.programFolder = QCoreApplication::applicationDirPath();
    in.appName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    in.baseFolder = Folders().RepBase();
    in.version = GetExeVersionInfo(vkFileVersion);
    // Null when the parent is not the main window; the form then lists no utilities and accepts no
    // rebuild code.
    auto* main = qobject_cast<TMainFerlan5*>(parent);
    if (main) {
        in.maintenanceCode = [main] { return main->CatalogueMaintenanceCode(); };
        for (const TCalcBox& box : main->CalcBoxes())
            if (!box.program.isEmpty())
                in.utilities.emplace_back(box.caption, box.program);
    }
    in.askCode = [parent](QString& code) {
        bool ok = false;
        code = platform::GetText(parent, QStringLiteral("Mot de passe"), QStringLiteral("Code d'accès :"),
                                 QLineEdit::Password, QString(), &ok);
        return ok;
    };
    TFrmSysInfos form(parent, std::move(in));
    platform::ExecDialog(form);
}

} // namespace fer
