#pragma once
// The last pages a PageView rendered, most recent first, so that stepping back
// and forth through a book does not render the same page twice. A few are
// kept: the page shown and those on either side of it, rendered ahead; more
// would only hold memory.
#include "platform/PageOnWhite.h"

#include <QImage>
#include <QList>
#include <QSize>

#include <vector>

class QPdfDocument;

class PageRenderCache {
public:
    explicit PageRenderCache(int capacity = 4);

    // Renders `page` at `size` pixels when it is not cached, and prepares it
    // whole for drawing; a page that cannot be rendered is left out.
    void prepare(QPdfDocument* document, int page, const QSize& size, bool antiAlias);
    // The rows from `top` up to `bottom` of that page, prepared for drawing.
    // Only the rows asked for are prepared: a page taller than the view shows
    // a band of itself at a time, and the rest is prepared when it is
    // scrolled to. The pixels returned read the cached page in place and are
    // valid until the next call; they are null when the page cannot be
    // rendered.
    PageOnWhite::Rows rows(QPdfDocument* document, int page, const QSize& size, bool antiAlias, int top, int bottom);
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
        // The rows prepared so far, from `preparedTop` up to `preparedBottom`,
        // and which rows of the page hold ink.
        int preparedTop = 0;
        int preparedBottom = 0;
        std::vector<bool> inked;
    };
    int indexOf(int page, const QSize& size, bool antiAlias) const;
    Entry* entry(QPdfDocument* document, int page, const QSize& size, bool antiAlias);
    static void prepare(Entry& entry, int top, int bottom);

    int m_capacity;
    int m_renderCount = 0;
    QList<Entry> m_entries;
};
