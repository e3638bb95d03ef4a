#pragma once
// A diagram picture's file drawn with its record's attributes: a form (a
// drawing of the forms folder) takes the record's line colour, weight, dash
// and dash scale, and its attribute texts show the record's caption, in its
// colour, place and width; any other picture is its file as it stands. Placing, scaling and
// turning are the diagram's, when it paints.
#include "platform/dxf/dxf_reader.h"
#include "records/diagram_image.h"

#include <QString>

namespace fer {

struct TDiagramPicture;

// The width factor of a form's caption: its own factor over the horizontal
// scale (in per cent), times 30 (a picture at 30 % keeps the caption's own).
double CaptionWidthFactor(const TInsertImgEx& image);

// The look a form takes from its picture record.
platform::TDxfFormLook FormLook(const TInsertImgEx& image);

// The picture of `absoluteFile` for the record (a form with its look); false
// with the reason when the file cannot be read.
bool ApplyChanges(const TInsertImgEx& image, const QString& absoluteFile, TDiagramPicture& picture, QString& error);

} // namespace fer
