#pragma once
// The record dump of a project: its calculation options, supplies, circuits,
// boards (with their UPS) and busbar trunkings as lines "key=value", written
// beside the project file as ".Ref" (the values as read) or ".Tst" (after a
// recalculation), so that two dumps compare line by line.
#include "compare/dump_text.h"

#include <QString>
#include <QStringList>
#include <functional>

class QObject;

namespace fer {
class TSectionLines;
class TJouleLossStudies;
}

namespace fer {

class TProjectDocument;
struct TOptCalcul;
struct TRecSource;
struct TRecCir;
struct TRecTab;
struct TRecASI;
struct TRecKan;
struct TPertesJoule;

class TExportRec {
public:
    // Writes the dump of FCurDoc under `fileName` with its extension replaced by
    // `ext`; the number of records written (sources, circuits, boards, busbar
    // trunkings), -1 and nothing written when `fileName` is not a ".afr" file.
    int WriteDump(const QString& fileName, const QString& ext);

    // Each appends the lines of one record, its section line first.
    void ExportPar(const TOptCalcul& opt);
    void ExportGen(const TRecSource& src);
    void ExportCir(const TRecCir& rec);
    void ExportTab(const TRecTab& rec);
    void ExportAsi(const TRecASI& rec);
    void ExportKan(const TRecKan& rec);

    TProjectDocument* FCurDoc = nullptr;
    // The lines of the dump being written.
    TDumpText FText;
    // Circuit marks of the last reference dump, in the order written: a test
    // dump writes its circuits in this order.
    QStringList FListRefElem;
    // The identifiers of those circuits, in the same order (empty, or not in
    // step with the marks, when the marks were read back from a dump): a
    // circuit renamed since (an import at the opening) is dumped under its
    // new mark in its old place.
    QStringList FListRefIds;
    // The reference dump file FListRefElem was written to (empty: none yet).
    QString FListRefFile;
    // The Joule-loss study of a circuit; none set: read from FCurDoc's
    // database, with the defaults for a circuit without one (nothing stored).
    std::function<void(const TRecCir&, TPertesJoule&)> FJouleLosses;

private:
    // The circuits' Joule-loss studies, read once for the dump being written.
    const TJouleLossStudies* m_studies = nullptr;
    // Runs one section writer; a failure is shown, the section's missing
    // lines are written as keys without values and the dump goes on.
    void Guarded(const std::function<void(TSectionLines&)>& write);
};

// The program-wide exporter (made by the first export), and its release when a
// project window closes.
TExportRec* ExportRec();
// `closing`: the project whose window closes (the comparison window lets it go).
void ReleaseExportRec(const TProjectDocument* closing = nullptr);

// The comparison window: shown after a test dump when asked or when already
// visible. Set by the window's owner; none set: no window.
struct TCompareWindowHooks {
    std::function<void(QObject* sender)> show;
    std::function<bool()> visible;
    // The general diagram's Ctrl+click: the window shows the title row of the
    // element (1 or 3 a circuit, 2 a board, 4 the normal source, 5 the
    // backup source) without comparing again.
    std::function<void(int type, const QString& name)> showElement;
};
TCompareWindowHooks& CompareWindowHooks();

// Writes the dump of `doc` beside `fileName`: ".Ref" when `isRef`, else ".Tst"
// (then opens the comparison window when `showWindow` or when it is visible).
// Numbers are written with "." whatever the program's settings.
void ExportRecords(QObject* sender, const QString& fileName, bool isRef, TProjectDocument* doc, bool showWindow);

// The circuit marks of a reference dump file in the order it holds them
// (the "RepCir" line of each CIR section); empty when it cannot be read.
QStringList ReferenceDumpMarks(const QString& refFile);
// The "Compare" command's test dump of `doc` beside `fileName`, shown in the
// comparison window: its circuits in the order of the reference dump beside
// the file (the one compared with, written by this run's opening or kept
// from an earlier one), else of the last reference dump written.
void ExportTestDump(QObject* sender, const QString& fileName, TProjectDocument* doc);

// The overwrite question for a project opened as older than 5.2: true when the
// user answered No (save under another name); on Yes the header kept from the
// opening takes the document's own. Later projects are not asked (false).
bool ConfirmOverwrite51(TProjectDocument& doc);

} // namespace fer
