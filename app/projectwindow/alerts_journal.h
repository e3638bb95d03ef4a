#pragma once
// The alerts journal of a project window: a report shown read-only, which
// the user saves as rich text, prints or closes.
#include <QDialog>
#include <QStringList>

class QTextEdit;

namespace fer {

// The lines of a report as rich text (RTF): one paragraph per line, tabs kept.
QByteArray ReportToRtf(const QStringList& lines);

class TJournalAlertesFrm : public QDialog {
public:
    TJournalAlertesFrm(QWidget* parent, const QString& caption, const QStringList& lines);

    QTextEdit* Report() const { return m_report; }
    // Writes the report to `fileName` as rich text; false when it cannot be written.
    bool SaveAs(const QString& fileName) const;
    // The commands of the window.
    void SaveClick();
    void PrintClick();

private:
    QTextEdit* m_report = nullptr;
    QStringList m_lines;
};

} // namespace fer
