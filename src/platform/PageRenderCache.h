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

    // The image of `page` at `size` pixels, rendered only when not cached and
    // laid on white whole, ready to paint.
    QImage image(QPdfDocument* document, int page, const QSize& size, bool antiAlias);
    // The rows from `top` up to `bottom` of that image, laid on white. Only
    // the rows asked for are laid: a page taller than the view shows a band
    // of itself at a time, and the rest is laid when it is scrolled to. The
    // image returned reads the cached page in place and is valid until the
    // next call.
    QImage rows(QPdfDocument* document, int page, const QSize& size, bool antiAlias, int top, int bottom);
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
        // The rows laid on white so far, from `laidTop` up to `laidBottom`.
        int laidTop = 0;
        int laidBottom = 0;
    };
    int indexOf(int page, const QSize& size, bool antiAlias) const;
    Entry* entry(QPdfDocument* document, int page, const QSize& size, bool antiAlias);
    static void lay(Entry& entry, int top, int bottom);

    int m_capacity;
    int m_renderCount = 0;
    QList<Entry> m_entries;
};
