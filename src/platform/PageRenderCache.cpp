#include "platform/PageRenderCache.h"

#include "platform/PageOnWhite.h"
#include "platform/core/QtPdfCalls.h"

PageRenderCache::PageRenderCache(int capacity)
    : m_capacity(capacity)
{
}

int PageRenderCache::indexOf(int page, const QSize& size, bool antiAlias) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry& e = m_entries.at(i);
        if (e.page == page && e.size == size && e.antiAlias == antiAlias)
            return i;
    }
    return -1;
}

bool PageRenderCache::contains(int page, const QSize& size, bool antiAlias) const
{
    return indexOf(page, size, antiAlias) >= 0;
}

PageRenderCache::Entry* PageRenderCache::entry(QPdfDocument* document, int page, const QSize& size, bool antiAlias)
{
    const int found = indexOf(page, size, antiAlias);
    if (found >= 0) {
        m_entries.move(found, 0);
        return &m_entries.first();
    }
    if (!document || size.isEmpty())
        return nullptr;
    QImage image = QtPdfCalls::functions().render(*document, page, size, antiAlias);
    if (image.isNull())
        return nullptr;
    ++m_renderCount;
    m_entries.prepend({page, size, antiAlias, image});
    while (m_entries.size() > m_capacity)
        m_entries.removeLast();
    return &m_entries.first();
}

// Kept as a paint draws it, so that a paint only copies it: otherwise every
// paint of a cached page converts and blends it again while the window waits.
// The rows laid always form one band, so that what is laid is known by its
// two ends. `top` and `bottom` lie within the image.
void PageRenderCache::lay(Entry& entry, int top, int bottom)
{
    QImage& image = entry.image;
    if (entry.laidTop == entry.laidBottom) {
        entry.laidTop = top;
        entry.laidBottom = top;
    }
    if (top < entry.laidTop) {
        PageOnWhite::layRows(image, top, entry.laidTop);
        entry.laidTop = top;
    }
    if (bottom > entry.laidBottom) {
        PageOnWhite::layRows(image, entry.laidBottom, bottom);
        entry.laidBottom = bottom;
    }
    if (entry.laidTop == 0 && entry.laidBottom == image.height())
        image.reinterpretAsFormat(QImage::Format_RGB32);
}

QImage PageRenderCache::image(QPdfDocument* document, int page, const QSize& size, bool antiAlias)
{
    Entry* found = entry(document, page, size, antiAlias);
    if (!found)
        return {};
    lay(*found, 0, found->image.height());
    return found->image;
}

QImage PageRenderCache::rows(QPdfDocument* document, int page, const QSize& size, bool antiAlias, int top, int bottom)
{
    Entry* found = entry(document, page, size, antiAlias);
    if (!found)
        return {};
    const QImage& image = found->image;
    top = qBound(0, top, image.height());
    bottom = qBound(top, bottom, image.height());
    lay(*found, top, bottom);
    return QImage(image.constBits() + top * image.bytesPerLine(), image.width(), bottom - top,
                  image.bytesPerLine(), QImage::Format_RGB32);
}

void PageRenderCache::clear()
{
    m_entries.clear();
}
