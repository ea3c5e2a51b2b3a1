// How the page canvas prepares its picture before each paint: a copy with the
// text overlays drawn in, cropped by the trim margins, then adjusted in
// brightness, contrast and saturation. With the starting values (no overlay,
// no trim, every adjustment 0) the result shows the picture unchanged.
#include "pageview/NewSmartCanvas.h"

#include "pageview/PictureAdjustments.h"
#include "platform/core/Numbers.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

// Pictures are laid out at 72 dots per inch, so a point of an overlay's font
// size is a pixel of the picture.
const int dotsPerMeterAt72Dpi = 2835;

// An overlay element: the text, a TAB, x, a TAB, y (x and y read as numbers).
struct Overlay {
    QString text;
    double x = 0;
    double y = 0;
};

Overlay readOverlay(const QString& element)
{
    const QStringList fields = element.split(QLatin1Char('\t'));
    return {fields.value(0), Numbers::readNumber(fields.value(1)), Numbers::readNumber(fields.value(2))};
}

// `size` on-screen points, shrunk by the scale at which the picture is painted.
QFont overlayFont(const QString& family, int size, double ratio)
{
    QFont font(family);
    const double scaled = ratio > 0 ? size / ratio : size;
    font.setPointSizeF(std::isfinite(scaled) && scaled > 0 ? scaled : 1.0);
    return font;
}

} // namespace

void NewSmartCanvas::SetTrimSize(int left, int top, int right, int bottom)
{
    if (m_SC_Pict.isNull())
        return;
    // Each axis is decided on its own; margins wider than the picture reset it.
    if (m_SC_Pict.width() < left + right) {
        m_TrimSize[0] = 0;
        m_TrimSize[2] = 0;
    } else {
        m_TrimSize[0] = left;
        m_TrimSize[2] = right;
    }
    if (m_SC_Pict.height() < top + bottom) {
        m_TrimSize[1] = 0;
        m_TrimSize[3] = 0;
    } else {
        m_TrimSize[1] = top;
        m_TrimSize[3] = bottom;
    }
}

void NewSmartCanvas::Image_change_bcs(int brightnessRed, int brightnessGreen, int brightnessBlue,
                                      int contrastRed, int contrastGreen, int contrastBlue,
                                      int saturation)
{
    m_Image_brihtness = {brightnessRed, brightnessGreen, brightnessBlue};
    m_Image_Contrast = {contrastRed, contrastGreen, contrastBlue};
    m_Image_Saturation = saturation;
}

QImage NewSmartCanvas::ManipulatePicture(const QImage& picture) const
{
    QImage copy = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    copy.setDotsPerMeterX(dotsPerMeterAt72Dpi);
    copy.setDotsPerMeterY(dotsPerMeterAt72Dpi);
    if (!AddString_Strings.isEmpty())
        drawTextOverlays(copy);
    if (!AddStringBox_Strings.isEmpty())
        drawBoxedTextOverlays(copy);

    const auto [left, top, right, bottom] = m_TrimSize;
    const QImage trimmed =
        copy.copy(left, top, copy.width() - left - right, copy.height() - top - bottom);
    const QImage brighter = PictureAdjustments::changeBrightnessLinear(
        trimmed, m_Image_brihtness[0], m_Image_brihtness[1], m_Image_brihtness[2]);
    const QImage contrasted = PictureAdjustments::changeContrast(
        brighter, m_Image_Contrast[0], m_Image_Contrast[1], m_Image_Contrast[2]);
    return PictureAdjustments::changeSaturation(contrasted, m_Image_Saturation);
}

// The texts end at x (their width on screen is taken back from x) and stand
// on the baseline y, in pixels of the untrimmed picture. Painting is never
// interrupted by a turn of the event loop: Qt cannot re-enter a paint.
void NewSmartCanvas::drawTextOverlays(QImage& copy) const
{
    const double r = m_SC_Ratio;
    QPainter g(&copy);
    g.setRenderHint(QPainter::Antialiasing);
    g.setFont(overlayFont(AddString_font, AddString_Size, r));
    const QFontMetricsF metrics(g.font(), &copy);
    for (int i = 0; i < AddString_Strings.size(); ++i) {
        const Overlay overlay = readOverlay(AddString_Strings.at(i));
        int w = truncated(metrics.horizontalAdvance(overlay.text));
        w = truncated(w * r);
        g.setPen(i == AddString_EmphLine ? AddString_EmphColor : AddString_Color);
        g.drawText(QPointF(truncated(overlay.x) - w, truncated(overlay.y)), overlay.text);
    }
}

// Each text on a filled box 20 pixels wider than the text on either side.
void NewSmartCanvas::drawBoxedTextOverlays(QImage& copy) const
{
    QPainter g(&copy);
    g.setRenderHint(QPainter::Antialiasing);
    g.setFont(overlayFont(AddStringBox_font, AddStringBox_Size, m_SC_Ratio));
    const QFontMetricsF metrics(g.font(), &copy);
    for (const QString& element : AddStringBox_Strings) {
        const Overlay overlay = readOverlay(element);
        const int x = truncated(overlay.x);
        const int y = truncated(overlay.y);
        const int bw = truncated(metrics.horizontalAdvance(overlay.text) + 40);
        const double th =
            metrics.boundingRect(QRectF(0, 0, bw, 1e6), Qt::TextWordWrap, overlay.text).height();
        const int bh = truncated(th + 20);
        g.fillRect(QRect(x - 20, y - 10, bw + 40, bh + 10), AddStringBox_BoxColor);
        g.setPen(AddStringBox_Color);
        g.drawText(QPointF(x, y + bh / 2.0 + 10), overlay.text);
    }
}
