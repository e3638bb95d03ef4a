#pragma once
// The font families that the pages, templates and windows name after the
// Windows fonts, and the free faces that stand for them where the machine
// lacks the family itself: metric-compatible ones (the Liberation faces of
// Debian's fonts-liberation) where they exist, so that a text takes the
// same width and height, and lines break and labels clear one another, on
// every machine whatever else it holds; without them the face fontconfig
// would choose among fonts a machine may or may not have (a narrow family
// falling to another maker's narrow face, with other ascent and descent).
#include <QString>

#include <vector>

namespace platform {

struct TFontStandIn {
    QString Family;  // as a page or a window names it
    QString StandIn; // the free face used when the family is missing
};

// The stand-ins of the named families.
const std::vector<TFontStandIn>& PageFontStandIns();

// Makes each stand-in the first substitute of its family for the toolkit's
// font matching (a family installed under its own name is used itself).
// Called once the application object exists, before a text is measured.
void InstallPageFontStandIns();

} // namespace platform
