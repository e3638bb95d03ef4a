/*
 * Picks the folio templates that suit a document and computes where their drawings go in a preview
 * box. SuitableFolioTemplates reads the settings of each ".inf" file in a folder and keeps those
 * FolioTemplateSuits accepts; FolioTemplateItemText makes the list entry and FolioNameOfItem gets
 * the file name back from it. FolioTemplateDrawings collects drawing names from a file's
 * DRAWMETAFILE lines. CompositionRect must come before CompositionDrawingRect, which needs its
 * rectangle and scale.
 */
#include "print/documents/folio_template_choice.h"

#include "platform/files/open_file.h"
#include "platform/rtl/ini_file.h"
#include "print/folio/folio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cmath>

namespace fer {

namespace {

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int roundEven(double v) { return int(std::nearbyint(v)); }

} // namespace

// A missing key reads as 0 or an empty text; a file without a version therefore comes out as
// version 0, which FolioTemplateSuits refuses.
TFolioTemplateInfo ReadFolioTemplateInfo(const QString& file, const QString& language)
{
    TFolioTemplateInfo info;
    info.fileName = QFileInfo(file).fileName();
    const platform::TIniFile ini(file, false);
    const QString general = QStringLiteral("GENERAL");
    info.version = ini.ReadInteger(general, QStringLiteral("#VERSION"), 0);
    info.orientation = ini.ReadInteger(general, QStringLiteral("#ORIENT"), 0);
    info.acdc = ini.ReadInteger(general, QStringLiteral("#ACDCTYPE"), 0);
    info.models = ini.ReadString(general, QStringLiteral("#MODEL"), QString()).left(100);
    info.calcWidth = ini.ReadInteger(general, QStringLiteral("#CALCWIDTH"), 0) == 1;
    info.calcHeight = ini.ReadInteger(general, QStringLiteral("#CALCHEIGHT"), 0) == 1;
    // The full code is tried first, then its first two letters: "fr-FR" looks in the section
    // "FR-FR", then in "FR".
    const QString code = language.toUpper();
    info.title = ini.ReadString(code, QStringLiteral("#TITLE"), QString());
    if (info.title.isEmpty())
        info.title = ini.ReadString(code.left(2), QStringLiteral("#TITLE"), QString());
    return info;
}

bool FolioTemplateSuits(const TFolioTemplateInfo& info, int orientation, int modelType, int projectAcdc)
{
    if (info.version <= 2 || info.orientation != orientation)
        return false;
    // A negative projectAcdc switches this test off, and a template with 0 fits any project.
    if (projectAcdc >= 0 && info.acdc != 0 && info.acdc != projectAcdc)
        return false;
    // The file counts models from 1, modelType from 0: type 3 matches the "4" in "1, 4,12". Whole
    // entries are compared, so 1 does not match 12, and an empty list suits no model.
    const QString wanted = QString::number(modelType + 1);
    for (const QString& v : info.models.split(QLatin1Char(',')))
        if (v.trimmed() == wanted)
            return true;
    return false;
}

QVector<TFolioTemplateInfo> SuitableFolioTemplates(const QString& folder, int orientation, int modelType,
                                                  int projectAcdc, const QString& language)
{
    QVector<TFolioTemplateInfo> list;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.inf")}, QDir::Files, QDir::Name)) {
        const TFolioTemplateInfo info = ReadFolioTemplateInfo(dir.filePath(name), language);
        if (FolioTemplateSuits(info, orientation, modelType, projectAcdc))
            list << info;
    }
    return list;
}

QString FolioTemplateItemText(const TFolioTemplateInfo& info)
{
    return info.title.isEmpty() ? info.fileName : info.fileName + QStringLiteral(" (") + info.title + QLatin1Char(')');
}

// Cuts at the first " (", so a title with its own parentheses does no harm: "A3.inf (Plan (2))"
// gives "A3.inf".
QString FolioNameOfItem(const QString& text)
{
    const int at = int(text.indexOf(QStringLiteral(" (")));
    return at < 0 ? text : text.left(at);
}

// A template set to 1 or 2 leaves only that value; any other leaves all three open.
QVector<int> FolioAcdcChoices(int templateAcdc)
{
    switch (templateAcdc) {
    case 1: return {1};
    case 2: return {2};
    default: return {0, 1, 2};
    }
}

QStringList FolioTemplateDrawings(const QString& file, QString* error)
{
    QStringList drawings;
    QFile f(file);
    if (!platform::OpenFile(f, QIODevice::ReadOnly | QIODevice::Text)) {
        // The list is empty here just as for a file without drawings; only the message tells the
        // two apart.
        if (error)
            *error = QStringLiteral("Impossible de lire le fichier %1").arg(file);
        return drawings;
    }
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || !line.toUpper().contains(QLatin1String("DRAWMETAFILE")))
            continue;
        QStringList values;
        TFolio::GetValues(line, values);
        // The name is the sixth value on a line with at least six, otherwise the fourth. value(3)
        // gives an empty text on a shorter line, which is then skipped.
        const QString drawing = values.size() > 5 ? values[5] : values.value(3);
        if (!drawing.isEmpty())
            drawings << drawing;
    }
    return drawings;
}

// A drawing of 400 x 100 in a box of 200 x 100 takes the smaller ratio, 0.5, and becomes 200 x 50
// placed at (0, 25). An empty drawing gives scale 0 and a null rectangle instead of a division by
// zero.
QRect CompositionRect(const QSize& box, const QSize& firstDrawing, double* scale)
{
    if (firstDrawing.width() <= 0 || firstDrawing.height() <= 0) {
        if (scale)
            *scale = 0;
        return QRect();
    }
    const double s = std::min(double(box.height()) / firstDrawing.height(), double(box.width()) / firstDrawing.width());
    const int w = roundEven(firstDrawing.width() * s);
    const int h = roundEven(firstDrawing.height() * s);
    const int dx = (box.width() - w) / 2;
    const int dy = (box.height() - h) / 2;
    if (scale)
        *scale = s;
    return QRect(dx, dy, w, h);
}

// Every drawing shares the first one's top left corner and scale, so they stay aligned. The corner
// points of a QRect are inclusive, hence the one taken off: 100 x 60 at 0.5 from (0, 25) ends at
// (49, 54), which is 50 x 30.
QRect CompositionDrawingRect(const QRect& first, const QSize& drawing, double scale)
{
    const int dx = first.left(), dy = first.top();
    return QRect(QPoint(dx, dy), QPoint(roundEven(drawing.width() * scale + dx), roundEven(drawing.height() * scale + dy)) -
                                     QPoint(1, 1));
}

} // namespace fer
