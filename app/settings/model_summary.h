#pragma once
// What the new-project dialog shows of a project model before it is opened:
// its summary read straight from the file (version header, project
// information, both supplies and the boards they feed) and the picture kept
// beside it.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace fer {

struct TModelSummaryRow {
    QString Caption;
    QString Value;
    bool Category = false; // a group heading ("Type: …", "Source: …")
};

struct TModelSummary {
    bool Exists = false;
    // The header is that of the current project format (version and revision).
    bool Current = false;
    int Version = 0, Revision = 0;
    std::vector<TModelSummaryRow> Rows;
};

// The pick list of a supply field ("NatSource", "Schema", "NatureAlim"), one
// entry per code from 1.
using TSupplyPickList = std::function<QStringList(const QString& field)>;

// Reads the summary of `file`. A missing file gives Exists false; a header
// that cannot be read or of another format gives Current false and no rows.
// Reading never goes past the file's end or a record's size.
TModelSummary ReadModelSummary(const QString& file, const TSupplyPickList& lists);

// The preview panel's text when no summary is shown: the initial text, and
// for a model of another format a line break and "Version : v.r".
QString ModelPreviewText(const TModelSummary& summary, const QString& initialText);

// The picture kept beside the model under its name with the extension
// ".wmf", else ".bmp", else ".jpg"; empty when there is none.
QString ModelPicture(const QString& modelFile);

} // namespace fer
