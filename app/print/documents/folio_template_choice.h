#pragma once
// The folio templates a document model may be laid out on: the templates of
// the folios folder that suit a model (version, orientation, AC/DC type,
// model types), their names as the list shows them, the AC/DC types a
// template allows, the drawings its script draws, and the place of the
// composition preview.
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

namespace fer {

// What a template's "GENERAL" section and language sections say of it.
struct TFolioTemplateInfo {
    QString fileName;
    QString title;
    int version = 0;
    int orientation = 0;
    int acdc = 0; // 0 any network, 1 AC, 2 DC
    QString models;
    bool calcWidth = false, calcHeight = false;
};

// Reads a template; the title in the language's section, else in the
// section of its first two letters. Missing keys read 0 or empty.
TFolioTemplateInfo ReadFolioTemplateInfo(const QString& file, const QString& language);

// Whether a template suits a model: version above 2, the model's
// orientation, any network or the project's (`projectAcdc` -1: no project),
// and the model type + 1 among its "#MODEL" values.
bool FolioTemplateSuits(const TFolioTemplateInfo& info, int orientation, int modelType, int projectAcdc);

// The templates of a folder (file names in order) that suit the model.
QVector<TFolioTemplateInfo> SuitableFolioTemplates(const QString& folder, int orientation, int modelType,
                                                  int projectAcdc, const QString& language);

// "name (title)", or the name alone without a title.
QString FolioTemplateItemText(const TFolioTemplateInfo& info);
// The template's file name of an item text (the text before " (").
QString FolioNameOfItem(const QString& text);

// The AC/DC types a model laid out on a template may take.
QVector<int> FolioAcdcChoices(int templateAcdc);

// The drawings of a template's script: of each "DRAWMETAFILE" line (not a
// comment), value 5 when it has more than five, else value 3. `error` gets
// the message when the file cannot be read.
QStringList FolioTemplateDrawings(const QString& file, QString* error = nullptr);

// The composition preview: the first drawing fitted into the box at the
// smaller of both scales (halves rounded to even), centred; `scale` and
// the origin are those every drawing of the template is drawn with.
QRect CompositionRect(const QSize& box, const QSize& firstDrawing, double* scale = nullptr);
// A later drawing at the same scale and origin.
QRect CompositionDrawingRect(const QRect& first, const QSize& drawing, double scale);

} // namespace fer
