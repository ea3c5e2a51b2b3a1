// Draws the program's pictures (button icons, the maker's logo, the program's
// icon) into this folder. The pictures are plain vector drawings made here, so
// they can be redrawn at will:
//
//   g++ -std=c++20 -fPIC make_pictures.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/make_pictures
//   QT_QPA_PLATFORM=offscreen /tmp/make_pictures resources/
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {

const QColor Ink(0x2b, 0x3a, 0x55);
const QColor Accent(0x1f, 0x7a, 0x5c);
const QColor Warm(0xc2, 0x6a, 0x2e);

// A picture of `w` x `h` pixels drawn on a 100-unit wide canvas by `draw`.
QImage picture(int w, int h, const QColor& background, const std::function<void(QPainter&)>& draw)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(w / 100.0, w / 100.0);
    draw(p);
    return image;
}

bool save(const QImage& image, const QString& folder, const QString& name, const char* format, int quality = -1)
{
    const QString path = folder + QLatin1Char('/') + name;
    const bool ok = image.save(path, format, quality);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

void drawCamera(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawRoundedRect(QRectF(8, 28, 84, 58), 10, 10);
    p.drawRoundedRect(QRectF(32, 16, 36, 18), 5, 5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(50, 57), 21, 21);
    p.setBrush(Accent);
    p.drawEllipse(QPointF(50, 57), 14, 14);
    p.setBrush(Warm);
    p.drawEllipse(QPointF(79, 39), 5, 5);
}

// A page with two arrows that show what is fitted: along the height or the width.
void drawFit(QPainter& p, bool height)
{
    p.setPen(QPen(Ink, 5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(24, 8, 52, 84));
    QPen arrow(Accent, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(arrow);
    p.setBrush(Qt::NoBrush);
    if (height) {
        p.drawLine(QPointF(50, 20), QPointF(50, 80));
        p.drawPolyline(QPolygonF({QPointF(40, 30), QPointF(50, 20), QPointF(60, 30)}));
        p.drawPolyline(QPolygonF({QPointF(40, 70), QPointF(50, 80), QPointF(60, 70)}));
    } else {
        p.drawLine(QPointF(32, 50), QPointF(68, 50));
        p.drawPolyline(QPolygonF({QPointF(42, 40), QPointF(32, 50), QPointF(42, 60)}));
        p.drawPolyline(QPolygonF({QPointF(58, 40), QPointF(68, 50), QPointF(58, 60)}));
    }
}

// A filled triangle pointing left (`forward` false) or right.
void drawArrow(QPainter& p, bool forward)
{
    QPainterPath path;
    if (forward) {
        path.moveTo(28, 14);
        path.lineTo(80, 50);
        path.lineTo(28, 86);
    } else {
        path.moveTo(72, 14);
        path.lineTo(20, 50);
        path.lineTo(72, 86);
    }
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawPath(path);
}

// A document with an arrow leaving it: open the file in its own program.
void drawLaunch(QPainter& p)
{
    p.setPen(QPen(Ink, 7, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(10, 22, 64, 68));
    QPen arrow(Warm, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(arrow);
    p.drawLine(QPointF(42, 58), QPointF(86, 14));
    p.drawPolyline(QPolygonF({QPointF(58, 12), QPointF(88, 12), QPointF(88, 42)}));
}

// The program's icon: an open book with a magnifying glass.
void drawIcon(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, 100);
    sky.setColorAt(0, QColor(0xe8, 0xfe, 0xef));
    sky.setColorAt(1, QColor(0xb9, 0xe3, 0xcf));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(2, 2, 96, 96), 20, 20);
    p.setPen(QPen(Ink, 3));
    p.setBrush(Qt::white);
    QPainterPath left;
    left.moveTo(50, 30);
    left.cubicTo(40, 22, 22, 22, 12, 26);
    left.lineTo(12, 74);
    left.cubicTo(22, 70, 40, 70, 50, 78);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(50, 30);
    right.cubicTo(60, 22, 78, 22, 88, 26);
    right.lineTo(88, 74);
    right.cubicTo(78, 70, 60, 70, 50, 78);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(0x9a, 0xa8, 0xbd), 2));
    for (int i = 0; i < 4; ++i) {
        p.drawLine(QPointF(19, 36 + i * 8), QPointF(43, 38 + i * 8));
    }
    p.setPen(QPen(Accent, 5));
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(66, 52), 13, 13);
    p.setPen(QPen(Accent, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(75, 62), QPointF(88, 76));
}

// The maker's logo: an emblem and the maker's name, 544 x 180 units.
void drawLogo(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(16, 16.5), 12, 12);
    p.setBrush(Warm);
    p.drawEllipse(QPointF(16, 16.5), 6, 6);
    p.setPen(Ink);
    QFont name(QStringLiteral("Noto Sans"));
    name.setPixelSize(7);
    name.setBold(true);
    p.setFont(name);
    p.drawText(QRectF(34, 6, 66, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ostrel SoftWare"));
    QFont line(QStringLiteral("Noto Sans"));
    line.setPixelSize(4);
    p.setFont(line);
    p.setPen(Accent);
    p.drawText(QRectF(34, 20, 66, 8), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("books made searchable"));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    bool ok = true;
    ok &= save(picture(64, 64, Qt::transparent, drawCamera), folder, QStringLiteral("camera.png"), "PNG");
    ok &= save(picture(64, 64, Qt::transparent, [](QPainter& p) { drawFit(p, true); }), folder,
               QStringLiteral("cmd_FillHeight.png"), "PNG");
    ok &= save(picture(64, 64, Qt::transparent, [](QPainter& p) { drawFit(p, false); }), folder,
               QStringLiteral("cmd_FillWidth.png"), "PNG");
    ok &= save(picture(32, 32, Qt::transparent, [](QPainter& p) { drawArrow(p, false); }), folder,
               QStringLiteral("GoBack-small.png"), "PNG");
    ok &= save(picture(32, 32, Qt::transparent, [](QPainter& p) { drawArrow(p, true); }), folder,
               QStringLiteral("GoForward-small.png"), "PNG");
    ok &= save(picture(44, 44, Qt::white, drawLaunch), folder, QStringLiteral("Launch-22.jpg"), "JPG", 92);
    ok &= save(picture(512, 512, Qt::transparent, drawIcon), folder, QStringLiteral("ParvelondeICN.png"), "PNG");
    const QImage logo = picture(1088, 360, Qt::white, drawLogo);
    ok &= save(logo, folder, QStringLiteral("Ostrel_Logo.png"), "PNG");
    // The file page shows the logo in 145 x 40 pixels: this copy, twice that
    // size, is read in a fraction of the time the full one takes.
    ok &= save(logo.scaled(290, 80, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), folder,
               QStringLiteral("Ostrel_Logo-small.png"), "PNG");
    // On a screen of ordinary density the 145 x 40 pixels themselves, scaled
    // from the copy above as a read at that size scales it: the same pixels,
    // with no scaling at start.
    QImageReader shown(folder + QStringLiteral("/Ostrel_Logo-small.png"));
    shown.setScaledSize(QSize(145, 40));
    ok &= save(shown.read(), folder, QStringLiteral("Ostrel_Logo-145x40.png"), "PNG");
    return ok ? 0 : 1;
}
