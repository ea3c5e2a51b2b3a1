#include "platform/PageRenderCache.h"

#include "platform/PageOnWhite.h"

#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>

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

QImage PageRenderCache::image(QPdfDocument* document, int page, const QSize& size, bool antiAlias)
{
    const int found = indexOf(page, size, antiAlias);
    if (found >= 0) {
        m_entries.move(found, 0);
        return m_entries.first().image;
    }
    if (!document || size.isEmpty())
        return {};
    QPdfDocumentRenderOptions options;
    if (!antiAlias)
        options.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::TextAliased
                               | QPdfDocumentRenderOptions::RenderFlag::ImageAliased
                               | QPdfDocumentRenderOptions::RenderFlag::PathAliased);
    QImage image = document->render(page, size, options);
    // Kept as a paint draws it, so that a paint only copies it: otherwise
    // every paint of a cached page converts and blends it again while the
    // window waits.
    PageOnWhite::lay(image);
    ++m_renderCount;
    m_entries.prepend({page, size, antiAlias, image});
    while (m_entries.size() > m_capacity)
        m_entries.removeLast();
    return image;
}

void PageRenderCache::clear()
{
    m_entries.clear();
}
