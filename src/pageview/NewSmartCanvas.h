#pragma once
// The page canvas: shows one page picture (a PDF page rendered by the poppler
// tools, a picture entry of a zip archive, or a picture file) fitted to the
// canvas's height or width or at a fixed scale. The user pans it with the
// mouse; the host scrolls it a screen at a time and steps through the pages.
//
// The hosts drive it through SetDisplayMode, GetPageFromFi, PageManipulation
// and Scroll_Vertical, and read PageNum, PageTotal and PictureFi. Failures of
// the page sources are reported by the canvas itself through Dialogs.
//
// A file is named by its absolute path. The canvas treats a file as the one it
// already shows when the path is the same and the file on disk has not changed
// since (size and modification time), so a rewritten file is read afresh.
#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>

class QMouseEvent;
class QPaintEvent;
class QPainter;
class PagesRenderedAhead;
class ZipPictureArchive;

class NewSmartCanvas : public QWidget {
    Q_OBJECT

public:
    explicit NewSmartCanvas(QWidget* parent = nullptr);
    ~NewSmartCanvas() override;

    // --- Display -----------------------------------------------------------
    // 0 fits the page's height, 1 its width, any other value shows it at a fixed
    // scale; only modes above 1 take `ratio`. Returns the scale in force. Does
    // not repaint: the caller asks for that.
    double SetDisplayMode(int mode, double ratio);
    // -2 first page, -1 previous, 1 next, 2 last; anything else is reported.
    virtual void PageManipulation(int type);
    // 0 up, 1 down by one canvas height less 10 picture pixels.
    virtual void Scroll_Vertical(int direction);
    // 0 up, 1 down by `units` picture pixels.
    virtual void Scroll_VerticalByUnit(int direction, int units);
    // Shows `picture` (a null image empties the canvas).
    virtual void SetPicture(const QImage& picture);
    // The file shown; empty before one is shown.
    virtual QString ReturnPictureFi() const;
    // The page shown when it is a PDF page, else -1.
    virtual int ReturnPageNum() const;

    // --- Page sources ------------------------------------------------------
    // Finds the outside tools and gives the preparation its starting values.
    // Runs once, when the canvas is made.
    virtual void Event_Open();
    // The text after the last "." of `name`; the whole name when it has none.
    virtual QString GetExtensionFromFileName(const QString& name) const;
    // Lists the picture entries of the zip archive `file`.
    virtual void GetZipFiInfo(const QString& file);
    // Shows page `page` (from 1) of `file`: a "pdf" or a "zip"; false otherwise.
    // An empty file or a page below 1 changes nothing and gives false.
    virtual bool GetPageFromFi(const QString& file, int page);
    virtual bool GetPageFromZipFi(const QString& file);
    // Page PageNum of the PDF `file` rendered by pdftocairo; a null image on failure.
    virtual QImage ConvertPDF(const QString& file);
    // Shows the picture file `file`; an empty path empties the canvas.
    virtual bool GetPictureFromFi(const QString& file);
    virtual bool GetPageFromPdfFi(const QString& file);

    // --- Picture preparation ----------------------------------------------
    virtual void Image_change_bcs(int brightnessRed, int brightnessGreen, int brightnessBlue,
                                  int contrastRed, int contrastGreen, int contrastBlue,
                                  int saturation);
    virtual void SetTrimSize(int left, int top, int right, int bottom);

    // --- Events (the widget's own events call these) -----------------------
    virtual bool Event_MouseDown(int x, int y);
    virtual void Event_MouseDrag(int x, int y);
    virtual void Event_Paint(QPainter& g);

    // --- State, read only ---------------------------------------------------
    const QImage& SC_Pict() const { return m_SC_Pict; }
    double SC_Ratio() const { return m_SC_Ratio; }
    QPoint SC_ScrollPosition() const { return m_SC_ScrollPosition; }
    int SC_DisplayMode() const { return m_SC_DisplayMode; }
    QString PictureFi() const { return m_PictureFi; }
    int PageNum() const { return m_PageNum; }
    int PageTotal() const { return m_PageTotal; }
    bool PdfOrNot() const { return m_PdfOrNot; }
    QString PdfImagesDir() const { return m_PdfImagesDir; }
    QString PdfInfoDir() const { return m_PdfInfoDir; }
    QPoint DragStart() const { return m_DragStart; }
    const QStringList& ZipPageName() const { return m_ZipPageName; }
    const QSet<QString>& PictureExtensions() const { return m_PictureExtensions; }
    std::array<int, 4> TrimSize() const { return m_TrimSize; }
    std::array<int, 3> Image_brihtness() const { return m_Image_brihtness; }
    std::array<int, 3> Image_Contrast() const { return m_Image_Contrast; }
    int Image_Saturation() const { return m_Image_Saturation; }
    // True when page `page` of the PDF shown has been rendered ahead and is
    // ready to be shown without running the renderer.
    bool PageReadyAhead(int page) const;

    // The text painted on an empty canvas.
    static QString emptyCanvasText();

    // --- Overlays: set freely by a host; emptied lists with every new picture.
    // An element is "text<TAB>x<TAB>y", x and y in pixels of the untrimmed picture.
    QStringList AddString_Strings;
    int AddString_Size = 14;
    QString AddString_font = QStringLiteral("Times");
    QString AddStringBox_font = QStringLiteral("Times");
    int AddStringBox_Size = 14;
    QStringList AddStringBox_Strings;
    QColor AddStringBox_Color = QColor(QRgb(0x000000));
    QColor AddString_Color = QColor(QRgb(0x000000));
    QColor AddString_EmphColor = QColor(QRgb(0x000000));
    int AddString_EmphLine = -1;
    QColor AddStringBox_BoxColor = QColor(QRgb(0x000000));
    // A picture drawn over the page in canvas pixels: left, top, width.
    QImage AddImage_Pict;
    std::array<int, 3> AddImage_PosSize {0, 0, 0};

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    // The picture to paint: a copy with the overlays, cropped by the trim
    // margins and adjusted.
    QImage ManipulatePicture(const QImage& picture) const;

private:
    void SetNewPicture(const QImage& picture);
    void SetRatio(int mode, double ratio);
    void paintEmptyText(QPainter& g) const;
    void paintPictureOverlay(QPainter& g) const;
    void drawTextOverlays(QImage& copy) const;
    void drawBoxedTextOverlays(QImage& copy) const;
    // Drops the fraction toward zero, holding values beyond int at its ends.
    static int truncated(double value);
    // Moves one scroll coordinate of a pan by `delta`, within the picture.
    static int panAxis(int position, int delta, int pictureSize, int canvasSize, double ratio);
    bool scrollsVertically() const;
    int bottomScrollBound() const;
    void storeScrollY(double y);

    bool isShownFile(const QString& file) const;
    void rememberShownFile(const QString& file);
    bool readPdfPageCount(const QString& file);
    // Tells the user that page PageNum of the PDF `name` could not be drawn.
    void reportRenderFailure(const QString& name, const QString& command, const QString& output) const;
    bool extractZipEntry(int entry, QString* target);
    // After a PDF page is shown: the pages beside it are rendered ahead.
    void renderAroundShownPage(bool shown);

    QImage m_SC_Pict;
    double m_SC_Ratio = 0;
    QPoint m_SC_ScrollPosition {0, 0};
    QString m_PdfImagesDir;
    QString m_PictureFi;
    QDateTime m_PictureFiModified;
    qint64 m_PictureFiSize = -1;
    int m_SC_DisplayMode = 0;
    int m_PageTotal = 0;
    int m_PageNum = 0;
    QString m_PdfInfoDir;
    bool m_PdfOrNot = false;
    QPoint m_DragStart {0, 0};
    std::unique_ptr<ZipPictureArchive> m_MyUnZip;
    std::unique_ptr<PagesRenderedAhead> m_RenderedAhead;
    QStringList m_ZipPageName;
    QList<int> m_ZipPageEntry;   // the archive's index of each element of m_ZipPageName
    QSet<QString> m_PictureExtensions;
    std::array<int, 4> m_TrimSize {0, 0, 0, 0};
    std::array<int, 3> m_Image_brihtness {0, 0, 0};
    std::array<int, 3> m_Image_Contrast {0, 0, 0};
    int m_Image_Saturation = 0;
};
