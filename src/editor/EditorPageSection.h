#pragma once
// The editor's page display beside the list: the selected row's page in the
// PDF view or on the page canvas (one page pane holds both, switched by
// "Canvas"), the fit, the zoom label, and the data's PDF loaded, reloaded or
// handed to its own program.
#include "editor/EditorSection.h"

#include <QString>

class BevelButton;
class NewSmartCanvas;
class PagePane;
class PageView;
class QCheckBox;
class QLabel;
class QTimer;
class SegmentedControl;

class EditorPageSection : public EditorSection {
    Q_OBJECT
public:
    explicit EditorPageSection(EditWindow& window);
    void wire();

    PageView* PDFView() const { return m_PDFView; }
    QLabel* Label1() const { return m_Label1; }
    QLabel* RatioST() const { return m_RatioST; }
    QTimer* Timer1() const { return m_Timer1; }
    SegmentedControl* PageSizeSeg() const { return m_PageSizeSeg; }
    BevelButton* ReloardBV() const { return m_ReloardBV; }
    BevelButton* LaunchBV() const { return m_LaunchBV; }
    QCheckBox* AntiAliasCB() const { return m_AntiAliasCB; }
    NewSmartCanvas* ViewCanvas() const { return m_ViewCanvas; }
    // The PDF view and the canvas together: the page shown, its fit, which one shows.
    PagePane* pages() const { return m_pages; }

    int pViewMode = 0;       // 0: the PDF view is shown, 1: the page canvas

    // Loads the data's PDF and brings the palette up beside the editor.
    void mOpenPDF(const QString& pdf);
    // Loads `pdf` into the page display and keeps its page count in the
    // document (EditorDocument::pdfPageCount).
    void mLoadPDF(const QString& pdf);
    // Enables Reload and Launch when the open data has a PDF.
    void enablePdfButtons();
    // Tells the user when the data's PDF could not be read (a broken link, a
    // file that is no PDF, a package without one).
    void reportUnreadablePdf();
    // Shows PDF page `page` (1-based) in the page display in use.
    void showPage(int page);
    // Shows the canvas in place of the PDF view, or back.
    void SwitchViewMode();
    void Timer1_Action();
    void PageSizeSeg_Action(int segment);
    void ReloardBV_Action();
    void LaunchBV_Action();

private:
    // The scale of the PDF view (1.0: 100 %).
    double pdfViewScale() const;

    PageView* m_PDFView = nullptr;
    QLabel* m_Label1 = nullptr;
    QLabel* m_RatioST = nullptr;
    QTimer* m_Timer1 = nullptr;
    SegmentedControl* m_PageSizeSeg = nullptr;
    BevelButton* m_ReloardBV = nullptr;
    BevelButton* m_LaunchBV = nullptr;
    QCheckBox* m_AntiAliasCB = nullptr;
    NewSmartCanvas* m_ViewCanvas = nullptr;
    PagePane* m_pages = nullptr;
};
