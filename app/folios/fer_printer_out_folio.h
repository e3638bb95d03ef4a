#pragma once
// The base of every folio printer of a dossier: a printer-out built from a
// document model, drawing its pages inside the model's folio template and
// answering the template's field codes ("@CA 4", "@@CI 12", "@LDF 2") from
// the record datasets of the central data module, which the document kinds
// fill with the records of each page. It keeps the template's parameters,
// one folio record per page, the title block of the page being drawn and the
// lines it gives the dossier's list of folios.
#include "folios/folio_list.h"
#include "print/documents/document_model.h"
#include "print/framework/printer_out_folio.h"
#include "document/project_document.h"
#include "records/opt_print_afr.h"

#include <QHash>
#include <QPointer>
#include <QVector>

#include <utility>
#include <vector>

namespace fer {

class TProjectDocument;
class TCompositePrinterOut;
struct TChampsDef;

// The language code of the folio printer initialised last.
extern QString LangueImpEnCours;

class TFerPrinterOutFolio : public TPrinterOutFolio {
    Q_OBJECT
public:
    TFerPrinterOutFolio(QObject* owner, const TModeleDoc& model);
    ~TFerPrinterOutFolio() override;

    // The range of distributions to print (1-based over boards then busbar trunking).
    int32_t MinDist = 1, MaxDist = 0;
    // Template parameters.
    int32_t FNbCirPerPage = 0;
    bool SourceOnly = false;
    int32_t FNbreIndice = 0, FHauteurIndice = 0;
    int32_t FRowNb = 0, FRowHeight = 0, FTitleHeight = 0, FColNb = 0;
    int32_t FImageCol = 0;
    int32_t PremiereLigneLdf = 0;
    QString TypeSource;
    TListFolios TabRFolio;
    TOptPrintAfr LocParamImp{};

    const TModeleDoc& FModele() const { return m_modele; }
    // The least font height of a diagram's texts on the page, in its units:
    // an em of kFolioMinTextEmMm on the template; 0 without template.
    double FolioMinTextHeightOnPage() const;
    // The model as this run holds it: a change here concerns the run only.
    TModeleDoc& ModeleOfRun() { return m_modele; }
    // The project window whose records are printed.
    TProjectDocument* DocAff() const;
    void SetDocAff(TProjectDocument* doc) { m_doc = doc; }

    void SetModele(const TModeleDoc& value);
    void InitCurrentLanguage(const QString& language);
    // Offers a revision index to a folio: taken when the project knows it and
    // its date is a later day than the folio's.
    void AffecterIndice(TRFolio& folio, const QString& value);
    // The date of a revision index of the project; false when it has none of that name.
    bool IndexDate(const QString& indice, double& date) const;
    // The incoming circuit of the project's current distribution whose
    // revision index is the most recent (the normal supply's unless the
    // backup one's is later); false when it has none the project knows.
    bool GetCirAmontRecent(QString& circuit) const;

    // The folio lines of the printer's pages, from position `index` on.
    virtual void GetFolios(QVector<TLFolio>& list, int& index);
    // Fills the title-block dataset for page `page` of the printer.
    void InitCartouche(int page);
    // Progress in the wait window with the printer out of its state meanwhile.
    void ProgressionHorsEtat(const QString& text, int percent);

    // The page decorations: the project file's name along the frame, the
    // stamp of the project's preferences, and the special text's area.
    void DoCopyRight(TCanvas& canvas, int page, QString& copyright, bool& handled);
    void DoTampon(TCanvas& canvas, int page, QString& tampon, TPageRect& rect, float& angle, QColor& color,
                  uint8_t& blendFactor, bool& handled);
    void DoSpecialText(TCanvas& canvas, int page, TPageRect& rect, QString& metaFileName, bool& handled);

    void DoFolioLoaded() override;
    void UpdatePrinterFontDPI() override;
    bool IsExportGrf() override;

    // The field-text handler of the template (installed on OnFolioGetText).
    void DoFolioGetText(QObject* sender, const QString& oldValue, QString& newValue, TCanvas* dc,
                        const platform::TMetaRecord* text, bool& handled);
    // One code of a template text.
    void TexteChampUnique(const QString& code, bool& handled, const platform::TMetaRecord* text, TCanvas* dc,
                          QString& newValue);

    // The attribute of a drawing block that carries its record's GUID (the
    // handler of OnGetAttributGUID): while a dossier is printed, a block
    // named "…_T" whose table T (CI read as CONF) has a "GUID" field gets
    // the attribute "T n" and false; otherwise true, no attribute.
    bool DoGetAttributGUID(const TAttributsBlock& block, TAttribInfos& infos);

    // The composite printer the printer's pages belong to (its owner, or its
    // owner's owner); none.
    TCompositePrinterOut* OwnerComposite() const;

protected:
    // Draws a text at (x, y) in the style of the template's text record (-10: at the record's place).
    void drawText(TCanvas* dc, const platform::TMetaRecord* text, int x, int y, const QString& newText,
                  const QString& oldText);
    // The label of a field in the template's language.
    QString labelOf(const TChampsDef& def) const;
    // The text of a field on a row of its dataset, coded values decoded.
    QString valueText(TChampsDef& def, int row);
    // Draws the rows of a list field (folio list, revision indices).
    void drawListRows(std::vector<TChampsDef>& fields, const QString& oldValue, TCanvas* dc,
                      const platform::TMetaRecord* text);
    QString composition(const QString& oldValue, const std::vector<TChampsDef>& fields) const;
    // The field references of a template text (ExpandChamps) and the one
    // reference of a code (ExpandChamp), read once in the printer's life: its
    // templates' texts repeat on every page, and the datasets they name stay
    // the same objects.
    bool expandFields(const QString& text, std::vector<TChampsDef>& list);
    bool expandField(const QString& code, TChampsDef& def);

    TModeleDoc m_modele;
    QPointer<QObject> m_doc;

private:
    QHash<QString, std::vector<TChampsDef>> m_expandedTexts;
    QHash<QString, std::pair<bool, TChampsDef>> m_expandedCodes;
};

// The titles of the Joule-loss study ("@PJ1000" to "@PJ1003", in any case):
// their number 0 to 3, -1 for any other code.
int JouleLossTitleCode(const QString& code);
// The field-dictionary entry a title prints: the unforced column, or the
// forced one of two cables (optimised section not zero) or of one.
QString JouleLossTitleField(int title, bool forced, bool optimisedNotZero);

} // namespace fer
