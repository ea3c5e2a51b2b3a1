// The page canvas's display: scale, painting, panning, scrolling and page
// stepping. The page sources and the picture preparation live in
// NewSmartCanvasSources.cpp and NewSmartCanvasPreparation.cpp.
#include "pageview/NewSmartCanvas.h"

#include "pageview/PagesRenderedAhead.h"
#include "pageview/ZipPictureArchive.h"
#include "platform/core/Dialogs.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QColor fillColour(0x2708A6);
const QColor emptyTextColour(0xFFFE0A);

} // namespace

// Values beyond the range of int (a scale of almost nothing makes them huge)
// are held at its ends instead of overflowing.
int NewSmartCanvas::truncated(double value)
{
    if (std::isnan(value))
        return 0;
    const double limited = std::clamp(value, double(std::numeric_limits<int>::min()),
                                      double(std::numeric_limits<int>::max()));
    return int(std::trunc(limited));
}

NewSmartCanvas::NewSmartCanvas(QWidget* parent)
    : QWidget(parent)
    , m_RenderedAhead(std::make_unique<PagesRenderedAhead>())
{
    Event_Open();
}

// The renderer runs still going for pages ahead end with the canvas.
NewSmartCanvas::~NewSmartCanvas() = default;

QString NewSmartCanvas::emptyCanvasText()
{
    return QStringLiteral("No page to show");
}

// --- Display mode and scale ----------------------------------------------------

double NewSmartCanvas::SetDisplayMode(int mode, double ratio)
{
    m_SC_DisplayMode = mode;
    if (mode > 1)
        m_SC_Ratio = ratio;
    return m_SC_Ratio;
}

void NewSmartCanvas::SetRatio(int mode, double ratio)
{
    if (m_SC_Pict.isNull())
        return;
    // A trim that leaves no height (or width) would make the fit a division by
    // zero; the scale then stays as it was and nothing of the page is drawn.
    if (mode == 0) {
        const int trimmedHeight = m_SC_Pict.height() - m_TrimSize[1] - m_TrimSize[3];
        if (trimmedHeight > 0)
            m_SC_Ratio = double(height()) / trimmedHeight;
    } else if (mode == 1) {
        const int trimmedWidth = m_SC_Pict.width() - m_TrimSize[0] - m_TrimSize[2];
        if (trimmedWidth > 0)
            m_SC_Ratio = double(width()) / trimmedWidth;
    } else {
        m_SC_Ratio = ratio;
    }
}

// --- Pictures ------------------------------------------------------------------

void NewSmartCanvas::SetPicture(const QImage& picture)
{
    SetNewPicture(picture);
}

void NewSmartCanvas::SetNewPicture(const QImage& picture)
{
    m_SC_Pict = picture;
    m_SC_ScrollPosition = QPoint(0, 0);
    AddStringBox_Strings.clear();
    AddString_Strings.clear();
    update();
}

QString NewSmartCanvas::ReturnPictureFi() const
{
    return m_PictureFi;
}

int NewSmartCanvas::ReturnPageNum() const
{
    return m_PdfOrNot ? m_PageNum : -1;
}

// --- Painting --------------------------------------------------------------------

void NewSmartCanvas::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    Event_Paint(g);
}

void NewSmartCanvas::Event_Paint(QPainter& g)
{
    // A host parks its hidden canvas out of sight; it draws nothing at all.
    if (!isVisible())
        return;
    g.fillRect(QRect(0, 0, width(), height()), fillColour);
    SetRatio(m_SC_DisplayMode, m_SC_Ratio);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::SmoothPixmapTransform);

    if (m_SC_Pict.isNull()) {
        paintEmptyText(g);
    } else {
        const QImage prepared = ManipulatePicture(m_SC_Pict);
        const double r = m_SC_Ratio;
        const int sx = m_SC_ScrollPosition.x();
        const int sy = m_SC_ScrollPosition.y();
        // The part of the picture from (sx, sy) on, at scale r, from the
        // canvas's top-left corner; never centred.
        const QRectF source(sx, sy, prepared.width() - sx, prepared.height() - sy);
        if (r > 0 && !source.isEmpty())
            g.drawImage(QRectF(0, 0, source.width() * r, source.height() * r), prepared, source);
    }
    paintPictureOverlay(g);
}

void NewSmartCanvas::paintEmptyText(QPainter& g) const
{
    const int available = width() - 20;
    if (available <= 0)
        return;
    const QString text = emptyCanvasText();
    QFont font = g.font();
    const double natural = QFontMetricsF(font, g.device()).horizontalAdvance(text);
    // Condensed, not wrapped, to fit the width.
    if (natural > available)
        font.setStretch(std::clamp(int(100.0 * available / natural), 1, 100));
    g.save();
    g.setFont(font);
    g.setPen(emptyTextColour);
    g.setClipRect(QRect(20, 0, available, height()));
    g.drawText(QPointF(20, 20), text);
    g.restore();
}

void NewSmartCanvas::paintPictureOverlay(QPainter& g) const
{
    if (AddImage_Pict.isNull())
        return;
    const int pw = AddImage_Pict.width();
    const int ph = AddImage_Pict.height();
    if (pw <= 0 || ph <= 0)
        return;
    const auto [x, y, w] = AddImage_PosSize;
    const int h = truncated(double(w) / pw * ph);
    const QRect target(x, y, w, h);
    g.save();
    g.setClipRect(target);
    g.drawImage(target, AddImage_Pict);
    g.restore();
}

// --- Panning ---------------------------------------------------------------------

void NewSmartCanvas::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (Event_MouseDown(at.x(), at.y()))
        event->accept();
}

void NewSmartCanvas::mouseMoveEvent(QMouseEvent* event)
{
    // Without mouse tracking Qt reports moves only while a button is down: a drag.
    if (event->buttons() == Qt::NoButton)
        return;
    const QPoint at = event->position().toPoint();
    Event_MouseDrag(at.x(), at.y());
}

bool NewSmartCanvas::Event_MouseDown(int x, int y)
{
    m_DragStart = QPoint(x, y);
    return true;
}

int NewSmartCanvas::panAxis(int position, int delta, int pictureSize, int canvasSize, double ratio)
{
    if (!(pictureSize * ratio > canvasSize))
        return position;
    // Only the bound in the direction of the movement applies.
    const double moved = delta > 0
        ? std::min(double(position) + delta, pictureSize - canvasSize / ratio)
        : std::max(0.0, double(position) + delta);
    return truncated(moved);
}

void NewSmartCanvas::Event_MouseDrag(int x, int y)
{
    if (m_SC_Pict.isNull())
        return;
    // One picture pixel per canvas pixel of movement, whatever the scale.
    const int dx = m_DragStart.x() - x;
    const int dy = m_DragStart.y() - y;
    m_SC_ScrollPosition.setX(
        panAxis(m_SC_ScrollPosition.x(), dx, m_SC_Pict.width(), width(), m_SC_Ratio));
    m_SC_ScrollPosition.setY(
        panAxis(m_SC_ScrollPosition.y(), dy, m_SC_Pict.height(), height(), m_SC_Ratio));
    m_DragStart = QPoint(x, y);
    update();
}

// --- Vertical scrolling ----------------------------------------------------------

bool NewSmartCanvas::scrollsVertically() const
{
    return !m_SC_Pict.isNull() && m_SC_Pict.height() * m_SC_Ratio > height();
}

int NewSmartCanvas::bottomScrollBound() const
{
    return truncated(m_SC_Pict.height() - height() / m_SC_Ratio);
}

void NewSmartCanvas::storeScrollY(double y)
{
    m_SC_ScrollPosition.setY(truncated(y));
    update();
}

void NewSmartCanvas::Scroll_Vertical(int direction)
{
    if (!scrollsVertically())
        return;
    // One canvas height in picture pixels, less an overlap of 10.
    const double screen = height() / m_SC_Ratio;
    const double y = m_SC_ScrollPosition.y();
    if (direction == 0)
        storeScrollY(std::max(0.0, y - screen + 10));
    else if (direction == 1)
        storeScrollY(std::min(double(bottomScrollBound()), y + screen - 10));
}

void NewSmartCanvas::Scroll_VerticalByUnit(int direction, int units)
{
    if (!scrollsVertically())
        return;
    const double y = m_SC_ScrollPosition.y();
    if (direction == 0)
        storeScrollY(std::max(0.0, y - units));
    else if (direction == 1)
        storeScrollY(std::min(double(bottomScrollBound()), y + units));
}

// --- Page stepping ---------------------------------------------------------------

void NewSmartCanvas::PageManipulation(int type)
{
    int page = 0;
    switch (type) {
    case -2:
        if (m_PageNum == 1)
            return;
        page = 1;
        break;
    case -1:
        if (m_PageNum == 1)
            return;
        page = m_PageNum - 1;
        break;
    case 1:
        if (m_PageNum == m_PageTotal)
            return;
        page = m_PageNum + 1;
        break;
    case 2:
        if (m_PageNum == m_PageTotal)
            return;
        page = m_PageTotal;
        break;
    default:
        Dialogs::instance().message(QStringLiteral("PageManipulation: Error; Type is not right."));
        return;
    }
    GetPageFromFi(m_PictureFi, page);
}
