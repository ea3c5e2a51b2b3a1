#pragma once
// The last pages a PageView rendered, most recent first, so that stepping back
// and forth through a book does not render the same page twice. A few are
// kept: the page shown and those on either side of it, rendered ahead; more
// would only keep new renders on fresh memory.
#include <QImage>
#include <QList>
#include <QSize>

class QPdfDocument;

class PageRenderCache {
public:
    explicit PageRenderCache(int capacity = 4);

    // The image of `page` at `size` pixels, rendered only when not cached.
    QImage image(QPdfDocument* document, int page, const QSize& size, bool antiAlias);
    bool contains(int page, const QSize& size, bool antiAlias) const;
    void clear();
    // Pages rendered since the cache was made.
    int renderCount() const { return m_renderCount; }

private:
    struct Entry {
        int page;
        QSize size;
        bool antiAlias;
        QImage image;
    };
    int indexOf(int page, const QSize& size, bool antiAlias) const;

    int m_capacity;
    int m_renderCount = 0;
    QList<Entry> m_entries;
};
