/*
 * Turns a document model into printed folios: it finds the project window, loads the model's
 * template, chooses its language, and answers the template's requests for texts, stamps and
 * attributes. DoFolioGetText receives a text holding "@" codes, expands them into fields and
 * passes a lone code to TexteChampUnique. Both take their values from valueText, which asks the
 * filters first and the dataset after. They either return a new text or draw the rows themselves
 * and set handled. The filters read the model type and mode from globals set for each request.
 */
#include "folios/fer_printer_out_folio.h"
#include "helpers/folio_text_height.h"
#include "folios/folio_drawing_helpers.h"
#include "folios/folio_printer_shared.h"
#include "controls/start_pictures.h"
#include "document/source_data.h"
#include "print/folio/folio_languages.h"

#include "catalogues/field_numbers.h"
#include "catalogues/field_references.h"
#include "catalogues/print_module.h"
#include "catalogues/translated_pick_lists.h"
#include "controls/field_classes_ex.h"
#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "folios/fer_composite_printer.h"
#include "folios/field_operations.h"
#include "folios/filter_rules.h"
#include "folios/folio_filters.h"
#include "helpers/message_dialogs.h"
#include "platform/dataset/field.h"
#include "platform/files/picture_file.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/rtl/date_time.h"
#include "print/framework/wait_window.h"
#include "records/print_tables.h"
#include "circuits/list_circuits.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"
#include "services/folders.h"
#include "services/main_window_services.h"

#include <QFileInfo>
#include <cmath>

namespace fer {

// Written by InitCurrentLanguage, so it holds the language of the printer that was initialised
// last, which need not be the one now drawing.
QString LangueImpEnCours;

namespace {

// The print context of the filters for one field request, reset on every path.
struct TFieldRequest {
    TFieldRequest(int modelType, bool pgo)
    {
        TypeModeleEnCours = modelType;
        ModePGOEnCours = pgo;
    }
    // Writes fixed defaults, not the values found at construction. When requests nest, as when
    // DoFolioGetText calls TexteChampUnique, the end of the inner one also clears the outer
    // context, so no filter call should follow it in the outer scope.
    ~TFieldRequest()
    {
        ModePGOEnCours = false;
        TypeModeleEnCours = 0;
    }
};

bool has(const QString& text, const char* part) { return text.contains(QLatin1String(part), Qt::CaseInsensitive); }

bool supplyCode(const QString& code)
{
    // These codes read a table with one row per supply, row 0 for the normal one and row 1 for the
    // backup. Callers test this to keep such codes out of the plain one-record case, where row 0
    // would be printed for the backup side too.
    return has(code, "GEN") || has(code, "SHT");
}

// The operation of a code: from its first "*" (else "/", else "+", else "-") on.
QString operationOf(const QString& code, bool withMinus)
{
    // The order of this list decides, not the position in the text: "+2*3" gives "*3" because the
    // star is sought first, while "/2+1" is returned whole. A minus sign is looked for on request,
    // since in a template code it introduces the record suffix.
    for (const QChar c : {u'*', u'/', u'+'}) {
        const qsizetype at = code.indexOf(c);
        if (at >= 0)
            return code.mid(at);
    }
    if (withMinus) {
        const qsizetype at = code.indexOf(u'-');
        if (at >= 0)
            return code.mid(at);
    }
    return QString();
}

// The board field of the backup supply that answers a normal-supply field of a one-supply template.
int backupBoardField(int n)
{
    struct TShift {
        int from, to, by;
    };
    // Each entry is a first number, a last number and a shift. Field 8 becomes 26, 35 becomes 53
    // and 364 becomes 365; a number outside the ranges keeps its value. The ranges do not overlap,
    // so their order is free. Apply the shift once: 26 lies in the second range and would go on to
    // 44.
    static const TShift shifts[] = {
        {8, 12, 18},    {18, 35, 18},   {66, 69, 227},  {137, 149, 13}, {163, 175, 13}, {202, 206, 5},
        {258, 262, 5},  {268, 270, 3},  {278, 280, 3},  {397, 399, 3},  {284, 285, 2},  {364, 364, 1},
        {415, 425, 11}, {439, 444, 6},
    };
    for (const TShift& s : shifts)
        if (n >= s.from && n <= s.to)
            return n + s.by;
    return n;
}

} // namespace

// The events are connected before SetModele runs at the end, because loading a template can
// already need them. The logos and the model's language also depend on the project window, which
// is why it is found first.
TFerPrinterOutFolio::TFerPrinterOutFolio(QObject* owner, const TModeleDoc& model) : TPrinterOutFolio(owner)
{
    // 2. The project window: the dossier's, else the active one.
    if (auto* dossier = qobject_cast<TFerCompositePrinterOut*>(owner); dossier && dossier->FDocAff())
        m_doc = dossier->FDocAff();
    else if (TMainWindowServices* services = MainWindowServices())
        m_doc = services->ActiveChild();
    // 4. The template's events.
    OnFolioGetText = [this](QObject* sender, const QString& oldValue, QString& newValue, TCanvas* dc,
                            const platform::TMetaRecord* text, bool& handled) {
        DoFolioGetText(sender, oldValue, newValue, dc, text, handled);
    };
    // The page decorations.
    OnCopyRight = [this](TCustomPrinterOut*, TCanvas& canvas, int page, QString& copyright, bool& handled) {
        DoCopyRight(canvas, page, copyright, handled);
    };
    OnTampon = [this](TCustomPrinterOut*, TCanvas& canvas, int page, QString& tampon, TPageRect& rect, float& angle,
                      QColor& color, uint8_t& blend, bool& handled) {
        DoTampon(canvas, page, tampon, rect, angle, color, blend, handled);
    };
    OnSpecialText = [this](TCustomPrinterOut*, TCanvas& canvas, int page, TPageRect& rect, QString& file,
                           bool& handled) { DoSpecialText(canvas, page, rect, file, handled); };
    // A field code of the template becomes its attribute in a DXF drawing.
    OnGetAttributInfos = [this](QObject*, const QString& attrib, TAttribInfos& infos) {
        return GetImageAttribInfos(attrib, infos, qobject_cast<TFerCompositePrinterOut*>(parent()) != nullptr,
                                   CurrentLanguage(), DocAff());
    };
    OnGetAttributGUID = [this](QObject*, const TAttributsBlock& block, TAttribInfos& infos) {
        return DoGetAttributGUID(block, infos);
    };
    // 5. No model yet.
    m_modele.IdxModel = -1;
    // 6. The project's logos from the stamps folder.
    if (TProjectDocument* doc = DocAff(); doc && Folio()) {
        QString stamps = Folders().RepTampons();
        if (!stamps.isEmpty() && !stamps.endsWith(QLatin1Char('/')))
            stamps += QLatin1Char('/');
        const auto load = [](const QString& file, QImage& image) {
            image = platform::ReadImageFile(file);
            if (image.isNull())
                ShowMessageEx(QStringLiteral("Impossible de charger l'image %1").arg(file));
        };
        const TOptPrintAfr& p = doc->FParamImp;
        if (const QString name = p.LogoAffaire.text(); !name.isEmpty() && QFileInfo::exists(stamps + name)) {
            QImage logo;
            load(stamps + name, logo);
            // The first logo and its reference are taken together, and only for a picture up to
            // 800 pixels high. The other three set their reference before loading, so it stays
            // even when the picture cannot be read.
            if (!logo.isNull() && logo.height() <= 800) {
                Folio()->FLogo = logo;
                Folio()->FRefLogo = stamps + name;
            }
        }
        if (const QString name = p.LogoAffaire2.text(); !name.isEmpty() && QFileInfo::exists(stamps + name)) {
            Folio()->FRefLogo2 = stamps + name;
            load(stamps + name, Folio()->FLogo2);
        }
        if (const QString name = p.LogoAffaire3.text(); !name.isEmpty() && QFileInfo::exists(stamps + name)) {
            Folio()->FRefLogo3 = stamps + name;
            load(stamps + name, Folio()->FLogo3);
        }
        // This name is used as a path by itself, without the stamps folder in front.
        if (const QString name = p.LogoAffaire4.text(); !name.isEmpty() && QFileInfo::exists(name)) {
            Folio()->FRefLogo4 = name;
            load(name, Folio()->FLogo4);
        }
    }
    // 7. The label logo of the edition and of the project's standard.
    if (TProjectDocument* doc = DocAff(); doc && Folio()) {
        const TSourceData* supply = doc->SourceNormale();
        const QString key = LabelLogoKey(FolioEditionCode ? FolioEditionCode() : QString(),
                                         supply ? supply->FData.NameNorme.text() : QString());
        if (!key.isEmpty()) {
            Folio()->FRefLogoOmra = QStringLiteral("LogoOMRA");
            std::unique_ptr<QImage> picture;
            try {
                picture = LoadStartImage(key);
            } catch (const std::exception&) {
            }
            // A picture that failed to load gives an empty image, while the reference set above
            // stays. The exception is swallowed so that a missing logo does not stop the printer
            // from being built.
            Folio()->FLogoOMRA = picture ? *picture : QImage();
        }
    }
    // 8. The model.
    SetModele(model);
    IDModeleDoc = m_modele.IdxModel;
}

TFerPrinterOutFolio::~TFerPrinterOutFolio() = default;

// Draws the project file's name itself and then sets handled. On the early return handled keeps
// the value it came with, and nothing is drawn.
void TFerPrinterOutFolio::DoCopyRight(TCanvas& canvas, int, QString&, bool& handled)
{
    TFolio* f = Folio();
    TProjectDocument* doc = DocAff();
    if (IsExportGrf() || !f || !f->FFondFolioPresent || !doc)
        return;
    // 1. Arial 8 points at the device's resolution, scaled like the template outside a print.
    const int dpi = std::max(1, GetDeviceCaps(platform::LOGPIXELSY));
    // A point is 1/72 inch, so 8 points at 600 dpi give 67 pixels. Outside a print the height
    // follows the template's ratio: at 0.5 it becomes 33. The height goes to the font as a
    // negative number, which in GDI means the character height without the internal leading.
    int height = int(std::lround(8.0 * dpi / 72.0));
    if (State != psPrinting)
        height = int(height * f->FRatioY);
    canvas.SaveDC();
    canvas.SetBkMode(platform::gdi::TRANSPARENT);
    canvas.SetFont(QFont(QStringLiteral("Arial")));
    canvas.SetFontHeight(-std::max(1, height));
    canvas.SetTextColor(Qt::black);
    canvas.SetTextAlign(platform::gdi::TA_TOP | platform::gdi::TA_LEFT);
    // 2. The bottom of the frame.
    const TPageRect d = RectDraw;
    const int y = int(std::lround((f->GraphicHeight + f->Top) * f->FRatioY)) + d.Top;
    // 3. The project file's name: along the bottom, or up the left margin when it is wide enough.
    const QString line = QStringLiteral("Fichier : %1").arg(QFileInfo(doc->FFileName).fileName());
    const int textHeight = canvas.TextHeight(line);
    // The line fits up the margin when the margin is at least one text height wide. With a text 67
    // pixels high, a margin of 40 puts it along the bottom and a margin of 200 puts it upright.
    if (d.Left < textHeight) {
        // A frame that reaches the page's bottom leaves the line on the page, just above it.
        canvas.TextOut(d.Left, std::min(y, RectPage().Bottom - textHeight), line);
    } else {
        // GDI counts the angle in tenths of a degree, so 900 makes the text read upwards from the
        // bottom of the frame. It is set back to 0 before the device state is restored.
        canvas.SetEscapement(900);
        canvas.TextOut(d.Left - textHeight, y, line);
        canvas.SetEscapement(0);
    }
    canvas.RestoreDC();
    handled = true;
}

// TamponTexte selects the stamp: 0 none, 1 a text, 2 a picture. The method draws nothing. It
// narrows the area to the stamp's proportions, scales and moves it, then fills in the angle, the
// colour, the transparency and the text or file name. On return, handled is true when there is no
// stamp to draw and false when the values are to be used.
void TFerPrinterOutFolio::DoTampon(TCanvas& canvas, int, QString& tampon, TPageRect& rect, float& angle,
                                   QColor& color, uint8_t& blendFactor, bool& handled)
{
    // 1. Nothing while exporting graphics or without a stamp.
    handled = true;
    TProjectDocument* doc = DocAff();
    if (IsExportGrf() || !doc || doc->FOptGen.OptTampon.TamponTexte == 0)
        return;
    const TOptTampon& o = doc->FOptGen.OptTampon;
    // 2.
    const TPageRect r0 = rect;
    handled = false;
    const QString what = o.TexteOuPath.text();
    const QString font = o.FonteTexte.text();
    // 3. The picture's or the text's proportions inside the area.
    if (!what.isEmpty()) {
        if (o.TamponTexte == 2) {
            const QImage picture = platform::ReadImageFile(Folders().RepTampons() + what);
            if (picture.isNull()) {
                ShowMessageEx(QStringLiteral("Impossible de charger l'image %1").arg(Folders().RepTampons() + what));
            } else if (double(r0.Width()) / std::max(1, r0.Height()) > double(picture.width()) / picture.height()) {
                // The area is wider in proportion than the picture, so the height is kept: an area
                // of 300 by 100 with a picture of 200 by 100 shrinks to 200 by 100.
                rect.Right = rect.Left + int(std::lround(double(r0.Height()) * picture.width() / picture.height()));
            } else {
                // The width is kept here: an area of 100 by 100 with the same picture becomes 100
                // by 50.
                rect.Bottom = rect.Top + int(std::lround(double(r0.Width()) * picture.height() / picture.width()));
            }
        } else {
            canvas.SetFont(QFont(font));
            const QSize extent = canvas.TextExtent(what);
            if (extent.width() > 0)
                rect.Bottom = int(std::lround(double(rect.Right) * extent.height() / extent.width()));
        }
    }
    // 4. The stamp's scale, 5. its place, 6. its transparency and angle.
    rect.Right = rect.Left + rect.Width() * o.Scale / 100;
    rect.Bottom = rect.Top + rect.Height() * o.Scale / 100;
    // The offsets are percentages of the room left once the stamp's shorter side is taken off. For
    // an area of 1000 by 1400 at the origin and a stamp of 200 by 100, the room is 900 by 1300, so
    // offsets of 50 and 10 move the stamp by 450 and 130. r0 is the area as received, before it
    // was fitted and scaled.
    const int side = std::min(rect.Width(), rect.Height());
    const int h = std::min(r0.Right - side, r0.Width());
    const int v = std::min(r0.Bottom - side, r0.Height());
    const int dx = int(std::lround(h * o.OffsetX / 100.0));
    const int dy = int(std::lround(v * o.OffsetY / 100.0));
    rect = TPageRect(rect.Left + dx, rect.Top + dy, rect.Right + dx, rect.Bottom + dy);
    blendFactor = uint8_t(o.Transparence & 0xff);
    angle = float(o.Rotation);
    if (o.TamponTexte == 1) {
        // 7. A text stamp: the status text or the stamp's own.
        TamponType = ttText;
        canvas.SetFont(QFont(font));
        // Red is in the low byte, then green, then blue, so a stored 255 is pure red.
        color = QColor::fromRgb(o.CouleurTexte & 0xff, (o.CouleurTexte >> 8) & 0xff, (o.CouleurTexte >> 16) & 0xff);
        // The base height of 80 follows the stamp's scale, then the ratio of the drawn page to the
        // real one: a scale of 50 gives 40, and a page shown at half its height gives 20. The
        // comparison below keeps the conversion to int within its range.
        double height = 80.0 * o.Scale / 100.0;
        const int pageHeight = PageHeight();
        if (pageHeight > 0)
            height = std::round(height * RectPage().Height() / pageHeight);
        canvas.SetFontHeight(std::abs(height) < 2147483647.0 ? int(height) : -1);
        tampon = what;
        if (o.TexteTemponAvancement) {
            const QString language = CurrentLanguage();
            TPrintModule1* module = PrintModule1();
            const QStringList list = module ? module->ListOfFieldUSER(QStringLiteral("ETD"), QStringLiteral("Status"),
                                                                      true, language)
                                                  .split(QLatin1Char('\r'))
                                            : QStringList();
            // Status is the position in the list. A position outside the list gives an empty text
            // instead of an error. Splitting at the carriage returns leaves a line feed at the
            // head of the entries that follow one, hence its removal.
            tampon = list.value(doc->FInfos.Status).remove(QLatin1Char('\n'));
        }
    } else if (o.TamponTexte == 2) {
        // 8. A picture stamp.
        TamponType = ttImage;
        tampon = Folders().RepTampons() + what;
    }
}

void TFerPrinterOutFolio::DoSpecialText(TCanvas&, int, TPageRect& rect, QString&, bool& handled)
{
    // Takes a tenth off each side, then moves the result up by a tenth of its new height. An area
    // from (0, 0) to (1000, 500) becomes (100, 50) to (900, 450), then (100, 10) to (900, 410).
    // The file name is left as received.
    const int dx = int(std::lround(rect.Width() * 0.1));
    const int dy = int(std::lround(rect.Height() * 0.1));
    rect = TPageRect(rect.Left + dx, rect.Top + dy, rect.Right - dx, rect.Bottom - dy);
    const int up = int(std::lround(rect.Height() * 0.1));
    rect = TPageRect(rect.Left, rect.Top - up, rect.Right, rect.Bottom - up);
    handled = false;
}

TProjectDocument* TFerPrinterOutFolio::DocAff() const { return qobject_cast<TProjectDocument*>(m_doc.data()); }

// Looks at the parent and then at the grandparent, no further. The result is null for a printer
// used outside a dossier, and callers test for that.
TCompositePrinterOut* TFerPrinterOutFolio::OwnerComposite() const
{
    if (auto* c = qobject_cast<TCompositePrinterOut*>(parent()))
        return c;
    if (parent())
        if (auto* c = qobject_cast<TCompositePrinterOut*>(parent()->parent()))
            return c;
    return nullptr;
}

void TFerPrinterOutFolio::SetModele(const TModeleDoc& value)
{
    // A model with the same positive index is taken as already loaded, so changes made to it under
    // that index are not picked up here. An index of 0 or below is loaded again at each call.
    if (value.IdxModel == m_modele.IdxModel && value.IdxModel > 0)
        return;
    if (Folio()) {
        // Drops the dimensions of the former template, which would otherwise remain when the new
        // model names no template file.
        Folio()->GraphicHeight = 0;
        Folio()->GraphicWidth = 0;
    }
    m_modele = value;
    Title = m_modele.TitreDocument;
    ClearFolioName();
    if (!m_modele.NomFdFolio.isEmpty()) {
        QString folder = Folders().RepFolios();
        if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        SetFolioName(folder + m_modele.NomFdFolio);
    } else {
        // Without a template file the step after loading is called directly, so the model still
        // gets its orientation.
        DoFolioLoaded();
    }
    // Has to follow the loading, because the choice of language searches the languages the
    // template offers.
    InitCurrentLanguage(QString());
    // Holds the template's supply side. "N" and "S" decide which row is printed for a supply code
    // that does not name the side itself.
    TypeSource.clear();
    if (Folio())
        TypeSource = Folio()->FParams.Values(QStringLiteral("#TYPESRC")).trimmed();
}

void TFerPrinterOutFolio::InitCurrentLanguage(const QString& language)
{
    // The wanted language is the argument, else the project's print language, else the program's.
    // It is then matched against the template: the code itself, a language with the same first two
    // letters, the program's language, and at last the template's first one. With FRA and ENG in
    // the template, ENU ends on ENG because both begin with EN.
    QString code = language;
    if (code.isEmpty()) {
        const TProjectDocument* doc = DocAff();
        const int lcid = doc ? doc->FParamImp.LangueImp : 0;
        code = DocModelLanguageExt && lcid ? DocModelLanguageExt(lcid).toUpper() : QString();
    }
    TPrintModule1* module = PrintModule1();
    const QString program = module ? module->FCurrentLanguage : QStringLiteral("FRA");
    if (code.isEmpty())
        code = program;
    SetCurrentLanguage(code);
    // A variant of a language the template has (ENU for ENG).
    if (CurrentLanguage().compare(code, Qt::CaseInsensitive) != 0 && Folio())
        for (int i = 0; i < Folio()->FLanguages.size(); ++i)
            if (Folio()->FLanguages.at(i)->Ext().left(2).compare(code.left(2), Qt::CaseInsensitive) == 0) {
                SetCurrentLanguageIndex(i);
                break;
            }
    if (CurrentLanguage().isEmpty())
        SetCurrentLanguage(program);
    if (CurrentLanguage().isEmpty() && Folio() && !Folio()->FLanguages.isEmpty())
        SetCurrentLanguageIndex(0);
    LangueImpEnCours = CurrentLanguage().isEmpty() ? program : CurrentLanguage();
}

// Finds which incoming circuit of the current board has the more recent index. It returns false,
// with circuit untouched, when no board is current, when its record cannot be read, or when
// ChooseRecentIncoming picks neither side.
bool TFerPrinterOutFolio::GetCirAmontRecent(QString& circuit) const
{
    TProjectDocument* doc = DocAff();
    if (!doc || doc->FCurDistrib.FName.isEmpty())
        return false;
    auto rec = std::make_unique<TTRec>();
    if (!doc->LitTabKan(doc->FCurDistrib.FName, *rec))
        return false;
    QString normal, backup;
    // A record of type 27 has a single incoming circuit, so the backup name stays empty and its
    // side is reported as not set.
    if (rec->recordType() == 27) {
        normal = rec->Kan.KanData.CircAmontKan.text();
    } else {
        normal = rec->Tab.TabData.CircAmontN.text();
        backup = rec->Tab.TabData.CircAmontS.text();
    }
    const auto side = [&](const QString& name) {
        TIncomingSide s;
        s.set = !name.isEmpty();
        auto cir = std::make_unique<TRecCir>();
        // The name is looked up in the circuit list before its record is read. When either step
        // fails, the index and the date keep their defaults.
        s.found = s.set && doc->Circuits().NoItem(name) > 0 && doc->LitCir(name, *cir);
        if (s.found) {
            s.index = cir->CtrlX2.Indice.text();
            double date = 0;
            if (IndexDate(s.index, date))
                s.date = date;
        }
        return s;
    };
    switch (ChooseRecentIncoming(side(normal), side(backup))) {
    case 1: circuit = normal; return true;
    case 2: circuit = backup; return true;
    default: return false;
    }
}

// Walks the index table and stops at the first name that matches, whatever its case. When it
// returns false, date is untouched, so callers set a default first. The walk moves the table's
// current row, so code that reads the same table must select its own row again.
bool TFerPrinterOutFolio::IndexDate(const QString& indice, double& date) const
{
    const TProjectDocument* doc = DocAff();
    if (!doc || indice.isEmpty())
        return false;
    TJvKprFerDataset* ind = GetTableFromSignature(QStringLiteral("IND"));
    if (!ind || !ind->Active())
        return false;
    for (int i = 0; i < ind->RecordCount(); ++i) {
        if (!ind->UpdateRec(i))
            continue;
        platform::TField* name = ind->FindField(QStringLiteral("Indice"));
        platform::TField* when = ind->FindField(QStringLiteral("Date"));
        if (name && when && name->AsString().compare(indice, Qt::CaseInsensitive) == 0) {
            date = when->AsFloat();
            return true;
        }
    }
    return false;
}

// Keeps the most recent index on a folio that gathers several. Whole days are compared, so an
// index dated 100.75 does not replace one dated 100.20, and the first one met stays. An unknown
// index or a read error leaves the folio as it was.
void TFerPrinterOutFolio::AffecterIndice(TRFolio& folio, const QString& value)
{
    try {
        double date = 0;
        if (IndexDate(value, date) && std::floor(folio.DateIndice) < std::floor(date)) {
            folio.Indice = value;
            folio.DateIndice = date;
        }
    } catch (const std::exception&) {
    }
}

double TFerPrinterOutFolio::FolioMinTextHeightOnPage() const
{
    const TFolio* f = Folio();
    // Zero tells the caller that there is no minimum to apply. Otherwise millimetres become tenths
    // and then page units: a minimum of 1.5 mm at a ratio of 2 would give 30.
    if (!f || !FolioExists() || !(f->FRatioY > 0))
        return 0;
    // Template units are tenths of a millimetre.
    return kFolioMinTextEmMm * 10 * f->FRatioY;
}

void TFerPrinterOutFolio::DoFolioLoaded()
{
    // 1. 2. The template's parameters.
    FNbCirPerPage = 0;
    TFolio* f = Folio();
    // An absent parameter leaves its target at the value it had, and a text that is not a number
    // sets it to 0. FNbCirPerPage is set to zero above, so it does not carry over from a former
    // template.
    const auto param = [f](const char* key, int32_t& target) {
        const QString v = f->FParams.Values(QString::fromLatin1(key)).trimmed();
        if (!v.isEmpty())
            target = v.toInt();
    };
    if (FolioExists() && f) {
        param("@NbCirc", FNbCirPerPage);
        SourceOnly = f->FParams.Values(QStringLiteral("#TABSRC")).trimmed() == QLatin1String("O");
        SetOrientation(f->FOrientation);
        param("@NbreInd", FNbreIndice);
        param("@HAUTInd", FHauteurIndice);
        param("@NbreLigne", FRowNb);
        if (!f->FParams.Values(QStringLiteral("@HAUTLigne")).trimmed().isEmpty()) {
            param("@HAUTLigne", FRowHeight);
            param("@HAUTTitre", FTitleHeight);
            // A template that gives a row height but no title height uses the row height for both:
            // 60 for the rows gives 60 for the title.
            if (FTitleHeight == 0)
                FTitleHeight = FRowHeight;
        }
        param("@NbCols", FColNb);
    } else {
        // 3. The model's orientation.
        SetOrientation(m_modele.ModePortrait ? platform::poPortrait : platform::poLandscape);
    }
    // 4.
    TPrinterOutFolio::DoFolioLoaded();
}

void TFerPrinterOutFolio::UpdatePrinterFontDPI()
{
    TPrinterOutFolio::UpdatePrinterFontDPI();
    // A plain resize that needs no new count stops here. Going on would clear TabRFolio and lose
    // the titles and indices that the pages already counted still need.
    if (ResizingRectPage && !ResizeNecessitePageCount)
        return;
    // 1. Every distribution.
    MinDist = 1;
    TProjectDocument* doc = DocAff();
    MaxDist = 0;
    if (doc)
        MaxDist = doc->FInfos.nbTabs + doc->FInfos.nbKans;
    // 2. The dossier's print parameters when it has its own, else the project's.
    auto* dossier = qobject_cast<TFerCompositePrinterOut*>(parent());
    if (dossier && dossier->IsParamImpCharge())
        LocParamImp = dossier->LocParamImp();
    else if (doc)
        LocParamImp = doc->FParamImp;
    // 3.
    TabRFolio.Clear();
}

bool TFerPrinterOutFolio::IsExportGrf()
{
    if (TPrinterOutFolio::IsExportGrf())
        return true;
    auto* owner = qobject_cast<TCustomPrinterOut*>(parent());
    // Inside a dossier the export file is set on the owner, so the printer also counts as
    // exporting when its parent does.
    return owner && !owner->FileForExp.isEmpty();
}

void TFerPrinterOutFolio::GetFolios(QVector<TLFolio>& list, int& index)
{
    const TProjectDocument* doc = DocAff();
    const QString general = doc ? doc->FInfos.IndiceG.text() : QString();
    for (int i = 1; i <= PageCount; ++i, ++index) {
        // A line outside the list is skipped, but the index still advances, which keeps the
        // following documents on their own lines.
        if (index < 0 || index >= list.size())
            continue;
        TLFolio& line = list[index];
        const auto defaultLine = [&] {
            line.Title = Title;
            line.Indice = general;
            double date = 0;
            try {
                // The general index's date, or the document date when the index is empty or not in
                // the table.
                line.DateIndice = IndexDate(general, date) ? date : LocParamImp.DateDoc;
            } catch (const std::exception&) {
            }
        };
        if (TabRFolio.Count() < i) {
            defaultLine();
            continue;
        }
        const TRFolio f = TabRFolio.GetItems(i - 1);
        line.Indice = f.Indice;
        // A folio without an index takes the general index and its date from defaultLine. The
        // title written there is replaced just below.
        if (!f.Indice.isEmpty())
            line.DateIndice = f.DateIndice;
        else
            defaultLine();
        line.Title = f.Distrib.isEmpty() ? f.Title : QStringLiteral("%1 %2").arg(f.Title, f.Distrib);
    }
}

// Gathers the title block of one page and puts it into the CA table, where the template's codes
// find it. Pages count from 1. It relies on LocParamImp and TabRFolio, so UpdatePrinterFontDPI and
// the page count have to come first.
void TFerPrinterOutFolio::InitCartouche(int page)
{
    // 1. The folio of the page.
    TRecCartouche r{};
    TRFolio f;
    // A page without a folio of its own takes the first one; with no folio at all, the fields stay
    // empty.
    if (TabRFolio.Count() >= page && page >= 1)
        f = TabRFolio.GetItems(page - 1);
    else if (TabRFolio.Count() > 0)
        f = TabRFolio.GetItems(0);
    // 2.
    TProjectDocument* doc = DocAff();
    r.RepereFolio.setText(f.RepereFolio);
    if (doc)
        r.NumeroAff.setText(doc->FInfos.NoAffaire.text());
    // The documents' day; a project that never set one prints the day of
    // printing, as the page set-up shows it (day zero is no date).
    r.Date = std::floor(LocParamImp.DateDoc > 0 ? LocParamImp.DateDoc : platform::Now());
    // 3. The page's document name.
    const int d = std::max(0, std::min(page - 1, int(Documents.size()) - 1));
    // When there are fewer names than pages, the last name serves the remaining pages: page 5 with
    // 3 names takes the third. The short title stops before " (", so "Board A (2)" gives "Board
    // A", while the document name keeps the whole text.
    if (!Documents.isEmpty()) {
        const QString entry = Documents.value(d);
        const qsizetype cut = entry.indexOf(QLatin1String(" ("));
        r.Libelle.setText(cut >= 0 ? entry.left(cut) : entry);
        r.NomDoc.setText(entry);
    }
    // 4. The page number in the dossier.
    TCompositePrinterOut* c = OwnerComposite();
    // The number runs over the dossier, not over this document. The last page below follows the
    // same numbering: 10 pages starting at 5 end at 14. A printer without a dossier prints 1 of 1.
    r.NumPage = c ? c->GetActualPage() : 1;
    // 5.
    if (doc) {
        r.LastIndice.setText(doc->FInfos.IndiceG.text());
        r.EtudeSoc.setText(doc->FInfos.Etude.Societe.text());
        r.ClientSoc.setText(doc->FInfos.Client.Societe.text());
    }
    r.NumPlan.setText(LocParamImp.NumeroPlan.text());
    // 6. The last page of the job.
    r.MaxPages = c ? c->PageCount + c->StartPageNumber - 1 : 1;
    // 7. The title block's row.
    if (TJvKprFerDataset* ca = GetTableFromSignature(QStringLiteral("CA"))) {
        // Closed and opened again so that the row of the previous page does not stay beside the
        // new one.
        ca->Close();
        ca->Open();
        ca->SetRec(-1, r);
    }
    // 8. The dossier's study record.
    if (auto* dossier = qobject_cast<TFerCompositePrinterOut*>(c); dossier && dossier->IsEtudeCharge())
        if (TJvKprFerDataset* etd = GetTableFromSignature(QStringLiteral("ETD"))) {
            if (!etd->Active())
                etd->Open();
            // Emptied first, so the study record of an earlier dossier is not left in the table
            // next to this one.
            etd->EmptyTable();
            etd->SetRec(-1, dossier->Etude());
        }
}

void TFerPrinterOutFolio::ProgressionHorsEtat(const QString& text, int percent)
{
    // The printer counts as idle for the length of the progress call, and the scope then gives its
    // state back.
    TStateScope scope(*this, psNone);
    AttenteProgression(text, percent);
}

// ---- field texts

QString TFerPrinterOutFolio::labelOf(const TChampsDef& def) const
{
    // The label comes in the template's language. The field's own name is printed when there is no
    // print module, no table or no label for it.
    TPrintModule1* module = PrintModule1();
    if (!module || !def.Table || !def.Field)
        return def.Field ? def.Field->FieldName : QString();
    const QString label = module->LabelOfField(false, FormatSignatureTable(*def.Table), false, CurrentLanguage(),
                                               def.Field->FieldName);
    return label.isEmpty() ? def.Field->FieldName : label;
}

// Returns the printed text of one field on one row. It selects the row, asks the filters, and
// falls back on the dataset's own text with the coded values translated. A row that cannot be
// selected gives an empty text and an exception gives a space, so one bad field does not stop the
// page. A negative row reads the tables where they stand.
QString TFerPrinterOutFolio::valueText(TChampsDef& def, int row)
{
    if (!def.Table || !def.Field)
        return QString();
    try {
        if (row >= 0 && !def.Table->UpdateRec(row))
            return QString();
        // The companion table follows to the same row when it has one; otherwise it stays on its
        // current row.
        if (def.Table2 && def.Table2->Active() && row >= 0 && row < def.Table2->RecordCount())
            def.Table2->UpdateRec(row);
        QString value;
        // True means that the filter has settled the text, even when it left it empty, so the
        // dataset must not be asked after it.
        if (Filtrage(DocAff(), *def.Table, def.Field, def.Table2, value, false))
            return value;
        // Coded values in the print language, the field's own list given back after.
        struct TPickListScope {
            IPickListField* field = nullptr;
            QString saved;
            // The list belongs to the field, which other code also uses, so it is given back on
            // each way out, an exception included. The returned text is built before this
            // destructor runs.
            ~TPickListScope() { RestaurePickList(field, saved); }
        } pick;
        const QString language = CurrentLanguage();
        // The program's own language needs no translation, so the field's list is left alone and
        // the restoring scope holds a null field.
        if (TPrintModule1* module = PrintModule1(); module && !language.isEmpty() && !IsProgramLanguage(language)) {
            TChargeListeProject project;
            if (const TProjectDocument* doc = DocAff(); doc && doc->SourceNormale())
                project.NatSource = doc->SourceNormale()->FData.NatSource;
            pick.field = TraduitPickList(*def.Field, language, pick.saved,
                                         module->ChargeListe(&project, FormatSignatureTable(*def.Table), language,
                                                             def.Field->FieldName));
        }
        return def.Table->GetFieldAsText(def.Field->FieldName);
    } catch (const std::exception&) {
        return QStringLiteral(" ");
    }
}

// Appends the fields of a text to list and tells whether it found any. Results are kept by text
// because the same template texts come back on page after page. Texts without a field are kept
// too, so they are not parsed again.
bool TFerPrinterOutFolio::expandFields(const QString& text, std::vector<TChampsDef>& list)
{
    auto found = m_expandedTexts.constFind(text);
    if (found == m_expandedTexts.cend()) {
        // The whole store is emptied at 20000 entries, which bounds its size without tracking
        // which texts are still in use.
        if (m_expandedTexts.size() >= 20000)
            m_expandedTexts.clear();
        std::vector<TChampsDef> read;
        ExpandChamps(text, read);
        found = m_expandedTexts.insert(text, std::move(read));
    }
    // The caller gets copies, so it may set Field and Value without changing the store. The copies
    // still point to the same tables, so a stored entry relies on those tables staying in place.
    list.insert(list.end(), found->begin(), found->end());
    return !found->empty();
}

bool TFerPrinterOutFolio::expandField(const QString& code, TChampsDef& def)
{
    auto found = m_expandedCodes.constFind(code);
    if (found == m_expandedCodes.cend()) {
        if (m_expandedCodes.size() >= 20000)
            m_expandedCodes.clear();
        TChampsDef read;
        const bool ok = ExpandChamp(code, read);
        found = m_expandedCodes.insert(code, {ok, read});
    }
    // def is overwritten even when the expansion failed, so test the result before using it. It is
    // a copy, which lets the caller swap its table freely.
    def = found->second;
    return found->first;
}

QString TFerPrinterOutFolio::composition(const QString& oldValue, const std::vector<TChampsDef>& fields) const
{
    // Each field replaces the first place where its code stands, in the order of the list, so a
    // code used twice needs two entries. The text is then cut at the first bar: "@A 1 / @B 2|note"
    // with the values 10 and 20 gives "10 / 20". A bar inside a value cuts it as well.
    QString s = oldValue;
    for (const TChampsDef& f : fields) {
        const qsizetype at = s.indexOf(f.Texte);
        if (at >= 0)
            s.replace(at, f.Texte.size(), f.Value);
    }
    const qsizetype bar = s.indexOf(QLatin1Char('|'));
    return bar >= 0 ? s.left(bar) : s;
}

void TFerPrinterOutFolio::drawText(TCanvas* dc, const platform::TMetaRecord* text, int x, int y,
                                   const QString& newText, const QString& oldText)
{
    if (!dc)
        return;
    FolioDrawText(*dc, x, true, Folio(), nullptr, text, newText, oldText, y);
}

void TFerPrinterOutFolio::drawListRows(std::vector<TChampsDef>& fields, const QString& oldValue, TCanvas* dc,
                                       const platform::TMetaRecord* text)
{
    // The list must not be empty. The first field's table sets the number of rows and the layout
    // for all the fields of the text.
    TJvKprFerDataset* table = fields.front().Table;
    const int x0 = text ? text->P1.x() : 0;
    const int y0 = text ? text->P1.y() : 0;
    const double f = Folio() ? Folio()->FFactEchelleTxt : 1.0;
    const int records = table->RecordCount();
    // Puts the values of one row into the fields; composition then builds that row's text from the
    // untouched template text.
    const auto fill = [&](int row) {
        for (TChampsDef& d : fields)
            d.Value = valueText(d, row);
    };
    if (table->Signature == QLatin1String("IND")) {
        // The latest index lowest, the older ones above it.
        const int last = std::min(FNbreIndice - 1, records - 1);
        // With 6 records and room for 4, k runs from 3 to 0 and takes records 5, 4, 3 and 2. They
        // are drawn 3, 2, 1 and 0 row heights above the template's text, so records 0 and 1 are
        // left out.
        for (int k = last; k >= 0; --k) {
            fill(records - 1 - (last - k));
            drawText(dc, text, x0, y0 - int(std::lround(FHauteurIndice * k * f)), composition(oldValue, fields),
                     oldValue);
        }
        return;
    }
    // The list of folios: rows down each column, columns side by side.
    PremiereLigneLdf = y0;
    // With 30 rows, 2 columns and 45 records, records 0 to 29 fill the first column and 30 to 44
    // the second. The test on the column stops before one that would have no record. Row and
    // column counts of zero are read as 1.
    const int largCols = Folio() ? Folio()->LargCols() : 0;
    int row = 0;
    for (int c = 0; c < std::max(FColNb, 1) && records > std::max(FRowNb, 1) * c; ++c)
        for (int j = 1; j <= std::max(FRowNb, 1) && row < records; ++j, ++row) {
            fill(row);
            drawText(dc, text, int(std::lround(largCols * f * c)) + x0,
                     int(std::lround(FRowHeight * (j - 1) * f)) + y0, composition(oldValue, fields), oldValue);
        }
}

// Answers one text of the template. On return, handled true means that the text has been drawn
// here or must stay blank. With handled false, newValue holds the text to write, or is untouched
// when no field was recognised.
void TFerPrinterOutFolio::DoFolioGetText(QObject* sender, const QString& oldValue, QString& newValue, TCanvas* dc,
                                         const platform::TMetaRecord* text, bool& handled)
{
    if (sender != this && sender != Folio())
        return;
    // 1.
    if (oldValue.isEmpty() || oldValue.startsWith(QLatin1Char('#')))
        return;
    // The filters read this context during each value request, so it has to be open before the
    // first field is read.
    const TFieldRequest request(m_modele.ModelType, LocParamImp.ModePGO);
    if (!oldValue.contains(QLatin1Char('@')))
        return;
    // 2. The project's standard notice.
    if (oldValue.compare(QLatin1String("@DIC Avis"), Qt::CaseInsensitive) == 0 ||
        oldValue.compare(QLatin1String("@DICAvis"), Qt::CaseInsensitive) == 0) {
        const TProjectDocument* doc = DocAff();
        if (TPrintModule1* module = PrintModule1(); module && doc)
            newValue = module->LabelOfField(false, QStringLiteral("DIC"), false, module->CurrentLangue(),
                                            doc->FInfos.NameNorme.text());
        return;
    }
    // 3. The fields of the text before its record suffix.
    const qsizetype minus = oldValue.indexOf(QLatin1Char('-'));
    // The suffix is removed for the search alone: "@TAB 5-2" is looked up as "@TAB 5", while
    // oldValue stays whole for the later steps.
    const QString c = minus >= 0 ? oldValue.left(minus) : oldValue;
    std::vector<TChampsDef> fields;
    if (!expandFields(c, fields))
        return;
    // 4. One code alone (or with words before a colon).
    if (fields.size() == 1 && oldValue.startsWith(QLatin1Char('@'))) {
        // Set or cleared again for each lone code, so the font adjustment asked for one text does
        // not carry over to the next lone code.
        if (Folio())
            Folio()->blnAjusterFonte = has(oldValue, "@TAB 4") || has(oldValue, "@TAB4") ||
                                       has(oldValue, "@CI 103") || has(oldValue, "@CI103") ||
                                       has(oldValue, "@CI 15") || has(oldValue, "@CI15");
        TexteChampUnique(oldValue, handled, text, dc, newValue);
        // Puts the value back among the words around the code. With "@TAB 4" as the field's code
        // and 12 as its value, "@TAB 4 : A" becomes "12 : A". A text already drawn is left alone.
        if (!handled && oldValue.compare(fields[0].Texte, Qt::CaseInsensitive) != 0 &&
            oldValue.contains(QLatin1Char(':'))) {
            QString s = oldValue;
            s.replace(s.indexOf(fields[0].Texte), fields[0].Texte.size(), newValue);
            newValue = s;
        }
        return;
    }
    // 5. The fields of several codes.
    bool any = false, allEmpty = true;
    // One pass settles two questions: whether at least one code leads to a real field, and whether
    // there is nothing to print. A label counts as something to print even when its table is
    // empty.
    for (TChampsDef& d : fields) {
        d.Field = ChpNumToField(d.ChpNum, *d.Table);
        any = any || d.Field;
        if (d.Entitie != teValue || (d.Table->Active() && d.Table->RecordCount() > 0))
            allEmpty = false;
    }
    if (!any)
        return;
    // All the fields are values from closed or empty tables: marked as handled with nothing drawn,
    // so the codes do not appear on the page.
    if (allEmpty) {
        handled = true;
        return;
    }
    TChampsDef& first = fields.front();
    // 6. Labels.
    if (first.Entitie == teName) {
        for (TChampsDef& d : fields)
            d.Value = labelOf(d);
        newValue = composition(oldValue, fields);
        if (first.Table->Signature == QLatin1String("LDF")) {
            const int x0 = text ? text->P1.x() : 0;
            const int y0 = text ? text->P1.y() : 0;
            const double f = Folio() ? Folio()->FFactEchelleTxt : 1.0;
            const int largCols = Folio() ? Folio()->LargCols() : 0;
            // The heading of the folio list is repeated over each column: with a column width of
            // 900 and a scale of 1, at x0 and at x0 + 900.
            for (int col = 0; col < std::max(FColNb, 1); ++col)
                drawText(dc, text, int(std::lround(largCols * col * f + x0)), y0, newValue, oldValue);
            handled = true;
        }
        return;
    }
    // 7. Values.
    if (!first.Table->Active())
        return;
    // The first field's table chooses the case below for the whole text. The order of the tests
    // matters: supply codes are settled before the lists, otherwise their two rows would be drawn
    // side by side.
    const int records = first.Table->RecordCount();
    try {
        // A field whose table is closed or has no such row prints as empty, while the others on
        // the same line keep their values.
        const auto fillRow = [&](int row) {
            for (TChampsDef& d : fields)
                d.Value = d.Table->Active() && d.Table->RecordCount() > row ? valueText(d, row) : QString();
        };
        if (records == 1 && !supplyCode(c)) {
            // 7.1 One record.
            fillRow(0);
            newValue = composition(oldValue, fields);
        } else if (has(c, "GENN") || has(c, "SHTN") || (supplyCode(c) && TypeSource == QLatin1String("N"))) {
            // 7.3 The normal supply.
            fillRow(0);
            newValue = composition(oldValue, fields);
        } else if (has(c, "GENS") || has(c, "SHTS") || (supplyCode(c) && TypeSource == QLatin1String("S"))) {
            // 7.4 The backup supply.
            if (records < 2) {
                // A space, so the place of the missing backup supply stays blank instead of
                // showing the code.
                newValue = QStringLiteral(" ");
            } else {
                fillRow(1);
                newValue = composition(oldValue, fields);
            }
        } else if (records > 1) {
            // 7.5 The lists.
            if (first.Table->Signature == QLatin1String("LDF") || first.Table->Signature == QLatin1String("IND")) {
                drawListRows(fields, oldValue, dc, text);
            } else {
                const int x0 = text ? text->P1.x() : 0;
                const int y0 = text ? text->P1.y() : 0;
                const double f = Folio() ? Folio()->FFactEchelleTxt : 1.0;
                const int largCols = Folio() ? Folio()->LargCols() : 0;
                // One record per column, from left to right, up to the number of circuits the
                // template holds. Further records are not drawn by this call.
                for (int k = 0; k < std::max(FNbCirPerPage, 1) && k < records; ++k) {
                    fillRow(k);
                    drawText(dc, text, int(std::lround(largCols * f * k)) + x0, text ? y0 : -10,
                             composition(oldValue, fields), oldValue);
                }
            }
            handled = true;
        } else {
            // Reached when the first table has no record while another field has something to
            // print, or by a supply code with a single record whose side neither the code nor the
            // template names.
            fillRow(0);
            newValue = composition(oldValue, fields);
        }
    } catch (const std::exception&) {
        newValue = QStringLiteral(" ");
    }
}

// True means that the block gets no attribute. False is returned both when infos has been filled
// and when the printer is not in a run that is printing a dossier; in the second case infos is
// untouched.
bool TFerPrinterOutFolio::DoGetAttributGUID(const TAttributsBlock& block, TAttribInfos& infos)
{
    // Only inside a dossier being printed.
    auto* dossier = qobject_cast<TFerCompositePrinterOut*>(parent());
    auto* run = dossier ? qobject_cast<TFerCompositePrinterOutExt*>(dossier->parent()) : nullptr;
    if (!run || !run->ActiveCompositePrinterOut())
        return false;
    try {
        // 1. The table after the block name's first "_".
        const qsizetype bar = block.FBlockName.indexOf(QLatin1Char('_'));
        // Takes what follows the first underscore: "X_TAB" gives "TAB". "CI" is read as "CONF",
        // and a name without an underscore gives no table and so no attribute.
        QString table = bar >= 0 ? block.FBlockName.mid(bar + 1) : QString();
        if (table == QLatin1String("CI"))
            table = QStringLiteral("CONF");
        // 2. Its dataset and the number of its GUID field.
        TJvKprFerDataset* dataset = table.isEmpty() ? nullptr : GetTableFromSignature(table);
        const int number = dataset ? FieldNameToChpNum(QStringLiteral("GUID"), *dataset) : 0;
        // 3. The attribute the template then asks the field-text handler for.
        if (number > 0) {
            // Built as a table and a field number, such as "TAB 57", which is the form of a field
            // code without its "@".
            infos.Id = table + QLatin1Char(' ') + QString::number(number);
            infos.Name = QStringLiteral("GUID");
            TPrintModule1* module = PrintModule1();
            infos.Prompt = module ? module->LabelOfField(false, table, false, module->FCurrentLanguage,
                                                         QStringLiteral("GUID"))
                                  : QString();
            infos.Default.clear();
            infos.BlockName = table;
            return false;
        }
    } catch (const std::exception&) {
    }
    // 4. No attribute.
    return true;
}

// Returns the last digit, 0 to 3, or -1 for a text that is not one of these codes. "@pj1002" gives
// 2; "@PJ1004" and "@PJ 1002" give -1. The length is tested first, which also makes reading the
// seventh character valid.
int JouleLossTitleCode(const QString& code)
{
    // "@PJ1000" to "@PJ1003", read without building a text for each (every field text of a page asks).
    if (code.size() != 7 || !code.startsWith(QLatin1String("@PJ100"), Qt::CaseInsensitive))
        return -1;
    const char16_t last = code.at(6).unicode();
    return last >= u'0' && last <= u'3' ? int(last - u'0') : -1;
}

// Joins three parts into the name under which the title is looked up. Title 2 with a forced
// section and a non-zero optimised one gives "PJResultats_Force_2C_DimBT"; title 1 unforced gives
// "PJ_N_Force_Simul". Without a forced section the last argument has no effect.
QString JouleLossTitleField(int title, bool forced, bool optimisedNotZero)
{
    static const char* const results[] = {"PJ", "PJ", "PJResultats", "PJResultats"};
    static const char* const studies[] = {"DimBT", "Simul", "DimBT", "Simul"};
    if (title < 0 || title > 3)
        return QString();
    const char* choice = !forced ? "_N_Force_" : optimisedNotZero ? "_Force_2C_" : "_Force_1C_";
    return QLatin1String(results[title]) + QLatin1String(choice) + QLatin1String(studies[title]);
}

// Prints a single code. It removes the record suffix, expands the code, picks the table and the
// field, then returns a label or a value, or draws the rows of a list and sets handled. A code
// that leads to no field leaves newValue as it was, apart from the blank rule just below.
void TFerPrinterOutFolio::TexteChampUnique(const QString& codeIn, bool& handled, const platform::TMetaRecord* text,
                                           TCanvas* dc, QString& newValue)
{
    // The check sits in a destructor so that the early returns below get it too.
    struct TBlank {
        QString& value;
        ~TBlank()
        {
            // 11. Never an empty text.
            if (value.isEmpty())
                value = QStringLiteral(" ");
        }
    } blank{newValue};
    // 1.
    if (codeIn.isEmpty() || codeIn.startsWith(QLatin1Char('#')) || !codeIn.contains(QLatin1Char('@')))
        return;
    const TFieldRequest request(m_modele.ModelType, LocParamImp.ModePGO);
    // 2. The titles of the Joule-loss study name the section the circuit keeps.
    if (const int title = JouleLossTitleCode(codeIn); title >= 0) {
        bool forced = false, optimisedNotZero = false;
        try {
            if (TJvKprFerDataset* ci = GetTableFromSignature(QStringLiteral("CI")); ci && ci->Active())
                forced = filters::Flag(*ci, "SPHForce");
            if (TJvKprFerDataset* pj = GetTableFromSignature(QStringLiteral("PJ")); forced && pj && pj->Active()) {
                // The field name ends with the study's last year: 20 in AnneeMax reads
                // "CumulPJSectionOptimisee20". This is looked at only for a forced section, since
                // the title of an unforced one does not depend on it.
                const QByteArray cumul = "CumulPJSectionOptimisee" + QByteArray::number(filters::Code(*pj, "AnneeMax"));
                optimisedNotZero = filters::Num(*pj, cumul.constData()) != 0;
            }
        } catch (const std::exception&) {
            // A study without these fields titles the unforced column.
        }
        if (TPrintModule1* module = PrintModule1())
            newValue = module->LabelOfField(false, QStringLiteral("DIC"), false, CurrentLanguage(),
                                            JouleLossTitleField(title, forced, optimisedNotZero));
    }
    // 3. The calculation's database.
    if (codeIn.compare(QLatin1String("@PAR 67"), Qt::CaseInsensitive) == 0 ||
        codeIn.compare(QLatin1String("@PAR67"), Qt::CaseInsensitive) == 0) {
        newValue = QStringLiteral("Pravelo.cdb");
        handled = false;
        return;
    }
    // 4. The record suffix.
    QString code = codeIn;
    // Rows count from 0 while the suffix counts from 1, so "-2" selects row 1. One digit is read,
    // and a suffix without a digit gives -1, which step 9 turns into the first row.
    int record = 0;
    if (const qsizetype minus = code.indexOf(QLatin1Char('-')); minus >= 0) {
        const QChar digit = minus + 1 < code.size() ? code.at(minus + 1) : QChar();
        record = digit.isDigit() ? digit.digitValue() - 1 : -1;
        code = code.left(minus);
    }
    // Taken after the suffix is gone: "@TAB 5*1000" gives "*1000". The minus sign is not sought,
    // since it has just served as the suffix mark.
    const QString op = operationOf(code, false);
    // 5. The code.
    TChampsDef def;
    if (!expandField(code, def))
        return;
    // 6. The backup board of a one-supply template.
    int number = def.ChpNum;
    if (SourceOnly && def.Signature == QLatin1String("TAB") && def.Table->RecordCount() == 1 &&
        TypeSource == QLatin1String("S")) {
        // The backup table is used when it is open and has a row; otherwise the normal board's
        // table stays. The number is shifted in both cases. def is a copy, so the stored expansion
        // keeps its own table.
        if (TJvKprFerDataset* backup = GetTableFromSignature(QStringLiteral("TABA"));
            backup && backup->Active() && backup->RecordCount() > 0)
            def.Table = backup;
        number = backupBoardField(number);
    }
    // 7. The field and its companion.
    def.Field = ChpNumToField(number, *def.Table);
    if (!def.Field)
        return;
    def.Table2 = CompanionTable(def.Signature);
    TJvKprFerDataset& table = *def.Table;
    // Nothing to print: marked as handled so that the code itself does not show on the page.
    if (!table.Active() || table.RecordCount() == 0) {
        handled = true;
        return;
    }
    // 8. The label.
    if (def.Entitie == teName) {
        // A field whose filter leaves its value out has no label either; one
        // that the filter writes (a consumption with its unit, a cable) keeps it.
        QString filtered;
        if (Filtrage(DocAff(), table, def.Field, def.Table2, filtered, false) && filtered.trimmed().isEmpty()) {
            handled = true;
            return;
        }
        newValue = labelOf(def);
        if (table.Signature == QLatin1String("LDF")) {
            std::vector<TChampsDef> one{def};
            one.front().Value = newValue;
            const int x0 = text ? text->P1.x() : 0;
            const int y0 = text ? text->P1.y() : 0;
            const double f = Folio() ? Folio()->FFactEchelleTxt : 1.0;
            const int largCols = Folio() ? Folio()->LargCols() : 0;
            for (int col = 0; col < std::max(FColNb, 1); ++col)
                drawText(dc, text, int(std::lround(largCols * col * f + x0)), y0, newValue, codeIn);
            handled = true;
        }
        return;
    }
    // 9. The value.
    const int records = table.RecordCount();
    // The cases follow the order used in DoFolioGetText: a single record, the normal supply, the
    // backup supply, then the lists. Supply codes are kept out of the first case so that the
    // backup side prints a space when there is one row, not the normal supply's value.
    if (!supplyCode(code) && records == 1) {
        newValue = valueText(def, 0);
    } else if (has(code, "GENN") || has(code, "SHTN") || (supplyCode(code) && TypeSource == QLatin1String("N"))) {
        newValue = valueText(def, 0);
    } else if (has(code, "GENS") || has(code, "SHTS") || (supplyCode(code) && TypeSource == QLatin1String("S"))) {
        newValue = records < 2 ? QStringLiteral(" ") : valueText(def, 1);
    } else if (records > 1 && table.Signature != QLatin1String("AFS")) {
        // A list of one field lets drawListRows serve this case as well as that of several codes.
        std::vector<TChampsDef> one{def};
        if (table.Signature == QLatin1String("LDF") || table.Signature == QLatin1String("IND")) {
            drawListRows(one, codeIn, dc, text);
        } else {
            const int x0 = text ? text->P1.x() : 0;
            const int y0 = text ? text->P1.y() : 0;
            const double f = Folio() ? Folio()->FFactEchelleTxt : 1.0;
            const int largCols = Folio() ? Folio()->LargCols() : 0;
            const int pitchY = Folio() ? Folio()->HautRangs() : 0;
            // Records go side by side when the template gives a column width, otherwise one below
            // the other: with no width, a row pitch of 50 and a scale of 1, at y0, y0 + 50 and y0
            // + 100. A call without a template record uses -10 for both coordinates.
            for (int k = 0; k < std::max(FNbCirPerPage, 1) && k < records; ++k) {
                QString value = valueText(one.front(), k);
                // The operation is applied to each row here, because this branch returns before
                // step 10.
                if (IsNumericField(*def.Field) && !op.isEmpty())
                    value = ParseValueForOperation(*def.Field, value + QLatin1Char(' ') + op);
                const int x = largCols > 0 ? x0 + int(std::lround(largCols * f * k)) : x0;
                const int y = largCols > 0 ? y0 : y0 + int(std::lround(pitchY * f * k));
                drawText(dc, text, text ? x : -10, text ? y : -10, value, codeIn);
            }
        }
        handled = true;
        return;
    } else {
        // Also serves an AFS table with several records, where the suffix selects the row. A row
        // outside the table falls back on the first one.
        newValue = valueText(def, record >= 0 && record < records ? record : 0);
    }
    // 10. The operation of a numeric field.
    if (!handled && !newValue.isEmpty() && newValue != QLatin1String(" ") && IsNumericField(*def.Field) && !op.isEmpty())
        newValue = ParseValueForOperation(*def.Field, newValue + QLatin1Char(' ') + op);
}

} // namespace fer
