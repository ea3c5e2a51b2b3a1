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
    m_entries.prepend({page, size, antiAlias, std::move(image), 0, 0, {}});
    m_entries.first().inked.resize(m_entries.first().image.height());
    // The page that makes room goes only once the new one is rendered. Let
    // go first, its memory would be handed to the render, which fills it
    // whole before drawing: memory unused since that page was painted is no
    // longer in the processor's cache, and a step then took longer than a
    // render on memory the system hands out afresh.
    while (m_entries.size() > m_capacity)
        m_entries.removeLast();
    return &m_entries.first();
}

// Prepared once, so that a paint only fills white and copies the inked
// rows: otherwise every paint of a cached page converts and blends it again
// while the window waits. The rows prepared always form one band, so that
// what is prepared is known by its two ends. `top` and `bottom` lie within
// the image.
void PageRenderCache::prepare(Entry& entry, int top, int bottom)
{
    QImage& image = entry.image;
    if (entry.preparedTop == entry.preparedBottom) {
        entry.preparedTop = top;
        entry.preparedBottom = top;
    }
    if (top < entry.preparedTop) {
        PageOnWhite::prepareRows(image, top, entry.preparedTop, entry.inked);
        entry.preparedTop = top;
    }
    if (bottom > entry.preparedBottom) {
        PageOnWhite::prepareRows(image, entry.preparedBottom, bottom, entry.inked);
        entry.preparedBottom = bottom;
    }
    if (entry.preparedTop == 0 && entry.preparedBottom == image.height())
        image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
}

void PageRenderCache::prepare(QPdfDocument* document, int page, const QSize& size, bool antiAlias)
{
    if (Entry* found = entry(document, page, size, antiAlias))
        prepare(*found, 0, found->image.height());
}

PageOnWhite::Rows PageRenderCache::rows(QPdfDocument* document, int page, const QSize& size, bool antiAlias,
                                        int top, int bottom)
{
    Entry* found = entry(document, page, size, antiAlias);
    if (!found)
        return {};
    const QImage& image = found->image;
    top = qBound(0, top, image.height());
    bottom = qBound(top, bottom, image.height());
    prepare(*found, top, bottom);
    return {QImage(image.constBits() + top * image.bytesPerLine(), image.width(), bottom - top, image.bytesPerLine(),
                   QImage::Format_ARGB32_Premultiplied),
            std::vector<bool>(found->inked.begin() + top, found->inked.begin() + bottom)};
}

void PageRenderCache::clear()
{
    m_entries.clear();
}
