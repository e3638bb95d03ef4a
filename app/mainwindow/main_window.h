#pragma once
// The main window of Pravelo: a multi-document frame for the project windows.
#include "platform/rtl/string_list.h"

#include <QMainWindow>
#include <memory>

class QMdiArea;

namespace fer {

inline constexpr const char* kApplicationTitle = "Ferlan BT 2026";

class TMainFerlan5 : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainFerlan5(QWidget* parent = nullptr);
    ~TMainFerlan5() override;

    QMdiArea* mdiArea() const { return m_mdi; }

    // The program's folders (see TFolders).
    QString GetRepCFG() const;
    QString GetRepBase() const;
    void GetRepFolios(QString& folder) const;
    void GetModelAfrFileName(QString& path) const;

    // A command line (program path first): its files join the pending files
    // (sorted, without duplicates); the /AFR and /FBIM values are kept.
    void ProcessCommandLine(const platform::TStringList& items);
    // The files waiting to be opened (created by the first command line that has some).
    const platform::TStringList* PendingFiles() const { return m_pendingFiles.get(); }
    const QString& PendingTemplate() const { return m_pendingTemplate; }
    const QString& PendingBimFile() const { return m_pendingBim; }

public slots:
    // A second start has handed its command line over: take it, empty the
    // block, bring the window to the front and process the list.
    void AppHook();
    // Opens the waiting files, each in a project window.
    void OpenPendingFiles();

signals:
    void pendingFilesChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QMdiArea* m_mdi = nullptr;
    std::unique_ptr<platform::TStringList> m_pendingFiles;
    QString m_pendingTemplate;
    QString m_pendingBim;
    bool m_shown = false;
};

} // namespace fer
