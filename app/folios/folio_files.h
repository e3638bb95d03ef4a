#pragma once
// The folios of a document file: a text (".rtf", ".txt") over as many pages
// as it needs, the pages of a PDF file one a folio, and a picture or drawing
// fitted into one folio. The file is the document model's; it is read once,
// when the printer is made.
#include "folios/fer_printer_out_folio.h"
#include "folios/folio_text_layout.h"
#include "platform/metafile/metafile.h"

#include <QBuffer>
#include <QImage>
#include <functional>
#include <memory>

class QPdfDocument;

namespace fer {

// Where the text folios say why a text ended early (the warning log by default).
extern std::function<void(const QString& message)> TextFolioLog;

// The model's file: as named, else beside the project file.
QString DocumentFilePath(const TFerPrinterOutFolio& printer);

class TPrintText : public TFerPrinterOutFolio {
    Q_OBJECT
public:
    TPrintText(QObject* owner, const TModeleDoc& model);
    ~TPrintText() override;

    // LastChar[i - 1]: where page i + 1 begins, once page i is counted.
    QVector<int> LastChar;
    int MaxLen() const { return m_text ? m_text->Length() : 0; }

    bool LoadText();
    void TextPrintClient(int page);
    void GetFolios(QVector<TLFolio>& list, int& index) override;

private:
    TPageRect freeRect();
    std::unique_ptr<TTextPages> m_text;
};

class TPrintPDF : public TFerPrinterOutFolio {
    Q_OBJECT
public:
    TPrintPDF(QObject* owner, const TModeleDoc& model);
    ~TPrintPDF() override;

    bool LoadText();
    void GetPageCount() override;
    void PDFPrintClient(int page);
    void GetFolios(QVector<TLFolio>& list, int& index) override;
    int PdfPageCount() const;

private:
    QPdfDocument* m_pdf = nullptr;
    // The document's bytes, which m_pdf reads from.
    QBuffer m_pdfBytes;
    bool m_loaded = false;
};

class TPrintGraphics : public TFerPrinterOutFolio {
    Q_OBJECT
public:
    TPrintGraphics(QObject* owner, const TModeleDoc& model);

    // The picture's rectangle in the free rectangle `area`: fitted with its
    // proportions, `scale` percent of that (0: 100), centred when asked, its
    // left and top never below 0.
    static TPageRect FitPicture(const QSize& picture, const TPageRect& area, int scale, bool centre);

    bool ChargeImage();
    bool HasPicture() const { return !m_image.isNull() || !m_drawing.IsEmpty(); }
    void GetPageCount() override;
    void GraphicsPrintClient(int page);
    void GetFolios(QVector<TLFolio>& list, int& index) override;

private:
    QImage m_image;
    platform::TMetafile m_drawing;
};

} // namespace fer
