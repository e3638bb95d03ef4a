#pragma once
// The comparison of a project's reference dump (".Ref") with its test dump
// (".Tst"): the lines are paired by position, the pairs whose values differ
// (beyond a threshold in percent) become rows of the difference grid, with one
// title row per record, and the grid is written as the difference file
// (".Dif"). The grid is kept here, without a window, so that the comparison
// runs the same from the "Compare" command and from the batch run.
#include "compare/dump_text.h"
#include "compare/known_differences.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace fer {

class TProjectDocument;

// One grid row: number, field name, reference value, test value, greyed
// mark, section name.
using TDiffRow = std::array<QString, 6>;

// What the message of a test dump without its reference adds: the reference
// beside the project that is missing, and how it is written.
QString MissingReferenceText(const QString& refDump);
// What "Compare" says of a project not saved as a project file yet.
QString UnsavedProjectCompareText();

class TFenFerlanComp {
public:
    TFenFerlanComp();

    // The threshold in percent (0 to 100).
    double FSeuilComp = 0;
    double SeuilComp() const { return FSeuilComp; }
    void SetSeuilComp(double value);
    // Options of the comparison: "Light" drops the lines marked "#", "Détails
    // R et X" keeps the lines marked "*".
    bool Light = false;
    bool DetailsRX = false;
    // "Eliminer Différences": the checked known differences are not counted.
    bool Eliminate = false;
    TKnownDifferences Known;
    // "Comparer un Champ": only the differences of the checked fields of the
    // selection are counted; while it is off, each comparison refills the
    // selection with the fields that had a counted difference, sorted, unchecked.
    bool SelectFields = false;
    QList<TKnownDifference> Selection;

    // The reference and test lines, filtered and rewritten by the comparison.
    QStringList FListV512, FListV513;
    // Whether the comparison keeps the lines above (the window shows them);
    // without them the two files are read side by side, line by line, and
    // only the grid is kept (the batch run).
    bool KeepLines = true;
    // The last compared test dump, without folder and extension.
    QString FFileSourceDiff;
    // The project whose dumps are compared (its versions head the columns).
    TProjectDocument* CurDoc = nullptr;
    // The difference grid, row 0 its header. Without the lines (KeepLines
    // off) the rows after the header are kept as the difference file's text
    // only, and Rows holds the header alone.
    QList<TDiffRow> Rows;
    int DifferencesCount() const { return m_differences; }
    // The window's caption and the first panel of its status line.
    QString Caption;
    QString Status;
    // The message box and the replace question (tests replace them).
    std::function<void(const QString&)> Message;
    std::function<bool(const QString&)> ConfirmReplace;

    // Loads the pair of a test dump: 2 when both files were read with the same
    // number of lines and compared, else 0.
    int OpenTable(const QString& testDump);
    void FilterLines();
    void CompareFiles();
    bool LinesDiffer(int index);
    // Whether a difference of the field counts under the options above.
    bool Counts(const QString& field) const;
    // Writes the grid beside `fileName` with the extension ".Dif" (".Dif.CSV"
    // for a batch name holding "~2" with counted differences); a name without
    // folder is written in the current folder. With `toPrompt`, an existing
    // file is replaced only when the user agrees.
    void SaveToFileDiff(const QString& fileName, bool toPrompt, const QString& fileAffaire);
    // Compares the pair of a test dump and writes its difference file beside
    // it; false when the pair could not be compared (nothing written).
    bool CompareVersions(const QString& testDump);

    // A value for the grid, "." as separator, with the digits its size calls for.
    static QString FormatSignificant(const QString& text, double x);

private:
    // The message of a pair that cannot be compared.
    static QString unpairedText(const QString& refDump, bool refRead, bool testRead);
    // The comparison as it goes through the pairs of lines.
    struct TPass {
        QString section;
        // The fields with a counted difference, sorted.
        std::set<QString> differing;
        // The same fields met on ASCII lines, as their bytes.
        std::set<std::string, std::less<>> asciiDiffering;
    };
    // The rows after the header as the difference file's lines (KeepLines off).
    struct TRowsText {
        bool on = false;
        TDumpText text;
        int rows = 0;
        // Whether a row holds a counted difference.
        bool counted = false;
    };
    // Ends the last row and opens the next one.
    void nextRow();
    int openStreamed(const QString& refDump, const QString& testDump);
    // Whether a pair is kept by the options (a marked pair loses its mark).
    bool keepPair(QString& ref, QString& test) const;
    bool linesDiffer(QString& refLine, QString& testLine);
    void beginPass();
    void comparePair(TPass& pass, int index, QString& ref, QString& test);
    // The same for a pair of ASCII lines read from the files (the lines
    // are not kept): `kept` counts the pairs the options keep.
    void compareAsciiPair(TPass& pass, int& kept, std::string_view ref, std::string_view test);
    // `refValue`: the value of `ref` (AsciiLineValue).
    bool asciiLinesDiffer(std::string_view& ref, std::string_view refValue, std::string_view& test);
    // `name`: the name of both lines (AsciiLineName).
    void addAsciiDiffRow(int index, std::string_view name, std::string_view ref, std::string_view test);
    void endPass(TPass& pass);
    void initGridHeader();
    void addDiffRow(int index, bool title, const QString& ref, const QString& test);

    int m_differences = 0;
    TRowsText m_rowsText;
    // The rewritten lines of an ASCII pair.
    std::string m_refLine, m_testLine;
};

// The program's comparison window (made on first use).
TFenFerlanComp& FenFerlanComp();

} // namespace fer
