#pragma once
// What the program does with libqpdf, built into a library of its own
// (libparvelonde_qpdf.so) that is loaded the first time it is needed (see
// LazyLibrary). The library's functions throw nothing: each tells how it
// ended, and the caller turns a failure into its own error (see check).
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace QpdfPages {

struct Outcome {
    enum Failure {
        None,
        Unreadable,   // the PDF could not be read
        Failed,       // read, but the work failed
    };
    Failure failure = None;
    QString detail;   // the library's own words for a failure
};

struct Bookmark {
    QString title;
    int page;   // 1-based
};

struct Functions {
    // A copy of `pdf` whose outline is `bookmarks` (below one item titled
    // `rootTitle` unless it is null); bookmarks to pages the PDF lacks are
    // left out and counted in `skipped`.
    Outcome (*copyWithOutline)(const QString& pdf, const QString& rootTitle, const QList<Bookmark>& bookmarks,
                               QByteArray& bytes, int& skipped);
    Outcome (*pageCount)(const QString& pdf, int& count);
    // A new PDF of the `pages` (1-based, each valid) of `pdf`, in that order;
    // `eachPage` is called after each.
    Outcome (*copyPages)(const QString& pdf, const QList<qint64>& pages, const std::function<void()>& eachPage,
                         QByteArray& bytes);
};

// The functions, from the library loaded on the first call. Throws
// PlatformError when it cannot be loaded.
const Functions& functions();

// Throws IOError for a failed `outcome`: "The PDF could not be read: <pdf>"
// when it could not be read, else `failed`.
void check(const Outcome& outcome, const QString& pdf, const QString& failed);

} // namespace QpdfPages

// The library's one entry point.
extern "C" const QpdfPages::Functions* parvelonde_qpdf_pages();
